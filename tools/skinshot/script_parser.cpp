#include "tools/skinshot/script_parser.h"

#include "tools/skinshot/key_names.h"
#include "tools/skinshot/monitor_layout.h"
#include "tools/skinshot/quoted_text.h"
#include "emu/common/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace headless {
namespace {

enum class Args {
    none,
    point,
    ms,
    file,
    chord,
    key,
    window,
    window_rect,
    size,
    rect,
    text,
    monitors
};

// Lines that set up the virtual screen rather than act on it.
enum class Setting { none, screen, work_area, base_units };

struct Syntax {
    const char* name;
    Op op;
    Args args;
    Setting setting = Setting::none;
};

constexpr Syntax kCommands[] = {
    {"move", Op::move, Args::point},
    {"down", Op::down, Args::none},
    {"up", Op::up, Args::none},
    {"rdown", Op::rdown, Args::none},
    {"rup", Op::rup, Args::none},
    {"click", Op::click, Args::point},
    {"dblclick", Op::dblclick, Args::point},
    {"wait", Op::wait, Args::ms},
    {"shot", Op::shot, Args::file},
    {"dump", Op::dump, Args::file},
    {"key", Op::key, Args::chord},
    {"monitors", Op::monitors, Args::monitors},
    {"type", Op::type, Args::text},
    {"keydown", Op::keydown, Args::key},
    {"keyup", Op::keyup, Args::key},
    {"desktop-place", Op::desktop_place, Args::window_rect},
    {"desktop-minimize", Op::desktop_minimize, Args::window},
    {"desktop-restore", Op::desktop_restore, Args::window},
    {"desktop-close", Op::desktop_close, Args::window},
    {"screen", Op::move, Args::size, Setting::screen},
    {"workarea", Op::move, Args::rect, Setting::work_area},
    {"base-units", Op::move, Args::size, Setting::base_units},
};

// A side of the virtual screen, as --screen takes it.
constexpr int64_t kMaxScreenSide = 16384;
// A dialog base unit, as --base-units takes it.
constexpr int64_t kMaxBaseUnit = 128;

// The longest single wait: the clock is a 32-bit millisecond count, and a signed half of
// it keeps the message times' differences meaningful.
constexpr int64_t kMaxWaitMs = 0x7fffffff;

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits a line into words; `#` outside quotes ends it. Returns an error reason or "".
std::string split_words(std::string_view line, std::vector<std::string>* words) {
    size_t i = 0;
    while (i < line.size()) {
        if (is_space(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return "unterminated quote";
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
            if (i < line.size() && !is_space(line[i]) && line[i] != '#')
                return "text right after a closing quote";
        } else {
            while (i < line.size() && !is_space(line[i]) && line[i] != '#') {
                if (line[i] == '"') return "a quote inside a word";
                word += line[i++];
            }
        }
        words->push_back(std::move(word));
    }
    return "";
}

// Returns an error reason or "".
std::string parse_integer(const std::string& word, int64_t* value) {
    const char* first = word.data();
    const char* last = first + word.size();
    const auto [end, ec] = std::from_chars(first, last, *value);
    if (word.empty() || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return quoted_for_message(word) + " is not an integer";
    if (ec == std::errc::result_out_of_range) return quoted_for_message(word) + " is out of range";
    return "";
}

std::string parse_coordinate(const std::string& word, char axis, LONG low, LONG high, int* out) {
    int64_t value = 0;
    std::string error = parse_integer(word, &value);
    if (!error.empty()) return error;
    if (value < low || value >= high)
        return std::string(1, axis) + " " + std::to_string(value) + " is off the screen (" +
               std::to_string(low) + " to " + std::to_string(high - 1) + ")";
    *out = int(value);
    return "";
}

const char* arguments_wanted(Args args) {
    switch (args) {
    case Args::none:
        return "no arguments";
    case Args::point:
        return "2 arguments (X Y)";
    case Args::ms:
        return "1 argument (MS)";
    case Args::file:
        return "1 argument (FILE)";
    case Args::chord:
    case Args::key:
        return "1 argument (KEY)";
    case Args::monitors:
        return "1 or more arguments (LAYOUT...)";
    case Args::window:
        return "1 argument (HWND)";
    case Args::window_rect:
        return "5 arguments (HWND L T R B)";
    case Args::size:
        return "2 arguments";
    case Args::rect:
        return "4 arguments (L T R B)";
    case Args::text:
        return "1 argument (TEXT)";
    }
    return "";
}

size_t argument_count(Args args) {
    switch (args) {
    case Args::none:
        return 0;
    case Args::point:
    case Args::size:
        return 2;
    case Args::rect:
        return 4;
    case Args::window_rect:
        return 5;
    default:
        return 1;
    }
}

// Integers of the words from `first` on; returns an error reason or "".
std::string parse_integers(const std::vector<std::string>& words, size_t first, size_t count,
                           int64_t low, int64_t high, int64_t* out) {
    for (size_t i = 0; i < count; ++i) {
        std::string error = parse_integer(words[first + i], &out[i]);
        if (!error.empty()) return error;
        if (out[i] < low || out[i] > high)
            return std::to_string(out[i]) + " is out of range (" + std::to_string(low) + " to " +
                   std::to_string(high) + ")";
    }
    return "";
}

// L T R B: a rectangle with something in it.
std::string parse_rect(const std::vector<std::string>& words, size_t first, RECT* rect) {
    int64_t n[4];
    std::string error = parse_integers(words, first, 4, -kMaxScreenSide, 2 * kMaxScreenSide, n);
    if (!error.empty()) return error;
    if (n[0] >= n[2] || n[1] >= n[3]) return "the rectangle is empty (L T R B)";
    *rect = RECT{LONG(n[0]), LONG(n[1]), LONG(n[2]), LONG(n[3])};
    return "";
}

const Syntax* syntax_of(const std::string& name) {
    for (const Syntax& s : kCommands)
        if (name == s.name) return &s;
    return nullptr;
}

// Fills `command` from the words of one line; returns an error reason or "".
std::string parse_command(const std::vector<std::string>& words, const RECT& screen,
                          Command* command) {
    const Syntax* syntax = syntax_of(words[0]);
    if (!syntax) return "unknown command " + quoted_for_message(words[0]);
    const size_t given = words.size() - 1;
    const bool count_fits =
        syntax->args == Args::monitors ? given >= 1 : given == argument_count(syntax->args);
    if (!count_fits)
        return std::string(syntax->name) + " takes " + arguments_wanted(syntax->args) + ", got " +
               std::to_string(given);
    command->op = syntax->op;
    switch (syntax->args) {
    case Args::none:
        return "";
    case Args::point: {
        std::string error = parse_coordinate(words[1], 'x', screen.left, screen.right, &command->x);
        if (error.empty())
            error = parse_coordinate(words[2], 'y', screen.top, screen.bottom, &command->y);
        return error;
    }
    case Args::ms: {
        int64_t ms = 0;
        std::string error = parse_integer(words[1], &ms);
        if (!error.empty()) return error;
        if (ms < 0 || ms > kMaxWaitMs)
            return "wait " + std::to_string(ms) + " is out of range (0 to " +
                   std::to_string(kMaxWaitMs) + " ms)";
        command->ms = DWORD(ms);
        return "";
    }
    case Args::file:
        if (words[1].empty()) return "empty file name";
        // The system would silently write to the name before the NUL.
        if (words[1].find('\0') != std::string::npos)
            return "file name " + quoted_for_message(words[1]) + " holds a NUL byte";
        command->file = words[1];
        return "";
    case Args::chord:
    case Args::key: {
        if (syntax->args == Args::key && words[1].find('+') != std::string::npos)
            return std::string(syntax->name) + " takes one key, not a chord";
        KeyChord chord = parse_key_chord(words[1]);
        command->keys = std::move(chord.keys);
        return chord.error;
    }
    case Args::monitors: {
        std::vector<MonitorLayout> layouts;
        for (size_t i = 1; i < words.size(); ++i) {
            MonitorLayout layout;
            std::string error = parse_monitor_layout(words[i], &layout);
            if (!error.empty()) return error;
            layouts.push_back(layout);
        }
        return order_monitors(layouts, &command->monitors);
    }
    case Args::window:
    case Args::window_rect: {
        int64_t handle = 0;
        std::string error = parse_integer(words[1], &handle);
        if (error.empty() && (handle <= 0 || uint64_t(handle) > UINTPTR_MAX))
            error = "window handle " + words[1] + " is not a handle";
        if (!error.empty()) return error;
        command->window = uintptr_t(handle);
        return syntax->args == Args::window ? "" : parse_rect(words, 2, &command->rect);
    }
    case Args::size:
    case Args::rect:
        return ""; // settings: parse_setting
    case Args::text:
        if (words[1].empty()) return "empty text";
        if (emu::utf8::sanitized(words[1]) != words[1])
            return "text " + quoted_for_message(words[1]) + " is not UTF-8";
        command->file = words[1];
        return "";
    }
    return "";
}

// A screen, work area or base-units line, into `setup`; returns an error reason or "".
std::string parse_setting(const Syntax& syntax, const std::vector<std::string>& words,
                          ScriptSetup* setup) {
    const size_t given = words.size() - 1;
    if (given != argument_count(syntax.args))
        return std::string(syntax.name) + " takes " + arguments_wanted(syntax.args) + ", got " +
               std::to_string(given);
    switch (syntax.setting) {
    case Setting::screen:
    case Setting::base_units: {
        std::optional<SIZE>& size =
            syntax.setting == Setting::screen ? setup->screen : setup->base_units;
        if (size) return std::string(syntax.name) + " given twice";
        int64_t n[2];
        const int64_t high = syntax.setting == Setting::screen ? kMaxScreenSide : kMaxBaseUnit;
        std::string error = parse_integers(words, 1, 2, 1, high, n);
        if (!error.empty()) return std::string(syntax.name) + ": " + error;
        size = SIZE{LONG(n[0]), LONG(n[1])};
        return "";
    }
    case Setting::work_area: {
        if (setup->work_area) return "workarea given twice";
        RECT r;
        std::string error = parse_rect(words, 1, &r);
        if (!error.empty()) return "workarea: " + error;
        setup->work_area = r;
        return "";
    }
    case Setting::none:
        break;
    }
    return "";
}

} // namespace

bool ScriptReader::fail(std::string reason) {
    script_.commands.clear();
    script_.error = ScriptError{line_number_, std::move(reason)};
    partial_.clear();
    return false;
}

bool ScriptReader::take_line(std::string_view line) {
    ++line_number_;
    if (line.size() > kMaxLineBytes)
        return fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    std::vector<std::string> words;
    std::string error = split_words(line, &words);
    if (error.empty() && words.empty()) return true;
    Command command;
    command.line = line_number_;
    const Syntax* syntax = error.empty() ? syntax_of(words[0]) : nullptr;
    const bool setting = syntax && syntax->setting != Setting::none;
    if (setting && !script_.commands.empty())
        error = words[0] + " must come before the first command";
    else if (setting)
        error = parse_setting(*syntax, words, &script_.setup);
    else if (error.empty())
        error = parse_command(words, screen_, &command);
    if (!error.empty()) return fail(error);
    if (setting) {
        if (script_.setup.screen)
            screen_ = RECT{0, 0, script_.setup.screen->cx, script_.setup.screen->cy};
        if (syntax->setting == Setting::work_area) work_area_line_ = line_number_;
        return true;
    }
    if (script_.commands.size() == kMaxCommands)
        return fail("the script has more than " + std::to_string(kMaxCommands) + " commands");
    script_.commands.push_back(std::move(command));
    return true;
}

bool ScriptReader::feed(std::string_view chunk) {
    if (script_.error) return false;
    while (!chunk.empty()) {
        const size_t end = chunk.find('\n');
        if (end == std::string_view::npos) {
            // A line that is already too long is bad however it ends.
            if (partial_.size() + chunk.size() > kMaxLineBytes) {
                ++line_number_;
                return fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
            }
            partial_.append(chunk);
            return true;
        }
        bool good;
        if (partial_.empty()) {
            good = take_line(chunk.substr(0, end));
        } else {
            partial_.append(chunk.substr(0, std::min(end, kMaxLineBytes + 1)));
            const std::string line = std::move(partial_);
            partial_.clear();
            good = take_line(line);
        }
        if (!good) return false;
        chunk.remove_prefix(end + 1);
    }
    return true;
}

ParsedScript ScriptReader::finish() {
    if (!script_.error && !partial_.empty()) {
        const std::string line = std::move(partial_);
        partial_.clear();
        take_line(line);
    }
    if (const auto& r = script_.setup.work_area;
        !script_.error && r &&
        (r->left < 0 || r->top < 0 || r->right > screen_.right || r->bottom > screen_.bottom)) {
        script_.commands.clear();
        script_.error = ScriptError{work_area_line_, "workarea is not on the screen (" +
                                                         std::to_string(screen_.right) + " x " +
                                                         std::to_string(screen_.bottom) + ")"};
    }
    return std::move(script_);
}

ParsedScript parse_script(std::string_view text, const RECT& screen) {
    ScriptReader reader(screen);
    reader.feed(text);
    return reader.finish();
}

} // namespace headless
