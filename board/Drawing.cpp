/*
 * Draws the board's cells on the target canvas. The fill picture's size sets every cell's size,
 * and ShowCell draws one cell, adding its rectangle to Dirty. Show and Hide draw the falling
 * piece, and HighlightLine draws one row in the highlight picture. PaintBoard redraws the whole
 * board over Background, the copy of the board area that SaveBackground takes from the canvas.
 * Until SaveBackground has run, nothing is restored under the cells.
 */
#include "LogError.h"
#include "Root.h"

namespace {
TRect CellRect(TPoint p, int width, int height) { return {p.x, p.y, p.x + width, p.y + height}; }

// The falling piece's cells, passed as copies: ShowCell may move them.
void ShowPieceCells(DroplaRoot& board, CellPicture picture, bool overBackground) {
  board.TargetCanvas->CopyMode = TCopyMode::SrcCopy;
  for (int i = 0; i < board.CellsPerPiece; ++i) {
    int column = board.PieceX + board.PieceDX[i];
    int row = board.PieceY + board.PieceDY[i];
    board.ShowCell(picture, column, row, overBackground);
  }
}
}  // namespace

int DroplaRoot::CellWidth() { return FillGraphic ? FillGraphic->Width() : 0; }

int DroplaRoot::CellHeight() { return FillGraphic ? FillGraphic->Height() : 0; }

TPoint DroplaRoot::CellPos(int&, int&) { return {OriginX, OriginY}; }

void DroplaRoot::ShowCell(CellPicture picture, int& column, int& row, bool overBackground) {
  if (!TargetCanvas) return;
  const TPoint p = CellPos(column, row);
  const int width = CellWidth();
  const int height = CellHeight();
  // A board without a fill picture has no size: none of its cells draws.
  if (width <= 0 || height <= 0) return;
  // A cell whose picture would cross the board rectangle is skipped: with 20-pixel cells and a
  // 200-pixel board, a cell at OriginX + 190 is not drawn.
  if (p.x < OriginX || p.y < OriginY || p.x + width > OriginX + BoardWidth() ||
      p.y + height > OriginY + BoardHeight())
    return;
  const TRect cell = CellRect(p, width, height);
  // Dirty grows until PaintBoard or SaveBackground sets it again; the boards follow their drawing
  // with Notify(beRepaint, DirtyArg()).
  Dirty = UnionRect(Dirty, cell);
  TargetCanvas->CopyMode = TCopyMode::SrcCopy;
  // Background covers only the board, so its source rectangle is the cell's rectangle shifted by
  // the origin.
  if (overBackground && Background)
    TargetCanvas->CopyRect(
        cell, *Background->Canvas(),
        {cell.Left - OriginX, cell.Top - OriginY, cell.Right - OriginX, cell.Bottom - OriginY});
  const TPicture* pictures[] = {FillGraphic, EmptyGraphic, DelGraphic};
  if (picture >= cpFill && picture <= cpDel) TargetCanvas->Draw(p.x, p.y, pictures[picture]);
}

void DroplaRoot::Show() {
  if (!TargetCanvas || !DrawingEnabled) return;
  try {
    // Failures here pass silently, while Hide and HighlightLine log theirs.
    ShowPieceCells(*this, cpFill, false);
  } catch (...) {
  }
}

void DroplaRoot::Hide() {
  if (!TargetCanvas || !DrawingEnabled) return;
  try {
    ShowPieceCells(*this, cpEmpty, true);
  } catch (...) {
    LogError("DroplaRoot::Hide", "");
  }
}

void DroplaRoot::HighlightLine(int row) {
  if (!TargetCanvas || !DrawingEnabled) return;
  try {
    for (int column = 0; column < Columns; ++column) {
      int cellRow = row;
      ShowCell(cpDel, column, cellRow, true);
    }
  } catch (...) {
    LogError("DroplaRoot::HighlightLine", "");
  }
}

void DroplaRoot::PaintBoard() {
  if (!TargetCanvas || !DrawingEnabled) return;
  try {
    TargetCanvas->CopyMode = TCopyMode::SrcCopy;
    const int width = BoardWidth();
    const int height = BoardHeight();
    const TRect board{OriginX, OriginY, OriginX + width, OriginY + height};
    if (Background) TargetCanvas->CopyRect(board, *Background->Canvas(), {0, 0, width, height});
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    for (int row = 0; row < Rows; ++row) {
      for (int column = 0;; ++column) {
        // CellPos takes column and row by reference, so the column is tested against Columns only
        // after the call.
        const TPoint p = CellPos(column, row);
        if (column >= Columns || row >= Rows) break;
        if (p.x < board.Left || p.y < board.Top || p.x + cellWidth > board.Right ||
            p.y + cellHeight > board.Bottom)
          continue;
        ShowCell(Cells[column][row] != 0 ? cpFill : cpEmpty, column, row, true);
      }
    }
    // The whole board is marked as changed, replacing whatever Dirty held.
    Dirty = board;
  } catch (...) {
  }
}

void DroplaRoot::SaveBackground() {
  if (!TargetCanvas) return;
  try {
    // Any earlier copy is freed before the board area is taken again, for example after the board
    // moves or changes size.
    delete Background;
    Background = nullptr;
    const int width = BoardWidth();
    const int height = BoardHeight();
    Background = new TBitmap(width, height);
    Background->Canvas()->CopyRect({0, 0, width, height}, *TargetCanvas,
                                   {OriginX, OriginY, OriginX + width, OriginY + height});
    Dirty = TRect{};
  } catch (...) {
  }
}

TRect DroplaRoot::PieceRect() {
  // This starts from an empty rectangle and joins each piece cell's rectangle without the
  // board-bounds test that ShowCell makes.
  TRect r{};
  const int width = CellWidth();
  const int height = CellHeight();
  for (int i = 0; i < CellsPerPiece; ++i) {
    int column = PieceX + PieceDX[i];
    int row = PieceY + PieceDY[i];
    r = UnionRect(r, CellRect(CellPos(column, row), width, height));
  }
  return r;
}
