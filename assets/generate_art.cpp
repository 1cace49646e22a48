// Paints the pictures of Dropla's windows as PNG files: the first argument is
// the folder of the pictures the game embeds, the second the folder of the
// icons for desktop entries.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

#include "Background.h"
#include "BeeArt.h"
#include "Bevel.h"
#include "ButtonArt.h"
#include "Glyphs.h"
#include "IconArt.h"
#include "Palette.h"

namespace {

// Name is the file name without .png and may include a subfolder such as "help/". Paint runs only
// when the picture is written.
struct Picture {
  QString Name;
  std::function<QImage()> Paint;
};

std::vector<Picture> Pictures() {
  // Both colours are computed once and copied into the lambdas that capture by value.
  const QColor closeRed(236, 104, 64), behindBee = BackgroundBehindBee();
  // Some names share a painter: Bee and BeeList_0 are the same picture, and so are the four eye
  // entries that use Pupil.
  std::vector<Picture> all = {
      {"Bee", [=] { return BeeFace(behindBee); }},
      {"BeeList_0", [=] { return BeeFace(behindBee); }},
      {"BkGround", Background},
      {"btHelp", [] { return TitleButton(HelpGlyph(), palette::Honey); }},
      {"btHide", [] { return TitleButton(HideGlyph(), palette::Honey); }},
      {"btClose", [=] { return TitleButton(CloseGlyph(), closeRed); }},
      {"imgNew", [] { return CommandButtonStrip(NewGameGlyph(), 45); }},
      {"imgOption", [] { return CommandButtonStrip(OptionsGlyph(), 44); }},
      {"imgScore", [] { return CommandButtonStrip(ScoreGlyph(), 44); }},
      {"imgSound", [] { return CommandButtonStrip(SoundGlyph(), 44); }},
      {"imgPause", [] { return CommandButtonStrip(PauseGlyph(), 44); }},
      {"imgDrop", [] { return CommandButtonStrip(DropGlyph(), 44); }},
      {"imgSave", [] { return FileButton(DiskPicture(), 20, palette::Sapphire, palette::Wax); }},
      {"imgOpen", [] { return FileButton(FolderPicture(), 16, palette::Amber, palette::HoneyLight); }},
      {"imgHex4", [] { return GameTypeStrip(Geometry::Hexagon, 4); }},
      {"imgHex5", [] { return GameTypeStrip(Geometry::Hexagon, 5); }},
      {"imgClass4", [] { return GameTypeStrip(Geometry::Square, 4); }},
      {"imgClass5", [] { return GameTypeStrip(Geometry::Square, 5); }},
      {"imgTriang4", [] { return GameTypeStrip(Geometry::Triangle, 4); }},
      {"imgTriang5", [] { return GameTypeStrip(Geometry::Triangle, 5); }},
      {"imEyeLeft", Pupil},
      {"imEyeRight", Pupil},
      {"EyeLeftList_0", Pupil},
      {"EyeRightList_0", Pupil},
      {"TitleBee", TitleBee},
      {"btDel", ScissorsGlyph},
      {"btInternet", WingedEnvelopeGlyph},
      {"Dropla", [] { return DroplaIcon(256); }},
  };
  // i is captured by value, so each lambda keeps its own index: StatusIcon_0 to StatusIcon_4 match
  // status icons 0 to 4.
  for (int i = 0; i < 5; ++i) all.push_back({QString("StatusIcon_%1").arg(i), [i] { return StatusIcon(i); }});
  return all;
}

// The strip is taken as frames pictures of equal width side by side, and integer division drops
// any remainder. For example, a 176-pixel strip of 4 frames yields the left 44 pixels.
QImage FirstFrame(const QImage& strip, int frames) {
  return strip.copy(0, 0, strip.width() / frames, strip.height());
}

// The help window shows the buttons as they stand up, and the bee.
std::vector<Picture> HelpPictures() {
  std::vector<Picture> all = {
      {"help/New", [] { return FirstFrame(CommandButtonStrip(NewGameGlyph(), 45), 4); }},
      {"help/Options", [] { return FirstFrame(CommandButtonStrip(OptionsGlyph(), 44), 4); }},
      {"help/Score", [] { return FirstFrame(CommandButtonStrip(ScoreGlyph(), 44), 4); }},
      {"help/Sound", [] { return FirstFrame(CommandButtonStrip(SoundGlyph(), 44), 4); }},
      {"help/Pause", [] { return FirstFrame(CommandButtonStrip(PauseGlyph(), 44), 4); }},
      {"help/Drop", [] { return FirstFrame(CommandButtonStrip(DropGlyph(), 44), 4); }},
      {"help/Bee", HelpBee},
  };
  // All the size-4 types come first, then the size-5 types, each in the order hexagon, square,
  // triangle.
  const std::pair<Geometry, int> types[] = {{Geometry::Hexagon, 4}, {Geometry::Square, 4}, {Geometry::Triangle, 4},
                                            {Geometry::Hexagon, 5}, {Geometry::Square, 5}, {Geometry::Triangle, 5}};
  all.push_back({"help/GameTypes", [=] {
                   // The row is 6 × 21 − 2 = 124 pixels wide. Frames start every 21 pixels (0, 21,
                   // … 105), so a frame up to 19 pixels wide fits, with a 2-pixel gap between
                   // frames.
                   Canvas row(QSize(6 * 21 - 2, 20));
                   for (int i = 0; i < 6; ++i)
                     row.Painter.drawImage(i * 21, 0, FirstFrame(GameTypeStrip(types[i].first, types[i].second), 3));
                   return row.Done();
                 }});
  return all;
}

bool Write(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + ".png");
  // save returns false when the file can't be written. The path is reported and false lets main
  // stop.
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Text is laid out through the platform's fonts; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application object exists before any painting, because the art lays out text through the
  // platform's fonts. It is also created before the argument check.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <picture folder> <icon folder>\n", argv[0]);
    return 2;
  }
  const QDir pictures(QString::fromLocal8Bit(argv[1])), icons(QString::fromLocal8Bit(argv[2]));
  // mkpath("help") creates the picture folder and its help subfolder together, since the help
  // pictures' names start with "help/".
  if (!pictures.mkpath("help") || !icons.mkpath(".")) {
    std::fprintf(stderr, "cannot create the output folders\n");
    return 1;
  }
  // Pictures are painted one at a time as they are written, and the first failure ends the run
  // with 1.
  for (const auto& list : {Pictures(), HelpPictures()})
    for (const auto& picture : list)
      if (!Write(picture.Paint(), pictures, picture.Name)) return 1;
  // The icons folder gets its own 256-pixel copies of both program icons. Dropla's icon is also in
  // the picture list, as "Dropla".
  if (!Write(DroplaIcon(256), icons, "dropla") || !Write(ZolmIcon(256), icons, "zolm")) return 1;
  return 0;
}
