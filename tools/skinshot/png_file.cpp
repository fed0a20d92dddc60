#include "tools/skinshot/png_file.h"

#include "tools/skinshot/quoted_text.h"
#include "tools/skinshot/replacing_file.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace headless {
namespace {

// libpng reports errors through a callback that must not return; it jumps back to the
// setjmp in the functions below with the message kept here.
struct PngErrors {
    char message[256] = "unknown libpng error";
    std::FILE* file = nullptr; // the output, for writes
};

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// libpng's own writer reports any failed write as "Write Error"; the system's reason
// (a full disk, a file size limit) is what the user needs.
void write_bytes(png_structp png, png_bytep data, size_t length) {
    auto* errors = static_cast<PngErrors*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, errors->file) != length) {
        const int reason = errno;
        png_error(png, reason ? std::strerror(reason) : "the write failed");
    }
}

void flush_bytes(png_structp png) {
    auto* errors = static_cast<PngErrors*>(png_get_io_ptr(png));
    if (std::fflush(errors->file) != 0) {
        const int reason = errno;
        png_error(png, reason ? std::strerror(reason) : "the write failed");
    }
}

// libpng and zlib allocate the same few blocks for every image. Kept from one image to
// the next, they cost no fresh pages: on a machine where a page fault is dear, fetching
// them anew each time took longer than the compression.
class RecycledBlocks {
public:
    static png_voidp allocate(png_structp, png_alloc_size_t size) {
        auto& kept = blocks();
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i]->size == size) {
                Header* h = kept[i];
                kept[i] = kept.back();
                kept.pop_back();
                return h + 1;
            }
        auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (!h) return nullptr;
        h->size = size;
        return h + 1;
    }
    static void release(png_structp, png_voidp p) {
        if (!p) return;
        Header* h = static_cast<Header*>(p) - 1;
        auto& kept = blocks();
        if (kept.size() < kKept) {
            kept.push_back(h); // the block's start, so leak checkers see it still held
            return;
        }
        std::free(h);
    }

private:
    struct alignas(std::max_align_t) Header {
        png_alloc_size_t size;
    };
    static constexpr size_t kKept = 16;
    // Never destroyed: the blocks stay held (not leaked) to the end of the process.
    static std::vector<Header*>& blocks() {
        static auto* kept = new std::vector<Header*>;
        return *kept;
    }
};

bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// Only plain data lives in these two functions, so the jump skips no destructor.
bool write_rows(std::FILE* file, const emu::Surface& image, png_byte* row, PngErrors* errors) {
    png_structp png =
        png_create_write_struct_2(PNG_LIBPNG_VER_STRING, errors, on_png_error, on_png_warning,
                                  nullptr, RecycledBlocks::allocate, RecycledBlocks::release);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    errors->file = file;
    errno = 0;
    png_set_write_fn(png, errors, write_bytes, flush_bytes);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are long runs of flat colour: unfiltered, the fastest level finds each
    // run as one long match three bytes back and skips over it, which beats filtering
    // the rows into zeros for run-length coding both in time and in size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* src = image.row(y);
        // One four-byte store per pixel, R G B and a byte the next pixel overwrites (the
        // row has one byte to spare).
        static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stores R G B in this order");
        for (int x = 0; x < image.width; ++x) {
            const uint32_t rgb0 = __builtin_bswap32(src[x] << 8);
            std::memcpy(row + 3 * x, &rgb0, 4);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool read_rows(std::FILE* file, std::vector<png_byte>* rgb, png_uint_32* width, png_uint_32* height,
               PngErrors* errors) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, errors, on_png_error, on_png_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (*width > 0x8000 || *height > 0x8000) png_error(png, "image too large");
    rgb->resize(size_t(*width) * *height * 3);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < *height; ++y)
            png_read_row(png, rgb->data() + size_t(y) * *width * 3, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

bool write_png(const std::string& path, const emu::Surface& image, std::string* error) {
    const std::string what = "cannot write " + quoted_for_message(path) + ": ";
    if (image.width <= 0 || image.height <= 0) return fail(error, what + "the image is empty");
    ReplacingFile file;
    std::string reason;
    if (!file.open(path, &reason)) return fail(error, what + reason);
    std::vector<png_byte> row(size_t(image.width) * 3 + 1);
    PngErrors errors;
    if (!write_rows(file.stream(), image, row.data(), &errors))
        return fail(error, what + errors.message);
    if (!file.commit(&reason)) return fail(error, what + reason);
    return true;
}

bool read_png(const std::string& path, emu::Surface* image, std::string* error) {
    const std::string what = "cannot read " + quoted_for_message(path) + ": ";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail(error, what + std::strerror(errno));
    std::vector<png_byte> rgb;
    png_uint_32 width = 0, height = 0;
    PngErrors errors;
    const bool ok = read_rows(file, &rgb, &width, &height, &errors);
    std::fclose(file);
    if (!ok) return fail(error, what + errors.message);
    *image = emu::Surface(int(width), int(height));
    for (size_t i = 0; i < image->pixels.size(); ++i)
        image->pixels[i] =
            uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return true;
}

} // namespace headless
