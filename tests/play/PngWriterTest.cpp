/*
 * Round-trips an image through the encoder and the tests' own PNG reader, then checks that writes
 * which cannot succeed return false.
 */
#include "apps/play/PngWriter.h"

#include <gtest/gtest.h>

#include "StoredPng.h"

namespace {

// Large enough to need several stored blocks, with every byte value present.
TEST(PngWriter, WritesEveryPixelBack) {
    const int w = 300, h = 90;
    // These 81,000 bytes exceed the 65,535 that one stored deflate block can hold.
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7 + i / 3);
    auto png = play_test::StoredPng::Decode(play::PngWriter::Encode(w, h, rgb));
    ASSERT_EQ(png.error, "");
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
    EXPECT_EQ(png.rgb, rgb);
}

TEST(PngWriter, RefusesWhatItCannotWrite) {
    std::string error;
    EXPECT_FALSE(play::PngWriter::Write("/nonexistent-folder/shot.png", 1, 1, {0, 0, 0}, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    // A 2 x 2 picture needs 12 bytes of RGB; three are given.
    EXPECT_FALSE(play::PngWriter::Write("shot.png", 2, 2, {0, 0, 0}, error)) << "too few pixels";
}

}  // namespace
