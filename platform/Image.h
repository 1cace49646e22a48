#pragma once

#include "Control.h"
#include "Graphics.h"

namespace platform {

// A picture on the form. With AutoSize the control takes the picture's size
// whenever the picture changes; Stretch scales the picture to the control,
// Center centres it; Transparent blends it by its alpha.
class TImage : public TControl {
 public:
  explicit TImage(TForm* parent);

  const TPicture& Picture() const { return ImagePicture; }
  // Copies the picture in; PictureChanged follows.
  void SetPicture(const TPicture& picture);

  bool AutoSize = false;
  bool Stretch = false;
  bool Center = false;
  bool Transparent = false;

  void Paint(QPainter& painter) override;

 protected:
  // The image's reaction to a new picture: takes its size (AutoSize), repaints.
  virtual void PictureChanged();
  // While AutoSize is set, the size the picture asks for.
  virtual bool CanAutoSize(int& width, int& height);

 private:
  TPicture ImagePicture;
};

}  // namespace platform
