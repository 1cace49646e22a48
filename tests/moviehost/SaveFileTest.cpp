/*
 * Tests the save-file codec and its disk functions. EncodeSaveFile stores the eleven values after
 * a CRC-32 of what follows. Each value is a 32-bit little-endian byte count and then its UTF-16LE
 * units, all enciphered by DES-CBC under the default key or a given one. DecodeSaveFile must give
 * nullopt for truncation, any flipped bit, a wrong key, excess size, or records of the wrong count
 * or shape; Forge builds such malformed plaintexts behind a valid CRC. The disk tests check that
 * refused or short writes keep the previous file, that reads enforce the size limit, and where the
 * save path lies.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "AppFolder.h"
#include "Crc32.h"
#include "SaveFile.h"
#include "support/FileSizeLimit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A key that differs from the one used when none is passed.
constexpr DesKey OtherKey = {1, 2, 3, 4, 5, 6, 7, 8};

// Eleven values: a 323-character string, numbers and booleans as text, and '|'-separated lists
// with a non-ASCII letter.
SavedValues Sample() {
  return {std::string(323, '3'), "1234", "2", "true", "false", "true", "false", "20", "12632319", "Anna|Zoë|",
          "Anna|1500|Zoë|300|"};
}

class SaveFileRoundTripTest : public testing::TestWithParam<SavedValues> {};

TEST_P(SaveFileRoundTripTest, RestoresEveryValueExactly) {
  EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(GetParam())), GetParam());
}

// Cases are all-empty, the sample, characters outside the Basic Multilingual Plane that need
// UTF-16 surrogate pairs, and values starting with U+FEFF or U+FFFE. A leading byte-order mark
// must survive as part of the value; unlisted values stay empty.
INSTANTIATE_TEST_SUITE_P(Values, SaveFileRoundTripTest,
                         testing::Values(SavedValues{}, Sample(),
                                         SavedValues{"Zoë", "名前", "𝄞 clef", "", "Ω≈ç√", "", "a", "",
                                                     "\t|\n", "", "😀"},
                                         // Values that begin like byte-order marks.
                                         SavedValues{"\uFEFFname", "\uFFFEx", "\uFEFF"}));

// Appends the word low byte first.
void AppendWord(Bytes& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Trims to the length the padding claims; a refused decryption yields an empty result.
Bytes Decipher(const Bytes& file, const DesKey& key) {
  Bytes plain(file.size());
  const auto n = DesCbcDecrypt(file.data(), static_cast<int>(file.size()), plain.data(),
                               static_cast<int>(plain.size()), key);
  plain.resize(n.value_or(0));
  return plain;
}

TEST(SaveFile, Layout) {
  // Eleven empty values: 44 zero bytes of lengths behind their CRC, 48 bytes
  // of plain text, one padding block more.
  const Bytes empty = EncodeSaveFile(SavedValues{}, OtherKey);
  // 4 CRC bytes plus 11 x 4 zero lengths make 48 bytes, a whole number of blocks, so one full
  // padding block brings it to 56.
  EXPECT_EQ(empty.size(), 56u);
  Bytes expected;
  // The CRC covers only the 44 length bytes and sits little-endian in the first four; the resize
  // fills those zero lengths.
  AppendWord(expected, Crc32Buffer(Bytes(44, 0).data(), 44));
  expected.resize(48);
  EXPECT_EQ(Decipher(empty, OtherKey), expected);

  // Byte lengths and UTF-16LE units, 2 + 10 x 4 + 4 bytes: a partial last block.
  SavedValues values;
  values[0] = "Zoë";
  const Bytes file = EncodeSaveFile(values, OtherKey);
  EXPECT_EQ(file.size(), 56u);
  const Bytes plain = Decipher(file, OtherKey);
  ASSERT_EQ(plain.size(), 54u);
  // Bytes 4 to 13: length 6 for three UTF-16 units, then 'Z', 'o' and 0xEB, each low byte first.
  EXPECT_EQ(Bytes(plain.begin() + 4, plain.begin() + 14), (Bytes{6, 0, 0, 0, 'Z', 0, 'o', 0, 0xEB, 0}));
}

// Three extra bytes are not a whole block, so they are ignored and the sample still decodes.
TEST(SaveFile, BytesBeyondTheLastWholeBlockAreIgnored) {
  Bytes file = EncodeSaveFile(Sample());
  file.insert(file.end(), {1, 2, 3});
  EXPECT_EQ(DecodeSaveFile(file), Sample());
}

// A file made under one key must not decode under the other, in both directions.
TEST(SaveFile, AnotherKeyRestoresNothing) {
  EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(Sample()), OtherKey), std::nullopt);
  EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(Sample(), OtherKey)), std::nullopt);
}

// Truncations to 0, 7 and 8 bytes, one block short and one byte short must all fail. Then each
// byte in turn gets bit 0x10 flipped, which alters the deciphered text and must be caught. A zero
// file past MaxSaveFileSize is refused as well.
TEST(SaveFile, DamagedFilesRestoreNothing) {
  const Bytes file = EncodeSaveFile(Sample());
  for (std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{8}, file.size() - 8, file.size() - 1})
    EXPECT_EQ(DecodeSaveFile(Bytes(file.begin(), file.begin() + size)), std::nullopt)
        << "truncated to " << size;
  for (std::size_t i = 0; i < file.size(); ++i) {
    Bytes damaged = file;
    damaged[i] ^= 0x10;
    EXPECT_EQ(DecodeSaveFile(damaged), std::nullopt) << "byte " << i;
  }
  EXPECT_EQ(DecodeSaveFile(Bytes(MaxSaveFileSize + 8, 0)), std::nullopt);
}

// Records behind a correct CRC, enciphered: only their structure can be wrong.
Bytes Forge(const std::vector<std::uint32_t>& lengths, std::size_t extra = 0, bool dropPadding = false,
            std::uint8_t last = 0) {
  // Bytes 0-3 are reserved for the CRC. Each length word is followed by min(length, 8) 'x' bytes,
  // so lengths over 8 claim data that is not there. With dropPadding, the last plain byte becomes
  // `last` and the padding block is cut after encryption, so that byte is read as the count. The
  // CRC covers everything after the first four bytes, as in the real layout, and value() throws if
  // encryption is refused.
  Bytes plain(4);
  for (std::uint32_t length : lengths) {
    AppendWord(plain, length);
    plain.resize(plain.size() + std::min<std::uint32_t>(length, 8), 'x');
  }
  plain.resize(plain.size() + extra, 'y');
  if (dropPadding) plain.back() = last;
  const std::uint32_t crc = Crc32Buffer(plain.data() + 4, static_cast<int>(plain.size()) - 4);
  for (int i = 0; i < 4; ++i) plain[i] = static_cast<std::uint8_t>(crc >> (8 * i));
  Bytes file(plain.size() + 8);
  file.resize(DesCbcEncrypt(plain.data(), static_cast<int>(plain.size()), file.data(),
                            static_cast<int>(file.size()), OtherKey)
                  .value());
  if (dropPadding) file.resize(file.size() - 8);
  return file;
}

// PrintTo shows only the name, so gtest does not dump the file bytes.
struct ForgeCase {
  const char* name;
  Bytes file;
  bool restores;
  friend void PrintTo(const ForgeCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFileStructureTest : public testing::TestWithParam<ForgeCase> {};

TEST_P(SaveFileStructureTest, RestoresOnlyElevenWholeRecords) {
  EXPECT_EQ(DecodeSaveFile(GetParam().file, OtherKey).has_value(), GetParam().restores);
}

// Eleven records of length 2, each followed by its 2 bytes.
const std::vector<std::uint32_t> Eleven(11, 2);

// Ten empty records and a last one of the given length; past 8, only 8 bytes of it follow.
std::vector<std::uint32_t> ElevenWithLast(std::uint32_t length) {
  std::vector<std::uint32_t> lengths(10, 0);
  lengths.push_back(length);
  return lengths;
}

// Only exactly eleven whole records decode. Ten or twelve records fail, as do 3 trailing bytes or
// a last length of 0x100 that runs past the data. The largest 32-bit length fails too, and so does
// an odd length of 3, which cannot be whole UTF-16 units. A CRC with no records fails, and so do
// cut padding blocks whose count bytes 0x7F and 0x80 claim too much or a negative amount.
INSTANTIATE_TEST_SUITE_P(
    Records, SaveFileStructureTest,
    testing::Values(ForgeCase{"eleven", Forge(Eleven), true},
                    ForgeCase{"ten", Forge(std::vector<std::uint32_t>(10, 2)), false},
                    ForgeCase{"twelve", Forge(std::vector<std::uint32_t>(12, 2)), false},
                    ForgeCase{"trailing", Forge(Eleven, 3), false},
                    ForgeCase{"past_the_end", Forge(ElevenWithLast(0x100)), false},
                    ForgeCase{"huge_length", Forge(ElevenWithLast(0xFFFFFFFF)), false},
                    ForgeCase{"odd_length", Forge(ElevenWithLast(3)), false},
                    ForgeCase{"crc_only", Forge({}), false},
                    ForgeCase{"padding_claims_more", Forge(ElevenWithLast(8), 0, true, 0x7F), false},
                    ForgeCase{"padding_claims_negative", Forge(ElevenWithLast(8), 0, true, 0x80), false}),
    [](const testing::TestParamInfo<ForgeCase>& info) { return info.param.name; });

// Each test gets its own temporary folder, removed afterwards; Path names a file inside it.
class SaveFileDiskTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  QTemporaryDir dir;
};

// The second write replaces the first, ReadSaveFile returns the raw bytes written, and a missing
// file reads as nullopt.
TEST_F(SaveFileDiskTest, WritesAndReadsBack) {
  const std::string path = Path("Zolm.sav");
  ASSERT_TRUE(WriteSaveFile(path, EncodeSaveFile(SavedValues{})));
  const Bytes file = EncodeSaveFile(Sample());
  ASSERT_TRUE(WriteSaveFile(path, file));
  EXPECT_EQ(ReadSaveFile(path), file);
  EXPECT_EQ(ReadSaveFile(Path("missing.sav")), std::nullopt);
}

// Empty data and data over MaxSaveFileSize are refused without touching the previous file, and a
// path in a missing folder is refused too.
TEST_F(SaveFileDiskTest, RefusedWritesKeepThePreviousSave) {
  const std::string path = Path("Zolm.sav");
  const Bytes file = EncodeSaveFile(Sample());
  ASSERT_TRUE(WriteSaveFile(path, file));
  EXPECT_FALSE(WriteSaveFile(path, {}));
  EXPECT_FALSE(WriteSaveFile(path, Bytes(MaxSaveFileSize + 1, 0)));
  EXPECT_EQ(ReadSaveFile(path), file);
  EXPECT_FALSE(WriteSaveFile(Path("missing/Zolm.sav"), file));
}

// A disk that fills up while saving, whoever runs the test.
TEST_F(SaveFileDiskTest, ShortWriteKeepsThePreviousSave) {
  const std::string path = Path("Zolm.sav");
  const Bytes file = EncodeSaveFile(Sample());
  ASSERT_TRUE(WriteSaveFile(path, file));
  bool written = true;
  {
    // Active() is asserted so the test cannot pass without a real limit. Encoding 4000 characters
    // gives over 8000 bytes against a 64-byte limit, so the write must report failure. After the
    // scope lifts the limit, the earlier save must still read back unchanged.
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    written = WriteSaveFile(path, EncodeSaveFile(SavedValues{std::string(4000, 'z')}));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadSaveFile(path), file);
}

TEST_F(SaveFileDiskTest, RefusesOversizeFiles) {
  const std::string path = Path("big.sav");
  QFile big(QString::fromStdString(path));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // Written directly, one byte past the limit, so only ReadSaveFile's size check can refuse it.
  big.write(QByteArray(MaxSaveFileSize + 1, '\0'));
  big.close();
  EXPECT_EQ(ReadSaveFile(path), std::nullopt);
}

TEST_F(SaveFileDiskTest, PathIsInTheDataFolder) {
  const std::string folder = dir.path().toStdString() + "/";
  platform::SetDataFolderForTests(folder);
  // The folder already ends in '/', so the expected path is that folder with "Zolm.sav" appended.
  EXPECT_EQ(SaveFilePath(), folder + "Zolm.sav");
  platform::SetDataFolderForTests("");
}

}  // namespace
