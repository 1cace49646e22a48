#include <gtest/gtest.h>

#include <QImage>

#include "Eyes.h"
#include "Form.h"

namespace {
using namespace platform;

TPicture Filled(int size, QRgb colour) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return TPicture(image);
}

// The eyes as the main window sets them up, the bee picture at (600, 100).
class EyesTest : public testing::Test {
 protected:
  void SetUp() override {
    bee.SetPicture(Filled(150, qRgb(255, 255, 255)));
    bee.SetBounds(600, 100, 150, 150);
    left.SetPicture(Filled(14, qRgb(0, 0, 0)));
    right.SetPicture(Filled(14, qRgb(0, 0, 0)));
    eyes.PupilRadiusL = eyes.PupilRadiusR = 7;
    eyes.EyeL = {35, 16, 18, 27};
    eyes.EyeR = {72, 16, 18, 27};
    eyes.EyesImage = &bee;
    eyes.PupilImageL = &left;
    eyes.PupilImageR = &right;
    eyes.TargetCanvas = target.Canvas();
  }

  TForm form;
  TImage bee{&form}, left{&form}, right{&form};
  TBitmap target{800, 400};
  TEyes eyes;
};

TEST_F(EyesTest, CentredPupilsStandInTheMiddleOfTheirEyes) {
  eyes.LookAt(0, 0);
  eyes.CenterPupils();
  EXPECT_EQ(eyes.PupilL, (TPoint{44, 29}));
  EXPECT_EQ(eyes.PupilR, (TPoint{81, 29}));
}

TEST_F(EyesTest, LookingAtAnEyesCentreLeavesThatPupilThere) {
  eyes.LookAt(644, 129);
  EXPECT_EQ(eyes.PupilL, (TPoint{44, 29}));
}

struct GazeCase {
  int DistanceRight;  // from the point between the eyes, along their line
  TPoint PupilL, PupilR;
};

class EyesGaze : public EyesTest, public testing::WithParamInterface<GazeCase> {};

// The reference point is (716, 129). Fully turned, a pupil moves 2 pixels
// right: its edge then touches the rim (44 + 2 + 7 = 35 + 18).
TEST_P(EyesGaze, TurnsByTheDistanceOfThePoint) {
  const GazeCase& c = GetParam();
  eyes.LookAt(716 + c.DistanceRight, 129);
  EXPECT_EQ(eyes.PupilL, c.PupilL) << c.DistanceRight;
  EXPECT_EQ(eyes.PupilR, c.PupilR) << c.DistanceRight;
}

INSTANTIATE_TEST_SUITE_P(Table, EyesGaze,
                         testing::Values(GazeCase{45, {45, 29}, {82, 29}},  // half way from 36 to 54: half
                                         GazeCase{54, {44, 29}, {81, 29}},  // none
                                         GazeCase{177, {45, 29}, {82, 29}},  // half way from 54 to 300
                                         GazeCase{1000, {46, 29}, {83, 29}}));  // full

TEST_F(EyesTest, DirtyCoversThePictureAndThePupilsWithAMargin) {
  eyes.LookAt(2000, 129);
  EXPECT_EQ(eyes.Dirty, (TRect{597, 97, 753, 253}));
}

TEST_F(EyesTest, ADivisionByZeroPutsThePupilOnItsEyesCorner) {
  // These eyes make the far mark 300: a point at that distance divides by zero.
  eyes.EyeL = {0, 16, 18, 27};
  eyes.EyeR = {364, 16, 18, 27};
  eyes.LookAt(600 + 373 + 300, 129);
  EXPECT_EQ(eyes.PupilL, (TPoint{0, 16}));
  EXPECT_EQ(eyes.PupilR, (TPoint{364, 16}));
}

TEST_F(EyesTest, WithoutPupilPicturesTheEyesArePaintedAndThePictureKept) {
  eyes.PupilImageR = nullptr;
  bee.SetPicture(Filled(150, qRgb(128, 128, 128)));
  const QImage before = bee.Picture().Image;
  eyes.CenterPupils();
  EXPECT_EQ(bee.Picture().Image, before);
  EXPECT_EQ(target.Image().pixel(600 + 44, 100 + 29), qRgb(0, 0, 0));  // a pupil
  EXPECT_EQ(target.Image().pixel(600 + 44, 100 + 40), qRgb(255, 255, 255));  // white of the eye
  EXPECT_EQ(target.Image().pixel(600 + 5, 100 + 5), qRgb(128, 128, 128));  // the face
  EXPECT_EQ(eyes.Dirty, (TRect{600, 100, 750, 250}));
}

}  // namespace
