/*
 * Tests how TForm routes mouse and key messages to its controls and to itself, how it paints, and
 * the window drag that a press on no control starts. Probe and ProbeForm log what reaches them,
 * and each test compares the log with the order it expects. WindowDragTest drives a shown form
 * with steps measured from a fixed screen point, then reads back how far the form has moved from
 * where it started.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <functional>
#include <string>
#include <vector>

#include "Form.h"
#include "support/MouseMessages.h"
#include "KeyState.h"

namespace {
using namespace platform;

// A control that writes down what reaches it.
class Probe : public TControl {
 public:
  // Bounds come as left, top, right and bottom, while SetBounds takes a width and height, so {50,
  // 0, 150, 100} places the control at 50 with a width of 100.
  Probe(TForm* form, std::string name, std::vector<std::string>& log, TRect bounds)
      : TControl(form), Name(std::move(name)), Log(log) {
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  }
  void Paint(QPainter&) override { ++Paints; }
  int Paints = 0;

 protected:
  void MouseDown(TMouseButton, TShiftState shift, int x, int y) override {
    // Logged coordinates are the control's own, so a press at form point 70,10 on a control with
    // left edge 50 logs 20,10.
    Log.push_back(Name + (shift & ssDouble ? " double " : " down ") + Place(x, y));
  }
  void MouseMove(TShiftState, int x, int y) override { Log.push_back(Name + " move " + Place(x, y)); }
  void MouseUp(TMouseButton, TShiftState, int x, int y) override { Log.push_back(Name + " up " + Place(x, y)); }
  void Click() override { Log.push_back(Name + " click"); }

 private:
  static std::string Place(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::string Name;
  std::vector<std::string>& Log;
};

// Records its paint rectangles, its own presses, each key press in full and the key of each
// release.
class ProbeForm : public TForm {
 public:
  std::vector<std::string> Log;
  std::vector<TRect> Paints;
  std::vector<TKeyMessage> Keys;
  std::vector<int> KeyUps;

 protected:
  void FormPaint(const TRect& clip) override { Paints.push_back(clip); }
  void FormMouseDown(TMouseButton, TShiftState, int x, int y) override {
    Log.push_back("form down " + std::to_string(x) + "," + std::to_string(y));
  }
  void WndKeyDown(const TKeyMessage& message) override { Keys.push_back(message); }
  void WndKeyUp(const TKeyMessage& message) override { KeyUps.push_back(message.Key); }
};

class FormTest : public testing::Test {
 protected:
  void SetUp() override { form.SetClientSize(200, 100); }
  ProbeForm form;
};

TEST_F(FormTest, APressGoesToTheTopmostVisibleControlAndTheReleaseFollowsIt) {
  Probe below(&form, "below", form.Log, {0, 0, 100, 100});
  Probe above(&form, "above", form.Log, {50, 0, 150, 100});
  Probe hidden(&form, "hidden", form.Log, {60, 0, 200, 100});
  hidden.Hide();
  form.MouseMessage(Mouse(TMouseMessage::Down, 70, 10));
  form.MouseMessage(Mouse(TMouseMessage::Move, 20, 10));
  form.MouseMessage(Mouse(TMouseMessage::Up, 70, 20));
  form.MouseMessage(Mouse(TMouseMessage::Down, 40, 10));
  // The hidden control is skipped although it covers 70, and "above", made later, lies over
  // "below". The move and the release stay with "above" because it took the press, even at 20,10
  // outside it, which logs as -30,10. A release inside the control clicks before its up is logged.
  EXPECT_EQ(form.Log, (std::vector<std::string>{"above down 20,10", "above move -30,10", "above click",
                                                 "above up 20,20", "below down 40,10"}));
}

TEST_F(FormTest, AReleaseOutsideThePressedControlDoesNotClick) {
  Probe button(&form, "button", form.Log, {10, 10, 30, 30});
  form.MouseMessage(Mouse(TMouseMessage::Down, 15, 15));
  // The control spans 10 to 30, so a release at 31 falls outside it: the up is logged at 21,5,
  // there is no click, and the capture ends.
  form.MouseMessage(Mouse(TMouseMessage::Up, 31, 15));
  EXPECT_EQ(form.Log, (std::vector<std::string>{"button down 5,5", "button up 21,5"}));
  EXPECT_EQ(form.CaptureControl(), nullptr);
}

TEST_F(FormTest, TheSecondPressOfADoubleClickGivesNoClick) {
  Probe button(&form, "button", form.Log, {10, 10, 30, 30});
  form.MouseMessage(Mouse(TMouseMessage::Down, 15, 15));
  form.MouseMessage(Mouse(TMouseMessage::Up, 15, 15));
  // A press carrying ssDouble is logged as a double, and its release gives no click.
  form.MouseMessage(Mouse(TMouseMessage::Down, 15, 15, ssDouble));
  form.MouseMessage(Mouse(TMouseMessage::Up, 15, 15));
  EXPECT_EQ(form.Log, (std::vector<std::string>{"button down 5,5", "button click", "button up 5,5",
                                                 "button double 5,5", "button up 5,5"}));
}

TEST_F(FormTest, APressOnNoControlIsTheFormsOwn) {
  Probe hidden(&form, "hidden", form.Log, {0, 0, 200, 100});
  hidden.Hide();
  form.MouseMessage(Mouse(TMouseMessage::Down, 5, 6));
  // ProbeForm logs only presses, so the release leaves no entry.
  form.MouseMessage(Mouse(TMouseMessage::Up, 5, 6));
  EXPECT_EQ(form.Log, (std::vector<std::string>{"form down 5,6"}));
}

TEST_F(FormTest, ControlsStayInCreationOrderAndLeaveTheListWhenDeleted) {
  // Held in a unique_ptr so it can be deleted while the second control still lives.
  auto first = std::make_unique<Probe>(&form, "first", form.Log, TRect{0, 0, 10, 10});
  Probe second(&form, "second", form.Log, {0, 0, 10, 10});
  EXPECT_EQ(form.Controls(), (std::vector<TControl*>{first.get(), &second}));
  form.MouseMessage(Mouse(TMouseMessage::Down, 1, 1));
  // The press went to second, the later and topmost control; hiding it drops the capture.
  second.Hide();
  EXPECT_EQ(form.CaptureControl(), nullptr);
  first.reset();
  EXPECT_EQ(form.Controls(), (std::vector<TControl*>{&second}));
}

TEST_F(FormTest, OnlyLostContentRunsFormPaint) {
  form.show();
  QCoreApplication::processEvents();
  // The first show paints the whole 200 by 100 client area once.
  ASSERT_EQ(form.Paints, (std::vector<TRect>{{0, 0, 200, 100}}));
  Probe control(&form, "control", form.Log, {0, 0, 10, 10});
  form.Canvas()->FillRect({0, 0, 50, 50}, qRgb(1, 2, 3));
  control.Repaint();
  form.update();
  QCoreApplication::processEvents();
  // Drawing on the canvas, repainting a control and calling update all leave FormPaint unrun; only
  // Invalidate asks for it.
  EXPECT_EQ(form.Paints.size(), 1u);
  // Point 20,20 lies outside the 10 by 10 control, so this pixel shows the canvas fill.
  EXPECT_EQ(form.grab().toImage().pixel(20, 20), qRgb(1, 2, 3));  // the canvas is on the screen
  form.Invalidate();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Paints.size(), 2u);
  form.hide();
}

TEST_F(FormTest, CanvasDrawingReachesTheScreenAtOnceUnderTheControls) {
  form.show();
  QCoreApplication::processEvents();
  Probe control(&form, "control", form.Log, {0, 0, 10, 10});
  QCoreApplication::processEvents();
  const int before = control.Paints;
  form.Canvas()->FillRect({5, 5, 20, 20}, qRgb(1, 2, 3));
  // The fill overlaps the control, so the control repaints at once, without events being
  // processed, and FormPaint keeps its single call.
  EXPECT_EQ(control.Paints, before + 1);
  EXPECT_EQ(form.Paints.size(), 1u);
  form.hide();
}

TEST_F(FormTest, KeysArriveAsVirtualKeysAndRepeatedReleasesAreNoReleases) {
  // Key state is shared across the process, so keys left by earlier tests are cleared first.
  ClearKeyState();
  auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat) {
    QKeyEvent event(type, key, modifiers, QString(), repeat);
    QCoreApplication::sendEvent(&form, &event);
  };
  send(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false);
  // A release marked as a repeat neither frees the key nor reaches WndKeyUp; the repeated press
  // after it arrives as Keys[1] with Repeat set.
  send(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true);
  send(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, true);
  EXPECT_TRUE(GetAsyncKeyState(VK_SPACE) & 0x8000);
  send(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false);
  EXPECT_FALSE(GetAsyncKeyState(VK_SPACE) & 0x8000);
  send(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, false);
  // Shift+Tab comes from Qt as Backtab and is passed on as Keys[3]: Tab with Shift held. Keys[2]
  // is the plain Tab.
  send(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, false);
  send(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, false);
  ASSERT_EQ(form.Keys.size(), 5u);
  EXPECT_FALSE(form.Keys[0].Repeat);
  EXPECT_TRUE(form.Keys[1].Repeat);
  EXPECT_EQ(form.Keys[3].Key, VK_TAB);
  EXPECT_EQ(form.Keys[3].Shift, ssShift);
  // The keypad 2, Keys[4], is checked by the code the keypad modifier gives it.
  EXPECT_EQ(form.Keys[4].Key, 0x62);
  EXPECT_EQ(form.KeyUps, (std::vector<int>{VK_SPACE}));
}

TEST_F(FormTest, LosingTheKeyboardForgetsHeldKeys) {
  SetKeyDown(VK_F12, true);
  // Losing focus clears keys still held, and so does hiding the shown form.
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(&form, &out);
  EXPECT_FALSE(GetAsyncKeyState(VK_F12) & 0x8000);
  form.show();
  SetKeyDown(VK_F12, true);
  form.hide();
  EXPECT_FALSE(GetAsyncKeyState(VK_F12) & 0x8000);
}

// The window drag of a press where no control lies: each step is a mouse
// message at a screen point, given as the way from the press.
class WindowDragTest : public testing::Test {
 protected:
  // One mouse message: Dx and Dy are measured from the press point on the screen, Held is the
  // button state the message reports, and Button is the button that changed.
  struct Step {
    TMouseMessage::TKind Kind;
    int Dx, Dy;
    TShiftState Held;  // the buttons held as the message comes
    TMouseButton Button = TMouseButton::mbLeft;
  };
  struct Case {
    const char* Name;
    std::vector<Step> Steps;
    TPoint Moved;  // the window's way at the end
  };

  void SetUp() override {
    form.SetClientSize(200, 100);
    form.move(Start);
    form.show();
    QCoreApplication::processEvents();
  }
  // Each step's screen point is turned into client coordinates against the form's position at that
  // moment, so a window that has moved still sees the pointer where the step puts it. The result
  // is how far the form has moved from Start.
  TPoint Drive(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      TMouseMessage message = Mouse(step.Kind, Press.x() + step.Dx - form.x(), Press.y() + step.Dy - form.y(),
                                    step.Held);
      message.Button = step.Button;
      form.MouseMessage(message);
    }
    return {form.x() - Start.x(), form.y() - Start.y()};
  }

  const QPoint Start{300, 200};
  // While the form sits at Start, the press lands at 20,30 in the client area.
  const QPoint Press{Start + QPoint(20, 30)};
  TForm form;
};

TEST_F(WindowDragTest, StartsPastTheDragDistanceWithTheButtonHeldAndEndsAtTheRelease) {
  // A move shorter than d on both axes stays a click.
  const int d = QGuiApplication::styleHints()->startDragDistance();
  using K = TMouseMessage;
  // In the last case, the move to 30,20 drags the window 30,20. The new press at 100,0 starts from
  // there, and the move to 150,0 adds 50, ending at 80,20.
  const Case cases[] = {
      {"a click, then the pointer moves on",
       {{K::Down, 0, 0, ssLeft}, {K::Up, 0, 0, 0}, {K::Move, 60, 40, 0}}, {0, 0}},
      {"moves short of the drag distance",
       {{K::Down, 0, 0, ssLeft}, {K::Move, d - 1, 0, ssLeft}, {K::Move, 0, 1 - d, ssLeft}, {K::Up, 0, 0, 0}},
       {0, 0}},
      {"a drag goes the pointer's whole way from the press",
       {{K::Down, 0, 0, ssLeft}, {K::Move, d, 0, ssLeft}, {K::Move, 50, -30, ssLeft}}, {50, -30}},
      {"the release ends it",
       {{K::Down, 0, 0, ssLeft}, {K::Move, 30, 20, ssLeft}, {K::Up, 30, 20, 0}, {K::Move, 90, 70, 0},
        {K::Move, 90, 70, ssLeft}},
       {30, 20}},
      {"a move with the button up ends it, as a release gone elsewhere would",
       {{K::Down, 0, 0, ssLeft}, {K::Move, 30, 20, 0}, {K::Move, 60, 40, ssLeft}}, {0, 0}},
      {"another button's release does not end it",
       {{K::Down, 0, 0, ssLeft}, {K::Up, 0, 0, ssLeft, TMouseButton::mbRight}, {K::Move, 30, 20, ssLeft}},
       {30, 20}},
      {"the right button drags while it is held",
       {{K::Down, 0, 0, ssRight, TMouseButton::mbRight}, {K::Move, -25, 15, ssRight}, {K::Move, -40, 30, ssLeft}},
       {-25, 15}},
      {"another button's press does not end it",
       {{K::Down, 0, 0, ssLeft}, {K::Down, 0, 0, ssLeft | ssRight, TMouseButton::mbRight},
        {K::Move, 30, 20, ssLeft | ssRight}},
       {30, 20}},
      {"a press of its button again, its release gone elsewhere, drags from there",
       {{K::Down, 0, 0, ssLeft}, {K::Move, 30, 20, ssLeft}, {K::Down, 100, 0, ssLeft}, {K::Move, 150, 0, ssLeft}},
       {80, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    form.move(Start);
    EXPECT_EQ(Drive(c.Steps), c.Moved);
    // A release between cases ends any drag still running, so each case starts with no drag and
    // from Start.
    Drive({{K::Up, 0, 0, 0}});
  }
}

// What takes the release of a press from the window: a modal dialog (Qt
// keeps the blocked window's mouse messages), another active window, or the
// window's own hiding.
struct Interruption {
  const char* Name;
  std::function<void(TForm&)> Happen;
};

// Each of these runs between a press and the messages that follow it, to show that the drag or
// capture has ended.
const Interruption Interruptions[] = {
    {"a modal dialog opens",
     [](TForm&) {
       QDialog dialog;
       dialog.setModal(true);
       dialog.show();
       QCoreApplication::processEvents();
     }},
    {"another window becomes the active one",
     [](TForm& form) {
       QWidget other;
       other.show();
       other.activateWindow();
       QCoreApplication::processEvents();
       // The case proves nothing unless the form has actually lost activation.
       ASSERT_FALSE(form.isActiveWindow());
     }},
    {"the window hides",
     [](TForm& form) {
       // Shown again at once, so the later steps still reach a visible window.
       form.hide();
       form.show();
     }},
};

TEST_F(WindowDragTest, EndsWhenItsReleaseGoesElsewhere) {
  using K = TMouseMessage;
  for (const Interruption& interruption : Interruptions) {
    SCOPED_TRACE(interruption.Name);
    form.move(Start);
    form.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.isActiveWindow());
    EXPECT_EQ(Drive({{K::Down, 0, 0, ssLeft}, {K::Move, 30, 20, ssLeft}}), (TPoint{30, 20}));
    interruption.Happen(form);
    // After the interruption, a move keeps the window at 30,20 although the button is still
    // reported held. A fresh press at 100,0 then drags only by its own 50.
    EXPECT_EQ(Drive({{K::Move, 60, 40, ssLeft}}), (TPoint{30, 20})) << "the drag goes on";
    EXPECT_EQ(Drive({{K::Down, 100, 0, ssLeft}, {K::Move, 150, 0, ssLeft}, {K::Up, 150, 0, 0}}), (TPoint{80, 20}))
        << "the next drag goes its own way";
  }
}

// A control holds the mouse from a press to its release; when the release
// goes elsewhere, it gets one outside itself, and the next press reaches
// the control under it.
TEST_F(WindowDragTest, ACaptureWhoseReleaseGoesElsewhereEndsWithoutAClick) {
  std::vector<std::string> log;
  Probe left(&form, "left", log, {0, 0, 50, 100});
  Probe right(&form, "right", log, {100, 0, 200, 100});
  // Does nothing, so the next press of the same button is itself what ends the capture.
  const Interruption aPressOfTheButtonAgain{"a press of the button again", [](TForm&) {}};
  std::vector<Interruption> cases(std::begin(Interruptions), std::end(Interruptions));
  cases.push_back(aPressOfTheButtonAgain);
  using K = TMouseMessage;
  for (const Interruption& interruption : cases) {
    SCOPED_TRACE(interruption.Name);
    log.clear();
    form.activateWindow();
    QCoreApplication::processEvents();
    Drive({{K::Down, 0, 0, ssLeft}});
    interruption.Happen(form);
    // The first press lands on left at 20,30; this one, 100 further right, lands on right at its
    // own 20,30.
    Drive({{K::Down, 100, 0, ssLeft}, {K::Up, 100, 0, 0}});
    // Left gets an up at -1,-1, outside itself, so it never clicks; the press then reaches right,
    // whose own release clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"left down 20,30", "left up -1,-1", "right down 20,30", "right click",
                                             "right up 20,30"}));
  }
}

TEST_F(WindowDragTest, ItsMessagesReachNoControl) {
  std::vector<std::string> log;
  Probe below(&form, "below", log, {0, 0, 200, 100});
  below.Hide();
  using K = TMouseMessage;
  Drive({{K::Down, 0, 0, ssLeft}});
  // Shown only after the press, so the press has already started a drag, and its moves and release
  // must still reach no control.
  below.Show();
  Drive({{K::Move, 5, 0, ssLeft}, {K::Move, 30, 20, ssLeft}, {K::Up, 30, 20, 0}});
  EXPECT_TRUE(log.empty());
  // The window has moved 30,20, so the release's screen point lands at 20,30 in the client area,
  // where this press now reaches the shown control.
  Drive({{K::Down, 30, 20, ssLeft}});
  EXPECT_EQ(log, (std::vector<std::string>{"below down 20,30"}));
}

}  // namespace
