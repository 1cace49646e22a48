// The next piece (or the bee's eyes) right of the board, and the two labels.
#include <exception>
#include <tuple>
#include <utility>

#include "Eyes.h"
#include "LogError.h"
#include "MainWindow.h"
#include "Zazoza.h"

namespace {

// Steps the piece along one axis until its extent (edges, re-read after every
// step) lies within [low, high], or a step moves nothing.
template <typename Edges, typename Shift>
void FitInside(int low, int high, Edges edges, Shift shift) {
  // The edges are re-read after each step, and a step that reports 0 ends the loop. Moving up
  // stops once first reaches low or once last passes high: with range [0,100] and extent [-20,40]
  // it steps +1 until first is 0.
  auto [first, last] = edges();
  if (first < low) {
    while (first < low && last <= high && shift(1) != 0) std::tie(first, last) = edges();
  } else if (last > high) {
    while (first >= low && last > high && shift(-1) != 0) std::tie(first, last) = edges();
  }
}

}  // namespace

// With the next piece hidden this only copies the bee's eyes' dirty area out. Otherwise it
// restores the old piece's area from the saved background, builds the next kind, fits it into the
// board and centres it in PreviewRect by moving the origin; any exception ends the redraw
// silently.
void TfmMain::DrawPreview() {
  try {
    if (!Settings.ShowNext || !PreviewBoard) {
      if (PaintingEnabled && BeeEyes) CopyDirtyToScreen(BeeEyes->Dirty);
      return;
    }
    if (!GameBoard) return;
    DroplaRoot& p = *PreviewBoard;
    if (p.DrawingEnabled) {
      const TRect r = p.PieceRect();
      // The background is kept in board coordinates, so the source is the screen rectangle less
      // the origin: origin (200,50) and left 230 give a source left of 30.
      const TRect from{r.Left - p.OriginX, r.Top - p.OriginY, r.Right - p.OriginX, r.Bottom - p.OriginY};
      if (p.Background) p.TargetCanvas->CopyRect(r, *p.Background->Canvas(), from);
      if (PaintingEnabled) CopyToScreen(r);
    }
    p.NewPiece(GameBoard->NextKind);
    const bool drawing = p.DrawingEnabled;
    // Drawing stays off while fitting, so the single steps paint nothing; it is restored once the
    // piece is in place.
    p.DrawingEnabled = false;
    // Bring the whole piece inside the preview board, first vertically, then sideways.
    FitInside(p.OriginY, p.OriginY + p.BoardHeight(), [&p] { return std::pair(p.PieceRect().Top, p.PieceRect().Bottom); },
              [&p](int step) { return p.ShiftY(step); });
    FitInside(p.OriginX, p.OriginX + p.BoardWidth(), [&p] { return std::pair(p.PieceRect().Left, p.PieceRect().Right); },
              [&p](int step) { return p.ShiftX(step); });
    p.DrawingEnabled = drawing;
    const TRect r = p.PieceRect();
    // Moves the origin by half the spare width plus the gap to PreviewRect: preview left 300 and
    // width 100, with piece left 280 and width 40, give 30 + 20 = 50.
    p.OriginX += (PreviewRect.Width() - r.Width()) / 2 + (PreviewRect.Left - r.Left);
    p.OriginY += (PreviewRect.Height() - r.Height()) / 2 + (PreviewRect.Top - r.Top);
    p.SaveBackground();
    if (p.DrawingEnabled) {
      p.Show();
      if (PaintingEnabled) CopyDirtyToScreen(p.Dirty);
    }
  } catch (...) {
  }
}

int TfmMain::CenterOffset(int x, int y) const { return ::CenterOffset(WindowHexagon, BoardFrameRect, x, y); }

void TfmMain::AlignScore() {
  try {
    const int score = GameBoard ? GameBoard->Score : 0;
    const std::string text = score == 0 ? std::string() : std::to_string(score);
    if (lbScore->Caption() != text) lbScore->SetCaption(text);
    const std::string& mode = Settings.Tournament ? SharedTexts::TournamentText : SharedTexts::TrainingText;
    if (lbState->Caption() != mode) lbState->SetCaption(mode);
    const TRect r = Settings.ShowNext ? PreviewRect : Bee->BoundsRect();
    for (platform::TLabel* label : {lbScore.get(), lbState.get()}) {
      label->SetAutoSize(false);
      label->SetAutoSize(true);
    }
    const int scoreTop = r.Bottom + 5;
    // LabelLeft gets each label's edge farther from r: the score's bottom and the state's top
    // (r.Top 120 and height 16 give 99).
    lbScore->SetBounds(LabelLeft(WindowHexagon, BoardAreaRect, BoardFrameRect, scoreTop + lbScore->Height(),
                                 lbScore->Width()),
                       scoreTop, lbScore->Width(), lbScore->Height());
    const int stateTop = r.Top - lbState->Height() - 5;
    lbState->SetBounds(LabelLeft(WindowHexagon, BoardAreaRect, BoardFrameRect, stateTop, lbState->Width()),
                       stateTop, lbState->Width(), lbState->Height());
  } catch (const std::exception& e) {
    LogError("AlignScore()", e.what());
  } catch (...) {
    LogError("AlignScore", "Unknown error");
  }
}
