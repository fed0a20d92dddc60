#include "support/headless_session.h"

#include <gtest/gtest.h>

namespace test_support {

// The driver member is installed before this body runs and taken down after ~ runs, so
// both resets happen on the session's own host.
HeadlessSession::HeadlessSession() {
    emu::reset_window_system();
}

HeadlessSession::~HeadlessSession() {
    emu::reset_window_system();
}

bool HeadlessSession::RunModal(CDialog& dlg) {
    bool bCancelled = false;
    host.set_out_of_steps([&dlg, &bCancelled] {
        if (bCancelled || !::IsWindow(dlg.GetSafeHwnd())) return false;
        bCancelled = true;
        dlg.EndDialog(IDCANCEL);
        return true;
    });
    dlg.DoModal();
    host.set_out_of_steps(nullptr);
    EXPECT_EQ(0u, host.pending_steps()) << "the modal run ended before its steps";
    return bCancelled;
}

} // namespace test_support
