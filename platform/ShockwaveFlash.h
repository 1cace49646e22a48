#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "FrameClock.h"
#include "Movie.h"

// The player: plays one movie frame by frame at the movie's frame rate and
// paints it scaled to fit the widget with its shape kept ("ShowAll"); the
// bands beside or above the stage stay dark.
class TShockwaveFlash : public QWidget {
  Q_OBJECT

 public:
  // The object verbs the host uses.
  static constexpr int VerbShow = -1;
  static constexpr int VerbHide = -3;

  using TFSCommandEvent = std::function<void(const std::string& command, const std::string& args)>;
  using TURLNotOpenedEvent = std::function<void(const std::string& url)>;

  // A null clock ticks from a timer.
  explicit TShockwaveFlash(QWidget* parent = nullptr, std::unique_ptr<TFrameClock> clock = nullptr);
  ~TShockwaveFlash() override;

  void SetMovie(std::unique_ptr<TMovie> movie);

  void Play();
  // Holds the play head where it is.
  void StopPlay();
  // Holds the play head and drops the movie's requests not yet delivered.
  void Stop();
  bool IsPlaying() const { return Playing; }

  std::string GetVariable(const std::string& name) const;
  void SetVariable(const std::string& name, const std::string& value);
  void TCallLabel(const std::string& target, const std::string& label);

  void DoObjectVerb(int verb);
  void SetBounds(int left, int top, int width, int height);

  // Pointer input in the player's own coordinates.
  void MouseDown(QPoint at);
  void MouseMove(QPoint at);
  void MouseUp(QPoint at);
  void MouseDoubleClick(QPoint at);
  void KeyDown(QKeyCombination key, const std::string& text);
  // Where a point of the player lies on the stage.
  QPointF ToStage(QPoint at) const;

  // The movie's FSCommands, each delivered after the actions that sent it.
  TFSCommandEvent OnFSCommand;
  // A web page of the movie that no browser could open, delivered the same way.
  TURLNotOpenedEvent OnURLNotOpened;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The pointer leaving the player leaves the button under it too: the movie
  // sees it move to where it went, off the player. Entering is a move to where
  // it came in, which a window resized under a still pointer also causes.
  void leaveEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  struct TRequest {
    enum TKind { Command, CallLabel, URLNotOpened } Kind;
    std::string First;
    std::string Second;
  };

  // When the player shows what the movie changed: a frame of the clock at
  // once, what input changed with the next paint of the event loop.
  enum class TShow { Now, Later };

  // Runs one frame, and more while the movie waits for the player and they
  // show nothing new, up to most; says how many it ran.
  int StepFrames(int most);
  // True when the actions changed something on screen or asked the host for
  // something.
  bool RunMovieActions(const std::function<void()>& actions, TShow show = TShow::Later);
  void DeliverRequests();
  bool RepaintChanged(TShow show);
  void WakeUp();
  void AnswerInput();
  void StartClock();
  QTransform StageTransform() const;

  std::unique_ptr<TFrameClock> Clock;
  std::unique_ptr<TMovie> FMovie;
  std::deque<TRequest> Requests;
  bool Playing = false;
  bool Asleep = false;  // playing, with the clock stopped while the movie is idle
  int ActionDepth = 0;
  bool Delivering = false;
};
