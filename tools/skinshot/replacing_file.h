// Output that never destroys what it did not create: the data goes to a new file beside
// the target, which is renamed over the target only once it is complete; on any failure
// only that new file is removed. A target that exists but is not a regular file (a
// device, a directory, a FIFO) is refused.
//
//   ReplacingFile out;
//   if (!out.open(path, &error)) ...
//   fwrite(..., out.stream());
//   if (!out.commit(&error)) ...            // the destructor cleans up an uncommitted file
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace headless {

// Why `path` cannot be an output, known before anything is written: it exists and is
// not a regular file (after following symbolic links). Nothing when it may be written.
std::optional<std::string> output_target_problem(const std::string& path);

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the new file; on failure *error holds the reason (without the path).
    bool open(const std::string& path, std::string* error);
    std::FILE* stream() const { return stream_; }
    // Closes the new file and renames it over the target. On failure the new file is
    // removed, the target is left as it was, and *error holds the reason.
    bool commit(std::string* error);

private:
    void discard();

    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
};

} // namespace headless
