#include "emu/common/shared_library.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <dlfcn.h>

namespace emu {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const char* soname, std::string& error) {
    dlerror(); // the reason below is this call's
    // Local: its names must not stand in for those of libraries loaded later.
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : std::string(soname) + ": cannot be loaded";
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

void SharedLibrary::keep_loaded(std::unique_ptr<SharedLibrary> library) {
    // Never destroyed, so never closed; reachable, so no leak itself.
    static auto* kept = new std::vector<std::unique_ptr<SharedLibrary>>;
    kept->push_back(std::move(library));
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name, std::string& error) const {
    dlerror(); // a null address is no error by itself
    void* address = dlsym(handle_, name);
    if (!address) error = soname_ + " has no function " + name;
    return address;
}

void report_missing_library(const std::string& error, const char* consequence) {
    std::fprintf(stderr, "%s: %s; %s\n", program_invocation_short_name, error.c_str(), consequence);
}

} // namespace emu
