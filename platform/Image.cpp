/*
 * Holds a picture and draws it: SetPicture copies it in and calls PictureChanged, which resizes
 * the control to the picture when AutoSize and CanAutoSize allow it, then repaints; Paint draws it
 * stretched, centred or at the top left corner.
 */
#include "Image.h"

#include <QPainter>

namespace platform {

TImage::TImage(TForm* parent) : TControl(parent) { SetBounds(0, 0, 105, 105); }

void TImage::SetPicture(const TPicture& picture) {
  ImagePicture = picture;
  PictureChanged();
}

void TImage::PictureChanged() {
  if (AutoSize && !ImagePicture.Empty()) {
    int width = ImagePicture.Width(), height = ImagePicture.Height();
    if (CanAutoSize(width, height)) SetBounds(Left(), Top(), width, height);
  }
  Repaint();
}

bool TImage::CanAutoSize(int&, int&) { return true; }

void TImage::Paint(QPainter& painter) {
  if (ImagePicture.Empty()) return;
  const QImage& image = ImagePicture.Image;
  // Unless Transparent, the image's pixels replace what lies under them, alpha included, instead
  // of blending over it.
  if (!Transparent) painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (Stretch)
    painter.drawImage(QRect(0, 0, Width(), Height()), image);
  else if (Center)
    painter.drawImage((Width() - image.width()) / 2, (Height() - image.height()) / 2, image);
  else
    painter.drawImage(0, 0, image);
}

}  // namespace platform
