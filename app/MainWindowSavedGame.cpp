// The main window's saved games: the Save and Open commands with their file
// dialogs, and writing and loading the game in play.
#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "AppFolder.h"
#include "FileDialog.h"
#include "IniFile.h"
#include "LogError.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "SavedGameFile.h"
#include "Zazoza.h"

namespace {

const std::string SaveFilter = "Quorvana (*.odc)|*.odc|All files (*.*)|*.*";
const std::string SaveExtension = "*.odc";

// Runs a file dialog in the remembered folder; on a choice the folder is
// remembered and the chosen file returned, on a cancel nothing changes.
std::string ChooseFile(platform::TOpenDialog& dialog, const std::string& title, const std::string& iniPath) {
  TIniFile ini(iniPath);
  dialog.Filter = SaveFilter;
  dialog.DefaultExt = SaveExtension;
  dialog.FilterIndex = 0;
  dialog.InitialDir = ini.ReadString("Common", "SavePath", platform::DataFolder());
  dialog.Title = title;
  if (!dialog.Execute()) return {};
  std::error_code error;
  std::string folder = std::filesystem::absolute(dialog.FileName, error).parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  ini.WriteString("Common", "SavePath", folder);
  return dialog.FileName;
}

// Lowers the loading flags and shows the board again on every way out of a load.
class TLoadingScope {
 public:
  explicit TLoadingScope(TfmMain& window) : Window(window) {
    Window.LoadingGame = true;
    Window.UpdatePauseOverlay();
  }
  ~TLoadingScope() {
    Window.LoadingGame = false;
    Window.PaintingEnabled = true;
    Window.UpdatePauseOverlay();
    if (Window.GameBoard) Window.GameBoard->DrawingEnabled = true;
  }
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;

 private:
  TfmMain& Window;
};

}  // namespace

void TfmMain::SaveCommand() {
  const TFlagUp modal(ModalDialogUp);
  platform::TSaveDialog dlgSave;
  const std::string fileName = ChooseFile(dlgSave, SharedTexts::msgSaveGameTitle, IniFilePath);
  if (!fileName.empty()) SaveToFile(fileName);
}

// The flag stays up through the load: the window may not have the focus back
// from the dialog yet, and the load shows "Loading ..." with the music going on.
void TfmMain::OpenCommand() {
  const TFlagUp modal(ModalDialogUp);
  platform::TOpenDialog dlgOpen;
  const std::string fileName = ChooseFile(dlgOpen, SharedTexts::msgLoadGameTitle, IniFilePath);
  if (!fileName.empty()) LoadFromFile(fileName);
}

void TfmMain::SaveToFile(const std::string& fileName) {
  if (!GameBoard) return;
  const DroplaRoot& board = *GameBoard;
  SavedGame game;
  StoreSettings(Settings, game);
  SavedGameHeader& h = game.Header;
  h.Columns = board.Columns;
  h.Rows = board.Rows;
  h.Kind = board.Kind;
  h.NextKind = board.NextKind;
  h.PieceX = board.PieceX;
  h.PieceY = board.PieceY;
  h.Score = board.Score;
  h.Lines = board.Lines;
  h.CellsPerPiece = board.CellsPerPiece;
  for (int i = 0; i < board.CellsPerPiece && i < SavedGame::MaxPieceCells; ++i) {
    game.PieceDX[i] = board.PieceDX[i];
    game.PieceDY[i] = board.PieceDY[i];
  }
  for (int x = 0; x < board.Columns && x < SavedGame::MaxColumns; ++x)
    for (int y = 0; y < board.Rows && y < SavedGame::MaxRows; ++y)
      game.Cells[x][y] = static_cast<std::uint8_t>(board.Cells[x][y]);
  // A write that fails leaves any older file as it was, and the player is told.
  if (!WriteSavedGameFile(fileName, game)) {
    const TFlagUp modal(ModalDialogUp);
    platform::ShowMessage(SharedTexts::msgCannotSave);
  }
}

void TfmMain::LoadFromFile(const std::string& fileName) {
  if (GameInProgress()) {
    const TFlagUp modal(ModalDialogUp);
    if (platform::ConfirmYesNo(SharedTexts::msgCancelAndLoad) != platform::TConfirmAnswer::Yes) return;
  }
  const TLoadingScope loading(*this);

  // The whole file is checked before anything of it is used: a rejected file
  // changes neither the window nor the settings file.
  const SavedGameReadResult read = ReadSavedGameFile(fileName);
  if (read.Result == SavedGameReadResult::CannotOpen) return;
  if (read.Result == SavedGameReadResult::BadFormat) {
    const TFlagUp modal(ModalDialogUp);
    platform::ShowMessage(fileName + SharedTexts::msgBadFileFormat);
    return;
  }
  const SavedGame& game = read.Game;
  const SavedGameHeader& h = game.Header;
  if (h.Tournament) {
    const TFlagUp modal(ModalDialogUp);
    platform::ShowMessage(SharedTexts::msgTournamentAsTraining);
  }
  QCoreApplication::processEvents();

  TakeOverSettings(game, Settings);
  Settings.Save(IniFilePath);
  try {
    PaintingEnabled = false;
    ApplySettings();
    if (!GameBoard) throw std::runtime_error("no board");
    DroplaRoot& board = *GameBoard;
    board.ClearBoard();
    if (board.Columns != h.Columns || board.Rows != h.Rows) {
      board.Columns = h.Columns;
      board.Rows = h.Rows;
    }
    if (board.Busy) board.NewGame();
    board.NewPiece(h.Kind);
    board.NextKind = h.NextKind;
    board.Score = h.Score;
    board.Lines = h.Lines;
    for (int x = 0; x < h.Columns; ++x)
      for (int y = 0; y < h.Rows; ++y) board.Cells[x][y] = game.Cells[x][y];
    // The new game of the rebuild or of NewGame above reset the speed adjustment.
    Settings.SetSpeedAdjust(h.SpeedAdjust);
    PaintingEnabled = true;
    LoadingGame = false;
    ApplySettings();
  } catch (...) {
    PaintingEnabled = true;
    LogError("LoadFromFile", "");
    // The first ApplySettings may have hidden the window; the error must not leave the program without one.
    if (!isVisible()) show();
    repaint();
    const TFlagUp modal(ModalDialogUp);
    platform::ShowMessage(SharedTexts::msgErrorLoading);
  }
}
