// The picture buttons: made once, placed after every layout, pressed as the settings say.
#include "ButtonPlaces.h"
#include "ImageBtn.h"
#include "MainWindow.h"

namespace {

// Replaces the region with the polygon through the given points, in order.
void SetPolygon(Region& region, const TPoint* points, std::size_t count) {
  region.Clear();
  for (std::size_t i = 0; i < count; ++i) region.AddVertex(points[i]);
}

// Applies a ButtonState: which frame of the strip is shown and whether the button counts as
// pressed.
void Show(TImageButton& button, ButtonState state) {
  button.SetFrameIndex(state.Frame);
  button.Down = state.Down;
}

}  // namespace

// The picture goes to the button and is then cleared, so each hidden picture member can feed only
// one button. A strip of frames images uses indices 0 to frames-1; for example, 4 frames run from
// 0 to 3. Every click goes to ImgBtnClick, which tells the buttons apart by pointer.
std::unique_ptr<TImageButton> TfmMain::MakeButton(TPicture& picture, const char* hint, int frames, bool toggle) {
  auto button = std::make_unique<TImageButton>(this);
  button->ToggleMode = toggle;
  button->SetPicture(picture);
  button->Hint = hint;
  button->ShowHint = true;
  picture.Clear();
  button->SetNumFrames(frames);
  button->SetLastFrame(frames - 1);
  button->OnClick = [this](platform::TControl* sender) { ImgBtnClick(sender); };
  return button;
}

void TfmMain::CreateButtons(int x, int y) {
  try {
    // BtnNew stands for the whole set: the buttons are made on the first layout only, because
    // their source pictures are emptied. Later layouts only move them.
    if (!BtnNew) {
      BtnNew = MakeButton(imgNew, "Start new game", 4, false);
      BtnOptions = MakeButton(imgOption, "Settings", 4, false);
      BtnScore = MakeButton(imgScore, "Score table", 4, false);
      BtnSound = MakeButton(imgSound, "Sound On/Off", 4, true);
      BtnPause = MakeButton(imgPause, "Pause/resume", 4, true);
      BtnDropMode = MakeButton(imgDrop, "Drop mode", 4, true);
      BtnSave = MakeButton(imgSave, "Save game", 1, false);
      BtnOpen = MakeButton(imgOpen, "Load game", 1, false);
    }
    // The i-th place from HoneycombPlaces goes to the i-th button in this array, so the two orders
    // must match.
    TImageButton* honeycomb[] = {BtnNew.get(),   BtnOptions.get(), BtnScore.get(),
                                 BtnSound.get(), BtnPause.get(),   BtnDropMode.get()};
    const std::array<TPoint, HexButtonCount> places = HoneycombPlaces(x, y);
    for (int i = 0; i < HexButtonCount; ++i) {
      honeycomb[i]->SetLeft(places[i].x);
      honeycomb[i]->SetTop(places[i].y);
    }
    // Open and Save sit on the title row at btHelp's height, with lefts worked out from btHelp's
    // left and their own widths.
    const FileButtonLefts files = FileButtonPlaces(btHelp->Left(), BtnOpen->Width(), BtnSave->Width());
    BtnOpen->SetLeft(files.Open);
    BtnSave->SetLeft(files.Save);
    BtnOpen->SetTop(btHelp->Top());
    BtnSave->SetTop(btHelp->Top());

    // The six honeycomb buttons share one hit polygon, copied from BtnNew. The two file buttons
    // share a rectangle the size of BtnSave.
    SetPolygon(BtnNew->HitRegion, HexButtonPolygon.data(), HexButtonPolygon.size());
    for (int i = 1; i < HexButtonCount; ++i) honeycomb[i]->HitRegion = BtnNew->HitRegion;
    const std::array<TPoint, 4> rectangle = RectanglePolygon(BtnSave->Width(), BtnSave->Height());
    SetPolygon(BtnSave->HitRegion, rectangle.data(), rectangle.size());
    BtnOpen->HitRegion = BtnSave->HitRegion;
    UpdateButtons();
  } catch (...) {
  }
}

void TfmMain::CreateGameTypeButtons() {
  try {
    // Made once, like the command buttons. The position in this list is the game type index that
    // GameTypeCommand and UpdateGameTypeButtons use.
    if (GameTypeButtons.empty()) {
      const std::pair<TPicture*, const char*> types[] = {
          {&imgHex4, "Honeycombs"}, {&imgHex5, "Hex rurivi"},       {&imgClass4, "Classic"},
          {&imgClass5, "Classic rurivi"}, {&imgTriang4, "Triangles"}, {&imgTriang5, "Triangle rurivi"}};
      for (const auto& [picture, hint] : types) {
        std::unique_ptr<TImageButton> button = MakeButton(*picture, hint, 3, true);
        button->SetFirstFrame(0);
        const std::array<TPoint, 4> rectangle = RectanglePolygon(button->Width(), button->Height());
        SetPolygon(button->HitRegion, rectangle.data(), rectangle.size());
        // All six join group 1 as toggle buttons with three frames.
        button->Group = 1;
        GameTypeButtons.push_back(std::move(button));
      }
    }
    // The row is spread across the width of the board frame, on btHelp's row.
    std::array<int, 6> widths{};
    for (int i = 0; i < 6; ++i) widths[i] = GameTypeButtons[i]->Width();
    const std::array<int, 6> lefts = GameTypeRowLefts(BoardFrameRect.Width(), widths);
    for (int i = 0; i < 6; ++i) {
      GameTypeButtons[i]->SetLeft(lefts[i]);
      GameTypeButtons[i]->SetTop(btHelp->Top());
    }
    UpdateGameTypeButtons();
  } catch (...) {
  }
}

void TfmMain::UpdateButtons() {
  try {
    // Does nothing before the buttons exist. Pause, drop mode and sound show their state, while
    // the plain buttons go back to frame 0.
    if (!BtnNew) return;
    Show(*BtnPause, PauseButtonState(UserPaused));
    Show(*BtnDropMode, DropModeButtonState(Settings.DropDown));
    Show(*BtnSound, SoundButtonState(Settings.SoundOn));
    for (TImageButton* button : {BtnNew.get(), BtnScore.get(), BtnOptions.get()}) button->SetFrameIndex(0);
  } catch (...) {
  }
}

void TfmMain::UpdateGameTypeButtons() {
  try {
    const int type = Settings.GetGameType();
    for (std::size_t i = 0; i < GameTypeButtons.size(); ++i)
      Show(*GameTypeButtons[i], static_cast<int>(i) == type ? ButtonState{2, true} : ButtonState{0, false});
  } catch (...) {
  }
}
