// Libraries loaded when first needed: one that is missing, or that is not the library it
// is taken for, is refused with a reason naming it, and the real one works.
#include "emu/common/shared_library.h"
#include "emu/gdi/fontconfig_library.h"
#include "support/library_loader_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OptionalLibrary, AMissingOrWrongLibraryIsRefusedWithItsName) {
    emu::gdi::FontconfigApi api{};
    ExpectLoaderCases(
        "libfontconfig.so.1", "FcInit",
        [&api](const char* soname, std::string& error) {
            return emu::gdi::load_fontconfig(soname, api, error);
        },
        [&api] {
            FcPattern* pattern = api.PatternCreate();
            ASSERT_NE(nullptr, pattern);
            api.PatternDestroy(pattern);
        });
}

TEST(OptionalLibrary, FindsFunctionsByNameAndSaysWhichIsMissing) {
    std::string error;
    std::unique_ptr<emu::SharedLibrary> libm = emu::SharedLibrary::open("libm.so.6", error);
    ASSERT_TRUE(libm) << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(libm->find(cosine, "cos", error)) << error;
    EXPECT_EQ(1.0, cosine(0.0));
    void (*missing)() = nullptr;
    EXPECT_FALSE(libm->find(missing, "skinkit_no_such_function", error));
    EXPECT_EQ("libm.so.6 has no function skinkit_no_such_function", error);
}

} // namespace
