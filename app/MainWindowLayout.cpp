// The window's hexagon, its rectangles, the title pictures and the frame.
#include <algorithm>

#include "Classic.h"
#include "Hex.h"
#include "HexFrame.h"
#include "MainWindow.h"
#include "Screen.h"
#include "Triangle.h"

void TfmMain::LayoutForm() {
  // Hiding the window would unmap it and lose the focus: freeze it instead.
  setUpdatesEnabled(false);
  struct Thaw {
    QWidget* Window;
    // Updates are turned back on at every exit from LayoutForm, including a throw.
    ~Thaw() { Window->setUpdatesEnabled(true); }
  } thaw{this};
  BkGround->Hide();
  Bee->Hide();
  // The size index is at least 1. The three boards below only measure: the window fits the largest
  // of all three types, so its size does not change when the game type changes.
  const int m = std::max(1, Settings.GetSize());
  TCanvas* canvas = OffscreenBitmap->Canvas();
  DroplaHex hex(canvas, 0, 0, BoardSizes[0][m].Columns, BoardSizes[0][m].Rows, 4, &HexFill, &HexEmpty, &HexDel);
  DroplaClassic square(canvas, 0, 0, BoardSizes[1][m].Columns, BoardSizes[1][m].Rows, 4, &ClassicFill,
                       &ClassicEmpty, &ClassicDel);
  DroplaTriangle triangle(canvas, 0, 0, BoardSizes[2][m].Columns, BoardSizes[2][m].Rows, 4, &TriangFill1,
                          &TriangFill2, &TriangEmpty1, &TriangEmpty2, &TriangDel1, &TriangDel2);
  const int maxH = std::max({hex.BoardHeight(), square.BoardHeight(), triangle.BoardHeight()});
  const int maxW = std::max({hex.BoardWidth(), square.BoardWidth(), triangle.BoardWidth()});

  const WindowLayout layout = ::LayoutWindow(maxW, maxH);
  SetClientSize(layout.FormWidth, layout.FormHeight);
  SetWindowRegion(layout.Shape);
  WindowHexagon = layout.Hexagon;
  // Centres the window on the screen.
  SetPosition(platform::ScreenWidth() / 2 - layout.FormWidth / 2,
              platform::ScreenHeight() / 2 - layout.FormHeight / 2);
  BoardFrameRect = layout.BoardFrameRect;
  btClose->SetLeft(layout.CloseButton.x);
  btClose->SetTop(layout.CloseButton.y);
  btHide->SetLeft(layout.HideButton.x);
  btHide->SetTop(layout.HideButton.y);
  btHelp->SetLeft(layout.HelpButton.x);
  btHelp->SetTop(layout.HelpButton.y);
  // The bitmap is resized to the new client area. The buttons come last because they are placed
  // from btHelp's new position.
  OffscreenBitmap->SetSize(ClientWidth(), ClientHeight());
  BoardAreaRect = layout.BoardAreaRect;
  CreateButtons(layout.CommandButtonsCentre.x, layout.CommandButtonsCentre.y);
  CreateGameTypeButtons();
}

void TfmMain::DrawHexFrame() {
  try {
    // The colour that DrawHexFrame returns becomes the bitmap's brush, and UpdatePauseOverlay uses
    // that brush as the background of its text.
    OffscreenBitmap->Canvas()->BrushColor = ::DrawHexFrame(OffscreenBitmap->Image(), WindowHexagon);
  } catch (...) {
  }
}
