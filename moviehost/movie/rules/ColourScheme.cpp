/*
 * Derives five tones from one base colour into Root and paints named parts of stage clips with
 * them. ColorMake must run before any painter, because the painters read the tones back from Root.
 * Each painter is a fixed table of part suffix and tone handed to Paint, which tints path.part for
 * every pair. TextColor picks black or white text for a face by luminance contrast.
 */
#include "ColourScheme.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace zolm {

namespace {
// Scales each channel by factor in double, as the movie does: 45 * 1.4 is
// just below 63 and gives 62.
int Shade(int rgb, double factor) {
  int result = 0;
  for (int shift : {16, 8, 0}) {
    const int channel = (rgb >> shift) & 0xFF;
    // Each channel is scaled and capped at 255 separately, so no channel carries into its
    // neighbour; for example, 200 * 1.4 = 280 is capped to 255.
    result |= std::min(255, static_cast<int>(channel * factor)) << shift;
  }
  return result;
}

// The relative luminance of a colour as the eye weighs it, 0 (black) to 1 (white).
double Luminance(int rgb) {
  double sum = 0;
  for (const auto& [shift, weight] : {std::pair{16, 0.2126}, std::pair{8, 0.7152}, std::pair{0, 0.0722}}) {
    const double c = ((rgb >> shift) & 0xFF) / 255.0;
    // Undoes the sRGB transfer curve for each channel before weighting, so the sum measures linear
    // light.
    sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

enum class Tone { Base, Dark, DarkLight, Light, Highlight };

struct PartTone {
  const char* part;
  Tone tone;
};

// Base is handled after the switch, so any tone value that no case matches also yields vDColor.
int ToneColour(const Root& root, Tone tone) {
  switch (tone) {
    case Tone::Dark: return root.vDColorD;
    case Tone::DarkLight: return root.vDColorDL;
    case Tone::Light: return root.vDColorL;
    case Tone::Highlight: return root.vDColorHL;
    case Tone::Base: break;
  }
  return root.vDColor;
}

void Paint(GameStage& stage, const Root& root, const std::string& path, std::initializer_list<PartTone> parts) {
  for (const PartTone& p : parts) stage.SetTint(path + "." + p.part, ToneColour(root, p.tone));
}
}  // namespace

void ColorMake(Root& root, int AC) {
  root.vDColor = AC;
  // Factors below 1 darken and factors above 1 lighten; for example, base 0x808080 gives 0x666666,
  // 0x737373, 0x999999 and 0xB3B3B3 for the four shades.
  root.vDColorD = Shade(AC, 0.8);
  root.vDColorDL = Shade(AC, 0.9);
  root.vDColorL = Shade(AC, 1.2);
  root.vDColorHL = Shade(AC, 1.4);
}

int TextColor(int face) {
  // Black stands out by (L + 0.05) / 0.05, white by 1.05 / (L + 0.05).
  const double l = Luminance(face) + 0.05;
  // The two contrast ratios are equal where l * l = 0.0525, so black text is chosen from a
  // luminance of about 0.179 upward.
  return l * l >= 0.05 * 1.05 ? 0x000000 : 0xFFFFFF;
}

void SetWCO(GameStage& stage, const Root& root, const std::string& path) {
  // The top and left edges take the light tones and the bottom and right edges the dark ones,
  // which makes the frame look raised.
  Paint(stage, root, path,
        {{"_f", Tone::Base}, {"_btl", Tone::Highlight}, {"_bt", Tone::Light}, {"_bl", Tone::Light},
         {"_btr", Tone::DarkLight}, {"_bbl", Tone::DarkLight}, {"_bb", Tone::Dark}, {"_br", Tone::Dark},
         {"_bbr", Tone::Dark}});
}

void SetWCI(GameStage& stage, const Root& root, const std::string& path) {
  // The same parts as SetWCO with the light and dark tones swapped, which makes the frame look
  // sunken.
  Paint(stage, root, path,
        {{"_f", Tone::Base}, {"_btl", Tone::Dark}, {"_bt", Tone::Dark}, {"_bl", Tone::Dark},
         {"_btr", Tone::DarkLight}, {"_bbl", Tone::DarkLight}, {"_bb", Tone::Light}, {"_br", Tone::Light},
         {"_bbr", Tone::Highlight}});
}

void SetWCR(GameStage& stage, const Root& root, const std::string& path) {
  Paint(stage, root, path,
        {{"_btl", Tone::Dark}, {"_btr", Tone::Light}, {"_bbl", Tone::Dark}, {"_bbr", Tone::Light}});
}

void SetWBarC(GameStage& stage, const Root& root, const std::string& path) {
  Paint(stage, root, path, {{"_t", Tone::Dark}, {"_b", Tone::Light}});
}

void SetWRectC(GameStage& stage, const Root& root, const std::string& path) {
  Paint(stage, root, path, {{"_t", Tone::Dark}, {"_l", Tone::Dark}, {"_b", Tone::Light}, {"_r", Tone::Light}});
}

void Set3DDC(GameStage& stage, const Root& root, const std::string& path) {
  Paint(stage, root, path, {{"_b", Tone::Light}, {"_m", Tone::Base}, {"_t", Tone::Dark}});
}

void Set3DUC(GameStage& stage, const Root& root, const std::string& path) {
  Paint(stage, root, path, {{"_b", Tone::Dark}, {"_m", Tone::Base}, {"_t", Tone::Light}});
}

void SetMainWC(GameStage& stage, const Root& root) {
  SetWCO(stage, root, "F");
  SetWCI(stage, root, "F.B");
  SetWCR(stage, root, "F._next");
  SetWCR(stage, root, "F._cur");
  // Paints the five silver ball sockets F.bb1._b through F.bb5._b.
  for (int n = 1; n <= 5; ++n) SetWCR(stage, root, "F.bb" + std::to_string(n) + "._b");
  Set3DDC(stage, root, "lbA");
  Set3DUC(stage, root, "lbH");
}

}  // namespace zolm
