#include "Eyes.h"

#include <QPainter>
#include <cmath>
#include <cstdint>

namespace {
// Beyond this distance from the eyes they look fully towards the point.
constexpr int FarDistance = 300;

TPoint CentreOf(const TEyes::TEyeBox& eye) { return {(2 * eye.x + eye.width) / 2, (2 * eye.y + eye.height) / 2}; }

TRect Inflated(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }
}  // namespace

void TEyes::LookAt(int x, int y) {
  Erase();
  AimPupil(x, y, 1);
  AimPupil(x, y, 2);
  Draw();
}

void TEyes::CenterPupils() {
  Erase();
  PupilL = CentreOf(EyeL);
  PupilR = CentreOf(EyeR);
  Draw();
}

void TEyes::Redraw() {
  Erase();
  CenterPupils();
}

void TEyes::Erase() {
  if (!EyesImage || !TargetCanvas) return;
  TargetCanvas->Draw(EyesImage->Left(), EyesImage->Top(), &EyesImage->Picture());
  Dirty = UnionRect(Dirty, EyesImage->BoundsRect());
}

void TEyes::Draw() {
  if (!EyesImage || !TargetCanvas) return;
  const int left = EyesImage->Left(), top = EyesImage->Top();
  if (PupilImageL && PupilImageR) {
    const TPicture& pictureL = PupilImageL->Picture();
    const TPicture& pictureR = PupilImageR->Picture();
    const TPoint atL{left + PupilL.x - PupilRadiusL, top + PupilL.y - PupilRadiusL};
    const TPoint atR{left + PupilR.x - PupilRadiusR, top + PupilR.y - PupilRadiusR};
    Dirty = UnionRect(Dirty, {atL.x, atL.y, atL.x + pictureL.Width(), atL.y + pictureL.Height()});
    Dirty = UnionRect(Dirty, {atR.x, atR.y, atR.x + pictureR.Width(), atR.y + pictureR.Height()});
    TargetCanvas->Draw(atL.x, atL.y, &pictureL);
    TargetCanvas->Draw(atR.x, atR.y, &pictureR);
    Dirty = Inflated(Dirty, 3);
    return;
  }
  // Without pupil pictures the eyes are painted: on a copy, so the picture stays as it is.
  TPicture face = EyesImage->Picture();
  if (face.Empty()) return;
  {
    QPainter painter(&face.Image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    for (const TEyeBox& eye : {EyeL, EyeR}) painter.drawEllipse(QRectF(eye.x, eye.y, eye.width, eye.height));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(PupilL.x, PupilL.y), PupilRadiusL, PupilRadiusL);
    painter.drawEllipse(QPointF(PupilR.x, PupilR.y), PupilRadiusR, PupilRadiusR);
  }
  TargetCanvas->Draw(left, top, &face);
  Dirty = UnionRect(Dirty, EyesImage->BoundsRect());
}

void TEyes::AimPupil(int x, int y, int eye) {
  if (!EyesImage) return;
  const TEyeBox& box = eye == 1 ? EyeL : EyeR;
  TPoint& pupil = eye == 1 ? PupilL : PupilR;
  const int radius = eye == 1 ? PupilRadiusL : PupilRadiusR;
  const int left = EyesImage->Left(), top = EyesImage->Top();

  const std::int64_t w = box.width, h = box.height;
  const std::int64_t cx = (2 * std::int64_t{left + box.x} + w) / 2;
  const std::int64_t cy = (2 * std::int64_t{top + box.y} + h) / 2;
  const std::int64_t dx = x - cx, dy = cy - y;

  // Where the line from the centre towards the point meets the ellipse.
  const double d = std::sqrt(std::pow(2.0 * h * dx, 2) + std::pow(2.0 * w * dy, 2));
  const bool aimed = dx != 0 || dy != 0;
  // A division by zero here puts the pupil on the corner of its eye's box.
  const auto fail = [&] { pupil = {box.x, box.y}; };
  if (aimed && d == 0) return fail();
  const double ux = dx != 0 ? static_cast<double>(dx * w * h) / d : 0;
  const double uy = dy != 0 ? static_cast<double>(dy * w * h) / d : 0;
  const double rho = std::sqrt(ux * ux + uy * uy);
  if (aimed && rho == 0) return fail();
  // At full deflection the pupil's edge touches the rim.
  const double full = aimed ? 1 - radius / rho : 0;

  // Near the eyes the pupils turn less, so they do not squint at a close point.
  const std::int64_t mx = ((std::int64_t{left} + EyeL.x + EyeR.x) * 2 + EyeR.width) / 2;
  const std::int64_t my = ((std::int64_t{top} + EyeL.y) * 2 + EyeR.height) / 2;
  const std::int64_t distance =
      static_cast<std::int64_t>(std::sqrt(static_cast<double>((mx - x) * (mx - x) + (my - y) * (my - y))));
  const int near = (EyeR.x + EyeR.width - EyeL.x + EyeL.width) / 2;
  const int far = static_cast<int>(near * 1.5);
  double k = full;
  if (distance > near && distance < far) {
    k = full * static_cast<double>(far - distance) / (far - near);
  } else if (distance >= far && distance <= FarDistance) {
    if (far == FarDistance) return fail();
    k = full * static_cast<double>(distance - far) / (FarDistance - far);
  }
  pupil = {static_cast<int>(std::trunc(k * ux) + cx - left), static_cast<int>(cy - std::trunc(k * uy) - top)};
}
