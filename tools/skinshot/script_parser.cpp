#include "tools/skinshot/script_parser.h"

#include "tools/skinshot/key_names.h"
#include "tools/skinshot/monitor_spec.h"
#include "tools/skinshot/quoted_text.h"

#include <charconv>
#include <cstdint>

namespace headless {
namespace {

enum class Args { none, point, ms, file, chord, monitors };

struct Syntax {
    const char* name;
    Op op;
    Args args;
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
};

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
        return "1 argument (KEY)";
    case Args::monitors:
        return "1 or more arguments (SPEC...)";
    }
    return "";
}

size_t argument_count(Args args) {
    return args == Args::none ? 0 : args == Args::point ? 2 : 1;
}

// Fills `command` from the words of one line; returns an error reason or "".
std::string parse_command(const std::vector<std::string>& words, const RECT& screen,
                          Command* command) {
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kCommands)
        if (words[0] == s.name) syntax = &s;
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
    case Args::chord: {
        KeyChord chord = parse_key_chord(words[1]);
        command->keys = std::move(chord.keys);
        return chord.error;
    }
    case Args::monitors: {
        std::vector<MonitorSpec> specs;
        for (size_t i = 1; i < words.size(); ++i) {
            MonitorSpec spec;
            std::string error = parse_monitor_spec(words[i], &spec);
            if (!error.empty()) return error;
            specs.push_back(spec);
        }
        return order_monitors(specs, &command->monitors);
    }
    }
    return "";
}

} // namespace

ParsedScript parse_script(std::string_view text, const RECT& screen) {
    ParsedScript script;
    int line_number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;

        std::vector<std::string> words;
        std::string error = split_words(line, &words);
        if (error.empty() && words.empty()) continue;
        Command command;
        command.line = line_number;
        if (error.empty()) error = parse_command(words, screen, &command);
        if (!error.empty()) {
            script.commands.clear();
            script.error = ScriptError{line_number, error};
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

} // namespace headless
