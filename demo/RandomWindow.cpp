// The test dialog's "Create Random Colored Window": a skinned window of random edge,
// caption buttons, sizing, scheme and position, run modally inside the command.
#include "demo/TestDialog.h"

#include "skin/CaptionBar.h"
#include "skin/SkinTemplate.h"

#include <cstdlib>
#include <new>

// Written afresh at every use; its menu, class and title words stay zero.
static SKINDLGTEMPLATE s_RandomTemplate;

void CTestDialog::OnRandomWindow() {
    static const UINT s_nEdges[4] = {CBS_TOP, CBS_BOTTOM, CBS_LEFT, CBS_RIGHT};

    UINT nEdge = s_nEdges[rand() % 4];
    BOOL bSizable = (rand() % 2) == 1;
    UINT nButtons = CBS_CLOSEBOX; // every random window can be closed
    if (rand() % 2 == 0) nButtons |= CBS_MAXIMIZEBOX;
    if (rand() % 2 == 0) nButtons |= CBS_MINIMIZEBOX;
    if (rand() % 2 == 0) nButtons |= CBS_TOPMOSTBOX;
    if (rand() % 2 == 0) nButtons |= CBS_PINBOX;

    // The object is allocated before the scheme is drawn; when the allocation fails the
    // new-expression neither constructs nor evaluates its arguments, so no number is
    // drawn, nothing is attached and nothing runs.
    CSkinDialog* pWnd = new (std::nothrow)
        CSkinDialog(_T("Caption is on top"), rand(), bSizable, 0, nButtons | nEdge, 0);
    if (pWnd == NULL) return;

    s_RandomTemplate.dlg.cdit = 0;
    s_RandomTemplate.dlg.cx = 200;
    s_RandomTemplate.dlg.cy = 150;
    s_RandomTemplate.dlg.dwExtendedStyle = 0;
    s_RandomTemplate.dlg.style = WS_POPUP | WS_VISIBLE;
    s_RandomTemplate.dlg.x = (short)(rand() % 50);
    s_RandomTemplate.dlg.y = (short)(rand() % 40);

    // No parent: the main window, this dialog, owns the window and is disabled meanwhile.
    pWnd->InitModalIndirect(&s_RandomTemplate.dlg, NULL, NULL);
    pWnd->DoModal();
    delete pWnd;
}
