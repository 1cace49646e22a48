#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "BoardSizes.h"
#include "GameState.h"
#include "Graphics.h"
#include "Image.h"
#include "Label.h"
#include "PauseOverlay.h"
#include "Root.h"
#include "Timer.h"
#include "WindowLayout.h"

class TImageButton;
class TEyes;
class TMusicPlayer;
class TfmScore;
class TfmOptions;
class TfmName;
namespace platform {
class TTrayIcon;
}

// Raises a flag for a scope and puts it back as it was on every way out, so a
// scope inside another leaves the outer one's flag raised.
class TFlagUp {
 public:
  explicit TFlagUp(bool& flag) : Flag(flag), Was(flag) { Flag = true; }
  ~TFlagUp() { Flag = Was; }
  TFlagUp(const TFlagUp&) = delete;
  TFlagUp& operator=(const TFlagUp&) = delete;

 private:
  bool& Flag;
  const bool Was;
};

// Dropla's main window: the hexagonal borderless window that plays the game.
// It owns both boards, the off-screen picture they draw on, the eyes, the
// settings, the picture buttons and the two timers. Its handlers are split
// into files by job (MainWindow*.cpp).
class TfmMain : public platform::TForm {
  Q_OBJECT

 public:
  explicit TfmMain(QWidget* owner = nullptr);
  ~TfmMain() override;

  // Set-up and tear-down; the program start calls FormCreate right after
  // construction, and the destructor runs FormDestroy.
  void FormCreate();
  void FormDestroy();

  // Saved games, written beside the rest of the window.
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);
  // The Save and Open commands: a file dialog, then the file.
  void SaveCommand();
  void OpenCommand();

  // Components of the form.
  platform::TTimer* Timer1;
  platform::TTimer* EyesTimer;
  std::unique_ptr<platform::TLabel> lbScore;
  std::unique_ptr<platform::TLabel> lbState;
  std::unique_ptr<platform::TImage> Bee;
  std::unique_ptr<platform::TImage> BkGround;
  std::unique_ptr<platform::TImage> btHelp;
  std::unique_ptr<platform::TImage> btHide;
  std::unique_ptr<platform::TImage> btClose;
  // Hidden pictures: the cells the boards draw, the buttons' strips, the pupils.
  TPicture HexEmpty, HexFill, HexDel, ClassicEmpty, ClassicFill, ClassicDel;
  TPicture TriangEmpty1, TriangEmpty2, TriangFill1, TriangFill2, TriangDel1, TriangDel2;
  TPicture imgNew, imgOption, imgScore, imgSound, imgPause, imgDrop, imgSave, imgOpen;
  TPicture imgHex4, imgHex5, imgClass4, imgClass5, imgTriang4, imgTriang5;
  std::unique_ptr<platform::TImage> imEyeLeft;
  std::unique_ptr<platform::TImage> imEyeRight;
  std::vector<TPicture> BeeList, EyeLeftList, EyeRightList;

  // Members.
  TRect BoardFrameRect;
  TRect BoardAreaRect;
  TRect PreviewRect;
  std::unique_ptr<TBitmap> OffscreenBitmap;
  std::unique_ptr<TEyes> BeeEyes;
  GameState Settings;
  GameState ActiveSettings;
  bool PaintingEnabled = false;
  std::unique_ptr<TImageButton> BtnNew;
  std::unique_ptr<TImageButton> BtnOptions;
  std::unique_ptr<TImageButton> BtnScore;
  std::unique_ptr<TImageButton> BtnSound;
  std::unique_ptr<TImageButton> BtnPause;
  std::unique_ptr<TImageButton> BtnDropMode;
  std::unique_ptr<TImageButton> BtnSave;
  std::unique_ptr<TImageButton> BtnOpen;
  std::vector<std::unique_ptr<TImageButton>> GameTypeButtons;

  // The window's shared state, with its values at start.
  std::unique_ptr<DroplaRoot> GameBoard;
  std::unique_ptr<DroplaRoot> PreviewBoard;
  std::string WavFolder;
  std::string IniFilePath;
  THexagon WindowHexagon{};
  bool IconInTray = false;
  bool RestoredFromTray = true;
  bool UserPaused = false;
  bool DropKeyHeld = false;
  bool ModalDialogUp = false;
  bool LoadingGame = false;
  int PictureSetIndex = -1;
  bool DropLoopRunning = false;
  // The system ends the program: closing asks nothing.
  bool SessionEnding = false;
  // The close has been granted; what still runs of the game stops.
  bool Closed = false;

  // The game is over; a missing board counts as a finished game.
  bool GameOver() const { return !GameBoard || GameBoard->Busy; }
  bool GameInProgress() const { return !GameOver() && GameBoard->Score > 0; }

  // Handlers and operations, by job.
  void btCloseClick(platform::TControl* sender);
  void btHideClick(platform::TControl* sender);
  void btHelpClick(platform::TControl* sender);
  void EyesTimerTimer(platform::TTimer* sender);

  void HandleBoardEvent(DroplaRoot* board, BoardEvent event, std::intptr_t arg);
  void HandleGameOver();
  void EnterResult(int score);

  void BossKey();
  void RestoreFromTray();
  void RemoveTrayIcon();
  void UpdatePauseOverlay();

  void ImgBtnClick(platform::TControl* sender);
  void GameTypeCommand(int type);
  void ShowOptions();

  void Timer1Timer(platform::TTimer* sender);
  int UpdateSpeed();

  void ApplySettings();

  void DrawPreview();
  void AlignScore();
  int CenterOffset(int x, int y) const;

  void DrawHexFrame();

  void CreateButtons(int x, int y);
  void CreateGameTypeButtons();
  void UpdateButtons();
  void UpdateGameTypeButtons();

  void FormKeyDown(int& key, platform::TShiftState shift) override;

 protected:
  void FormPaint(const TRect& clip) override;
  void FormMouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void FormCloseQuery(bool& canClose) override;
  void WndKeyDown(const platform::TKeyMessage& message) override;
  void WndKeyUp(const platform::TKeyMessage& message) override;
  void FocusChanged(bool focused) override;
  void ActiveChanged(bool active) override;

 private:
  void LoadPictures();
  void LayoutForm();
  void PlayEventSound(BoardEvent event);
  void CopyToScreen(const TRect& rect);
  void CopyDirtyToScreen(TRect& dirty);
  void Drop(int key);
  void SignalMusic(MusicSignal signal);
  void SetUpEyes(bool firstCall);
  void RebuildBoards();
  std::unique_ptr<DroplaRoot> MakeBoard(int type, BoardSize size, int cellsPerPiece, bool preview);
  void SignalPlayOrStop();
  std::unique_ptr<TImageButton> MakeButton(TPicture& picture, const char* hint, int frames, bool toggle);

  std::unique_ptr<platform::TTrayIcon> Tray;
  std::unique_ptr<TMusicPlayer> Music;
  TRect OverlayRect;
  bool TickInProgress = false;
  int BoardGeneration = 0;  // counts the boards made, so a loop can tell its board was replaced
  bool Destroyed = false;
};

// The picture set of the eyes for the settings' game type (one for all).
int PictureSetOf(const GameState& settings);

// The program's windows, set by the program start in this order.
extern TfmMain* fmMain;
extern TfmScore* fmScore;
extern TfmOptions* fmOptions;
extern TfmName* fmName;
