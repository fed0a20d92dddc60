#include "tools/skinshot/kit_state_json.h"

#include "afx/afxwin.h"

namespace headless {
namespace {

// Opens the "kit" object at the first value, so an object that tells nothing adds nothing.
class JsonStateReport final : public CStateReport {
public:
    explicit JsonStateReport(JsonWriter& json) : json_(json) {}
    ~JsonStateReport() override {
        if (opened_) json_.end_object();
    }

    void Text(LPCTSTR key, LPCTSTR value) override { field(key).string(value ? value : ""); }
    void Number(LPCTSTR key, long value) override { field(key).integer(value); }
    void Flag(LPCTSTR key, bool value) override { field(key).boolean(value); }
    void BeginList(LPCTSTR key) override { field(key).begin_array(true); }
    void Item(LPCTSTR value) override { json_.string(value ? value : ""); }
    void EndList() override { json_.end_array(); }

private:
    JsonWriter& field(LPCTSTR key) {
        if (!opened_) json_.key("kit").begin_object();
        opened_ = true;
        return json_.key(key);
    }

    JsonWriter& json_;
    bool opened_ = false;
};

} // namespace

void write_kit_state(JsonWriter& json, HWND hwnd) {
    const CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd) return;
    JsonStateReport report(json);
    wnd->ReportState(report);
}

} // namespace headless
