/*
 * Runs a TZolmMovie inside a TShockwaveFlash player whose frames advance only when the test steps
 * its manual clock. Sound effects are recorded as a file name, volume and pan, and every FS
 * command is recorded. Command "10" is answered as the host would: each saved variable is set,
 * then LStart is called on _root. Input helpers drive the player directly, and StepUntilIdle reads
 * the movie's root state.
 */
#include "ZolmPlayer.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "SoundEffect.h"

ZolmPlayer::ZolmPlayer(std::uint32_t seed, std::map<std::string, std::string> saved) : Saved(std::move(saved)) {
  platform::SetSoundEffectRecorder([this](const std::string& file, double volume, double pan) {
    // When there is no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is kept.
    Sounds.push_back({file.substr(file.rfind('/') + 1), volume, pan});
  });
  auto clock = std::make_unique<ManualFrameClock>();
  // Clock stays usable after the move, but the player owns it.
  Clock = clock.get();
  Player = std::make_unique<TShockwaveFlash>(nullptr, std::move(clock));
  auto movie = std::make_unique<TZolmMovie>(seed);
  Movie = movie.get();
  Player->SetMovie(std::move(movie));
  Player->resize(800, 600);
  Player->OnFSCommand = [this](const std::string& command, const std::string&) {
    Commands.push_back(command);
    if (command != "10") return;
    // The variables are set in map key order, and all of them before LStart.
    for (const auto& [name, value] : Saved) Player->SetVariable(name, value);
    Player->TCallLabel("_root", "LStart");
  };
}

// The recorder refers to this object, so it is cleared before the object goes away.
ZolmPlayer::~ZolmPlayer() { platform::SetSoundEffectRecorder(nullptr); }

void ZolmPlayer::StartUp() {
  Player->Play();
  // Forty frames are stepped after Play.
  Step(40);
}

int ZolmPlayer::StepUntilIdle(int limit) {
  for (int frames = 1; frames <= limit; ++frames) {
    Step();
    // Returns the 1-based frame on which the root state shows nothing, bang-all or game ended; a
    // limit of 0 or less steps nothing and returns -1.
    if (Root().vCC == zolm::cmNothing || Root().vCC == zolm::cmBangAll || Root().vGameEnded) return frames;
  }
  return -1;
}

void ZolmPlayer::Click(QPoint at) {
  Player->MouseMove(at);
  Player->MouseDown(at);
  Player->MouseUp(at);
}

void ZolmPlayer::DoubleClick(QPoint at) {
  Click(at);
  // The double-click press has the left button held, and the release that follows has no buttons.
  for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), Player->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(Player.get(), &event);
  }
}

std::string ZolmPlayer::Board() {
  std::string board;
  // One digit per cell, '0' + COL, in board order.
  for (const zolm::Cell& cell : Root().BB) board += static_cast<char>('0' + cell.COL);
  return board;
}
