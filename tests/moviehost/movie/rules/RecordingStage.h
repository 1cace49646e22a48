/*
 * A GameStage double that records what the rules ask of the movie, so tests can check requests
 * without painting anything. Clip requests become text lines in calls, while tints, sounds and
 * FSCommand codes go to separate lists. Called looks up a line by exact match.
 */
#pragma once

#include <string>
#include <vector>

#include "GameStage.h"

// Records what the rules ask of the movie, one line per call.
class RecordingStage : public zolm::GameStage {
 public:
  std::vector<std::string> calls;
  struct SoundPlay {
    zolm::Sound sound;
    double pan;
  };
  std::vector<SoundPlay> sounds;
  std::vector<int> commands;

  // Lines read "clip play label", and Called must be given exactly this text.
  void GotoAndPlay(const std::string& clip, const std::string& label) override {
    calls.push_back(clip + " play " + label);
  }
  void GotoAndStop(const std::string& clip, const std::string& label) override {
    calls.push_back(clip + " stop " + label);
  }
  void GotoAndStop(const std::string& clip, int frame) override {
    calls.push_back(clip + " frame " + std::to_string(frame));
  }
  // std::to_string writes six decimals, so 40 appears as "40.000000" and expected lines must spell
  // it that way.
  void MoveClip(const std::string& clip, double x, double y) override {
    calls.push_back(clip + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  void SetVisible(const std::string& clip, bool visible) override {
    calls.push_back(clip + (visible ? " shown" : " hidden"));
  }
  void SetRotation(const std::string& clip, double degrees) override {
    calls.push_back(clip + " turned " + std::to_string(degrees));
  }
  // Tints are kept as part and colour pairs rather than text, so their values can be compared as
  // numbers.
  void SetTint(const std::string& part, int rgb) override { tints.push_back({part, rgb}); }
  void AttachBall(int depth, double x, double y) override {
    calls.push_back("attach b" + std::to_string(depth) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  // The pan is recorded as passed, without rounding.
  void PlaySound(zolm::Sound sound, double pan) override { sounds.push_back({sound, pan}); }
  void FSCommand(int code) override { commands.push_back(code); }
  void OpenGameOver() override { calls.push_back("open _go"); }
  void OpenNameDialog() override { calls.push_back("open _en"); }

  struct TintCall {
    std::string part;
    int rgb;
  };
  std::vector<TintCall> tints;

  // Returns true only for a whole-line match anywhere in calls; a substring does not count.
  bool Called(const std::string& line) const {
    for (const std::string& call : calls)
      if (call == line) return true;
    return false;
  }
};
