/*
 * Tests the INI writer that IniFixture supplies as Ini by seeding the file's raw bytes with
 * SetContent, running one write, erase or delete, and comparing Content() byte for byte with the
 * expected text. Parameterized tables cover in-place rewrites, appends inside a section, new
 * sections, line-break style and section replacement. They also cover inputs refused with an
 * EIniFileException while the file stays untouched. The last tests make the filesystem itself
 * fail, with a file where a folder should be and a size limit, and check that the old file
 * survives whole.
 */
#include <QDir>
#include <string>

#include "IniFixture.h"
#include "support/FileSizeLimit.h"

namespace {

// One write: `name` becomes the generated test name, `before` is the seeded file, and `after` is
// the exact byte content expected once section/key is set to value.
struct WriteCase {
  const char* name;
  std::string before;
  std::string section, key, value;
  std::string after;
};

class WriteStringTest : public testing::TestWithParam<WriteCase>, protected IniFixture {};

// Beyond the byte check, ReadString must return the new value rather than the "dflt" fallback, so
// the written line has to be found again under its section.
TEST_P(WriteStringTest, ChangesOnlyWhatItMust) {
  const auto& c = GetParam();
  SetContent(c.before);
  Ini.WriteString(c.section, c.key, c.value);
  EXPECT_EQ(Content(), c.after);
  EXPECT_EQ(Ini.ReadString(c.section, c.key, "dflt"), c.value);
}

// The cases show the rules. A found key is rewritten in place, keeping the key's own spelling but
// dropping the blanks around it, and only the first of two duplicates changes. A new key goes
// straight after the section's last key line, ahead of blank lines and comments before the next
// section. New breaks copy the file's CRLF or LF style. An unterminated last line is ended first,
// so "[A]\nk=1" plus n=5 gives "[A]\nk=1\nn=5\n". Stray bytes elsewhere are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteStringTest,
    testing::Values(
        WriteCase{"InPlace", "; top\n[A]\nk=1\nj=2\n", "A", "k", "9", "; top\n[A]\nk=9\nj=2\n"},
        WriteCase{"InPlaceMatchesCaseAndKeepsTheKeysSpelling", "[Common]\n  SIZE = 1 \n",
                  "common", "Size", "2", "[Common]\nSIZE=2\n"},
        WriteCase{"InPlaceFirstOfTwo", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        WriteCase{"InPlaceKeepsCrLf", "[A]\r\nk=1\r\nj=2\r\n", "A", "k", "9",
                  "[A]\r\nk=9\r\nj=2\r\n"},
        WriteCase{"InPlaceLastLineWithoutBreak", "[A]\nk=1", "A", "k", "9", "[A]\nk=9"},
        WriteCase{"AppendAfterLastKey", "[A]\nk=1\n; about B\n\n[B]\nx=1\n", "A", "n", "5",
                  "[A]\nk=1\nn=5\n; about B\n\n[B]\nx=1\n"},
        WriteCase{"AppendBeforeTrailingBlanks", "[A]\nk=1\n\n\n", "A", "n", "5",
                  "[A]\nk=1\nn=5\n\n\n"},
        WriteCase{"AppendIntoEmptySection", "[A]\n\n[B]\n", "A", "n", "5", "[A]\nn=5\n\n[B]\n"},
        WriteCase{"AppendToLastLineWithoutBreak", "[A]\nk=1", "A", "n", "5", "[A]\nk=1\nn=5\n"},
        WriteCase{"AppendAfterCrAtTheEnd", "[A]\nk=1\r", "A", "n", "5", "[A]\nk=1\r\nn=5\n"},
        WriteCase{"AppendUsesCrLf", "[A]\r\nk=1\r\n", "A", "n", "5", "[A]\r\nk=1\r\nn=5\r\n"},
        WriteCase{"NewSectionAtEnd", "[A]\nk=1\n", "B", "n", "5", "[A]\nk=1\n[B]\nn=5\n"},
        WriteCase{"NewSectionAfterLineWithoutBreak", "[A]\nk=1", "B", "n", "5",
                  "[A]\nk=1\n[B]\nn=5\n"},
        WriteCase{"NewSectionUsesCrLf", "[A]\r\n", "B", "n", "5", "[A]\r\n[B]\r\nn=5\r\n"},
        WriteCase{"IntoEmptyFile", "", "A", "k", "v", "[A]\nk=v\n"},
        WriteCase{"KeepsOtherBytes", "junk \x01\xFF\n;c\r\n[A]\nk=1\n", "A", "k", "2",
                  "junk \x01\xFF\n;c\r\n[A]\nk=2\n"},
        WriteCase{"EmptyValue", "[Names]\nAnna=\n", "Names", "Bob", "", "[Names]\nAnna=\nBob=\n"},
        WriteCase{"EightBitValue", "", "A", "k", "\xE9t\xE9", "[A]\nk=\xE9t\xE9\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixture for the single tests; the file starts missing unless a test seeds it.
class IniWriteTest : public testing::Test, protected IniFixture {};

// No SetContent, so the first write creates the file. Integers are written in signed decimal and
// booleans as 1 or 0, each appended to the one [Common] section.
TEST_F(IniWriteTest, MissingFileIsCreated) {
  Ini.WriteInteger("Common", "GameType", -3);
  Ini.WriteBool("Common", "SoundOn", true);
  Ini.WriteBool("Common", "MusicOn", false);
  EXPECT_EQ(Content(), "[Common]\nGameType=-3\nSoundOn=1\nMusicOn=0\n");
}

// Section names match regardless of case, so [Names] and [NAMES] both go, along with their keys
// and the ";c" comment inside the first. The next write then builds a fresh section holding only
// C.
TEST_F(IniWriteTest, EraseSectionRemovesEverySectionOfThatName) {
  SetContent("[Names]\nA=\n;c\n[Other]\nx=1\n[NAMES]\nB=\n");
  Ini.EraseSection("names");
  EXPECT_EQ(Content(), "[Other]\nx=1\n");
  Ini.WriteString("Names", "C", "");
  EXPECT_EQ(Ini.ReadSection("Names"), std::vector<std::string>{"C"});
}

// A section rewrite: the file before, the keys to store under "Names", and the exact bytes
// expected after.
struct SectionKeysCase {
  const char* name;
  std::string before;
  std::vector<std::string> keys;
  std::string after;
};

class WriteSectionKeysTest : public testing::TestWithParam<SectionKeysCase>, protected IniFixture {};

TEST_P(WriteSectionKeysTest, ReplacesTheSectionInOneWrite) {
  const auto& c = GetParam();
  SetContent(c.before);
  Ini.WriteSectionKeys("Names", c.keys);
  EXPECT_EQ(Content(), c.after);
}

// The section is rewritten where it stands, in the given key order, each key with an empty value.
// Every copy under any case goes, and one "[Names]" takes the first one's place. With no copy, the
// section is appended after ending the last line in the file's CRLF style. Keys equal but for case
// are written once, the first spelling kept. An empty list removes the section altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteSectionKeysTest,
    testing::Values(
        SectionKeysCase{"InPlace", "[A]\nx=1\n[Names]\nC=\nA=\n[B]\ny=2\n", {"A", "C"},
                        "[A]\nx=1\n[Names]\nA=\nC=\n[B]\ny=2\n"},
        SectionKeysCase{"EveryCopyGoes", "[names]\nA=\n[B]\ny=2\n[NAMES]\nB=\n", {"Z"},
                        "[Names]\nZ=\n[B]\ny=2\n"},
        SectionKeysCase{"AtTheEnd", "[A]\r\nx=1", {"Z"}, "[A]\r\nx=1\r\n[Names]\r\nZ=\r\n"},
        SectionKeysCase{"OnceEach", "", {"Bob", "bob", "Ann"}, "[Names]\nBob=\nAnn=\n"},
        SectionKeysCase{"NoKeysNoSection", "[Names]\nA=\n[B]\ny=2\n", {}, "[B]\ny=2\n"}));

// Each bad key, holding '=', starting with '[' or ';', holding a line break, or blank, throws even
// behind the valid "Good". The bytes afterwards still equal `before`, so the whole list is checked
// before anything is written.
TEST_F(IniWriteTest, WriteSectionKeysRefusesBeforeTouchingTheFile) {
  const std::string before = "[Names]\nC=\nA=\n";
  SetContent(before);
  for (const std::string bad : {"x=y", "[x", ";x", "a\nb", " "})
    EXPECT_THROW(Ini.WriteSectionKeys("Names", {"Good", bad}), EIniFileException) << bad;
  EXPECT_EQ(Content(), before);
}

// Section and key match regardless of case. The removed line goes with its own CRLF break, and the
// k under [B] stays.
TEST_F(IniWriteTest, DeleteKeyRemovesOneLine) {
  SetContent("[A]\nk=1\r\nj=2\n[B]\nk=3\n");
  Ini.DeleteKey("a", "K");
  EXPECT_EQ(Content(), "[A]\nj=2\n[B]\nk=3\n");
}

// Content() tests false here, meaning the file still does not exist: neither call creates it when
// there is nothing to remove.
TEST_F(IniWriteTest, NothingToRemoveLeavesAMissingFileMissing) {
  Ini.EraseSection("A");
  Ini.DeleteKey("A", "k");
  EXPECT_FALSE(Content());
}

// A write that must be refused: the section, key and value passed to WriteString.
struct RefusedCase {
  const char* name;
  std::string section, key, value;
};

class RefusedWriteTest : public testing::TestWithParam<RefusedCase>, protected IniFixture {};

// FAIL() runs only if WriteString returns normally. The thrown message must name the fixture's
// Path, and the seeded bytes must stay as they were.
TEST_P(RefusedWriteTest, ThrowsAndLeavesTheFileAlone) {
  const std::string before = "[A]\nk=1\n";
  SetContent(before);
  const auto& c = GetParam();
  try {
    Ini.WriteString(c.section, c.key, c.value);
    FAIL() << "write accepted";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + Path);
  }
  EXPECT_EQ(Content(), before);
}

using namespace std::string_literals;

// Refused are line breaks or NUL in any part, '=' in the key, keys that would read as a section
// header or comment even after leading blanks, empty or whitespace-only keys, and ']' or a line
// break in the section. The ""s literals keep the embedded NUL in the std::string instead of
// ending the text there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWriteTest,
    testing::Values(
        RefusedCase{"LfInValue", "A", "k", "1\n[B]"}, RefusedCase{"CrInValue", "A", "k", "1\rx=2"},
        RefusedCase{"NulInValue", "A", "k", "1\0x"s}, RefusedCase{"LfInKey", "A", "k\nx", "1"},
        RefusedCase{"NulInKey", "A", "k\0"s, "1"}, RefusedCase{"EqualsInKey", "A", "a=b", "1"},
        RefusedCase{"KeyIsSection", "A", "[B]", "1"},
        RefusedCase{"KeyIsSectionAfterBlanks", "A", "  [B", "1"},
        RefusedCase{"KeyIsComment", "A", ";k", "1"}, RefusedCase{"EmptyKey", "A", "", "1"},
        RefusedCase{"BlankKey", "A", " \t", "1"}, RefusedCase{"BracketInSection", "A]x", "k", "1"},
        RefusedCase{"LfInSection", "A\n[B", "k", "1"}, RefusedCase{"CrInSection", "A\r", "k", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Path names a regular file, so "<Path>/settings.ini" has a file where its folder should be. The
// inner catch checks the message names that inner path, then rethrows so EXPECT_THROW still sees
// the exception. The existing file must be untouched.
TEST_F(IniWriteTest, FolderThatIsAFileIsRefused) {
  SetContent("[A]\nk=1\n");
  const std::string inside = Path + "/settings.ini";
  TIniFile ini(inside);
  EXPECT_THROW(
      {
        try {
          ini.WriteString("A", "k", "2");
        } catch (const EIniFileException& e) {
          EXPECT_EQ(std::string(e.what()), "Unable to write to " + inside);
          throw;
        }
      },
      EIniFileException);
  EXPECT_EQ(Content(), "[A]\nk=1\n");
}

// The seeded file is over 200 bytes while FileSizeLimit allows 100, so rewriting it cannot finish.
// Once the limit ends with its scope, the old bytes must be intact and test.ini must be the
// folder's only file, so nothing partial is left behind.
TEST_F(IniWriteTest, WriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  const std::string before = "[A]\nk=" + std::string(200, 'x') + "\n";
  SetContent(before);
  {
    FileSizeLimit limit(100);
    EXPECT_THROW(Ini.WriteString("A", "n", "1"), EIniFileException);
  }
  EXPECT_EQ(Content(), before);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"test.ini"});
}

}  // namespace
