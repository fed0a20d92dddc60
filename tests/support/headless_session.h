// One test's window system: a fresh window system with the step driver installed as the
// host for the session's lifetime, and modal runs driven by the driver's steps.
//
//   test_support::HeadlessSession session;
//   session.host.Then([&] { ... });            // runs when the dialog's loop is first idle
//   session.RunModal(dlg);                      // then the dialog is cancelled
#pragma once

#include "afx/afxwin.h"
#include "support/driver.h"

namespace test_support {

class HeadlessSession {
public:
    HeadlessSession();
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Runs dlg, its template already attached, modally: the queued steps run one per idle
    // turn of its loop, and once they are used up the dialog is cancelled (IDCANCEL).
    // Reports a failure when the run ended with steps left; returns whether the cancel
    // was what ended it.
    bool RunModal(CDialog& dlg);

    StepDriver host;
};

} // namespace test_support
