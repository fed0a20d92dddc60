#include "tools/skinshot/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace headless {
namespace {

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Where the data really goes: a symbolic link's final target, so the link stays a link,
// also when that target does not exist yet (the output then creates it, as a shell's
// redirection would). Empty, with *error, for a chain of links that never ends.
std::string resolved(const std::string& path, std::string* error) {
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    std::string current = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            char buf[PATH_MAX];
            return ::realpath(current.c_str(), buf) ? std::string(buf) : current;
        }
        std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || size_t(n) >= target.size()) return current;
        const std::string next(target.data(), size_t(n));
        const size_t slash = current.rfind('/');
        current = (next[0] == '/' || slash == std::string::npos)
                      ? next
                      : current.substr(0, slash + 1) + next;
    }
    *error = std::strerror(ELOOP);
    return std::string();
}

} // namespace

std::optional<std::string> output_target_problem(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP) return std::string(std::strerror(ELOOP));
        return std::nullopt; // absent: created fresh
    }
    if (S_ISREG(st.st_mode)) return std::nullopt;
    return std::string("it is ") + kind_of(st.st_mode) + ", not a regular file";
}

ReplacingFile::~ReplacingFile() {
    discard();
}

bool ReplacingFile::open(const std::string& path, std::string* error) {
    discard();
    if (std::optional<std::string> problem = output_target_problem(path)) {
        *error = *problem;
        return false;
    }
    target_ = resolved(path, error);
    if (target_.empty()) return false;
    // Beside the target, so the rename stays on one file system and is atomic.
    const size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string pattern = dir + "." + base + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    temporary_ = name.data();
    // mkstemp makes the file private; the output gets the permissions a plain create
    // would give it, or those of the file it replaces.
    struct stat st;
    mode_t mode;
    if (::stat(target_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        *error = std::strerror(errno);
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::commit(std::string* error) {
    if (!stream_) {
        *error = "no file open";
        return false;
    }
    const bool written = std::fflush(stream_) == 0 && !std::ferror(stream_);
    const int write_errno = errno;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed) {
        *error = std::strerror(written ? errno : write_errno);
        discard();
        return false;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        *error = std::strerror(errno);
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void ReplacingFile::discard() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    temporary_.clear();
}

} // namespace headless
