#pragma once

#include "Geometry.h"
#include "Graphics.h"
#include "Image.h"

// A pair of eyes whose pupils look at a point of the window. They draw on the
// owner's off-screen canvas and collect what they changed in Dirty, which the
// owner copies to the screen and empties.
class TEyes {
 public:
  // An eye's ellipse as its bounding box, relative to the eyes picture.
  struct TEyeBox {
    int x = 0, y = 0, width = 0, height = 0;
  };

  int PupilRadiusL = 0;
  int PupilRadiusR = 0;
  TEyeBox EyeL;
  TEyeBox EyeR;
  TPoint PupilL;  // pupil centres, relative to the eyes picture
  TPoint PupilR;
  TRect Dirty;
  // Not owned. The eyes picture places the eyes and is drawn under the pupils.
  platform::TImage* EyesImage = nullptr;
  platform::TImage* PupilImageL = nullptr;  // may be null
  platform::TImage* PupilImageR = nullptr;
  TCanvas* TargetCanvas = nullptr;  // in the window's client pixels

  // The point is in the window's client pixels.
  void LookAt(int x, int y);
  void CenterPupils();
  // After the eyes picture has been placed.
  void Redraw();
  void Erase();
  void Draw();
  // Places pupil 1 (left) or any other (right) towards the point.
  void AimPupil(int x, int y, int eye);
};
