#include "user/user_test_support.h"

#include <algorithm>
#include <sstream>

namespace user_test {

namespace {

#ifdef _WIN32
// Activation, the IME, window icons and non-client painting, which Windows sends and the
// emulation does not model.
bool Unmodelled(UINT m) {
    static const UINT unmodelled[] = {WM_ACTIVATE,       WM_ACTIVATEAPP, WM_NCPAINT,
                                      WM_NCACTIVATE,     WM_GETICON,     WM_QUERYNEWPALETTE,
                                      WM_IME_SETCONTEXT, WM_IME_NOTIFY};
    return std::find(std::begin(unmodelled), std::end(unmodelled), m) != std::end(unmodelled);
}
#else
bool Unmodelled(UINT) {
    return false;
}
#endif

bool FocusMessage(UINT m) {
    return m == WM_SETFOCUS || m == WM_KILLFOCUS;
}

} // namespace

Recorder* Recorder::current = nullptr;

Recorder::Recorder() {
    current = this;
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "rec";
    RegisterClassA(&wc);
}

Recorder::~Recorder() {
    current = nullptr;
}

HWND Recorder::Create(const char* name, DWORD style, int x, int y, int cx, int cy, HWND parent,
                      int id, DWORD ex_style, const char* cls) {
    return CreateWindowExA(ex_style, cls, name, style, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
}

std::string Recorder::Name(HWND h) const {
    auto it = names.find(h);
    return it == names.end() ? "?" : it->second;
}

LRESULT CALLBACK Recorder::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Recorder* r = current;
    if (!r) return DefWindowProcA(h, m, w, l);
    if (m == WM_NCCREATE) r->names[h] = reinterpret_cast<CREATESTRUCTA*>(l)->lpszName;
    if (!Unmodelled(m) && (r->record_focus || !FocusMessage(m)) &&
        std::find(r->ignored.begin(), r->ignored.end(), m) == r->ignored.end())
        r->log.push_back(Recorded{r->Name(h), m, w, l});
    if (r->on_message) {
        bool handled = false;
        LRESULT result = r->on_message(h, m, w, l, handled);
        if (handled) return result;
    }
    return DefWindowProcA(h, m, w, l);
}

std::vector<std::string> Recorder::Lines(std::vector<UINT> messages) const {
    std::vector<std::string> out;
    for (const Recorded& e : log)
        if (messages.empty() ||
            std::find(messages.begin(), messages.end(), e.message) != messages.end())
            out.push_back(e.window + " " + MessageName(e.message));
    return out;
}

std::string MessageName(UINT m) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_INITDIALOG, "WM_INITDIALOG"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_CTLCOLORDLG, "WM_CTLCOLORDLG"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_TIMER, "WM_TIMER"},
        {0x0013, "WM_QUERYOPEN"},
        {0x0210, "WM_PARENTNOTIFY"},
        {WM_SETFONT, "WM_SETFONT"},
        {WM_GETFONT, "WM_GETFONT"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_GETDLGCODE, "WM_GETDLGCODE"},
        {WM_DRAWITEM, "WM_DRAWITEM"},
        {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
        {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_NEXTDLGCTL, "WM_NEXTDLGCTL"},
        {WM_CHANGEUISTATE, "WM_CHANGEUISTATE"},
        {WM_UPDATEUISTATE, "WM_UPDATEUISTATE"},
        {WM_QUERYUISTATE, "WM_QUERYUISTATE"},
    };
    auto it = names.find(m);
    if (it != names.end()) return it->second;
    std::ostringstream s;
    s << "0x" << std::hex << m;
    return s.str();
}

::testing::AssertionResult SameSequence(const std::vector<std::string>& expected,
                                        const std::vector<std::string>& actual) {
    const size_t n = std::max(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(end)";
        const std::string a = i < actual.size() ? actual[i] : "(end)";
        if (e == a) continue;
        std::ostringstream s;
        s << "first difference at #" << i << ": expected \"" << e << "\", got \"" << a << "\"";
        if (i > 0) s << " (after \"" << expected[i - 1] << "\")";
        s << "\nrecorded:";
        for (const std::string& line : actual)
            s << "\n  " << line;
        return ::testing::AssertionFailure() << s.str();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RectIs(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
    if (r.left == left && r.top == top && r.right == right && r.bottom == bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rect is {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
           << "}, expected {" << left << ", " << top << ", " << right << ", " << bottom << "}";
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
}

#ifdef _WIN32
// Collects the thread's top-level windows, leaving out Wine's IME window.
static BOOL CALLBACK CollectTestWindow(HWND h, LPARAM l) {
    char cls[16] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (std::string(cls) != "IME") reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
}

void DestroyThreadWindows() {
    if (Recorder::current) {
        Recorder::current->on_message = nullptr;
        Recorder::current->ignored.clear();
    }
    std::vector<HWND> tops;
    EnumThreadWindows(GetCurrentThreadId(), CollectTestWindow, reinterpret_cast<LPARAM>(&tops));
    for (HWND h : tops)
        if (IsWindow(h)) DestroyWindow(h);
    Pump();
}
#endif

} // namespace user_test
