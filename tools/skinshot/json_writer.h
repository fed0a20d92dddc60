// A small streaming JSON writer: indented output, arrays of scalars optionally on one
// line, strings escaped so the output is always valid JSON (and valid UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// `text` as a JSON string literal, quotes included. Bytes that are not valid UTF-8
// become U+FFFD, so any window text gives a parseable file.
std::string json_quote(std::string_view text);

class JsonWriter {
public:
    JsonWriter& begin_object();
    JsonWriter& end_object();
    // `one_line`: the items follow each other on one line ([1, 2, 3]).
    JsonWriter& begin_array(bool one_line = false);
    JsonWriter& end_array();
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    JsonWriter& integer(int64_t n);
    JsonWriter& unsigned_integer(uint64_t n);
    JsonWriter& boolean(bool b);
    JsonWriter& null();

    // The document so far, ending with a newline once the outermost value is closed.
    const std::string& text() const { return out_; }

private:
    struct Level {
        bool object;
        bool one_line;
        int items = 0;
    };
    void before_value();
    void begin(char bracket, bool object, bool one_line);
    void end(char bracket);
    void new_line(size_t depth);

    std::string out_;
    std::vector<Level> levels_;
    bool after_key_ = false;
};

} // namespace headless
