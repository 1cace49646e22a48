/*
 * Checks the colour scheme: the shades ColorMake derives from a base colour, the tints SetMainWC
 * sends to a RecordingStage, and that TextColor reads at 4.5 : 1 or better on every shade of many
 * base colours.
 */
#include <gtest/gtest.h>

#include <map>

#include "ColourScheme.h"
#include "RecordingStage.h"
#include "support/Contrast.h"

using namespace zolm;

TEST(ColourSchemeTest, ShadesOfTheBaseColourPerChannelInDouble) {
  struct Case {
    int base, dark, darkLight, light, highlight;
  };
  // Each channel is scaled by 0.8, 0.9, 1.2 and 1.4 for dark, dark-light, light and highlight,
  // truncated and capped at 255. 0xC0 = 192 gives 153 (0x99), 172 (0xAC), 230 (0xE6) and 268.8,
  // which is capped at 255.
  const Case cases[] = {
      {0xC0C0FF, 0x9999CC, 0xACACE5, 0xE6E6FF, 0xFFFFFF},
      {0x2D2D2D, 0x242424, 0x282828, 0x363636, 0x3E3E3E},  // 45 * 1.4 gives 62, not 63
      {0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
      {0xFF0000, 0xCC0000, 0xE50000, 0xFF0000, 0xFF0000},
  };
  for (const Case& k : cases) {
    Root root;
    ColorMake(root, k.base);
    EXPECT_EQ(root.vDColor, k.base);
    EXPECT_EQ(root.vDColorD, k.dark) << std::hex << k.base;
    EXPECT_EQ(root.vDColorDL, k.darkLight) << std::hex << k.base;
    EXPECT_EQ(root.vDColorL, k.light) << std::hex << k.base;
    EXPECT_EQ(root.vDColorHL, k.highlight) << std::hex << k.base;
  }
}

TEST(ColourSchemeTest, TheMainFramePaintsEveryPartWithItsShade) {
  Root root;
  ColorMake(root, 0xC0C0FF);
  RecordingStage stage;
  SetMainWC(stage, root);
  std::map<std::string, int> tints;
  for (const RecordingStage::TintCall& t : stage.tints) tints[t.part] = t.rgb;
  // There are 52 tint calls in all, and matching the number of distinct parts proves that no part
  // is tinted twice.
  EXPECT_EQ(stage.tints.size(), 9 + 9 + 7 * 4 + 3 + 3u);
  EXPECT_EQ(tints.size(), stage.tints.size());
  struct Case {
    const char* part;
    int rgb;
  };
  // The outer frame is lit at top-left and shaded at bottom-right, while the inner "F.B" has the
  // reverse, so it looks sunken.
  for (const Case& k : {Case{"F._f", 0xC0C0FF}, Case{"F._btl", 0xFFFFFF}, Case{"F._bbr", 0x9999CC},
                        Case{"F.B._btl", 0x9999CC}, Case{"F.B._bbr", 0xFFFFFF}, Case{"F.B._btr", 0xACACE5},
                        Case{"F._next._btr", 0xE6E6FF}, Case{"F.bb5._b._bbl", 0x9999CC},
                        Case{"lbA._t", 0x9999CC}, Case{"lbH._t", 0xE6E6FF}, Case{"lbH._m", 0xC0C0FF}})
    EXPECT_EQ(tints[k.part], k.rgb) << k.part;
}

TEST(ColourSchemeTest, TextReadsOnEveryShadeOfAnyBaseColour) {
  // The default, the extremes, pure primaries and the greys either side of
  // where black and white text stand out equally (a luminance of about 0.18).
  const int bases[] = {0xC0C0FF, 0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x808080,
                       0x757575, 0x767676, 0x777777, 0x2D2D2D, 0x5050A0, 0x9000C0, 0x00A0A0, 0xA07030};
  for (const int base : bases) {
    Root root;
    ColorMake(root, base);
    // Every shade is tested, not only the base, since parts of the frame are painted with each of
    // them.
    for (const int face : {root.vDColor, root.vDColorD, root.vDColorDL, root.vDColorL, root.vDColorHL})
      EXPECT_GE(Contrast(TextColor(face), face), 4.5) << std::hex << "base " << base << ", face " << face;
  }
}
