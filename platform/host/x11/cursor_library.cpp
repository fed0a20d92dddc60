#include "cursor_library.h"

#include "emu/common/shared_library.h"

#include <memory>

namespace emu::x11 {

bool load_cursor_library(const char* soname, CursorApi& api, std::string& error) {
    std::unique_ptr<SharedLibrary> lib = SharedLibrary::open(soname, error);
    if (!lib || !lib->find(api.context_new, "xcb_cursor_context_new", error) ||
        !lib->find(api.load_cursor, "xcb_cursor_load_cursor", error) ||
        !lib->find(api.context_free, "xcb_cursor_context_free", error))
        return false;
    SharedLibrary::keep_loaded(std::move(lib));
    return true;
}

const CursorApi* cursor_library() {
    static const CursorApi* loaded = []() -> const CursorApi* {
        static CursorApi api{};
        std::string error;
        if (load_cursor_library("libxcb-cursor.so.0", api, error)) return &api;
        report_missing_library(error, "the pointer keeps the desktop's default shape");
        return nullptr;
    }();
    return loaded;
}

} // namespace emu::x11
