#include "tools/skinshot/png_file.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace headless {
namespace {

namespace fs = std::filesystem;

class PngFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("skinshot_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Every pixel different, channels distinguishable, odd non-square size: catches swapped
// channels, wrong stride and off-by-one rows.
emu::Surface test_pattern(int w, int h) {
    emu::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.row(y)[x] = uint32_t((x * 7) & 0xff) << 16 | uint32_t((y * 13) & 0xff) << 8 |
                          uint32_t((x + y * w) & 0xff);
    return s;
}

TEST_F(PngFile, RoundTripKeepsEveryPixel) {
    const emu::Surface image = test_pattern(37, 21);
    std::string error;
    ASSERT_TRUE(write_png(path("a.png"), image, &error)) << error;
    emu::Surface back;
    ASSERT_TRUE(read_png(path("a.png"), &back, &error)) << error;
    ASSERT_EQ(back.width, 37);
    ASSERT_EQ(back.height, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(back.at(x, y), image.at(x, y)) << "pixel " << x << "," << y;
}

TEST_F(PngFile, WritesEightBitRgbWithoutAlpha) {
    ASSERT_TRUE(write_png(path("b.png"), test_pattern(3, 2), nullptr));
    // Read the header with libpng directly: the format is a promise to other tools.
    std::FILE* f = std::fopen(path("b.png").c_str(), "rb");
    ASSERT_TRUE(f);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ASSERT_FALSE(setjmp(png_jmpbuf(png)));
    png_init_io(png, f);
    png_read_info(png, info);
    EXPECT_EQ(png_get_bit_depth(png, info), 8);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(png_get_image_width(png, info), 3u);
    EXPECT_EQ(png_get_image_height(png, info), 2u);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
}

TEST_F(PngFile, FailuresGiveAReasonAndLeaveNoFile) {
    std::string error;
    EXPECT_FALSE(write_png(path("missing/dir/c.png"), test_pattern(2, 2), &error));
    EXPECT_NE(error.find("cannot write '" + path("missing/dir/c.png") + "': "), std::string::npos)
        << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(write_png(path("empty.png"), emu::Surface(), &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path("empty.png")));

    // A directory in place of the file.
    error.clear();
    EXPECT_FALSE(write_png(dir_.string(), test_pattern(2, 2), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PngFile, ReadingSomethingElseFailsCleanly) {
    std::ofstream(path("not.png")) << "this is not a PNG file at all";
    emu::Surface image;
    std::string error;
    EXPECT_FALSE(read_png(path("not.png"), &image, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_FALSE(read_png(path("absent.png"), &image, &error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

} // namespace
} // namespace headless
