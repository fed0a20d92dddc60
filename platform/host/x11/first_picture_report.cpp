#include "host/x11/first_picture_report.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <sys/resource.h>

namespace emu::x11 {
namespace {

int shared_objects_mapped() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return -1;
    std::set<std::string> paths;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* path = std::strchr(line, '/');
        if (path && std::strstr(path, ".so")) paths.insert(path);
    }
    std::fclose(maps);
    return int(paths.size());
}

} // namespace

FirstPictureReport::FirstPictureReport() {
    if (const char* file = std::getenv("SKINKIT_FIRST_PICTURE_FILE")) file_ = file;
}

void FirstPictureReport::picture_sent() {
    if (file_.empty()) return;
    const std::string file = std::move(file_);
    file_.clear();
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return;
    const long long cpu_us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                             usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "%s: SKINKIT_FIRST_PICTURE_FILE %s: %s\n",
                     program_invocation_short_name, file.c_str(), std::strerror(errno));
        return;
    }
    std::fprintf(out, "%lld %ld %d\n", cpu_us, usage.ru_minflt, shared_objects_mapped());
    std::fclose(out);
}

} // namespace emu::x11
