/*
 * Exercises TStage, a frame-based clip runtime built on Qt. Symbols registered with AddSymbol give
 * frame counts, labels, per-frame actions, bounds and painting. AttachMovie creates clips at a
 * depth, and AdvanceFrame moves play heads and runs actions. Pointer and key events reach clips,
 * buttons and text fields. TakeChangedRegion and Paint decide what is redrawn. Most tests share
 * the StageTest symbols, whose actions append to Entries so each test can compare the exact order
 * of what ran.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "Stage.h"

namespace {

using Log = std::vector<std::string>;

// A root of five frames and a child clip of four frames; every frame's actions
// log what they see.
class StageTest : public testing::Test {
 protected:
  // The root has five frames with Main at 2 and End at 5. Each of its frames logs child c's
  // current frame, or "-" without one, and then calls RootAction so a test can act inside a chosen
  // frame. The clip has four frames with Three at 3 and 20 by 20 bounds centred on its origin, and
  // each frame logs the clip's name and number.
  StageTest() {
    TSymbol root;
    root.FrameCount = 5;
    root.Labels = {{"Main", 2}, {"End", 5}};
    for (int frame = 1; frame <= 5; ++frame)
      root.Actions[frame] = [this, frame](TClip&) {
        const TClipRef child = Stage.Root().Child("c");
        Record("root " + std::to_string(frame) + " sees c at " +
               (child ? std::to_string(child->CurrentFrame()) : "-"));
        if (RootAction) RootAction(frame);
      };
    Stage.AddSymbol("root", root);

    TSymbol clip;
    clip.FrameCount = 4;
    clip.Labels = {{"Three", 3}};
    clip.Bounds = QRectF(-10, -10, 20, 20);
    clip.Paint = [](QPainter& painter, const TClip&) { painter.fillRect(QRectF(-10, -10, 20, 20), Qt::red); };
    for (int frame = 1; frame <= 4; ++frame)
      clip.Actions[frame] = [this, frame](TClip& self) { Record(self.Name() + " " + std::to_string(frame)); };
    Stage.AddSymbol("clip", clip);

    // The button copies the clip's bounds and paint but drops its actions, so entering its frames
    // logs nothing; the field copies the button and adds CaretAt.
    TSymbol button = clip;
    button.Kind = TSymbol::TKind::Button;
    button.Actions.clear();
    Stage.AddSymbol("button", button);

    TSymbol field = button;
    field.Kind = TSymbol::TKind::TextField;
    // Five units per character from the left edge at -10: a press at local x = -4 gives (-4 + 10)
    // / 5 = 1.
    field.CaretAt = [](const TClip&, QPointF at) { return static_cast<int>(at.x() + 10) / 5; };
    Stage.AddSymbol("field", field);
    Stage.SetRoot("root");
  }

  void Record(const std::string& entry) { Entries.push_back(entry); }

  TStage Stage{QSize(800, 600)};
  Log Entries;
  std::function<void(int frame)> RootAction;
};

// The first advance enters root frame 1 with no child. Attaching c runs c's frame 1 action at
// once, giving "c 1". On the next advance c already shows frame 2 when the root's action runs, so
// every play head moves before any action, and the root's action runs before its children's.
TEST_F(StageTest, PlayHeadsMoveFirstThenTheRootsActionsRunBeforeTheClips) {
  Stage.AdvanceFrame();
  Stage.Root().AttachMovie("clip", "c", 1);
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 1 sees c at -", "c 1", "root 2 sees c at 2", "c 2"}));
}

// A GotoAndStop inside the root's frame 2 action runs c's frame 3 action at once, and c's frame 2
// action never runs that frame. c then stays at 3 while stopped. After GotoAndPlay(4) the next
// advance goes past frame 4 and wraps to 1.
TEST_F(StageTest, AGotoRunsItsTargetAtOnceAndNothingMoreThatFrame) {
  Stage.AdvanceFrame();
  const TClipRef c = Stage.Root().AttachMovie("clip", "c", 1);
  RootAction = [&](int frame) {
    if (frame == 2) c->GotoAndStop("Three");
  };
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 2 sees c at 2", "c 3"}));
  EXPECT_EQ(c->CurrentFrame(), 3);
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 3 sees c at 3"}));  // stopped: no frame entered
  c->GotoAndPlay(4);
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 4 sees c at 1", "c 1"}));  // playing past its last frame loops
}

// PlayOnFrom runs nothing when called; the next advance lands on Main (frame 2) and runs it. An
// unknown label leaves the root playing on, from 2 to 3.
TEST_F(StageTest, PlayingOnFromALabelEntersItNextFrameWithoutRunningItNow) {
  Stage.AdvanceFrame();
  Stage.Root().GotoAndStop("End");
  Entries.clear();
  Stage.Root().PlayOnFrom("Main");
  EXPECT_TRUE(Entries.empty());
  Stage.AdvanceFrame();
  EXPECT_EQ(Stage.Root().CurrentFrame(), 2);
  EXPECT_EQ(Entries, (Log{"root 2 sees c at -"}));
  Stage.Root().PlayOnFrom("Missing");
  Stage.AdvanceFrame();
  EXPECT_EQ(Stage.Root().CurrentFrame(), 3);
}

// A second attach at depth 7 removes the first clip, and its name no longer resolves. An unknown
// symbol yields nullptr. After RemoveMovieClip the root has no children, yet the shared handle
// still reaches the clip's name.
TEST_F(StageTest, AttachingReplacesTheClipAtThatDepthAndHandlesOutliveRemoval) {
  const TClipRef first = Stage.Root().AttachMovie("clip", "a", 7);
  EXPECT_EQ(Entries, (Log{"a 1"}));
  const TClipRef second = Stage.Root().AttachMovie("clip", "b", 7);
  EXPECT_TRUE(first->Removed());
  EXPECT_EQ(Stage.Root().ChildAt(7), second);
  EXPECT_EQ(Stage.Root().Child("a"), nullptr);
  EXPECT_EQ(Stage.Root().AttachMovie("nothing", "x", 8), nullptr);
  second->RemoveMovieClip();
  EXPECT_TRUE(Stage.Root().Children().empty());
  EXPECT_EQ(second->Name(), "b");  // the handle still holds it
}

// The handler holds ok only as a raw pointer, and the test drops its own ok handle, so only the
// stage keeps the button. Since the handler still logs ok's name after closing the dialog, the
// stage must hold the button until the handler returns.
TEST_F(StageTest, AButtonThatRemovesItsClipInItsOwnHandlerLivesUntilTheHandlerEnds) {
  const TClipRef dialog = Stage.Root().AttachMovie("clip", "dialog", 15000);
  const std::weak_ptr<TClip> watch = dialog;
  TClipRef ok = dialog->AttachMovie("button", "ok", 1);
  ok->SetPosition(100, 100);
  ok->OnRelease = [&, ok = ok.get()] {
    Stage.Find("dialog")->RemoveMovieClip();
    Record("after close " + ok->Name());
  };
  ok.reset();
  Stage.Root().Child("dialog").reset();
  Stage.MouseDown(QPointF(100, 100));
  Stage.MouseUp(QPointF(100, 100));
  EXPECT_EQ(Entries.back(), "after close ok");
  EXPECT_EQ(Stage.Find("dialog"), nullptr);
}

TEST_F(StageTest, TheTimelineBringsInAndTakesOutItsPlacedClips) {
  TSymbol root;
  root.FrameCount = 3;
  // This placement puts "clip" named _m at depth 5 and (296, 552) over frames 1 to 2, and runs the
  // lambda on the new clip. Four advances visit frames 1, 2 and 3 and then wrap to 1, giving
  // present, present, absent, present.
  root.Placements = {{"clip", "_m", 5, QPointF(296, 552), 1, 2,
                      [](TClip& clip) { clip.OnMouseDown = [](QPointF) {}; }}};
  TStage stage(QSize(800, 600));
  stage.AddSymbol("root", root);
  stage.AddSymbol("clip", TSymbol{});
  stage.SetRoot("root");
  std::vector<bool> present;
  for (int frame = 1; frame <= 4; ++frame) {
    stage.AdvanceFrame();
    present.push_back(stage.Find("_m") != nullptr);
  }
  EXPECT_EQ(present, (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(stage.Find("_m")->X(), 296);
  EXPECT_TRUE(stage.Find("_m")->OnMouseDown);

  // A placed clip taken away or replaced by a script comes back with the next
  // frame that spans it, even though the frame brings in nothing new.
  stage.AdvanceFrame();  // frame 2
  // Going to frame 2 brings the removed _m back. Going to frame 1 replaces the script-attached
  // clip at depth 5 with _m.
  stage.Find("_m")->RemoveMovieClip();
  stage.Root().GotoAndStop(2);
  EXPECT_NE(stage.Find("_m"), nullptr);
  stage.Root().AttachMovie("clip", "other", 5);
  stage.Root().GotoAndStop(1);
  EXPECT_NE(stage.Find("_m"), nullptr);
  EXPECT_EQ(stage.Find("other"), nullptr);
}

// The dotted path is resolved from the root, with or without a leading "_root.", and its last
// segment names the part. The alpha byte in 0xFF000000 | 0xABCDEF leaves the colour at 0xABCDEF.
// An unset part returns the given default. An unknown clip or a path without a dot returns false.
TEST_F(StageTest, PartsAreColouredByTheirDottedPath) {
  const TClipRef frame = Stage.Root().AttachMovie("clip", "F", 1);
  const TClipRef ball = frame->AttachMovie("clip", "bb1", 1);
  EXPECT_TRUE(Stage.SetPartColor("F.bb1._b", 0x123456));
  EXPECT_TRUE(Stage.SetPartColor("_root.F._f", 0xFF000000 | 0xABCDEF));
  EXPECT_EQ(ball->PartColor("_b", Qt::black), QColor(0x123456));
  EXPECT_EQ(frame->PartColor("_f", Qt::black), QColor(0xABCDEF));
  EXPECT_EQ(frame->PartColor("_t", Qt::black), QColor(Qt::black));
  EXPECT_FALSE(Stage.SetPartColor("F.bb9._b", 0));
  EXPECT_FALSE(Stage.SetPartColor("nodot", 0));
}

TEST_F(StageTest, StageWidePointerEventsReachEveryClipThatWantsThem) {
  // _m's handlers get every stage event wherever the pointer is, each one before the button's own
  // callback. The release at (705, 25) is still inside the button's 20 by 20 bounds around (700,
  // 20), so it counts as a release. Leaving while pressed gives "out", and the later release is a
  // release outside.
  const TClipRef m = Stage.Root().AttachMovie("clip", "_m", 1);
  m->OnMouseDown = [&](QPointF at) { Record("m down " + std::to_string(int(at.x()))); };
  m->OnMouseMove = [&](QPointF) { Record("m move"); };
  m->OnMouseUp = [&](QPointF) { Record("m up"); };
  const TClipRef button = Stage.Root().AttachMovie("button", "close", 2);
  button->SetPosition(700, 20);
  button->OnRollOver = [&] { Record("over"); };
  button->OnRollOut = [&] { Record("out"); };
  button->OnPress = [&] { Record("press"); };
  button->OnRelease = [&] { Record("release"); };
  button->OnReleaseOutside = [&] { Record("release outside"); };
  Entries.clear();
  Stage.MouseMove(QPointF(700, 20));
  Stage.MouseDown(QPointF(700, 20));
  Stage.MouseUp(QPointF(705, 25));
  Stage.MouseDown(QPointF(700, 20));
  Stage.MouseMove(QPointF(300, 300));
  Stage.MouseUp(QPointF(300, 300));
  EXPECT_EQ(Entries, (Log{"m move", "over", "m down 700", "press", "m up", "release", "m down 700", "press",
                          "m move", "out", "m up", "release outside"}));
}

// A double-click on a dialog's OK that closes the dialog with its first click:
// the second press is the button's, not the field's behind it. Where the first
// press went to no button, a double-click is two presses for everyone.
TEST_F(StageTest, TheSecondPressOfADoubleClickOnAButtonReachesButtonsAlone) {
  const TClipRef m = Stage.Root().AttachMovie("clip", "_m", 1);
  m->OnMouseDown = [&](QPointF at) { Record("m down " + std::to_string(int(at.x()))); };
  const TClipRef dialog = Stage.Root().AttachMovie("clip", "dialog", 15000);
  const TClipRef ok = dialog->AttachMovie("button", "ok", 1);
  ok->SetPosition(100, 100);
  ok->OnRelease = [&] {
    Record("ok");
    Stage.Find("dialog")->RemoveMovieClip();
  };
  const TClipRef drop = Stage.Root().AttachMovie("button", "drop", 2);
  drop->SetPosition(300, 100);
  drop->OnPress = [&] { Record("drop press"); };
  Entries.clear();

  // The second press carries SecondOfDoubleClick. At 100 the first release closes the dialog, and
  // the flagged press hits no button and is not given to _m. At 300 the drop button takes both
  // presses, and _m only the first. At 500 there is no button, so _m gets both.
  const auto doubleClick = [&](QPointF at) {
    Stage.MouseDown(at);
    Stage.MouseUp(at);
    Stage.MouseDown(at, TStage::TPress::SecondOfDoubleClick);
    Stage.MouseUp(at);
  };
  doubleClick(QPointF(100, 100));
  doubleClick(QPointF(300, 100));
  doubleClick(QPointF(500, 100));
  EXPECT_EQ(Entries, (Log{"m down 100", "ok", "m down 300", "drop press", "drop press", "m down 500", "m down 500"}));
}

// Both buttons cover (55, 55). The higher depth takes the first click, the hidden one is passed
// over for the second, and a press away from both calls nothing.
TEST_F(StageTest, TheTopmostVisibleButtonTakesThePress) {
  const TClipRef low = Stage.Root().AttachMovie("button", "low", 1);
  const TClipRef high = Stage.Root().AttachMovie("button", "high", 2);
  for (const TClipRef& button : {low, high}) {
    button->SetPosition(50, 50);
    button->OnRelease = [&, name = button->Name()] { Record(name); };
  }
  Stage.MouseDown(QPointF(55, 55));
  Stage.MouseUp(QPointF(55, 55));
  high->SetVisible(false);
  Stage.MouseDown(QPointF(55, 55));
  Stage.MouseUp(QPointF(55, 55));
  Stage.MouseDown(QPointF(500, 500));
  Stage.MouseUp(QPointF(500, 500));
  EXPECT_EQ(Entries, (Log{"high", "low"}));
}

// The clip moves by the pointer's motion since the press: (+10, +10) takes it from (300, 200) to
// (310, 210). A far move is clamped into the bound, to x 0 and y 400, which is its bottom edge.
// After StopDrag the clip stays put.
TEST_F(StageTest, ADraggedClipFollowsThePointerWithinItsBound) {
  const TClipRef dialog = Stage.Root().AttachMovie("clip", "d", 1);
  dialog->SetPosition(300, 200);
  Stage.MouseDown(QPointF(310, 205));
  Stage.StartDrag(dialog, QRectF(0, 0, 600, 400));
  Stage.MouseMove(QPointF(320, 215));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(310, 210));
  Stage.MouseMove(QPointF(-500, 900));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(0, 400));
  Stage.StopDrag();
  Stage.MouseMove(QPointF(100, 100));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(0, 400));
}

// A press inside the field gives it focus, and each key appends its text. The tab adds nothing.
// MaxChars counts characters, not bytes: "Zö" + "lmn" is cut to four, "Zölm". Backspace removes
// one character, and removing the field clears the focus.
TEST_F(StageTest, TheFocusedTextFieldTakesTyping) {
  const TClipRef field = Stage.Root().AttachMovie("field", "name", 1);
  field->SetPosition(100, 100);
  field->MaxChars = 4;
  Stage.KeyDown(Qt::Key_A, "a");
  EXPECT_EQ(field->Text(), "");  // no focus yet
  Stage.MouseDown(QPointF(100, 100));
  Stage.KeyDown(Qt::Key_A, "Zö");
  Stage.KeyDown(Qt::Key_Tab, "\t");
  Stage.KeyDown(Qt::Key_L, "lmn");
  EXPECT_EQ(field->Text(), "Zölm");
  Stage.KeyDown(Qt::Key_Backspace, "");
  EXPECT_EQ(field->Text(), "Zöl");
  field->RemoveMovieClip();
  EXPECT_EQ(Stage.Focus(), nullptr);
}

TEST_F(StageTest, APressInATextFieldPutsItsCaretThereAndKeysEditItsSelection) {
  const TClipRef field = Stage.Root().AttachMovie("field", "name", 1);
  field->SetPosition(100, 100);
  field->SetText("abcd");
  field->Select(0, 4);
  // The field sits at 100, so x = 96 is local -4, and CaretAt gives 1. The press collapses the
  // earlier 0..4 selection to anchor and caret 1. Shift+End then selects 1..4, and typing x
  // replaces "bcd". Ctrl+A selects the whole of "ax": anchor 0, caret 2.
  Stage.MouseDown(QPointF(96, 100));  // 6 units into the field
  EXPECT_EQ(field->Caret(), 1);
  EXPECT_EQ(field->Anchor(), 1);
  Stage.KeyDown(Qt::SHIFT | Qt::Key_End, "");
  Stage.KeyDown(Qt::Key_X, "x");
  EXPECT_EQ(field->Text(), "ax");
  Stage.KeyDown(Qt::CTRL | Qt::Key_A, "\x01");
  EXPECT_EQ(field->Anchor(), 0);
  EXPECT_EQ(field->Caret(), 2);
}

// TakeChangedRegion returns what changed since the last call and clears it. A stopped clip reports
// nothing on an advance. A move reports the old and new bounds but not the gap between them. Under
// a hidden root, changes report nothing.
TEST_F(StageTest, OnlyWhatChangedIsReported) {
  const TClipRef c = Stage.Root().AttachMovie("clip", "c", 1);
  c->SetPosition(100, 100);
  Stage.AdvanceFrame();
  Stage.TakeChangedRegion();
  c->Stop();
  Stage.AdvanceFrame();
  EXPECT_TRUE(Stage.TakeChangedRegion().isEmpty());
  c->SetPosition(200, 100);
  const QRegion moved = Stage.TakeChangedRegion();
  EXPECT_TRUE(moved.contains(QPoint(95, 95)));
  EXPECT_TRUE(moved.contains(QPoint(205, 105)));
  EXPECT_FALSE(moved.contains(QPoint(150, 100)));
  Stage.Root().SetVisible(false);
  Stage.TakeChangedRegion();
  c->SetPosition(300, 100);
  EXPECT_TRUE(Stage.TakeChangedRegion().isEmpty());
}

TEST_F(StageTest, ANewFrameRepaintsOnlyThePartOfItsPictureThatChanged) {
  TSymbol held;
  held.FrameCount = 4;
  held.Bounds = QRectF(-10, -10, 20, 20);
  // Frames 1 and 2 show one picture; 3 differs from them in its left half.
  held.ChangedPart = [&held](int from, int to) {
    const auto picture = [](int frame) { return frame == 2 ? 1 : frame; };
    if (picture(from) == picture(to)) return QRectF();
    return std::max(from, to) == 3 && std::min(from, to) < 3 ? QRectF(-10, -10, 10, 20) : held.Bounds;
  };
  Stage.AddSymbol("held", held);
  const TClipRef clip = Stage.Root().AttachMovie("held", "h", 1);
  clip->SetPosition(100, 100);
  Stage.TakeChangedRegion();
  struct Step {
    int Frame;
    bool Left, Right;  // repainted left and right of the clip's centre
  };
  for (const Step step : {Step{2, false, false}, {3, true, false}, {1, true, false}, {2, false, false},
                          {4, true, true}}) {
    clip->GotoAndStop(step.Frame);
    const QRegion changed = Stage.TakeChangedRegion();
    EXPECT_EQ(changed.contains(QPoint(95, 100)), step.Left) << step.Frame;
    EXPECT_EQ(changed.contains(QPoint(105, 100)), step.Right) << step.Frame;
  }
}

TEST_F(StageTest, PaintingDrawsOnlyClipsInTheRepaintedArea) {
  int painted = 0;
  TSymbol counted;
  counted.Bounds = QRectF(-10, -10, 20, 20);
  counted.Paint = [&](QPainter&, const TClip&) { ++painted; };
  Stage.AddSymbol("counted", counted);
  Stage.Root().AttachMovie("counted", "a", 1)->SetPosition(50, 50);
  Stage.Root().AttachMovie("counted", "b", 2)->SetPosition(500, 500);
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  // The clip rectangle covers a at (50, 50) but not b at (500, 500), so only a's Paint runs.
  painter.setClipRect(QRect(0, 0, 100, 100));
  Stage.Paint(painter);
  EXPECT_EQ(painted, 1);
}

// A clip that draws with whatever pen and brush it finds paints the same with
// or without a sibling before it that changes the painter's state.
TEST(StagePainting, AClipDoesNotInheritThePainterStateOfTheClipsBeforeIt) {
  TSymbol root;
  TSymbol fussy;
  fussy.Bounds = QRectF(-10, -10, 20, 20);
  fussy.Paint = [](QPainter& painter, const TClip&) {
    painter.setPen(QPen(Qt::green, 5));
    painter.setBrush(Qt::red);
    painter.setOpacity(0.5);
    painter.setClipRect(QRectF(-10, -10, 20, 20));
    painter.drawRect(QRectF(-8, -8, 16, 16));
  };
  TSymbol plain;
  plain.Bounds = QRectF(-10, -10, 20, 20);
  plain.Paint = [](QPainter& painter, const TClip&) { painter.drawRect(QRectF(-8, -8, 16, 16)); };
  const QRect around(30, 30, 40, 40);
  // Each call builds a fresh stage and crops the 40 by 40 area around plain at (50, 50). Fussy
  // sits at (15, 15) and draws outside that area, so any difference could only come from painter
  // state it left behind. A null area means no clip is set; the other run clips to the whole
  // image.
  const auto paint = [&](bool withFussy, const QRect& area) {
    TStage stage(QSize(100, 100));
    stage.AddSymbol("root", root);
    stage.AddSymbol("fussy", fussy);
    stage.AddSymbol("plain", plain);
    stage.SetRoot("root");
    if (withFussy) stage.Root().AttachMovie("fussy", "a", 1)->SetPosition(15, 15);
    stage.Root().AttachMovie("plain", "b", 2)->SetPosition(50, 50);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!area.isNull()) painter.setClipRect(area);
    stage.Paint(painter);
    painter.end();
    return image.copy(around);
  };
  for (const QRect& area : {QRect(), QRect(0, 0, 100, 100)}) {
    const QImage alone = paint(false, area);
    EXPECT_EQ(paint(true, area), alone) << (area.isNull() ? "whole" : "partial");
    EXPECT_EQ(alone.pixel(2, 2), qRgb(255, 255, 255));  // unfilled: no brush of its own
    // The crop starts at 30, so (12, 20) is stage (42, 50), the left edge of plain's rectangle
    // from 42 to 58.
    EXPECT_EQ(alone.pixel(12, 20), qRgb(0, 0, 0));       // its outline in the default pen
  }
}

// AnyClipPlaying is true when any clip in the tree would move on an advance. That includes a
// playing clip under a stopped holder, which advances from 1 to 2 while the holder stays at 1.
// Removing the playing clip, or the holder with it, turns the answer false. GotoAndStop leaves it
// false. PlayOnFrom("Three") makes the clip play, and it lands on 3 at the next advance.
TEST_F(StageTest, OnlyClipsThatPlayMoveOnAndTheStageKnowsWhenNoneDoes) {
  Stage.AdvanceFrame();
  const TClipRef holder = Stage.Root().AttachMovie("clip", "h", 1);
  holder->Stop();
  const TClipRef inner = holder->AttachMovie("clip", "i", 1);
  inner->Stop();
  EXPECT_FALSE(Stage.AnyClipPlaying());
  inner->Play();  // below a clip that rests
  EXPECT_TRUE(Stage.AnyClipPlaying());
  Stage.AdvanceFrame();
  EXPECT_EQ(holder->CurrentFrame(), 1);
  EXPECT_EQ(inner->CurrentFrame(), 2);
  inner->RemoveMovieClip();
  EXPECT_FALSE(Stage.AnyClipPlaying());
  const TClipRef again = holder->AttachMovie("clip", "j", 1);
  again->GotoAndStop(2);
  EXPECT_FALSE(Stage.AnyClipPlaying());
  again->PlayOnFrom("Three");
  Stage.AdvanceFrame();
  EXPECT_EQ(again->CurrentFrame(), 3);
  holder->RemoveMovieClip();  // with its playing clip
  EXPECT_FALSE(Stage.AnyClipPlaying());
}

// Which clips a repaint of the area draws, and in which order.
class StageRepaint : public StageTest {
 protected:
  StageRepaint() {
    TSymbol named;
    named.Bounds = QRectF(-10, -10, 20, 20);
    // The symbol draws nothing and only logs its clip's name, so PaintedIn returns which clips a
    // Paint clipped to the region reaches, in drawing order.
    named.Paint = [this](QPainter&, const TClip& clip) { Painted.push_back(clip.Name()); };
    Stage.AddSymbol("named", named);
  }
  Log PaintedIn(const QRegion& area) {
    Painted.clear();
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setClipRegion(area);
    Stage.Paint(painter);
    return Painted;
  }
  Log Painted;
};

// The holder at (100, 100) and a at its origin both cover 95..105, the parent first. a at (300, 0)
// lies at stage (400, 100), and b at (-90, 400) at (10, 500). With the holder at (200, 0), a sits
// at (500, 0). At 50% scale a's offset halves to stage (350, 0), and b lands at (155, 200) with
// half-size bounds.
TEST_F(StageRepaint, ReachesClipsThatMovedCameOrShowedBelowOthers) {
  const TClipRef holder = Stage.Root().AttachMovie("named", "h", 1);
  holder->SetPosition(100, 100);
  const TClipRef a = holder->AttachMovie("named", "a", 1);
  EXPECT_EQ(PaintedIn(QRect(95, 95, 10, 10)), (Log{"h", "a"}));
  a->SetPosition(300, 0);
  EXPECT_EQ(PaintedIn(QRect(395, 95, 10, 10)), (Log{"a"}));
  a->SetVisible(false);
  EXPECT_EQ(PaintedIn(QRect(395, 95, 10, 10)), (Log{}));
  a->SetVisible(true);
  EXPECT_EQ(PaintedIn(QRect(395, 95, 10, 10)), (Log{"a"}));
  holder->AttachMovie("named", "b", 2)->SetPosition(-90, 400);
  EXPECT_EQ(PaintedIn(QRect(5, 495, 10, 10)), (Log{"b"}));
  holder->SetPosition(200, 0);
  EXPECT_EQ(PaintedIn(QRect(495, -5, 10, 10)), (Log{"a"}));
  holder->SetScale(50, 50);
  EXPECT_EQ(PaintedIn(QRect(345, -5, 10, 10)), (Log{"a"}));
  EXPECT_EQ(PaintedIn(QRegion(195, -5, 10, 10) | QRegion(150, 195, 10, 10)), (Log{"h", "b"}));
}

// A clip that keeps its artwork as a picture shows every change of it, at
// every scale.
TEST_F(StageRepaint, APictureFollowsTheArtworkAndTheScale) {
  TSymbol kept;
  kept.KeepAsPicture = true;
  kept.Bounds = QRectF(-10, -10, 20, 20);
  // The part colour _f fills the bounds, red until recoloured. Repainting only the changed region
  // must show the new blue inside the clip's 40..60 span, while x = 38 stays white. At scale 2 the
  // clip covers 80..120, and after moving to 60 it covers 50..70.
  kept.Paint = [](QPainter& painter, const TClip& clip) {
    painter.fillRect(clip.Symbol().Bounds, clip.PartColor("_f", Qt::red));
  };
  Stage.AddSymbol("kept", kept);
  const TClipRef clip = Stage.Root().AttachMovie("kept", "k", 1);
  clip->SetPosition(50, 50);
  const auto paint = [&](double scale, const QRegion& area) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRegion(area);
    painter.scale(scale, scale);
    Stage.Paint(painter);
    painter.end();
    return image;
  };
  EXPECT_EQ(paint(1, QRect(0, 0, 200, 200)).pixel(50, 50), qRgb(255, 0, 0));
  clip->SetPartColor("_f", qRgb(0, 0, 255));
  const QImage recoloured = paint(1, Stage.TakeChangedRegion());
  EXPECT_EQ(recoloured.pixel(45, 45), qRgb(0, 0, 255));
  EXPECT_EQ(recoloured.pixel(38, 50), qRgb(255, 255, 255));
  const QImage doubled = paint(2, QRect(0, 0, 200, 200));
  EXPECT_EQ(doubled.pixel(81, 81), qRgb(0, 0, 255));
  EXPECT_EQ(doubled.pixel(78, 100), qRgb(255, 255, 255));
  clip->SetPosition(60, 50);
  EXPECT_EQ(paint(1, QRect(0, 0, 200, 200)).pixel(69, 50), qRgb(0, 0, 255));
}

}  // namespace
