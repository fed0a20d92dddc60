#include "tools/skinshot/monitor_layout.h"

#include "tools/skinshot/quoted_text.h"

#include <charconv>

namespace headless {
namespace {

constexpr int kMaxCoordinate = 16384;
constexpr int kTaskBarHeight = 30;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool number(const std::string& text, int low, int high, int* out) {
    const char* end = text.data() + text.size();
    const auto [next, ec] = std::from_chars(text.data(), end, *out);
    return !text.empty() && ec == std::errc() && next == end && *out >= low && *out <= high;
}

// X, Y and WxH from three words.
bool rectangle(const std::string& x, const std::string& y, const std::string& size, RECT* out) {
    const std::vector<std::string> wh = split(size, 'x');
    int left = 0, top = 0, width = 0, height = 0;
    if (wh.size() != 2 || !number(x, 0, kMaxCoordinate, &left) ||
        !number(y, 0, kMaxCoordinate, &top) || !number(wh[0], 1, kMaxCoordinate, &width) ||
        !number(wh[1], 1, kMaxCoordinate, &height))
        return false;
    *out = RECT{left, top, left + width, top + height};
    return true;
}

} // namespace

std::string parse_monitor_layout(const std::string& text, MonitorLayout* out) {
    const std::string wanted = "a monitor is X,Y,WxH[,work=X,Y,WxH][,primary] (e.g. "
                               "1024,0,1024x768,primary), got " +
                               quoted_for_message(text);
    std::vector<std::string> words = split(text, ',');
    MonitorLayout layout;
    if (words.size() < 3 || !rectangle(words[0], words[1], words[2], &layout.area.rect))
        return wanted;
    size_t i = 3;
    if (i < words.size() && words[i].rfind("work=", 0) == 0) {
        if (i + 2 >= words.size() ||
            !rectangle(words[i].substr(5), words[i + 1], words[i + 2], &layout.area.work))
            return wanted;
        RECT inside;
        if (!IntersectRect(&inside, &layout.area.work, &layout.area.rect) ||
            !EqualRect(&inside, &layout.area.work))
            return "the work area of " + quoted_for_message(text) + " is not on its monitor";
        layout.work_given = true;
        i += 3;
    }
    if (i < words.size() && words[i] == "primary") {
        layout.primary = true;
        ++i;
    }
    if (i != words.size()) return wanted;
    if (!layout.work_given) layout.area.work = layout.area.rect;
    *out = layout;
    return "";
}

std::string order_monitors(const std::vector<MonitorLayout>& layouts,
                           std::vector<emu::MonitorArea>* out) {
    if (layouts.empty()) return "no monitor given";
    size_t primary = 0;
    int primaries = 0;
    for (size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i].primary) {
            primary = i;
            ++primaries;
        }
    if (primaries > 1) return "more than one monitor is primary";
    for (size_t i = 0; i < layouts.size(); ++i)
        for (size_t j = i + 1; j < layouts.size(); ++j) {
            RECT both;
            if (IntersectRect(&both, &layouts[i].area.rect, &layouts[j].area.rect))
                return "monitors " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                       " overlap";
        }
    out->clear();
    emu::MonitorArea first = layouts[primary].area;
    if (!layouts[primary].work_given && first.rect.bottom - first.rect.top > kTaskBarHeight)
        first.work.bottom -= kTaskBarHeight;
    out->push_back(first);
    for (size_t i = 0; i < layouts.size(); ++i)
        if (i != primary) out->push_back(layouts[i].area);
    return "";
}

} // namespace headless
