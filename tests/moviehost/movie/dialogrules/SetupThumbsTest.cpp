/*
 * Checks the setup dialog's thumb arithmetic. A colour channel of 0..255 maps onto thumb positions
 * 16..144 and back, rounding to the nearest byte. Three thumbs pack into a 0xRRGGBB colour, and a
 * volume of 0..100 maps linearly onto 16..80 without rounding.
 */
#include <gtest/gtest.h>

#include "SetupThumbs.h"

namespace {

TEST(ColorThumbs, EveryChannelComesBackFromItsThumb) {
  for (int channel = 0; channel <= 255; ++channel) EXPECT_EQ(zolm::ColorChannel(zolm::ColorThumb(channel)), channel);
}

struct ColorCase {
  double thumb;
  int channel;
};

class ColorChannelTest : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorChannelTest, RoundsToTheNearestByte) {
  EXPECT_EQ(zolm::ColorChannel(GetParam().thumb), GetParam().channel);
}

INSTANTIATE_TEST_SUITE_P(Thumbs, ColorChannelTest,
                         testing::Values(ColorCase{16, 0}, ColorCase{144, 255}, ColorCase{112.376, 192},
                                         ColorCase{16.25, 0}, ColorCase{16.26, 1}, ColorCase{80, 128}));

TEST(ColorThumbs, ThumbOfChannel192) { EXPECT_NEAR(zolm::ColorThumb(192), 112.376, 0.0005); }

TEST(ColorThumbs, ThreeThumbsMakeTheBaseColour) {
  EXPECT_EQ(zolm::ColorOfThumbs(zolm::ColorThumb(0xC0), zolm::ColorThumb(0xC0), zolm::ColorThumb(0xFF)),
            0xC0C0FFu);
  // Thumbs 144, 16 and 80 stand for channels 255, 0 and 128.
  EXPECT_EQ(zolm::ColorOfThumbs(144, 16, 80), 0xFF0080u);
}

struct VolumeCase {
  double thumb;
  double volume;
};

class VolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeTest, IsNotRounded) {
  EXPECT_DOUBLE_EQ(zolm::VolumeOfThumb(GetParam().thumb), GetParam().volume);
  EXPECT_DOUBLE_EQ(zolm::VolumeThumb(GetParam().volume), GetParam().thumb);
}

// Each thumb unit is 100/64 = 1.5625 of volume, so 28.8 is 12.8 units above 16 and gives a volume
// of 20.
INSTANTIATE_TEST_SUITE_P(Thumbs, VolumeTest,
                         testing::Values(VolumeCase{16, 0}, VolumeCase{80, 100}, VolumeCase{48, 50},
                                         VolumeCase{17, 1.5625}, VolumeCase{28.8, 20}));

}  // namespace
