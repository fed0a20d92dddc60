#include "tools/skinshot/monitor_spec.h"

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

std::string parse_monitor_spec(const std::string& text, MonitorSpec* out) {
    const std::string wanted = "a monitor is X,Y,WxH[,work=X,Y,WxH][,primary] (e.g. "
                               "1024,0,1024x768,primary), got " +
                               quoted_for_message(text);
    std::vector<std::string> words = split(text, ',');
    MonitorSpec spec;
    if (words.size() < 3 || !rectangle(words[0], words[1], words[2], &spec.area.rect))
        return wanted;
    size_t i = 3;
    if (i < words.size() && words[i].rfind("work=", 0) == 0) {
        if (i + 2 >= words.size() ||
            !rectangle(words[i].substr(5), words[i + 1], words[i + 2], &spec.area.work))
            return wanted;
        RECT inside;
        if (!IntersectRect(&inside, &spec.area.work, &spec.area.rect) ||
            !EqualRect(&inside, &spec.area.work))
            return "the work area of " + quoted_for_message(text) + " is not on its monitor";
        spec.work_given = true;
        i += 3;
    }
    if (i < words.size() && words[i] == "primary") {
        spec.primary = true;
        ++i;
    }
    if (i != words.size()) return wanted;
    if (!spec.work_given) spec.area.work = spec.area.rect;
    *out = spec;
    return "";
}

std::string order_monitors(const std::vector<MonitorSpec>& specs,
                           std::vector<emu::MonitorArea>* out) {
    if (specs.empty()) return "no monitor given";
    size_t primary = 0;
    int primaries = 0;
    for (size_t i = 0; i < specs.size(); ++i)
        if (specs[i].primary) {
            primary = i;
            ++primaries;
        }
    if (primaries > 1) return "more than one monitor is primary";
    for (size_t i = 0; i < specs.size(); ++i)
        for (size_t j = i + 1; j < specs.size(); ++j) {
            RECT both;
            if (IntersectRect(&both, &specs[i].area.rect, &specs[j].area.rect))
                return "monitors " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                       " overlap";
        }
    out->clear();
    emu::MonitorArea first = specs[primary].area;
    if (!specs[primary].work_given && first.rect.bottom - first.rect.top > kTaskBarHeight)
        first.work.bottom -= kTaskBarHeight;
    out->push_back(first);
    for (size_t i = 0; i < specs.size(); ++i)
        if (i != primary) out->push_back(specs[i].area);
    return "";
}

} // namespace headless
