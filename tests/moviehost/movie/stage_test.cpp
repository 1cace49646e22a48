/*
 * Exercises TStage and its clips through frame, pointer, key, drag and paint calls. The fixture
 * registers a five-frame root, a four-frame clip, and a button and a text field made from that
 * clip. Every frame action appends to Entries, so a test checks the order of events by reading the
 * log. RootAction lets a test add work to the root's frame actions.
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
    // Bounds and Paint cover the same 20 by 20 square around the clip's origin; at position (100,
    // 100) it spans 90 to 110, which the hit and region tests rely on.
    clip.Bounds = QRectF(-10, -10, 20, 20);
    clip.Paint = [](QPainter& painter, const TClip&) { painter.fillRect(QRectF(-10, -10, 20, 20), Qt::red); };
    for (int frame = 1; frame <= 4; ++frame)
      clip.Actions[frame] = [this, frame](TClip& self) { Record(self.Name() + " " + std::to_string(frame)); };
    Stage.AddSymbol("clip", clip);

    TSymbol button = clip;
    button.Kind = TSymbol::TKind::Button;
    // With Actions cleared, entering a button's frames logs nothing; the field is copied from the
    // button, so it has no actions either.
    button.Actions.clear();
    Stage.AddSymbol("button", button);

    TSymbol field = button;
    field.Kind = TSymbol::TKind::TextField;
    Stage.AddSymbol("field", field);
    // Set last, once every symbol it may attach is registered.
    Stage.SetRoot("root");
  }

  void Record(const std::string& entry) { Entries.push_back(entry); }

  TStage Stage{QSize(800, 600)};
  Log Entries;
  // Empty unless a test sets it; the root's actions check it before calling.
  std::function<void(int frame)> RootAction;
};

TEST_F(StageTest, PlayHeadsMoveFirstThenTheRootsActionsRunBeforeTheClips) {
  // The first advance runs root frame 1 before "c" exists; attaching "c" logs "c 1" at once. On
  // the next advance c's play head moves to 2 before the root's action runs, and c's action runs
  // after it.
  Stage.AdvanceFrame();
  Stage.Root().AttachMovie("clip", "c", 1);
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 1 sees c at -", "c 1", "root 2 sees c at 2", "c 2"}));
}

TEST_F(StageTest, AGotoRunsItsTargetAtOnceAndNothingMoreThatFrame) {
  Stage.AdvanceFrame();
  const TClipRef c = Stage.Root().AttachMovie("clip", "c", 1);
  RootAction = [&](int frame) {
    // Called from inside root frame 2, so c's frame 3 action runs at once and c logs nothing more
    // that frame.
    if (frame == 2) c->GotoAndStop("Three");
  };
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 2 sees c at 2", "c 3"}));
  EXPECT_EQ(c->CurrentFrame(), 3);
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 3 sees c at 3"}));  // stopped: no frame entered
  // From frame 4 of 4, playing on wraps to frame 1 at the next advance.
  c->GotoAndPlay(4);
  Entries.clear();
  Stage.AdvanceFrame();
  EXPECT_EQ(Entries, (Log{"root 4 sees c at 1", "c 1"}));  // playing past its last frame loops
}

TEST_F(StageTest, PlayingOnFromALabelEntersItNextFrameWithoutRunningItNow) {
  Stage.AdvanceFrame();
  Stage.Root().GotoAndStop("End");
  Entries.clear();
  Stage.Root().PlayOnFrom("Main");
  EXPECT_TRUE(Entries.empty());
  Stage.AdvanceFrame();
  EXPECT_EQ(Stage.Root().CurrentFrame(), 2);
  EXPECT_EQ(Entries, (Log{"root 2 sees c at -"}));
  // An unknown label leaves the root playing on from frame 2 to 3.
  Stage.Root().PlayOnFrom("Missing");
  Stage.AdvanceFrame();
  EXPECT_EQ(Stage.Root().CurrentFrame(), 3);
}

TEST_F(StageTest, AttachingReplacesTheClipAtThatDepthAndHandlesOutliveRemoval) {
  const TClipRef first = Stage.Root().AttachMovie("clip", "a", 7);
  EXPECT_EQ(Entries, (Log{"a 1"}));
  // Depth 7 is taken, so "a" is removed and "b" takes its place. An unknown symbol gives nullptr,
  // and a removed clip stays readable through its TClipRef.
  const TClipRef second = Stage.Root().AttachMovie("clip", "b", 7);
  EXPECT_TRUE(first->Removed());
  EXPECT_EQ(Stage.Root().ChildAt(7), second);
  EXPECT_EQ(Stage.Root().Child("a"), nullptr);
  EXPECT_EQ(Stage.Root().AttachMovie("nothing", "x", 8), nullptr);
  second->RemoveMovieClip();
  EXPECT_TRUE(Stage.Root().Children().empty());
  EXPECT_EQ(second->Name(), "b");  // the handle still holds it
}

TEST_F(StageTest, AButtonThatRemovesItsClipInItsOwnHandlerLivesUntilTheHandlerEnds) {
  const TClipRef dialog = Stage.Root().AttachMovie("clip", "dialog", 15000);
  const std::weak_ptr<TClip> watch = dialog;
  TClipRef ok = dialog->AttachMovie("button", "ok", 1);
  ok->SetPosition(100, 100);
  // The handler holds only a raw pointer to the button, and the test drops its own handle, so
  // ok->Name() after the removal needs the stage to keep the button alive until OnRelease returns.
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
  // Placed at depth 5 in root frames 1 and 2. The root has 3 frames, so the clip is gone on frame
  // 3 and placed again when the fourth advance wraps to frame 1. The callback runs on placement,
  // which sets OnMouseDown.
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
}

TEST_F(StageTest, PartsAreColouredByTheirDottedPath) {
  const TClipRef frame = Stage.Root().AttachMovie("clip", "F", 1);
  const TClipRef ball = frame->AttachMovie("clip", "bb1", 1);
  EXPECT_TRUE(Stage.SetPartColor("F.bb1._b", 0x123456));
  // The high byte is dropped: QColor(0xABCDEF) is opaque, and "_root." at the front names the same
  // path as "F._f".
  EXPECT_TRUE(Stage.SetPartColor("_root.F._f", 0xFF000000 | 0xABCDEF));
  EXPECT_EQ(ball->PartColor("_b", Qt::black), QColor(0x123456));
  EXPECT_EQ(frame->PartColor("_f", Qt::black), QColor(0xABCDEF));
  EXPECT_EQ(frame->PartColor("_t", Qt::black), QColor(Qt::black));
  EXPECT_FALSE(Stage.SetPartColor("F.bb9._b", 0));
  EXPECT_FALSE(Stage.SetPartColor("nodot", 0));
}

TEST_F(StageTest, StageWidePointerEventsReachEveryClipThatWantsThem) {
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
  // (705, 25) still lies inside the button's square around (700, 20), so this counts as a release.
  // The later move to (300, 300) while pressed gives "out", and the release there gives "release
  // outside".
  Stage.MouseUp(QPointF(705, 25));
  Stage.MouseDown(QPointF(700, 20));
  Stage.MouseMove(QPointF(300, 300));
  Stage.MouseUp(QPointF(300, 300));
  EXPECT_EQ(Entries, (Log{"m move", "over", "m down 700", "press", "m up", "release", "m down 700", "press",
                          "m move", "out", "m up", "release outside"}));
}

TEST_F(StageTest, TheTopmostVisibleButtonTakesThePress) {
  const TClipRef low = Stage.Root().AttachMovie("button", "low", 1);
  const TClipRef high = Stage.Root().AttachMovie("button", "high", 2);
  for (const TClipRef& button : {low, high}) {
    button->SetPosition(50, 50);
    button->OnRelease = [&, name = button->Name()] { Record(name); };
  }
  // Both squares span 40 to 60, so the point hits both and depth 2 wins. Once it is hidden, low
  // takes the press, and (500, 500) hits neither.
  Stage.MouseDown(QPointF(55, 55));
  Stage.MouseUp(QPointF(55, 55));
  high->SetVisible(false);
  Stage.MouseDown(QPointF(55, 55));
  Stage.MouseUp(QPointF(55, 55));
  Stage.MouseDown(QPointF(500, 500));
  Stage.MouseUp(QPointF(500, 500));
  EXPECT_EQ(Entries, (Log{"high", "low"}));
}

TEST_F(StageTest, ADraggedClipFollowsThePointerWithinItsBound) {
  const TClipRef dialog = Stage.Root().AttachMovie("clip", "d", 1);
  dialog->SetPosition(300, 200);
  Stage.MouseDown(QPointF(310, 205));
  // The press at (310, 205) is 10 and 5 from the clip's origin, so the move to (320, 215) puts it
  // at (310, 210). Positions are clamped to the 600 by 400 bound: (-510, 895) becomes (0, 400).
  Stage.StartDrag(dialog, QRectF(0, 0, 600, 400));
  Stage.MouseMove(QPointF(320, 215));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(310, 210));
  Stage.MouseMove(QPointF(-500, 900));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(0, 400));
  Stage.StopDrag();
  Stage.MouseMove(QPointF(100, 100));
  EXPECT_EQ(QPointF(dialog->X(), dialog->Y()), QPointF(0, 400));
}

TEST_F(StageTest, TheFocusedTextFieldTakesTyping) {
  const TClipRef field = Stage.Root().AttachMovie("field", "name", 1);
  field->SetPosition(100, 100);
  field->MaxChars = 4;
  Stage.KeyDown(Qt::Key_A, "a");
  EXPECT_EQ(field->Text(), "");  // no focus yet
  Stage.MouseDown(QPointF(100, 100));
  // The press focuses the field. "Zö" is two characters, Tab adds nothing, and only "lm" of "lmn"
  // fits the limit of 4.
  Stage.KeyDown(Qt::Key_A, "Zö");
  Stage.KeyDown(Qt::Key_Tab, "\t");
  Stage.KeyDown(Qt::Key_L, "lmn");
  EXPECT_EQ(field->Text(), "Zölm");
  Stage.KeyDown(Qt::Key_Backspace, "");
  EXPECT_EQ(field->Text(), "Zöl");
  field->RemoveMovieClip();
  EXPECT_EQ(Stage.Focus(), nullptr);
}

TEST_F(StageTest, OnlyWhatChangedIsReported) {
  const TClipRef c = Stage.Root().AttachMovie("clip", "c", 1);
  c->SetPosition(100, 100);
  Stage.AdvanceFrame();
  // Takes and discards what the attach, the move and the frame marked.
  Stage.TakeChangedRegion();
  c->Stop();
  Stage.AdvanceFrame();
  EXPECT_TRUE(Stage.TakeChangedRegion().isEmpty());
  c->SetPosition(200, 100);
  const QRegion moved = Stage.TakeChangedRegion();
  EXPECT_TRUE(moved.contains(QPoint(95, 95)));
  EXPECT_TRUE(moved.contains(QPoint(205, 105)));
  // Both the old square (90 to 110) and the new one (190 to 210) are reported, but not the space
  // between them.
  EXPECT_FALSE(moved.contains(QPoint(150, 100)));
  Stage.Root().SetVisible(false);
  Stage.TakeChangedRegion();
  c->SetPosition(300, 100);
  // With the root hidden, moving its child reports no change.
  EXPECT_TRUE(Stage.TakeChangedRegion().isEmpty());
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
  // The clip rect covers "a" at (50, 50) but not "b" at (500, 500), so Paint is called once.
  painter.setClipRect(QRect(0, 0, 100, 100));
  Stage.Paint(painter);
  EXPECT_EQ(painted, 1);
}

}  // namespace
