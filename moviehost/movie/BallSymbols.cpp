/*
 * Builds two timeline symbols for the movie's library: the coloured ball, whose pictures are
 * computed from the frame number rather than stored, and the silver ball. BallFrame turns a frame
 * into a phase, a colour and a step. HeldFrame maps sparkle frames onto the few pictures that are
 * actually drawn. PaintBallFrame paints from those, and BallChange tells the stage how much of the
 * ball to repaint between two frames. MakeBallSymbol hangs labels and frame actions on the same
 * arithmetic, and the actions raise and lower the root's vMPS and vFPS counters around each
 * animated phase.
 */
#include "BallSymbols.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "Artwork.h"
#include "Clip.h"

namespace {

// The four phases fill a run exactly: 9 + 13 + 5 + 9 = 36. That puts SplashAt at 9, BangAt at 22
// and HideAt at 27 within a run.
constexpr int RunLength = 36;
constexpr int ShowFrames = 9, SplashFrames = 13, BangFrames = 5, HideFrames = 9;
constexpr int SplashAt = ShowFrames, BangAt = SplashAt + SplashFrames, HideAt = BangAt + BangFrames;
constexpr double Radius = 15.5;
// Room for the explosion's pieces.
const QRectF BallArea(-26, -26, 52, 52);
// The sparkle's glint, with room for the edge of its picture at any scale.
const QPointF GlintCentre(5, -6);
constexpr double GlintSize = 11;
// GlintArea works out to the square from (-11, -22) with sides of 32, which is a 5-unit margin
// around the glint's full size.
const QRectF GlintArea(GlintCentre - QPointF(GlintSize + 5, GlintSize + 5), QSizeF(2 * GlintSize + 10, 2 * GlintSize + 10));

enum class TPhase { Blank, Show, Rest, Splash, Bang, Hide };

struct TBallFrame {
  TPhase Phase = TPhase::Blank;
  int Colour = 0;
  int Step = 0;  // frames into the phase, from 0
};

// Frame 1 and below are blank. From frame 2 on, frames fall into runs of 36, one run per colour:
// offsets 0 to 7 are Show, offset 8 is Rest, and the remaining phases follow. For example, frame
// 40 gives colour 38 / 36 + 1 = 2 and offset 2, which is Show step 2. Frame 11 gives colour 1 and
// offset 9, which is Splash step 0.
TBallFrame BallFrame(int frame) {
  if (frame <= 1) return {};
  const int colour = (frame - 2) / RunLength + 1;
  const int at = (frame - 2) % RunLength;
  if (at < ShowFrames - 1) return {TPhase::Show, colour, at};
  if (at == ShowFrames - 1) return {TPhase::Rest, colour, 0};
  if (at < BangAt) return {TPhase::Splash, colour, at - SplashAt};
  if (at < HideAt) return {TPhase::Bang, colour, at - BangAt};
  return {TPhase::Hide, colour, at - HideAt};
}

// The frame whose picture a frame shows. The sparkle holds each of its
// pictures for four frames: a quarter of the repaints while the game waits,
// and still a twinkle. Its first four frames and its last show the ball as
// at rest, since the glint grows from nothing and shrinks back to nothing.
constexpr int GlintHold = 4;
int HeldFrame(int frame) {
  const TBallFrame at = BallFrame(frame);
  if (at.Phase != TPhase::Splash) return frame;
  // Steps 0 to 3 and step 12 go back to the run's Rest frame (frame 11, step 0, gives 10). Steps 4
  // to 7 show step 4's picture and steps 8 to 11 show step 8's, so the sparkle paints just two
  // glint pictures.
  if (at.Step < GlintHold || at.Step == SplashFrames - 1) return frame - at.Step - 1;
  return frame - at.Step % GlintHold;
}

// Between two pictures of one ball at rest or sparkling only the glint
// differs.
QRectF BallChange(int from, int to) {
  const int a = HeldFrame(from), b = HeldFrame(to);
  // Both frames show the same picture, so there is nothing to repaint and the rectangle is empty.
  if (a == b) return {};
  const TBallFrame x = BallFrame(a), y = BallFrame(b);
  const auto glinting = [](const TBallFrame& at) { return at.Phase == TPhase::Rest || at.Phase == TPhase::Splash; };
  // Going from frame 10 (at rest) to frame 15 (held at step 4) of colour 1 repaints only
  // GlintArea. A change of colour, or a move into any other phase, repaints the whole BallArea.
  return x.Colour == y.Colour && glinting(x) && glinting(y) ? GlintArea : BallArea;
}

// The first frame of a colour's run: colour 1 starts at frame 2, colour 2 at frame 38.
int RunStart(int colour) { return 2 + (colour - 1) * RunLength; }

void PaintBallFrame(QPainter& painter, const TClip& clip) {
  // Painting goes through HeldFrame, so a sparkle frame draws the same picture as the frame it is
  // held to.
  const TBallFrame at = BallFrame(HeldFrame(clip.CurrentFrame()));
  if (at.Phase == TPhase::Blank) return;
  const QColor colour = artwork::BallColour(at.Colour);
  switch (at.Phase) {
    case TPhase::Show: {
      // Grows with a small overshoot before it settles.
      const double t = (at.Step + 1.0) / ShowFrames;
      artwork::PaintBall(painter, colour, Radius * std::min(1.08, t * 1.15), 0.4 + 0.6 * t);
      break;
    }
    case TPhase::Rest:
      artwork::PaintBall(painter, colour, Radius);
      break;
    case TPhase::Splash: {
      artwork::PaintBall(painter, colour, Radius);
      // Only steps 4 and 8 reach this point, at t = 1/3 and t = 2/3. Both give a glint size of 11
      // * sin(pi/3), about 9.5; they differ only in PaintGlint's second argument, 30 against 60.
      const double t = at.Step / (SplashFrames - 1.0);
      painter.translate(GlintCentre);
      artwork::PaintGlint(painter, GlintSize * std::sin(std::numbers::pi * t), 90 * t, 1);
      break;
    }
    case TPhase::Bang: {
      // t runs from 0.2 to 1 over the five steps. The ball swells to 1.25 times Radius while its
      // last argument falls to 0. Eight pieces set 45 degrees apart move out from 0.8 to 1.8 times
      // Radius, shrinking from radius 4.2 to 1.
      const double t = (at.Step + 1.0) / BangFrames;
      artwork::PaintBall(painter, colour, Radius * (1 + 0.25 * t), 1 - t);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour.lighter(140));
      for (int k = 0; k < 8; ++k) {
        const double angle = k * std::numbers::pi / 4 + 0.3;
        const double distance = Radius * (0.8 + 1.0 * t);
        painter.drawEllipse(QPointF(std::cos(angle) * distance, std::sin(angle) * distance), 4 * (1 - t) + 1,
                            4 * (1 - t) + 1);
      }
      break;
    }
    case TPhase::Hide: {
      // The radius falls to 0 on the ninth step, where t = 1.
      const double t = (at.Step + 1.0) / HideFrames;
      artwork::PaintBall(painter, colour, Radius * (1 - t), 1 - 0.5 * t);
      break;
    }
    case TPhase::Blank:
      break;
  }
}

}  // namespace

// root is captured by reference in the frame actions, so it has to outlive every clip made from
// this symbol.
TSymbol MakeBallSymbol(zolm::Root& root) {
  TSymbol ball;
  // One blank frame, then one run per colour.
  ball.FrameCount = 1 + zolm::cColours * RunLength;
  ball.Bounds = BallArea;
  ball.Labels["Blank"] = 1;
  ball.Actions[1] = [](TClip& clip) { clip.Stop(); };
  for (int k = 1; k <= zolm::cColours; ++k) {
    const int start = RunStart(k);
    const std::string colour = std::to_string(k);
    ball.Labels["Show" + colour] = start;
    ball.Labels["Start" + colour] = start + ShowFrames - 1;
    ball.Labels["Splash" + colour] = start + SplashAt;
    ball.Labels["Bang" + colour] = start + BangAt;
    ball.Labels["Hide" + colour] = start + HideAt;
    // The counters balance only when a phase plays from its labelled first frame to its last. A
    // goto that leaves a phase midway skips its decrement, and one that enters midway skips its
    // increment.
    ball.Actions[start] = [&root](TClip&) { ++root.vMPS; };
    // The last Show frame is the ball at rest, labelled "Start" + k, and the clip stops there.
    ball.Actions[start + ShowFrames - 1] = [&root](TClip& clip) {
      --root.vMPS;
      clip.Stop();
    };
    ball.Actions[start + SplashAt] = [&root](TClip&) { ++root.vFPS; };
    // The sparkle stops on its last frame, which HeldFrame paints as the ball at rest.
    ball.Actions[start + BangAt - 1] = [&root](TClip& clip) {
      --root.vFPS;
      clip.Stop();
    };
    ball.Actions[start + BangAt] = [&root](TClip&) { ++root.vMPS; };
    // Explode and disappear both end by going to frame 1, which is blank and stops the clip
    // through its own action.
    ball.Actions[start + HideAt - 1] = [&root](TClip& clip) {
      --root.vMPS;
      clip.GotoAndStop(1);
    };
    ball.Actions[start + HideAt] = [&root](TClip&) { ++root.vMPS; };
    ball.Actions[start + RunLength - 1] = [&root](TClip& clip) {
      --root.vMPS;
      clip.GotoAndStop(1);
    };
  }
  ball.Paint = PaintBallFrame;
  ball.ChangedPart = BallChange;
  return ball;
}

namespace {
// Silver frames: 1 is at rest, 2 is empty, 3 to 8 shrink away and 9 to 14 grow back, six steps
// each.
constexpr int SilverStart = 1, SilverBlank = 2, SilverHide = 3, SilverShow = 9, SilverSteps = 6;

void PaintSilverFrame(QPainter& painter, const TClip& clip) {
  const int frame = clip.CurrentFrame();
  if (frame == SilverStart) {
    artwork::PaintSilverBall(painter, 13);
  } else if (frame >= SilverHide && frame < SilverShow) {
    // Frame 3 gives t = 1/6; frame 8 gives t = 1, which is radius 0.
    const double t = (frame - SilverHide + 1.0) / SilverSteps;
    artwork::PaintSilverBall(painter, 13 * (1 - t), 1 - t);
  } else if (frame >= SilverShow) {
    // Frame 9 gives t = 1/6 and frame 14 gives t = 1, the full radius 13 of frame 1.
    const double t = (frame - SilverShow + 1.0) / SilverSteps;
    artwork::PaintSilverBall(painter, 13 * t, t);
  }
}
}  // namespace

TSymbol MakeSilverBallSymbol() {
  TSymbol silver;
  // 9 + 6 - 1 = 14 frames.
  silver.FrameCount = SilverShow + SilverSteps - 1;
  silver.Bounds = QRectF(-14, -14, 28, 28);
  silver.Labels = {{"Start", SilverStart}, {"Blank", SilverBlank}, {"Hide", SilverHide}, {"Show", SilverShow}};
  silver.Actions[SilverStart] = [](TClip& clip) { clip.Stop(); };
  silver.Actions[SilverBlank] = [](TClip& clip) { clip.Stop(); };
  // The last Hide frame, 8, goes to Blank and stops there; the last Show frame goes back to Start.
  silver.Actions[SilverShow - 1] = [](TClip& clip) { clip.GotoAndStop(SilverBlank); };
  silver.Actions[silver.FrameCount] = [](TClip& clip) { clip.GotoAndStop(SilverStart); };
  // The socket clip "_b" of symbol "_socket" is placed on frames 1 to 14, so it stays while the
  // ball itself is blank.
  silver.Placements = {{"_socket", "_b", 1, QPointF(0, 0), 1, silver.FrameCount}};
  silver.Paint = PaintSilverFrame;
  return silver;
}
