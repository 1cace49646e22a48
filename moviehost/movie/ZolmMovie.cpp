#include "ZolmMovie.h"

#include <QPainter>

#include "AppFolder.h"
#include "ColourScheme.h"
#include "Dialog.h"
#include "Dialogs.h"
#include "MainSymbols.h"
#include "SavedVariables.h"
#include "WindowButtons.h"

namespace {

// The five sound objects, in the order of zolm::Sound.
constexpr const char* SoundFiles[] = {"start.wav", "connect.wav", "bang.wav", "down.wav", "go.wav"};

constexpr int SplashDepth = 15000;
constexpr int ButtonDepth = 400;  // above the balls, below the dialogs

// Frames of the main timeline.
constexpr int FrameInit = 1, FrameMain = 2, FrameLoop = 3, FrameLStart = 4, FrameLSave = 5, FrameLB = 6;

}  // namespace

TZolmMovie::TZolmMovie(std::uint32_t seed) : FStage(QSize(800, 600)), Random(seed), FGame(*this, Random) {
  AddMainSymbols(FStage, FGame.root, [this] { TMovie::FSCommand("10"); });
  AddWindowButtonSymbols(FStage);
  dialog::AddDialogSymbols(FStage);
  AddDialogs(*this);
  AddRootSymbol();
  FStage.SetRoot("_main");
}

TZolmMovie::~TZolmMovie() = default;

void TZolmMovie::AddRootSymbol() {
  TSymbol main;
  main.FrameCount = FrameLB;
  main.Labels = {{"Init", FrameInit}, {"Main", FrameMain}, {"LStart", FrameLStart}, {"LSave", FrameLSave},
                 {"LB", FrameLB}};
  main.Actions[FrameInit] = [this](TClip&) { this->InitFrame(); };
  main.Actions[FrameMain] = [this](TClip&) { _MainCore(); };
  main.Actions[FrameLoop] = [this](TClip& clip) {
    _MainCore();
    clip.PlayOnFrom("Main");
  };
  main.Actions[FrameLStart] = [this](TClip&) { LStart(); };
  main.Actions[FrameLSave] = [this](TClip&) { LSave(); };
  main.Actions[FrameLB] = [](TClip& clip) { clip.Stop(); };

  // What stands on every frame; the mouse clip and the window buttons are
  // missing from "LB", so nothing can be clicked before the game starts.
  main.Placements = {
      {"F", "F", 1, FramePosition, FrameInit, FrameLB},
      {"lbA", "lbA", 2, ScoreLabelPosition, FrameInit, FrameLB},
      {"lbH", "lbH", 3, TitlePosition, FrameInit, FrameLB},
      {"_state", "_state", 4, LevelSignPosition, FrameInit, FrameLB},
      {"_sc", "_sc", 5, ScorePosition, FrameInit, FrameLB},
      {"_a", "_a", 6, QPointF(zolm::cXCur, zolm::cYCur), FrameInit, FrameLB},
      {"_m", "_m", 7, QPointF(zolm::cXCur, zolm::cYCur), FrameInit, FrameLSave,
       [this](TClip& mouse) {
         mouse.OnMouseDown = [this](QPointF at) { FGame.MouseDown(at.x(), at.y()); };
         mouse.OnMouseMove = [this](QPointF at) { FGame.MouseMove(at.x(), at.y()); };
         mouse.OnMouseUp = [this](QPointF) { FGame.MouseUp(); };
       }},
  };
  for (TSymbol::TPlacement& button : WindowButtons(*this, FrameInit, FrameLSave, ButtonDepth))
    main.Placements.push_back(std::move(button));
  FStage.AddSymbol("_main", std::move(main));
}

void TZolmMovie::InitFrame() {
  zolm::Root& root = FGame.root;
  zolm::ColorMake(root, root.vDColor);
  zolm::SetMainWC(*this, root);
  const std::string folder = platform::ProgramFolder() + "sounds/";
  for (std::size_t k = 0; k < Sounds.size(); ++k) {
    Sounds[k] = std::make_unique<platform::TSoundEffect>(folder + SoundFiles[k]);
    Sounds[k]->SetVolume(root.vVolume);
    Sounds[k]->SetPan(0);
  }
  FGame.Init();
  if (const TClipRef splash = FStage.Root().AttachMovie("_splash", "ws", SplashDepth))
    splash->SetPosition(400, 200);
  FStage.Root().GotoAndStop("LB");
}

void TZolmMovie::LStart() {
  zolm::Root& root = FGame.root;
  zolm::RestoreSavedVariables(root, Restored);
  Restored.clear();
  zolm::ColorMake(root, root.vDColor);
  FNames.GetN(root.vNS);
  FTop.GetT(root.vTS);
  zolm::SetMainWC(*this, root);
  SetVol();
  if (const TClipRef splash = FStage.Find("ws")) splash->RemoveMovieClip();
  FGame.Start(false);
  // The player's quality is a matter of painting: the whole stage changes.
  FStage.MarkChanged(QRectF(QPointF(0, 0), QSizeF(StageSize())));
}

void TZolmMovie::_MainCore() {
  zolm::Root& root = FGame.root;
  if (root.vMPS > 0) return;
  if (root.vMPS < 0) root.vMPS = 0;
  if (root.vPause > 0) {
    --root.vPause;
    return;
  }
  FGame.Act();
}

void TZolmMovie::MakeZolm() {
  FGame.MakeZolm();
  FGame.root.vNS = FNames.MakeN();
  FGame.root.vTS = FTop.MakeT();
}

void TZolmMovie::LSave() {
  if (FGame.NewGameDue()) FGame.Start(true);
  MakeZolm();
}

void TZolmMovie::SDButton() { PlaySound(zolm::Sound::Down, 0); }

void TZolmMovie::SetVol() {
  for (const auto& sound : Sounds)
    if (sound) sound->SetVolume(FGame.root.vVolume);
}

void TZolmMovie::AdvanceFrame() { FStage.AdvanceFrame(); }

void TZolmMovie::Paint(QPainter& painter) {
  // "MEDIUM" quality draws without smoothing.
  painter.setRenderHint(QPainter::Antialiasing, !FGame.root.vLQ);
  painter.setRenderHint(QPainter::TextAntialiasing, !FGame.root.vLQ);
  FStage.Paint(painter);
}

QRegion TZolmMovie::TakeChangedRegion() { return FStage.TakeChangedRegion(); }

// Waiting for a shot with nothing animating: the coming frames only run an
// idle state machine.
bool TZolmMovie::Idle() const {
  const zolm::Root& root = FGame.root;
  const bool sparkles = root.vBAnim && root.vFPS == 0;
  return root.vCC == zolm::cmNothing && root.vMPS == 0 && root.vPause == 0 && !sparkles &&
         !FStage.AnyClipPlaying();
}

// The state machine waits for a shot, or a lost game lets its balls explode
// at random, held neither by a pause nor by a ball's animation: nothing the
// player sees is counted in frames, and only the player ends the wait, so a
// random explosion may as well come a few frames early. A dialog over either
// changes nothing of that.
bool TZolmMovie::WaitsForPlayer() const {
  const zolm::Root& root = FGame.root;
  return (root.vCC == zolm::cmNothing || root.vCC == zolm::cmBangAll) && root.vMPS == 0 && root.vPause == 0;
}

void TZolmMovie::MouseDown(QPointF at) { FStage.MouseDown(at); }

void TZolmMovie::MouseMove(QPointF at) { FStage.MouseMove(at); }

void TZolmMovie::MouseUp(QPointF at) { FStage.MouseUp(at); }

void TZolmMovie::MouseDoubleClick(QPointF at) { FStage.MouseDown(at, TStage::TPress::SecondOfDoubleClick); }

void TZolmMovie::KeyDown(QKeyCombination key, const std::string& text) { FStage.KeyDown(key, text); }

std::string TZolmMovie::GetVariable(const std::string& name) const {
  if (const auto restored = Restored.find(name); restored != Restored.end()) return restored->second;
  if (auto saved = zolm::SavedVariableText(FGame.root, name)) return *saved;
  const zolm::Root& root = FGame.root;
  const std::map<std::string, double, std::less<>> numbers = {
      {"vCC", root.vCC},       {"vMPS", root.vMPS},   {"vFPS", root.vFPS},     {"vPause", root.vPause},
      {"vAngle", root.vAngle}, {"vLCur", root.vLCur}, {"vBonus", root.vBonus}, {"vNamesC", FNames.Count()}};
  if (const auto number = numbers.find(name); number != numbers.end()) return zolm::NumberText(number->second);
  if (name == "vDialog") return root.vDialog ? "true" : "false";
  if (name == "vRestart") return root.vRestart ? "true" : "false";
  return "";
}

void TZolmMovie::SetVariable(const std::string& name, const std::string& value) {
  if (zolm::IsSavedVariable(name)) Restored[name] = value;
}

void TZolmMovie::RunLabel(const std::string& target, const std::string& label) {
  const TClipRef clip = FStage.Find(target);
  if (clip) FStage.RunActions([&] { clip->CallFrame(label); });
}

TClipRef TZolmMovie::Clip(const std::string& path) const {
  return FStage.Find(path.empty() ? "_root" : path);
}

void TZolmMovie::GotoAndPlay(const std::string& clip, const std::string& label) {
  // The main timeline's frames call _MainCore themselves: playing on from a
  // label there means entering it with the next frame, so that _MainCore
  // runs once a frame.
  if (clip.empty()) {
    FStage.Root().PlayOnFrom(label);
    return;
  }
  if (const TClipRef found = Clip(clip)) found->GotoAndPlay(label);
}

void TZolmMovie::GotoAndStop(const std::string& clip, const std::string& label) {
  if (const TClipRef found = Clip(clip)) found->GotoAndStop(label);
}

void TZolmMovie::GotoAndStop(const std::string& clip, int frame) {
  if (const TClipRef found = Clip(clip)) found->GotoAndStop(frame);
}

void TZolmMovie::MoveClip(const std::string& clip, double x, double y) {
  if (const TClipRef found = Clip(clip)) found->SetPosition(x, y);
}

void TZolmMovie::SetVisible(const std::string& clip, bool visible) {
  if (const TClipRef found = Clip(clip)) found->SetVisible(visible);
}

void TZolmMovie::SetRotation(const std::string& clip, double degrees) {
  if (const TClipRef found = Clip(clip)) found->SetRotation(degrees);
}

void TZolmMovie::SetTint(const std::string& part, int rgb) { FStage.SetPartColor(part, static_cast<QRgb>(rgb)); }

void TZolmMovie::AttachBall(int depth, double x, double y) {
  if (const TClipRef ball = FStage.Root().AttachMovie("_b", zolm::BallClip(depth), depth)) ball->SetPosition(x, y);
}

void TZolmMovie::PlaySound(zolm::Sound sound, double pan) {
  const auto k = static_cast<std::size_t>(sound);
  if (!FGame.root.vSound || k >= Sounds.size() || !Sounds[k]) return;
  Sounds[k]->SetPan(pan);
  Sounds[k]->Start();
}

void TZolmMovie::FSCommand(int code) { TMovie::FSCommand(std::to_string(code)); }

void TZolmMovie::OpenGameOver() {
  dialog::OpenDialog(*this, "_go", "wgo", dialog::DialogDepth);
}

void TZolmMovie::OpenNameDialog() { dialog::OpenDialog(*this, "_en", "wen", dialog::DialogDepth + 1); }
