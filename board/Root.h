#pragma once

#include <cstdint>
#include <functional>

#include "Geometry.h"
#include "Graphics.h"

// The playing field of the falling-block game, shared by the square, hexagonal
// and triangular boards: the grid, the falling piece, the counters, the event
// callback and the drawing of cells onto the owner's off-screen canvas.

// The picture ShowCell draws.
enum CellPicture : std::int8_t { cpFill = 0, cpEmpty = 1, cpDel = 2 };

// Events a board reports to its owner; codes 1 and 2 are never sent.
enum BoardEvent : std::int8_t {
  beRepaint = 0,       // argument: address of the board's Dirty
  beLinesCleared = 3,  // number of lines removed
  beShifted = 4,       // dx as passed to ShiftX
  beMovedDown = 5,     // dy as passed to ShiftY
  beRotated = 6,       // steps as passed to Rotate
  beNewPiece = 7,      // the kind asked of NewPiece
  beNewGame = 8,       // address of the board's Dirty
  beGameOver = 9,      // 0
};

class DroplaRoot;

// The owner's handler, bound to the owner. The argument word carries either a
// count or the address of Dirty, as the event says.
using TBoardEventHandler = std::function<void(DroplaRoot* sender, BoardEvent event, std::intptr_t arg)>;

class DroplaRoot {
 public:
  static constexpr int MaxColumns = 25;
  static constexpr int MaxRows = 100;
  static constexpr int MaxPieceCells = 10;

  DroplaRoot(TCanvas* targetCanvas, int originX, int originY, int columns, int rows,
             int cellsPerPiece, TPicture* fill, TPicture* empty, TPicture* del);
  virtual ~DroplaRoot();
  DroplaRoot(const DroplaRoot&) = delete;
  DroplaRoot& operator=(const DroplaRoot&) = delete;

  TCanvas* TargetCanvas;
  TBoardEventHandler OnBoardEvent;
  int Score;
  bool Busy;
  int Lines;
  int PieceX;
  int PieceY;
  int Kind;
  int NextKind;
  int KindCount;
  int CellsPerPiece;
  int PieceDX[MaxPieceCells];
  int PieceDY[MaxPieceCells];
  int Cells[MaxColumns][MaxRows];
  int Marks[MaxColumns][MaxRows];
  TRect Dirty;
  int Columns;
  int Rows;
  bool DiagonalShift;
  bool DrawingEnabled;
  int OriginX;
  int OriginY;
  TPicture* FillGraphic;
  TPicture* EmptyGraphic;
  TPicture* DelGraphic;
  TBitmap* Background;

  // Virtual operations, in the order of their slots.
  virtual int BoardWidth() = 0;
  virtual int BoardHeight() = 0;
  virtual int CellWidth();
  virtual int CellHeight();
  virtual TPoint CellPos(int& column, int& row);
  virtual void ShowCell(CellPicture picture, int& column, int& row, bool overBackground);
  virtual void NewGame();
  virtual void NewPiece(int kind);
  virtual int ShiftX(int dx);
  virtual int ShiftY(int dy);
  virtual int Rotate(int steps);
  virtual int ClearLines();
  virtual int FloodFill(int column, int row, int mark);

  int RandomKind(int n, int dflt, int avoid);
  void ClearBoard();
  void LinePause(std::uint32_t startTick);
  TRect PieceRect();
  void PaintBoard();
  void HighlightLine(int row);
  void Show();
  void Hide();
  void SaveBackground();

 protected:
  // Calls OnBoardEvent when it is set.
  void Notify(BoardEvent event, std::intptr_t arg);
  std::intptr_t DirtyArg() { return reinterpret_cast<std::intptr_t>(&Dirty); }

  // The tail of every successful move: the move's event, the piece redrawn at
  // its new place (with new offsets when given), then the repaint.
  void MovePiece(BoardEvent event, std::intptr_t arg, int x, int y, const int* offsetsX = nullptr,
                 const int* offsetsY = nullptr);
  // The piece's cells inside the board written into the grid (cells above the
  // top are dropped), then full lines removed and reported.
  void LandPiece();
  void EndGame();
  // Ends the game when a cell of the top row is filled: the game-over test of
  // the square and triangular boards.
  bool EndGameIfTopRowFilled();
  // Seeds the shared generator from the tick count, as every random draw of
  // the boards begins.
  static void ReseedFromTickCount();
  // How every geometry's constructor ends: a first piece (the next kind drawn
  // below kindRange), counters cleared, nothing dirty, the geometry's
  // diagonal rule.
  void PlaceFirstPiece(int kindRange, bool diagonalShift);
};
