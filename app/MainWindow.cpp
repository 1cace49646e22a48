/*
 * Builds, sets up and tears down the main game window. The constructor makes the two timers, the
 * hidden bee and background images, the score and state labels, the three title pictures and the
 * tray icon, and then loads every picture from the ":/dropla/" resources. FormCreate runs after
 * construction: it sets the folders and the ini path, starts the music player and applies the
 * settings. FormDestroy, which the destructor runs, stops the timers, the tray icon and the music
 * before it releases the boards, the bitmap, the buttons and the eyes. All drawing goes to an
 * off-screen bitmap, and FormPaint and the board events copy rectangles of it to the window.
 */
#include "MainWindow.h"


#include "AppFolder.h"
#include "Eyes.h"
#include "Fonts.h"
#include "Help.h"
#include "ImageBtn.h"
#include "MessageBox.h"
#include "Mouse.h"
#include "MusicThread.h"
#include "TrayIcon.h"
#include "Zazoza.h"

// These window pointers start as null. Each handler in these files that opens the score, options
// or name window tests its pointer first, so a window that has not been set is skipped.
TfmMain* fmMain = nullptr;
TfmScore* fmScore = nullptr;
TfmOptions* fmOptions = nullptr;
TfmName* fmName = nullptr;

namespace {

// Colour of the score and state label text.
const QColor Maroon(0x80, 0, 0);

}  // namespace

TfmMain::TfmMain(QWidget* owner) : platform::TForm(owner) {
  // This size only holds until LayoutForm, which resizes the window to fit the largest board.
  SetClientSize(792, 545);
  setFont(platform::MakeFont("MS Sans Serif", -11));

  Timer1 = new platform::TTimer(this);
  // The fall tick starts off. The beNewGame event turns it on, and UpdateSpeed sets its interval.
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](platform::TTimer* sender) { Timer1Timer(sender); };
  EyesTimer = new platform::TTimer(this);
  // At 200 ms the eyes are re-aimed at the cursor at most five times a second.
  EyesTimer->SetInterval(200);
  EyesTimer->OnTimer = [this](platform::TTimer* sender) { EyesTimerTimer(sender); };

  Bee = std::make_unique<platform::TImage>(this);
  Bee->Hide();
  Bee->AutoSize = true;
  Bee->Transparent = true;
  BkGround = std::make_unique<platform::TImage>(this);
  BkGround->Hide();
  BkGround->Stretch = true;
  // A mouse press on the bee or the background starts a window drag, so these pictures act as the
  // title bar of the borderless window.
  const auto drag = [this](platform::TControl*, platform::TMouseButton button, platform::TShiftState shift, int x,
                           int y) { FormMouseDown(button, shift, x, y); };
  Bee->OnMouseDown = drag;
  BkGround->OnMouseDown = drag;

  lbScore = std::make_unique<platform::TLabel>(this);
  lbScore->SetFont(platform::MakeFont("Arial", -23, platform::fsBold));
  lbState = std::make_unique<platform::TLabel>(this);
  lbState->SetFont(platform::MakeFont("Arial", -16));
  lbState->Alignment = platform::TAlignment::taCenter;
  lbState->WordWrap = true;
  lbState->SetWidth(120);  // a wrapped label keeps its width and fits its height
  for (platform::TLabel* label : {lbScore.get(), lbState.get()}) {
    label->FontColor = Maroon;
    label->Transparent = true;
    label->SetAutoSize(true);
  }

  // Builds one hinted, clickable picture and binds its click to the given member function, so one
  // helper serves Help, Hide and Exit.
  const auto titlePicture = [this](const char* hint, void (TfmMain::*click)(platform::TControl*)) {
    auto image = std::make_unique<platform::TImage>(this);
    image->AutoSize = true;
    image->Transparent = true;
    image->Hint = hint;
    image->ShowHint = true;
    image->OnClick = [this, click](platform::TControl* sender) { (this->*click)(sender); };
    return image;
  };
  btHelp = titlePicture("Help", &TfmMain::btHelpClick);
  btHide = titlePicture("Hide", &TfmMain::btHideClick);
  btClose = titlePicture("Exit", &TfmMain::btCloseClick);
  imEyeLeft = std::make_unique<platform::TImage>(this);
  imEyeRight = std::make_unique<platform::TImage>(this);
  imEyeLeft->Hide();
  imEyeRight->Hide();
  // LoadPictures dereferences every image made above, so it must come after them.
  LoadPictures();
  Tray = platform::CreateTrayIcon();
  // A click on the tray icon brings the window back. The icon itself is only added by the boss
  // key.
  Tray->OnClick = [this](platform::TTrayClick) { RestoreFromTray(); };
}

// The Destroyed flag makes any later call of FormDestroy do nothing.
TfmMain::~TfmMain() { FormDestroy(); }

void TfmMain::LoadPictures() {
  // load fills a hidden picture member, while loadImage loads into a temporary picture and hands
  // that to the visible image. Neither checks whether the file loaded.
  const auto load = [](TPicture& picture, const char* name) {
    picture.LoadFromFile(std::string(":/dropla/") + name + ".png");
  };
  const auto loadImage = [](platform::TImage& image, const char* name) {
    TPicture picture;
    picture.LoadFromFile(std::string(":/dropla/") + name + ".png");
    image.SetPicture(picture);
  };
  loadImage(*Bee, "Bee");
  loadImage(*BkGround, "BkGround");
  loadImage(*btHelp, "btHelp");
  loadImage(*btHide, "btHide");
  loadImage(*btClose, "btClose");
  loadImage(*imEyeLeft, "imEyeLeft");
  loadImage(*imEyeRight, "imEyeRight");
  const std::pair<TPicture*, const char*> pictures[] = {
      {&HexEmpty, "HexEmpty"},         {&HexFill, "HexFill"},           {&HexDel, "HexDel"},
      {&ClassicEmpty, "ClassicEmpty"}, {&ClassicFill, "ClassicFill"},   {&ClassicDel, "ClassicDel"},
      {&TriangEmpty1, "TriangEmpty1"}, {&TriangEmpty2, "TriangEmpty2"}, {&TriangFill1, "TriangFill1"},
      {&TriangFill2, "TriangFill2"},   {&TriangDel1, "TriangDel1"},     {&TriangDel2, "TriangDel2"},
      {&imgNew, "imgNew"},             {&imgOption, "imgOption"},       {&imgScore, "imgScore"},
      {&imgSound, "imgSound"},         {&imgPause, "imgPause"},         {&imgDrop, "imgDrop"},
      {&imgSave, "imgSave"},           {&imgOpen, "imgOpen"},           {&imgHex4, "imgHex4"},
      {&imgHex5, "imgHex5"},           {&imgClass4, "imgClass4"},       {&imgClass5, "imgClass5"},
      {&imgTriang4, "imgTriang4"},     {&imgTriang5, "imgTriang5"},
  };
  for (const auto& [picture, name] : pictures) load(*picture, name);
  // Each list loads Name_0, Name_1 and so on until the first file that fails to load. For example,
  // BeeList_0 to BeeList_2 present and BeeList_3 missing gives three frames. A gap ends the list
  // early, and a missing _0 leaves the list empty.
  const std::pair<std::vector<TPicture>*, const char*> lists[] = {
      {&BeeList, "BeeList"}, {&EyeLeftList, "EyeLeftList"}, {&EyeRightList, "EyeRightList"}};
  for (const auto& [list, name] : lists)
    for (int i = 0;; ++i) {
      TPicture picture;
      if (!picture.LoadFromFile(std::string(":/dropla/") + name + "_" + std::to_string(i) + ".png")) break;
      list->push_back(std::move(picture));
    }
}

void TfmMain::FormCreate() {
  // The trailing slash matters because PlayEventSound appends sound file names directly.
  WavFolder = platform::ProgramFolder() + "WAV/";
  IniFilePath = platform::DataFolder() + SharedTexts::IniFileName;
  // Until this point FormPaint, the repaint events and the eyes timer draw nothing.
  PaintingEnabled = true;
  SetCaption(SharedTexts::ProductTitle);
  Music = std::make_unique<TMusicPlayer>(platform::ProgramFolder() + "MUSIC/");
  // The player exists before ApplySettings runs, so any music signal sent from there reaches it
  // instead of being dropped by SignalMusic's null check.
  Music->Start();
  ApplySettings();
}

void TfmMain::FormDestroy() {
  // Runs once, whether it is reached from the destructor or called earlier.
  if (Destroyed) return;
  Destroyed = true;
  // Nothing may fire or draw while the window comes apart.
  Timer1->SetEnabled(false);
  EyesTimer->SetEnabled(false);
  RemoveTrayIcon();
  // The boards go first, then the off-screen bitmap that their dirty rectangles are copied from.
  if (Music) Music->Quit();
  GameBoard.reset();
  PreviewBoard.reset();
  OffscreenBitmap.reset();
  // The list holds the addresses of the owning pointers, so each reset destroys the button itself.
  for (auto* button : {&BtnNew, &BtnOptions, &BtnScore, &BtnSound, &BtnPause, &BtnDropMode, &BtnSave, &BtnOpen})
    button->reset();
  BeeEyes.reset();
  GameTypeButtons.clear();
}

void TfmMain::FormPaint(const TRect& clip) {
  // Nothing is drawn before FormCreate or without a bitmap. Only the clip rectangle is copied, and
  // the pause text is redrawn afterwards because the copy paints over it.
  if (!PaintingEnabled || !OffscreenBitmap) return;
  Canvas()->CopyRect(clip, *OffscreenBitmap->Canvas(), clip);
  UpdatePauseOverlay();
}

void TfmMain::CopyToScreen(const TRect& rect) {
  if (OffscreenBitmap) Canvas()->CopyRect(rect, *OffscreenBitmap->Canvas(), rect);
}

// The board gathers its changed area in dirty. Emptying it after the copy makes the next repaint
// start fresh.
void TfmMain::CopyDirtyToScreen(TRect& dirty) {
  CopyToScreen(dirty);
  dirty = {};
}

void TfmMain::FormMouseDown(platform::TMouseButton, platform::TShiftState, int, int) { BeginWindowDrag(); }

void TfmMain::btCloseClick(platform::TControl*) { close(); }

void TfmMain::btHideClick(platform::TControl*) { Minimize(); }

void TfmMain::btHelpClick(platform::TControl*) { HelpContents(); }

void TfmMain::FormCloseQuery(bool& canClose) {
  // While the confirm box is up the flag tells the pause overlay that a dialog is open. It drops
  // again on return.
  TFlagUp modal(ModalDialogUp);
  // Only a game still running asks. A finished game, or the end of the session, closes at once.
  // Closed is what ends a drop loop that is still pumping messages.
  canClose = GameOver() || SessionEnding ||
             platform::ConfirmYesNo(SharedTexts::msgCancelGame) == platform::TConfirmAnswer::Yes;
  Closed = canClose;
}

void TfmMain::EyesTimerTimer(platform::TTimer*) {
  // The eyes follow the cursor only while the game is paused by the user or is over, the window is
  // visible and painting, ShowNext is off and the eyes exist. During play, beRepaint aims them at
  // the piece instead.
  if (!PaintingEnabled || !isVisible() || !(UserPaused || GameOver()) || Settings.ShowNext || !BeeEyes) return;
  try {
    // Any exception here is swallowed, so a timer tick never throws out of the handler.
    const TPoint client = ScreenToClient(platform::GetCursorPos());
    BeeEyes->LookAt(client.x, client.y);
    DrawPreview();
  } catch (...) {
  }
}

void TfmMain::SignalMusic(MusicSignal signal) {
  // Signals are dropped silently while no player exists.
  if (!Music) return;
  switch (signal) {
    case MusicSignal::Play: Music->SignalPlay(); break;
    case MusicSignal::Stop: Music->SignalStop(); break;
    case MusicSignal::Pause: Music->SignalPause(); break;
    case MusicSignal::Resume: Music->SignalResume(); break;
  }
}
