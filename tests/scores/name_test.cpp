/*
 * Tests the game-over name dialog and the helpers it uses. OfferedNames turns the keys of the
 * [Names] section into the list shown, CleanName makes a typed name usable as a settings key, and
 * NamesToWrite orders the names written back with the current one first. The dialog tests write a
 * settings file, open a TfmName, drive its combo box by typing, picking and clicking, then read
 * [Names] back. The fixtures come from DialogTest, which records messages and keeps the pointer
 * away, and HeldKeyTest also replaces the key-state source, resetting it in TearDown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QDir>
#include <memory>
#include <set>

#include "AddScore.h"
#include "CodePage.h"
#include "DialogLook.h"
#include "DialogTestSupport.h"
#include "IniFile.h"
#include "KeyState.h"
#include "Keys.h"
#include "Name.h"
#include "NameList.h"
#include "ScoreLists.h"
#include "ScoreRecord.h"
#include "Zazoza.h"

namespace scores {
namespace {

struct OfferCase {
  QStringList keys;
  QStringList offered;
};

class OfferedNamesTest : public testing::TestWithParam<OfferCase> {};

TEST_P(OfferedNamesTest, KeepTheSectionsOrderOnce) {
  EXPECT_EQ(OfferedNames(GetParam().keys), GetParam().offered);
}

// Names are trimmed, and blank ones are dropped; names equal apart from letter case keep the later
// spelling and place, since "Ann, Bob, ann" gives "Bob, ann". Each name is stored in the code page
// and cut to 19 characters, so two long names that look the same after that conversion are offered
// once, and a cut that ends in a space is trimmed again.
INSTANTIATE_TEST_SUITE_P(
    Sections, OfferedNamesTest,
    testing::Values(OfferCase{{}, {}}, OfferCase{{"C", "A", "B"}, {"C", "A", "B"}},
                    OfferCase{{"Eve  ", "Bob"}, {"Eve", "Bob"}},
                    OfferCase{{"Ann", "Bob", "ann"}, {"Bob", "ann"}},
                    OfferCase{{"Bob", "bob ", " "}, {"bob"}},
                    OfferCase{{"Ann", "Łukasz Wiśniewski-Kowalczyk", "Ńukasz Wiśniewski-Kowalczyk"},
                              {"Ann", "?ukasz Wi?niewski-K"}},
                    OfferCase{{"Eighteen character X"}, {"Eighteen character"}}));

TEST(OfferedNames, AreBounded) {
  QStringList keys;
  for (int i = 0; i < 100; ++i) keys << QString::number(i);
  // 100 keys are cut to MaxRememberedNames, and the first key stays first.
  EXPECT_EQ(OfferedNames(keys).size(), MaxRememberedNames);
  EXPECT_EQ(OfferedNames(keys).front(), "0");
}

struct CleanCase {
  QString name;
  QString clean;
};

class CleanNameTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanNameTest, LeavesAKeyTheSettingsFileAccepts) {
  // The cleaned name must also survive as a key when written to a settings file and read back.
  const QString clean = CleanName(GetParam().name);
  EXPECT_EQ(clean, GetParam().clean);
  if (!clean.isEmpty()) {
    QTemporaryDir folder;
    TIniFile ini(folder.path().toStdString() + "/x.ini");
    EXPECT_NO_THROW(ini.WriteSectionKeys("Names", {clean.toStdString()}));
    EXPECT_EQ(ini.ReadSection("Names"), std::vector<std::string>{clean.toStdString()});
  }
}

// A name is cut at '=', loses leading spaces, ';' and '[', and loses tabs, newlines and NUL; it is
// cut to 19 characters and then trimmed, so the 19-character "Eighteen characte s" stays whole
// while the 19th-character space is removed.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanNameTest,
    testing::Values(CleanCase{"Anna", "Anna"}, CleanCase{"a=b", "a"}, CleanCase{"=x", ""},
                    CleanCase{"[Names]", "Names]"}, CleanCase{";x", "x"}, CleanCase{" ; [x y", "x y"},
                    CleanCase{"a\tb\nc", "abc"}, CleanCase{QString("a") + QChar(0) + "b", "ab"},
                    CleanCase{"Bartholomew Longname the Third", "Bartholomew Longnam"},
                    CleanCase{"Eighteen characte s", "Eighteen characte s"},
                    CleanCase{"Eighteen character ", "Eighteen character"},
                    CleanCase{QString::fromUtf8("Zo\u00eb"), QString::fromUtf8("Zo\u00eb")}));

TEST(NamesToWrite, CurrentFirstThenTheOthersOnce) {
  // The current name is trimmed and put first; "b" is dropped as the same name as "B"; "x=1" is
  // cleaned to "x" and matches an existing name; a blank current name leaves only the others; the
  // stored form of a long name replaces the remembered spelling it comes from.
  EXPECT_EQ(NamesToWrite("B ", {"C", "A", "b"}), (QStringList{"B", "C", "A"}));
  EXPECT_EQ(NamesToWrite("x=1", {"x", "y"}), (QStringList{"x", "y"}));
  EXPECT_EQ(NamesToWrite("  ", {"y"}), QStringList{"y"});
  EXPECT_EQ(NamesToWrite("?ukasz Wi?niewski-K", {"Łukasz Wiśniewski-Kowalczyk", "Ann"}),
            (QStringList{"?ukasz Wi?niewski-K", "Ann"}));
}

class NameDialogTest : public test::DialogTest {
 protected:
  void Open(const std::string& ini) {
    // WriteIni writes nothing for empty text, so Open("") starts with no settings file.
    WriteIni(ini);
    Dialog = std::make_unique<TfmName>(nullptr);
    Dialog->show();
  }
  std::vector<std::string> Names() const { return TIniFile(IniPath()).ReadSection("Names"); }
  QComboBox* Box() { return Part<QComboBox>(Dialog.get(), "cbName"); }
  void Type(const QString& text) {
    // Selecting all first makes the typed keys replace the name the box shows.
    Box()->lineEdit()->selectAll();
    QTest::keyClicks(Box()->lineEdit(), text);
  }
  void Answer(const char* button) { Part<QPushButton>(Dialog.get(), button)->click(); }

  std::unique_ptr<TfmName> Dialog;
};

TEST_F(NameDialogTest, FirstGameOffersNonameAndWritesNothingUntouched) {
  Open("");
  // With no remembered names the list is empty and the default name is shown; answering Yes
  // without typing writes no settings file.
  EXPECT_EQ(Box()->count(), 0);
  EXPECT_EQ(Dialog->PlayerName(), "Noname");
  EXPECT_EQ(Dialog->windowTitle(), "Quorvana v2.2");
  Answer("btYes");
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(IniPath())));
}

TEST_F(NameDialogTest, OffersTheLastNameFirst) {
  Open("[Names]\nC=\nA=\nB=\n");
  EXPECT_EQ(Dialog->PlayerName(), "C");
  EXPECT_EQ(Box()->count(), 3);
  Answer("btNo");
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "B"})) << "untouched: not rewritten";
}

TEST_F(NameDialogTest, PickedNameGoesFirst) {
  Open("[Names]\nC=\nA=\nB=\n");
  // Pick also emits activated, as a user's choice would, so the dialog hears of it.
  Pick(Box(), 2);
  Answer("btYes");
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Dialog->PlayerName(), "B");
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(NameDialogTest, TypedNameIsRememberedAfterNoToo) {
  Open("[Common]\nGameType=2\n[Names]\nC=\nA=\n[StartUp]\nDoNotShow=1\n");
  // The trailing spaces are trimmed before the name is remembered, and No remembers it just as Yes
  // does, while the other sections of the file are kept.
  Type("Dan  ");
  Answer("btNo");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dan", "C", "A"}));
  EXPECT_EQ(TIniFile(IniPath()).ReadString("StartUp", "DoNotShow", ""), "1");
  EXPECT_EQ(TIniFile(IniPath()).ReadString("Common", "GameType", ""), "2");

  // Showing the dialog again opens with the name remembered last.
  Dialog->show();
  EXPECT_EQ(Dialog->PlayerName(), "Dan");
  Answer("btYes");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dan", "C", "A"})) << "changed once, rewritten on every close";
}

class HostileNameTest : public NameDialogTest, public testing::WithParamInterface<const char*> {};

TEST_P(HostileNameTest, KeepsTheRememberedNamesAndTheAnswer) {
  Open("[Names]\nC=\nA=\n");
  // Names that contain settings-file syntax: the dialog still returns the text exactly as typed,
  // and the remembered names still end with C and A; only what comes before them is left
  // unchecked.
  Type(GetParam());
  Answer("btYes");
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Dialog->PlayerName(), GetParam()) << "the score gets the name as typed";
  const std::vector<std::string> names = Names();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"C", "A"}));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest,
                         testing::Values("x=y", "=", "[Names]", ";comment", "[", "a]b[c"));

struct TypedNameCase {
  const char* what;
  const char* typed;  // UTF-8
  const char* shown;
};

class TypedNameTest : public NameDialogTest, public testing::WithParamInterface<TypedNameCase> {
 protected:
  // Key by key, each with its character, as the keyboard types it.
  void TypeCharacters(const QString& text) {
    Box()->lineEdit()->selectAll();
    // One KeyPress per code point, with Key_unknown and the character as its text, so the box
    // filters characters rather than key codes; no release is sent.
    for (const char32_t u : text.toUcs4()) {
      const QString character = QString::fromUcs4(&u, 1);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
      QApplication::sendEvent(Box()->lineEdit(), &press);
    }
  }
};

// The box takes what the score file keeps, so the name shown is the name
// saved; a letter the code page lacks comes in as its base letter.
TEST_P(TypedNameTest, TakesOnlyWhatTheScoreFileKeeps) {
  const TypedNameCase& c = GetParam();
  Open("");
  TypeCharacters(QString::fromUtf8(c.typed));
  EXPECT_EQ(Dialog->PlayerName(), c.shown);
  // The shown name must convert to the code page and back unchanged, and survive being stored in a
  // record.
  EXPECT_EQ(FromCodePage(ToCodePage(Dialog->PlayerName())), Dialog->PlayerName());
  ScoreRecord record;
  record.SetName(ToCodePage(Dialog->PlayerName()));
  EXPECT_EQ(FromCodePage(RecordName(record.Text())), c.shown);
}

// Letters outside the code page become base letters, characters with no base letter are dropped
// one by one, and at most 19 characters are kept, counted after the conversion.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(TypedNameCase{"CodePageLetters", "Zoë Œuvre Š€", "Zoë Œuvre Š€"},
                    TypedNameCase{"BaseLettersOfOthers", "Łukasz Wiśniewski-Kowalczyk", "Lukasz Wisniewski-K"},
                    TypedNameCase{"StrokesAndMarks", "Đurđa Ħal ıkṩ Ǖ", "Durda Hal iks U"},
                    TypedNameCase{"OtherScripts", "中Ли😀Bob", "Bob"},
                    TypedNameCase{"NineteenAtMost", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
                    TypedNameCase{"NineteenOfTheCodePage", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒ"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NameDialogTest, APastedNameTheScoreFileCannotKeepIsRefusedWhole) {
  Open("");
  Box()->lineEdit()->selectAll();
  // insert acts like a paste; a paste that cannot be stored whole, or that would make the name
  // longer than 19 characters, is refused entirely, while one whose letters all have base letters
  // goes in converted.
  Box()->lineEdit()->insert("Ann");
  for (const char* pasted : {"Ли", "Bo中", "TwentyCharactersLong"}) {
    Box()->lineEdit()->insert(QString::fromUtf8(pasted));
    EXPECT_EQ(Dialog->PlayerName(), "Ann") << pasted;
  }
  Box()->lineEdit()->insert(QString::fromUtf8("Łukasz"));
  EXPECT_EQ(Dialog->PlayerName(), "AnnLukasz");
}

struct OpeningCase {
  const char* what;
  std::string ini;
  const char* shown;
};

class NameOpeningTest : public NameDialogTest, public testing::WithParamInterface<OpeningCase> {};

// Typing replaces the name the box opens with, on every showing.
TEST_P(NameOpeningTest, SelectsTheShownName) {
  Open(GetParam().ini);
  EXPECT_EQ(Dialog->PlayerName(), GetParam().shown);
  for (const char* typed : {"Alice", "Bob"}) {
    EXPECT_EQ(Box()->lineEdit()->selectedText(), Box()->currentText());
    QTest::keyClicks(Box()->lineEdit(), typed);
    EXPECT_EQ(Dialog->PlayerName(), typed);
    Answer("btNo");
    Dialog->show();
  }
  EXPECT_EQ(Dialog->PlayerName(), "Bob");
}

INSTANTIATE_TEST_SUITE_P(
    Showings, NameOpeningTest,
    testing::Values(OpeningCase{"Noname", "", "Noname"}, OpeningCase{"Remembered", "[Names]\nC=\nA=\n", "C"}),
    [](const auto& info) { return std::string(info.param.what); });

// A remembered name with letters the code page lacks: the box, the list, the
// section and the record all hold it as the score file has always stored it.
TEST_F(NameDialogTest, ARememberedNameIsOfferedPickedAndSavedAsTheScoreFileKeepsIt) {
  const std::string remembered = "Łukasz Wiśniewski-Kowalczyk";
  const std::string kept = "?ukasz Wi?niewski-K";
  // What an earlier game saved under the name when the box still held it whole.
  ASSERT_TRUE(AddScore(2, 10, false, remembered, ""));
  Open("[Names]\n" + remembered + "=\nAnn=\n");
  // The box offers and shows the stored form, so picking it and answering Yes writes that form
  // once, and a new score under it gets the same record name as the old one.
  EXPECT_EQ(Dialog->PlayerName(), kept);
  EXPECT_EQ(Box()->itemText(0), QString::fromStdString(kept));
  Pick(Box(), 1);
  EXPECT_EQ(Dialog->PlayerName(), "Ann");
  Pick(Box(), 0);
  Answer("btYes");
  EXPECT_EQ(Dialog->PlayerName(), kept);
  EXPECT_EQ(Names(), (std::vector<std::string>{kept, "Ann"})) << "each name once";

  ASSERT_TRUE(AddScore(2, 20, false, Dialog->PlayerName(), ""));
  ASSERT_EQ(ScoreLists[2].size(), 2u);
  EXPECT_EQ(RecordName(ScoreLists[2][1]), RecordName(ScoreLists[2][0])) << "the same player";
  EXPECT_EQ(RecordName(ScoreLists[2][1]), kept);

  Dialog->show();
  EXPECT_EQ(Box()->count(), 2);
  EXPECT_EQ(Dialog->PlayerName(), kept);
}

// The dialog has no close box; where the window manager still offers a close,
// it answers No, as Esc does.
TEST_F(NameDialogTest, AWindowManagersCloseAnswersNo) {
  Open("[Names]\nC=\n");
  Type("Dan");
  // close() succeeds, gives Rejected, and still remembers the typed name.
  EXPECT_TRUE(Dialog->close());
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dan", "C"}));
}

struct KeyCase {
  Qt::Key key;
  int result;
};

class NameKeyTest : public NameDialogTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(NameKeyTest, EnterAnswersYesAndEscNo) {
  Open("[Names]\nC=\n");
  Type("Dan");
  // Return and Esc in the edit both close the dialog; the name is remembered, but it is not added
  // to the box's list while it is open.
  QTest::keyClick(Box()->lineEdit(), GetParam().key);
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_EQ(Dialog->result(), GetParam().result);
  EXPECT_EQ(Box()->count(), 1) << "the typed name is not added to the list";
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dan", "C"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, NameKeyTest,
                         testing::Values(KeyCase{Qt::Key_Return, QDialog::Accepted},
                                         KeyCase{Qt::Key_Escape, QDialog::Rejected}));

// The game ends on the landing of a drop key that may still be held. The
// display flags its repeats, or sends them as releases and fresh presses.
class HeldKeyTest : public NameDialogTest, public testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    platform::SetKeyStateSource(nullptr);
    NameDialogTest::TearDown();
  }
};

TEST_P(HeldKeyTest, ItsRepeatsNeitherTypeNorAnswerUntilItIsLetGo) {
  const bool flagged = GetParam();
  std::set<int> held{platform::VK_SPACE, platform::VK_RETURN};
  // Keys in held report 0x8000, the pressed bit, so Space and Return read as still down.
  platform::SetKeyStateSource([&held](int key) -> std::int16_t { return held.contains(key) ? 0x8000 : 0; });
  Open("");
  QLineEdit* edit = Box()->lineEdit();
  const auto send = [edit, flagged](QEvent::Type type, Qt::Key key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text, flagged);
    QApplication::sendEvent(edit, &event);
  };
  // Five repeats as release-and-press pairs, then Return; while the key-state source reports them
  // down, nothing is typed, the dialog stays open and the default name stays selected.
  for (int i = 0; i < 5; ++i) {
    send(QEvent::KeyRelease, Qt::Key_Space, " ");
    send(QEvent::KeyPress, Qt::Key_Space, " ");
  }
  send(QEvent::KeyPress, Qt::Key_Return, "\r");
  EXPECT_TRUE(Dialog->isVisible());
  EXPECT_EQ(edit->text(), "Noname");
  EXPECT_EQ(edit->selectedText(), "Noname") << "still selected, nothing typed over it";

  held.clear();
  // Once no key is held, the space replaces the selected name, and Backspace removes the x.
  QTest::keyClicks(edit, " x");
  EXPECT_EQ(edit->text(), " x") << "let go, the key types again";
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), " ");
}

INSTANTIATE_TEST_SUITE_P(Repeats, HeldKeyTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Flagged" : "AsFreshPresses"; });

struct InfoCase {
  const char* name;
  int score;
  bool hint;      // the second line of the game-over text
  int nameWidth;  // 0: as wide as the text's widest line needs
};

class NameLayoutTest : public NameDialogTest, public testing::WithParamInterface<InfoCase> {};

TEST_P(NameLayoutTest, EachLineOfTheTextStaysWhole) {
  const InfoCase& c = GetParam();
  Dialog = std::make_unique<TfmName>(nullptr);
  // The info text is the score line, plus the hint line when the case asks for it.
  Dialog->SetInfo(SharedTexts::msgGameOverScore + std::to_string(c.score) +
                  (c.hint ? SharedTexts::msgSaveResultHint : std::string()));
  Dialog->show();
  const auto* info = Part<QLabel>(Dialog.get(), "lbInfo");
  // A height equal to the one needed at unlimited width means no line was wrapped.
  EXPECT_EQ(info->height(), info->heightForWidth(QWIDGETSIZE_MAX)) << "no line wraps";
  // Every line, the widest too, keeps the gap of the box below from each edge.
  EXPECT_EQ(info->x(), Box()->x());
  // The label's right edge is as far from the dialog's right edge as the box is from the left
  // edge.
  EXPECT_EQ(info->x() + info->width(), Dialog->width() - Box()->x());
  if (c.nameWidth) {
    EXPECT_EQ(Box()->width(), c.nameWidth);
  }
  // The dialog's width follows from the box's width and DialogBorder, whichever text decided that
  // width.
  EXPECT_EQ(Dialog->width(), Box()->width() + 15 - 2 * DialogBorder);
  const auto* no = Part<QPushButton>(Dialog.get(), "btNo");
  // The No button's right edge lines up with the box's right edge.
  EXPECT_EQ(no->x() + no->width(), Box()->x() + Box()->width());
}

// The score line alone leaves the box at 274 pixels; with the hint the widest line sets the width,
// so no number is checked.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameLayoutTest,
    testing::Values(InfoCase{"ScoreOnly", 17, false, 274}, InfoCase{"WithTheHint", 32767, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameDialogTest, UnwritableSettingsStillAnswer) {
  // A folder made at the settings path means the file cannot be written; the dialog must still
  // accept and return the typed name.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(IniPath())));
  Open("");
  Type("Dan");
  Answer("btYes");
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Dialog->PlayerName(), "Dan");
}

TEST_F(NameDialogTest, LongTextMakesTheDialogTaller) {
  Dialog = std::make_unique<TfmName>(nullptr);
  Dialog->SetInfo("Game over! Your score is 17");
  Dialog->show();
  // The height with one line of text is measured first; hiding the dialog and setting longer text
  // must make it taller when it is shown again.
  const int oneLine = Dialog->height();
  Dialog->hide();
  Dialog->SetInfo("Game over! Your score is 17\nTo save the result enter your name and press button "
                  "\"Yes\". To save the result enter your name and press button \"Yes\".");
  Dialog->show();
  EXPECT_GT(Dialog->height(), oneLine);
  const auto* yes = Part<QPushButton>(Dialog.get(), "btYes");
  // The Yes button stays 4 pixels above the dialog's bottom edge, whatever the height.
  EXPECT_EQ(Dialog->height() - (yes->y() + yes->height()), 4);
}

}  // namespace
}  // namespace scores
