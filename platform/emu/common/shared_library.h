// A shared library opened when a program first needs it rather than at its start, as
// toolkits open their optional libraries: every library loaded at start costs the time to
// the first picture, whether it is used or not.
#pragma once

#include <memory>
#include <string>

namespace emu {

class SharedLibrary {
public:
    // The library by its file name (soname); null, with the loader's reason in `error`,
    // when it cannot be loaded.
    static std::unique_ptr<SharedLibrary> open(const char* soname, std::string& error);
    // Keeps the library loaded until the program ends: what it allocated stays in use,
    // and a leak checker at exit must still find whose allocations they are.
    static void keep_loaded(std::unique_ptr<SharedLibrary> library);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    // Points `fn` at the library's function `name`; false, saying which is missing in
    // `error`, when the library has none of that name.
    template <class F> bool find(F*& fn, const char* name, std::string& error) const {
        void* address = symbol(name, error);
        fn = reinterpret_cast<F*>(address);
        return address != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}
    void* symbol(const char* name, std::string& error) const;

    void* handle_;
    std::string soname_;
};

// Tells the user on standard error, under the program's name, that an optional library could
// not be loaded and what the program does without it.
void report_missing_library(const std::string& error, const char* consequence);

} // namespace emu
