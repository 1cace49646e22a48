#pragma once

#include "Image.h"
#include "Region.h"

// The animated picture button: shows one frame of a strip of frames lying
// side by side, runs the frames forward while pressed and back when released,
// can stay down (ToggleMode), releases the other buttons of its Group when
// clicked, and takes the mouse only inside HitRegion; outside it the mouse
// goes to the control below. The animations wait on the tick count without
// processing events, repainting each frame at once.
class TImageButton : public platform::TImage {
 public:
  explicit TImageButton(platform::TForm* parent);

  int FirstFrame() const { return First; }
  void SetFirstFrame(int frame);
  int LastFrame() const { return Last; }
  void SetLastFrame(int frame);
  int NumFrames() const { return StoredCount > 0 ? StoredCount : 1; }
  void SetNumFrames(int count);
  int FrameWidth() const;
  void SetFrameWidth(int width);
  int FrameHeight() const;
  int FrameIndex() const { return Index; }
  // Repaints at once.
  void SetFrameIndex(int frame);

  int FrameInterval = 50;  // milliseconds per frame; negative: no animation
  bool ToggleMode = false;
  int Group = 0;  // 0: none
  bool Down = false;
  Region HitRegion;  // in the button's own pixels

  // A left press and its release at the centre, as the keyboard shortcuts
  // click; nothing while an animation runs.
  void ClickCentre();
  TRect FrameRect(int index) const;
  // The diamond inscribed in one frame.
  void BuildHitRegion();

  void Paint(QPainter& painter) override;

 protected:
  void WndProc(platform::TMouseMessage& message) override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void Click() override;
  void Resize() override;
  bool CanResize(int& width, int& height) override;
  bool CanAutoSize(int& width, int& height) override;
  void PictureChanged() override;

 private:
  void UpdateFramesFromPicture();
  void ForwardMouseMessage(platform::TMouseMessage& message);
  // Frames from the current one down to FirstFrame, FrameInterval each.
  void RunBack();
  void ShowFrameFor(int frame);
  bool ForcedSize(int& width, int& height) const;

  int First = 0;
  int Last = 0;
  int Index = 0;
  int StoredFrameWidth = 0;
  int StoredCount = 1;
  int SeenPictureWidth = 0;
  bool Animating = false;
  bool Pressed = false;
  bool Clicked = false;
  bool DoubleClicked = false;
};
