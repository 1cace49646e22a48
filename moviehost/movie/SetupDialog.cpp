/*
 * Builds the setup dialog "_setup": three colour sliders, three level radio buttons, four check
 * boxes, a volume slider, and OK and Cancel buttons. On its first frame Fill loads the controls
 * from the root and stores the current colour in a shared TSetup. Each colour slider's release
 * applies its colour at once, recolouring the main window and the dialog. OK copies the volume,
 * level and check boxes into the root; Cancel only restores the stored colour, since nothing else
 * reaches the root before OK. Controls are looked up under the stage root's child "wsetup", so the
 * dialog must be attached under that name.
 */
#include "SetupDialog.h"

#include <QPainter>
#include <array>
#include <memory>

#include "Artwork.h"
#include "ColourScheme.h"
#include "DialogControls.h"
#include "OpenDialogs.h"
#include "SetupThumbs.h"
#include "ZolmMovie.h"

namespace {

constexpr const char* Instance = "wsetup";
constexpr QSizeF Size(420, 350);
constexpr std::array<const char*, 3> ColorSliders = {"sR", "sG", "sB"};
constexpr std::array<const char*, 3> LevelRadios = {"rbNovice", "rbExpert", "rbMaster"};
constexpr std::array<const char*, 3> LevelCaptions = {"Novice", "Expert", "Master"};
constexpr double ColorTop = 80, LevelLeft = 250, RowPitch = 28, ChecksTop = 190;

// What the open dialog remembers for Cancel.
struct TSetup {
  // Shared by the frame action and the Cancel button through one shared_ptr, so Cancel sees the
  // colour Fill stored.
  int Color = 0;
};

TClip& Dialog(TZolmMovie& movie) { return *movie.Stage().Root().Child(Instance); }
TClip& Control(TZolmMovie& movie, const char* name) { return *Dialog(movie).Child(name); }

// The dialog's own bars, boxes and sockets in the colour scheme.
void PaintParts(TZolmMovie& movie) {
  zolm::Root& root = movie.Root();
  const std::string dialog = Instance;
  zolm::SetWCO(movie, root, dialog);
  // Parts are addressed by dotted paths such as "wsetup.sR".
  for (const char* slider : {"sR", "sG", "sB", "sVol"}) zolm::SetWBarC(movie, root, dialog + "." + slider);
  for (const char* box : {"cbAS", "cbAnim", "cbSound", "cbLQ"}) zolm::SetWRectC(movie, root, dialog + "." + box);
  for (const char* radio : LevelRadios) zolm::SetWCR(movie, root, dialog + "." + radio);
  for (const char* button : {"btOK", "btCancel"}) Control(movie, button).SetPartColor("_f", root.vDColorL);
}

void ApplyColor(TZolmMovie& movie, int color) {
  zolm::ColorMake(movie.Root(), color);
  zolm::SetMainWC(movie, movie.Root());
  PaintParts(movie);
}

void ColorReleased(TZolmMovie& movie) {
  const std::uint32_t color = zolm::ColorOfThumbs(dialog::ThumbAt(Control(movie, "sR")),
                                                  dialog::ThumbAt(Control(movie, "sG")),
                                                  dialog::ThumbAt(Control(movie, "sB")));
  // Every release rebuilds the scheme from all three thumbs, not only the one that moved.
  ApplyColor(movie, static_cast<int>(color));
}

void Fill(TZolmMovie& movie, TSetup& setup) {
  const zolm::Root& root = movie.Root();
  setup.Color = root.vDColor;
  for (std::size_t k = 0; k < ColorSliders.size(); ++k)
    dialog::SetThumbAt(Control(movie, ColorSliders[k]), zolm::ColorThumb((root.vDColor >> (16 - 8 * k)) & 0xFF));
  dialog::SetThumbAt(Control(movie, "sVol"), zolm::VolumeThumb(root.vVolume));
  for (std::size_t k = 0; k < LevelRadios.size(); ++k)
    dialog::SetOn(Control(movie, LevelRadios[k]), root.vLevel == static_cast<int>(k) + 1);
  dialog::SetOn(Control(movie, "cbAS"), root.vAS);
  dialog::SetOn(Control(movie, "cbAnim"), root.vBAnim);
  dialog::SetOn(Control(movie, "cbSound"), root.vSound);
  dialog::SetOn(Control(movie, "cbLQ"), root.vLQ);
  PaintParts(movie);
}

void ClickRadio(TZolmMovie& movie, TClip& radio) {
  // Clicking a radio that is already on does nothing; otherwise any radio that is on plays "Hide"
  // and this one plays "Show", which leaves one radio on.
  if (dialog::IsOn(radio)) return;
  for (const char* name : LevelRadios) {
    TClip& other = Control(movie, name);
    if (dialog::IsOn(other)) other.GotoAndPlay("Hide");
  }
  radio.GotoAndPlay("Show");
}

void Ok(TZolmMovie& movie) {
  zolm::Root& root = movie.Root();
  root.vVolume = zolm::VolumeOfThumb(dialog::ThumbAt(Control(movie, "sVol")));
  // The new volume is stored in the root before SetVol runs.
  movie.SetVol();
  for (std::size_t k = 0; k < LevelRadios.size(); ++k) {
    const int level = static_cast<int>(k) + 1;
    // Only a radio that is on and differs from the current level sets the level and starts a game
    // with Start(true).
    if (dialog::IsOn(Control(movie, LevelRadios[k])) && level != root.vLevel) {
      root.vLevel = level;
      movie.Game().Start(true);
    }
  }
  root.vAS = dialog::IsOn(Control(movie, "cbAS"));
  root.vBAnim = dialog::IsOn(Control(movie, "cbAnim"));
  root.vSound = dialog::IsOn(Control(movie, "cbSound"));
  const bool lowQuality = dialog::IsOn(Control(movie, "cbLQ"));
  // The whole stage is marked changed only when the setting actually flips.
  if (lowQuality != root.vLQ) {
    root.vLQ = lowQuality;
    // The player's quality is a matter of painting: the whole stage changes.
    movie.Stage().MarkChanged(QRectF(QPointF(0, 0), QSizeF(movie.StageSize())));
  }
  dialog::CloseDialog(movie, Dialog(movie));
}

void Cancel(TZolmMovie& movie, const TSetup& setup) {
  // Colour is the only setting applied before OK, so it is the only one Cancel has to undo.
  ApplyColor(movie, setup.Color);
  dialog::CloseDialog(movie, Dialog(movie));
}

}  // namespace

void AddSetupDialog(TZolmMovie& movie) {
  const auto setup = std::make_shared<TSetup>();
  TSymbol dialog = dialog::DialogSymbol(Size, "SETUP");
  const auto framePaint = dialog.Paint;
  dialog.Paint = [framePaint](QPainter& painter, const TClip& clip) {
    framePaint(painter, clip);
    painter.setPen(artwork::InkOn(clip));
    painter.setFont(artwork::Font(15));
    painter.drawText(QPointF(24, 60), "Board color");
    painter.drawText(QPointF(LevelLeft, 60), "Game Level");
    painter.setFont(artwork::Font(13));
    // Each colour row is labelled with one letter of "RGB", 5 below its slider's y.
    for (std::size_t k = 0; k < 3; ++k) painter.drawText(QPointF(24, ColorTop + 5 + RowPitch * k), QString("RGB"[k]));
  };
  dialog.Actions[1] = [m = &movie, setup](TClip& clip) {
    clip.Stop();
    Fill(*m, *setup);
  };
  TZolmMovie* m = &movie;
  // Depths are handed out in order: sliders 2–4, radios 5–7, checks 8–11, volume 12, OK 13 and
  // Cancel 14.
  int depth = 2;
  for (std::size_t k = 0; k < ColorSliders.size(); ++k)
    dialog.Placements.push_back({"_colorslider", ColorSliders[k], depth++, QPointF(40, ColorTop + RowPitch * k), 1, 1,
                                 dialog::SliderInit(zolm::ColorThumbMin, zolm::ColorThumbMax,
                                                    [m] { ColorReleased(*m); })});
  for (std::size_t k = 0; k < LevelRadios.size(); ++k)
    dialog.Placements.push_back({"_radio", LevelRadios[k], depth++, QPointF(LevelLeft, ColorTop + RowPitch * k), 1, 1,
                                 dialog::ToggleInit(LevelCaptions[k], [m](TClip& radio) { ClickRadio(*m, radio); })});
  // Check boxes just toggle themselves; their state is read only by Ok.
  const auto check = [](TClip& box) { dialog::ClickCheck(box); };
  const std::array<std::pair<const char*, const char*>, 4> checks = {
      {{"cbAS", "Auto Save"}, {"cbAnim", "Animation"}, {"cbSound", "Sound   Volume"},
       {"cbLQ", "Graphics Acceleration "}}};
  for (std::size_t k = 0; k < checks.size(); ++k)
    dialog.Placements.push_back({"_check", checks[k].first, depth++, QPointF(24, ChecksTop + RowPitch * k), 1, 1,
                                 dialog::ToggleInit(checks[k].second, check)});
  // The volume slider shares the third check box's row, "Sound": x 200, y 190 + 56 = 246.
  dialog.Placements.push_back({"_volumeslider", "sVol", depth++, QPointF(200, ChecksTop + RowPitch * 2), 1, 1,
                               dialog::SliderInit(zolm::VolumeThumbMin, zolm::VolumeThumbMax)});
  dialog.Placements.push_back({"_button", "btOK", depth++, QPointF(Size.width() / 2 - 70, Size.height() - 34), 1, 1,
                               dialog::PushButton(movie, "OK", [m] { Ok(*m); })});
  dialog.Placements.push_back({"_button", "btCancel", depth++,
                               QPointF(Size.width() / 2 + 70, Size.height() - 34), 1, 1,
                               dialog::PushButton(movie, "Cancel", [m, setup] { Cancel(*m, *setup); })});
  movie.Stage().AddSymbol("_setup", std::move(dialog));
}
