// Bringing the window in line with the settings file: boards, layout, eyes, redraw.
#include <QPainter>
#include <exception>

#include "BoardSizes.h"
#include "Classic.h"
#include "Eyes.h"
#include "Hex.h"
#include "MainWindow.h"
#include "Triangle.h"

// Always 0, so SetUpEyes takes the first picture of each list.
int PictureSetOf(const GameState&) { return 0; }

namespace {

// Kinds of piece by game type.
constexpr int KindCounts[GameState::GameTypeCount] = {10, 21, 7, 25, 4, 10};

// Even types have 4 cells per piece and odd types 5; type / 2 picks the board, so type 3 builds a
// DroplaClassic with 5-cell pieces.
int CellsPerPieceOf(int type) { return type % 2 == 0 ? 4 : 5; }

}  // namespace

// Every board draws into the off-screen bitmap at origin 0,0, and callers move the origin
// afterwards. A preview board gets only the fill pictures, none for empty or deleted cells. Any
// type / 2 above 1 falls to the triangle board.
std::unique_ptr<DroplaRoot> TfmMain::MakeBoard(int type, BoardSize size, int cellsPerPiece, bool preview) {
  TCanvas* canvas = OffscreenBitmap->Canvas();
  TPicture* none = nullptr;
  switch (type / 2) {
    case 0:
      return std::make_unique<DroplaHex>(canvas, 0, 0, size.Columns, size.Rows, cellsPerPiece, &HexFill,
                                         preview ? none : &HexEmpty, preview ? none : &HexDel);
    case 1:
      return std::make_unique<DroplaClassic>(canvas, 0, 0, size.Columns, size.Rows, cellsPerPiece, &ClassicFill,
                                             preview ? none : &ClassicEmpty, preview ? none : &ClassicDel);
    default:
      return std::make_unique<DroplaTriangle>(canvas, 0, 0, size.Columns, size.Rows, cellsPerPiece, &TriangFill1,
                                              &TriangFill2, preview ? none : &TriangEmpty1,
                                              preview ? none : &TriangEmpty2, preview ? none : &TriangDel1,
                                              preview ? none : &TriangDel2);
  }
}

void TfmMain::RebuildBoards() {
  GameBoard.reset();
  PreviewBoard.reset();
  ++BoardGeneration;
  const int type = Settings.GetGameType();
  const int n = CellsPerPieceOf(type);
  GameBoard = MakeBoard(type, BoardSizeOf(type, Settings.GetSize()), n, false);
  // Triangle boards keep the cell and kind counts they were built with; the others take theirs
  // here.
  if (type / 2 != 2) {
    GameBoard->CellsPerPiece = n;
    GameBoard->KindCount = KindCounts[type];
  }
  const int cells = GameBoard->CellsPerPiece;
  // The preview is square, the piece's cells plus 4 on hexagon boards and plus 3 otherwise: 4
  // classic cells give 7 × 7.
  const int previewCells = cells + (type / 2 == 0 ? 4 : 3);
  PreviewBoard = MakeBoard(type, {previewCells, previewCells}, cells, true);
  PreviewBoard->KindCount = GameBoard->KindCount;
  GameBoard->OnBoardEvent = [this](DroplaRoot* board, BoardEvent event, std::intptr_t arg) {
    HandleBoardEvent(board, event, arg);
  };
}

// Reloads the settings file and compares it with ActiveSettings, the last state applied. Boards
// are rebuilt on the first call or on a change of game type, tournament or size; the form is laid
// out again only when the size moves to or from 2, and either one starts a new game. Painting and
// the timer stay off throughout, and a failure is held until painting and ActiveSettings are set,
// then rethrown.
void TfmMain::ApplySettings() {
  Settings.Load(IniFilePath);
  bool rebuilt = false, laidOut = false;
  Timer1->SetEnabled(false);
  const bool painting = PaintingEnabled;
  PaintingEnabled = false;
  std::exception_ptr failure;
  try {
    const bool firstCall = !GameBoard || !PreviewBoard;
    if (!OffscreenBitmap) OffscreenBitmap = std::make_unique<TBitmap>();
    if (firstCall || Settings.GetGameType() != ActiveSettings.GetGameType() ||
        Settings.Tournament != ActiveSettings.Tournament || Settings.GetSize() != ActiveSettings.GetSize()) {
      rebuilt = true;
      RebuildBoards();
    }
    if (firstCall || (Settings.GetSize() == 2) != (ActiveSettings.GetSize() == 2)) {
      rebuilt = laidOut = true;
      LayoutForm();
    }
    GameBoard->DiagonalShift = Settings.GetDiagonal();

    {
      // The painter ends with its block, before the boards save their backgrounds from this image.
      QPainter painter(&OffscreenBitmap->Image());
      painter.drawImage(QRect(0, 0, OffscreenBitmap->Width(), OffscreenBitmap->Height()),
                        BkGround->Picture().Image);
    }
    const TRect& area = BoardAreaRect;
    // Centres the board: area left 10, area width 400 and board width 300 give origin x 60.
    GameBoard->OriginX = area.Left + (area.Width() - GameBoard->BoardWidth()) / 2;
    GameBoard->OriginY = area.Top + (area.Height() - GameBoard->BoardHeight()) / 2;
    GameBoard->SaveBackground();

    // Leaves one cell of margin beyond the preview board each way.
    PreviewRect = PreviewRectOf(area, BoardFrameRect, PreviewBoard->BoardWidth() + PreviewBoard->CellWidth(),
                                PreviewBoard->BoardHeight() + PreviewBoard->CellHeight());
    PreviewBoard->OriginX = PreviewRect.Left;
    PreviewBoard->OriginY = PreviewRect.Top;
    PreviewBoard->SaveBackground();

    // The bee's eyes stand in for a hidden preview.
    if (!Settings.ShowNext || !PreviewBoard) SetUpEyes(firstCall);

    if (rebuilt || laidOut) {
      GameBoard->NewGame();
    } else {
      GameBoard->PaintBoard();
      GameBoard->Show();
    }
    DrawPreview();
    DrawHexFrame();
    AlignScore();
    UpdateButtons();
    UpdateGameTypeButtons();
    SignalPlayOrStop();
  } catch (...) {
    failure = std::current_exception();
  }
  PaintingEnabled = painting;
  // Taken over even after a failure, so the next call compares against these settings.
  ActiveSettings = Settings;
  if (PaintingEnabled) {
    if (!isVisible()) show();
    Invalidate();
    Timer1->SetInterval(1);
    Timer1->SetEnabled(true);
  }
  if (failure) std::rethrow_exception(failure);
}

void TfmMain::SetUpEyes(bool firstCall) {
  if (!BeeEyes) {
    BeeEyes = std::make_unique<TEyes>();
    BeeEyes->TargetCanvas = OffscreenBitmap->Canvas();
    BeeEyes->EyesImage = Bee.get();
  }
  const int set = PictureSetOf(Settings);
  if (firstCall || set != PictureSetIndex) {
    const auto take = [set](platform::TImage& image, const std::vector<TPicture>& list) {
      // An index past the end of the list leaves the image with an empty picture.
      image.SetPicture(set < static_cast<int>(list.size()) ? list[set] : TPicture());
    };
    take(*Bee, BeeList);
    take(*imEyeLeft, EyeLeftList);
    take(*imEyeRight, EyeRightList);
    BeeEyes->PupilImageL = imEyeLeft.get();
    BeeEyes->PupilImageR = imEyeRight.get();
    PictureSetIndex = set;
  }
  BeeEyes->PupilRadiusL = BeeEyes->PupilRadiusR = 7;
  BeeEyes->EyeL = {35, 16, 18, 27};
  BeeEyes->EyeR = {72, 16, 18, 27};
  const TPoint place = BeePlace(WindowHexagon, BoardAreaRect, BoardFrameRect, Bee->Width(), Bee->Height());
  Bee->SetLeft(place.x);
  Bee->SetTop(place.y);
  BeeEyes->Redraw();
}

void TfmMain::SignalPlayOrStop() { SignalMusic(Settings.SoundOn && Settings.MusicOn ? MusicSignal::Play : MusicSignal::Stop); }
