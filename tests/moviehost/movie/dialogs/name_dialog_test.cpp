/*
 * Exercises the name dialog through input events and painting. Open adds known names and ends a
 * game so that the dialog appears. The tests then check the field's caret, selection and keys, how
 * the caret and the selection are painted, and Enter and Escape. They also check the drop-down
 * list of known names with its scroll bar and hover highlight. The painting tests render the stage
 * into an image and sample pixels at points given in a clip's own units, mapped through its world
 * transform.
 */
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "MovieFixture.h"

namespace {

// The name dialog with n known names, "N00" to "N<n-1>".
class NameDialog : public MovieFixture {
 protected:
  void Open(int names) {
    // Numbers below 10 get a leading 0, so the byte order the names list keeps matches number
    // order.
    for (int i = 0; i < names; ++i) Movie->Names().NameAdd("N" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    EndGame(100, false);
    ClickOn("wgo.btOK");
    Frames(1);
    ASSERT_TRUE(Find("wen"));
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < 5; ++i)
      if (const TClipRef row = Find("wen.lst.r" + std::to_string(i)); row->Visible()) rows.push_back(row->Text());
    return rows;
  }
  bool ListShown() { return Find("wen.lst")->Visible(); }
  double Thumb() { return Find("wen.lst.sb.t")->Y(); }
};

TEST_F(NameDialog, WithoutKnownNamesTheFieldIsEmptyAndHasNoDropDown) {
  Open(0);
  EXPECT_EQ(Find("wen.tName")->Text(), "");
  EXPECT_FALSE(Find("wen.btDrop")->Visible());
  EXPECT_EQ(Movie->Stage().Focus(), Find("wen.tName"));
}

TEST_F(NameDialog, TheFieldIsEditedAtItsCaret) {
  Open(0);
  Type("Zed");
  // "Zed", then two Lefts put the caret after Z; "o" gives "Zoed" with the caret before e, and
  // Delete removes the e, leaving "Zod".
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left}) Movie->KeyDown(key, "");
  Type("o");
  Movie->KeyDown(Qt::Key_Delete, "");
  EXPECT_EQ(Find("wen.tName")->Text(), "Zod");
  Movie->KeyDown(Qt::Key_Home, "");
  Type("A");
  Movie->KeyDown(Qt::Key_End, "");
  // Home and A give "AZod"; End and Backspace give "AZo"; Right at the end leaves the caret at 3.
  Movie->KeyDown(Qt::Key_Backspace, "");
  Movie->KeyDown(Qt::Key_Right, "");
  EXPECT_EQ(Find("wen.tName")->Text(), "AZo");
  EXPECT_EQ(Find("wen.tName")->Caret(), 3);
  Movie->KeyDown(Qt::Key_Home, "");
  // At the start of the text, Backspace and Left change nothing.
  Movie->KeyDown(Qt::Key_Backspace, "");
  Movie->KeyDown(Qt::Key_Left, "");
  EXPECT_EQ(Find("wen.tName")->Text(), "AZo");
  EXPECT_EQ(Find("wen.tName")->Caret(), 0);
}

TEST_F(NameDialog, TheShownNameIsSelectedSoThatTypingReplacesIt) {
  Movie->Names().NameAdd("Alice");
  Open(0);
  const TClipRef field = Find("wen.tName");
  // The first known name is shown selected, from 0 to its length of 5.
  EXPECT_EQ(field->Anchor(), 0);
  EXPECT_EQ(field->Caret(), 5);
  Type("Zed");
  EXPECT_EQ(field->Text(), "Zed");
  // Ctrl+A selects all again, Backspace takes it away.
  Movie->KeyDown(Qt::CTRL | Qt::Key_A, "\x01");
  Movie->KeyDown(Qt::Key_Backspace, "");
  Type("Loser");
  EXPECT_EQ(field->Text(), "Loser");
  Movie->KeyDown(Qt::Key_Left, "");
  // "Loser" with the caret before r; Shift+Home selects "Lose", so W replaces it, giving "Wr".
  Movie->KeyDown(Qt::SHIFT | Qt::Key_Home, "");
  Type("W");
  EXPECT_EQ(field->Text(), "Wr");
  // A click puts the caret between the characters nearest to it.
  ClickOn("wen.tName", QPointF(3, 13));
  Type("A");
  EXPECT_EQ(field->Text(), "AWr");
  // x = 200 lies past the text, so the caret goes to the end.
  ClickOn("wen.tName", QPointF(200, 13));
  Type("e");
  EXPECT_EQ(field->Text(), "AWre");
}

// "ob" with the caret before the "b", painted at the scale of each window
// size: the caret is one pixel wide, in the gap between the letters, so that
// it covers neither.
TEST_F(NameDialog, TheCaretStandsInTheGapBetweenTheLettersAtEverySize) {
  Open(0);
  Type("ob");
  Movie->KeyDown(Qt::Key_Left, "");
  const TClipRef field = Find("wen.tName");
  for (const double scale : {0.64, 0.8, 1.0, 1.28}) {
    SCOPED_TRACE(scale);
    // The field's transform followed by the window scale gives device pixels for this size.
    const QTransform window = field->WorldTransform() * QTransform::fromScale(scale, scale);
    // The text's row, inside the field's border.
    const QRect row = window.mapRect(QRectF(3, 8, 40, 10)).toAlignedRect();
    // The darkest red of each column of the row.
    const auto columns = [&](bool caret) {
      // The two renderings differ only in focus, so the columns that change are the caret's.
      Movie->Stage().SetFocus(caret ? field : nullptr);
      QImage image(QSize(800, 600) * scale, QImage::Format_RGB32);
      QPainter painter(&image);
      painter.scale(scale, scale);
      Movie->Paint(painter);
      std::vector<int> ink;
      for (int x = row.left(); x <= row.right(); ++x) {
        int darkest = 255;
        for (int y = row.top(); y <= row.bottom(); ++y) darkest = std::min(darkest, qRed(image.pixel(x, y)));
        ink.push_back(darkest);
      }
      return ink;
    };
    const std::vector<int> letters = columns(false), withCaret = columns(true);
    std::vector<std::size_t> caret;
    for (std::size_t x = 0; x < letters.size(); ++x)
      if (withCaret[x] != letters[x]) caret.push_back(x);
    // Exactly one column differs, so the caret is one device pixel wide at every scale.
    ASSERT_EQ(caret.size(), 1u);
    // A letter's column is more than half inked; at most a letter's smoothed
    // edge may lie under the caret.
    const auto letter = [](int red) { return red < 128; };
    const auto at = letters.begin() + static_cast<std::ptrdiff_t>(caret[0]);
    EXPECT_FALSE(letter(*at)) << *at;
    EXPECT_TRUE(std::any_of(letters.begin(), at, letter)) << "the o before it";
    EXPECT_TRUE(std::any_of(at, letters.end(), letter)) << "the b after it";
  }
}

TEST_F(NameDialog, TheSelectionIsDrawnAsAHighlight) {
  Movie->Names().NameAdd("Alice");
  Open(0);
  const auto highlighted = [&] {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    Movie->Paint(painter);
    int count = 0;
    // The field's text area in image pixels, where pixels of the highlight colour are counted.
    const QRect text = Find("wen.tName")->WorldTransform().mapRect(QRectF(6, 6, 30, 14)).toAlignedRect();
    for (int y = text.top(); y <= text.bottom(); ++y)
      for (int x = text.left(); x <= text.right(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x3A5CC8;
    return count;
  };
  EXPECT_GT(highlighted(), 100);
  // End collapses the selection, so no highlight remains.
  Movie->KeyDown(Qt::Key_End, "");
  EXPECT_EQ(highlighted(), 0);
}

TEST_F(NameDialog, EnterIsOkAndEscapeIsCancel) {
  Open(0);
  Type("Ann");
  // Return enters the name as OK does; the top table then opens, and its Play starts the second
  // game.
  Movie->KeyDown(Qt::Key_Return, "\r");
  EXPECT_FALSE(Find("wen"));
  EXPECT_EQ(Movie->Top().Entry(1, 0).Name, "Ann");
  ClickOn("wtop.btPlay");

  EndGame(100, false);
  ClickOn("wgo.btOK");
  Frames(1);
  ASSERT_TRUE(Find("wen"));
  Movie->KeyDown(Qt::Key_Escape, "\x1b");
  EXPECT_FALSE(Find("wen"));
  EXPECT_FALSE(Root().vDialog);
  // Escape cancels: Ann keeps place 0 and place 1 stays empty.
  EXPECT_EQ(Movie->Top().Entry(1, 1).Score, 0);
}

TEST_F(NameDialog, TheListOffersTheKnownNamesAndAClickedRowFillsTheField) {
  Open(3);
  EXPECT_EQ(Find("wen.tName")->Text(), "N00");
  EXPECT_TRUE(Find("wen.btDrop")->Visible());
  EXPECT_FALSE(ListShown());
  ClickOn("wen.btDrop", QPointF(10, 10));
  ASSERT_TRUE(ListShown());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"N00", "N01", "N02"}));
  // Three names fit without scrolling, so the bar is hidden.
  EXPECT_FALSE(Find("wen.lst.sb")->Visible());
  ClickOn("wen.lst.r2", QPointF(10, 10));
  EXPECT_EQ(Find("wen.tName")->Text(), "N02");
  EXPECT_FALSE(ListShown());
  // the drop-down button closes the list without a choice
  ClickOn("wen.btDrop", QPointF(10, 10));
  ClickOn("wen.btDrop", QPointF(10, 10));
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Find("wen.tName")->Text(), "N02");
}

TEST_F(NameDialog, TheScrollBarPagesByFourAndFollowsItsThumb) {
  Open(20);
  ClickOn("wen.btDrop", QPointF(10, 10));
  ASSERT_TRUE(Find("wen.lst.sb")->Visible());
  EXPECT_DOUBLE_EQ(Thumb(), 16);
  ClickOn("wen.lst.sb", QPointF(0, 100));  // below the thumb
  EXPECT_EQ(Rows().front(), "N04");
  // Twenty names give 15 top-index steps over 76 units, so index 4 puts the thumb at 76/15*4+16.
  EXPECT_DOUBLE_EQ(Thumb(), 76.0 / 15 * 4 + 16);
  ClickOn("wen.lst.sb", QPointF(0, 4));  // above it
  EXPECT_EQ(Rows().front(), "N00");
  // Pages go to 4, 8, 12, then 15 twice, clamped at count - 5.
  for (int i = 0; i < 5; ++i) ClickOn("wen.lst.sb", QPointF(0, 100));
  EXPECT_EQ(Rows().front(), "N15");
  EXPECT_DOUBLE_EQ(Thumb(), 92);
  // 54 is 7.5 steps down the track and rounds to index 8; the thumb then snaps to that index's
  // position.
  Drag("wen.lst.sb.t", QPointF(0, 54));
  EXPECT_EQ(Rows().front(), "N08");
  EXPECT_DOUBLE_EQ(Thumb(), 76.0 / 15 * 8 + 16);
  // A drag above the track clamps to index 0.
  Drag("wen.lst.sb.t", QPointF(0, -40));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"N00", "N01", "N02", "N03", "N04"}));
  EXPECT_DOUBLE_EQ(Thumb(), 16);
}

struct ListCase {
  int Names;
  int Rows;
  double Reach;  // the highlight's right end, in the list's units
};

class NameList : public NameDialog, public testing::WithParamInterface<ListCase> {
 protected:
  QRgb At(QPointF inList) {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    Movie->Paint(painter);
    // Maps a point in the list's units into the painted image and returns its colour without
    // alpha.
    return image.pixel(Find("wen.lst")->WorldTransform().map(inList).toPoint()) & 0xFFFFFF;
  }
};

TEST_P(NameList, HasARowForEachNameUpToFiveAndItsHighlightSpansIt) {
  const ListCase k = GetParam();
  Open(k.Names);
  ClickOn("wen.btDrop", QPointF(10, 10));
  // Each row is 22 units tall, so three rows end at 67.
  const double bottom = 1 + 22 * k.Rows;  // inside a border of one unit
  EXPECT_EQ(At({150, bottom - 3}), 0xFFFFFFu) << "the last row";
  // Four units below the last row lies outside the list, so the pixel there is not white.
  EXPECT_NE(At({150, bottom + 4}), 0xFFFFFFu) << "below the list";
  const QPointF lastRow(120, bottom - 11);
  // Hovering the last row highlights it; the highlight must stop just before Reach, which is 235
  // when the scroll bar stands beside the rows.
  Movie->MouseMove(Find("wen.lst")->WorldTransform().map(lastRow));
  const QRgb highlight = At(lastRow);
  EXPECT_NE(highlight, 0xFFFFFFu);
  EXPECT_EQ(At({k.Reach - 1, lastRow.y()}), highlight);
  EXPECT_NE(At({k.Reach + 1, lastRow.y()}), highlight);
}

// The list is 262 wide; beside five rows of more names stands the scroll bar.
INSTANTIATE_TEST_SUITE_P(Names, NameList,
                         testing::Values(ListCase{1, 1, 261}, ListCase{3, 3, 261}, ListCase{5, 5, 261},
                                         ListCase{8, 5, 235}),
                         [](const auto& info) { return std::to_string(info.param.Names); });

TEST_F(NameDialog, TheFieldIsWhiteOnAWholeAndOnAPartialRepaint) {
  Open(0);
  const TClipRef field = Find("wen.tName");
  // Right of the caret and of the text: the field's own face.
  const QPoint face = field->WorldTransform().map(QPointF(150, 13)).toPoint();
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    Movie->Paint(painter);
  }
  EXPECT_EQ(image.pixel(face), qRgb(255, 255, 255)) << "whole";
  // Clears the damage collected so far, so that the next region holds only what typing changed.
  Movie->TakeChangedRegion();
  Type("Q");
  const QRegion changed = Movie->TakeChangedRegion();
  ASSERT_TRUE(changed.contains(face));
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    // Painting clipped to the changed region must still fill the field's face with white rather
    // than leave the black fill showing.
    painter.setClipRegion(changed);
    Movie->Paint(painter);
  }
  EXPECT_EQ(image.pixel(face), qRgb(255, 255, 255)) << "partial";
}

}  // namespace
