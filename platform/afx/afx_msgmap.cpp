// Message map lookup and command routing.
#include "afx/afx_wnd.h"

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nID) {
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfnDispatch != NULL; ++e) {
            if (nMessage < e->nMessage || nMessage > e->nLastMessage) continue;
            if (nMessage == WM_COMMAND && e->nID != nID) continue;
            return e;
        }
    }
    return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, NULL}};
    static const AFX_MSGMAP map = {NULL, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// Commands are menu items and button clicks (code 0) or accelerators (code 1); other
// notifications are not commands. With pHandlerInfo the call only asks whether a handler
// exists.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* /*pExtra*/, void* pHandlerInfo) {
    if (nCode != 0 && nCode != 1) return FALSE;
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, nID);
    if (e == nullptr) return FALSE;
    if (pHandlerInfo == nullptr) e->pfnDispatch(this, WM_COMMAND, MAKEWPARAM(nID, nCode), 0);
    return TRUE;
}
