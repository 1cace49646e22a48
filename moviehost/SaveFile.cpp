/*
 * Turns the eleven saved variables into enciphered save-file bytes and back, and moves those bytes
 * to and from disk. EncodeSaveFile writes each value as a length word and UTF-16LE units after a
 * 4-byte slot, fills that slot with the CRC-32 of everything after it, and enciphers the whole
 * under the build's key. DecodeSaveFile undoes each step and refuses any file whose CRC, lengths
 * or total do not line up. WriteSaveFile and ReadSaveFile handle only bytes and the size limit, so
 * a caller encodes before writing and decodes after reading.
 */
#include "SaveFile.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QtEndian>

#include "AppFolder.h"
#include "AtomicFile.h"
#include "Crc32.h"
#include "CryptoStr.h"

// The names table and SavedValues must agree on the count, or SavedVariableName and the record
// loops would disagree.
static_assert(std::tuple_size_v<decltype(SavedVariableNames)> == SavedVariableCount);

namespace {
// Texts cross verbatim: Qt's plain conversions would drop a leading U+FEFF
// (and read a leading U+FFFE as a byte-order mark), changing the value.
std::u16string Utf16Of(const std::string& utf8) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return QString(decode(utf8)).toStdU16String();
}


// The key comes from the build (ZOLM_SAVE_FILE_KEY): 16 hexadecimal digits,
// first byte first.
consteval DesKey ParseKey(const char (&hex)[17]) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Because the function is consteval, reaching this throw makes the build fail rather than
    // raising an exception at run time.
    throw "the save-file key must be 16 hexadecimal digits";
  };
  DesKey key{};
  for (int i = 0; i < 8; ++i)
    key[i] = static_cast<std::uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
  return key;
}

constexpr DesKey SaveFileKey = ParseKey(ZOLM_SAVE_FILE_KEY);

std::string Reveal(const CryptoStr& text) {
  char buffer[1024];
  // Only the returned length of the buffer is kept as the text.
  const int length = text.Reveal(buffer, sizeof buffer);
  return std::string(buffer, length);
}

void AppendWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  // Grows by four bytes and writes the word into them, least significant byte first.
  out.resize(out.size() + 4);
  qToLittleEndian<quint32>(word, out.data() + out.size() - 4);
}

std::uint32_t ReadWord(const std::uint8_t* bytes) { return qFromLittleEndian<quint32>(bytes); }

}  // namespace

std::string SavedVariableName(int k) { return Reveal(SavedVariableNames.at(k)); }

std::string StartLabelTarget() { return Reveal(LabelCallTarget); }

std::vector<std::uint8_t> EncodeSaveFile(const SavedValues& values) {
  return EncodeSaveFile(values, SaveFileKey);
}

std::optional<SavedValues> DecodeSaveFile(const std::vector<std::uint8_t>& file) {
  return DecodeSaveFile(file, SaveFileKey);
}

std::vector<std::uint8_t> EncodeSaveFile(const SavedValues& values, const DesKey& key) {
  // The first four bytes stay zero for now and receive the CRC once all records are in.
  std::vector<std::uint8_t> plain(4);
  for (const std::string& value : values) {
    const std::u16string units = Utf16Of(value);
    // The length is in bytes, twice the UTF-16 unit count: "ab" is written as length 4 followed by
    // 61 00 62 00.
    AppendWord(plain, static_cast<std::uint32_t>(2 * units.size()));
    for (char16_t unit : units) {
      plain.push_back(static_cast<std::uint8_t>(unit));
      plain.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
  }
  // The output buffer is eight bytes longer than the plain text, and refusing here keeps that
  // buffer within MaxSaveFileSize.
  if (plain.size() + 8 > MaxSaveFileSize) return {};
  const int n = static_cast<int>(plain.size());
  // The CRC covers only the records from byte 4 on, not its own slot.
  const std::uint32_t crc = Crc32Buffer(plain.data() + 4, n - 4);
  qToLittleEndian<quint32>(crc, plain.data());

  std::vector<std::uint8_t> file(plain.size() + 8);
  const std::optional<int> length =
      DesCbcEncrypt(plain.data(), n, file.data(), static_cast<int>(file.size()), key);
  // A failed encipherment yields an empty vector, which WriteSaveFile refuses.
  file.resize(length.value_or(0));
  return file;
}

std::optional<SavedValues> DecodeSaveFile(const std::vector<std::uint8_t>& file, const DesKey& key) {
  if (file.size() > MaxSaveFileSize) return std::nullopt;
  const int size = static_cast<int>(file.size());
  std::vector<std::uint8_t> plain(file.size());
  const std::optional<int> claimed = DesCbcDecrypt(file.data(), size, plain.data(), size, key);
  // Only the deciphered whole blocks count as text.
  if (!claimed || *claimed < 4 || *claimed > size - size % 8) return std::nullopt;
  const int n = *claimed;
  // The stored CRC in the first four bytes must match the records after it before any record is
  // parsed.
  if (Crc32Buffer(plain.data() + 4, n - 4) != ReadWord(plain.data())) return std::nullopt;

  SavedValues values;
  int offset = 4;
  for (std::string& value : values) {
    // Each record needs a full length word, so a text that ends early fails instead of reading
    // past n.
    if (n - offset < 4) return std::nullopt;
    const std::uint32_t length = ReadWord(plain.data() + offset);
    offset += 4;
    // An odd byte count cannot be whole UTF-16 units, and a length beyond the remaining bytes is
    // refused: with 10 bytes left, a length of 12 fails.
    if (length % 2 != 0 || length > static_cast<std::uint32_t>(n - offset)) return std::nullopt;
    std::u16string units(length / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i, offset += 2)
      units[i] = static_cast<char16_t>(plain[offset] | plain[offset + 1] << 8);
    // The UTF-16 units are turned back into the UTF-8 text that SavedValues holds.
    value = QString(reinterpret_cast<const QChar*>(units.data()), std::ssize(units)).toStdString();
  }
  // Bytes left over after the eleventh record mean the layout does not match, so the whole file is
  // refused.
  if (offset != n) return std::nullopt;
  return values;
}

std::string SaveFilePath() { return platform::DataFolder() + "Zolm.sav"; }

bool WriteSaveFile(const std::string& path, const std::vector<std::uint8_t>& data) {
  if (data.empty() || data.size() > MaxSaveFileSize) return false;
  return platform::WriteFileAtomically(path,
                                       {reinterpret_cast<const char*>(data.data()), data.size()});
}

std::optional<std::vector<std::uint8_t>> ReadSaveFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read one byte past the limit: the reported size may be wrong for special files.
  const QByteArray bytes = file.read(MaxSaveFileSize + 1);
  // A file longer than the limit shows up as limit + 1 bytes read and is refused.
  if (file.error() != QFileDevice::NoError || bytes.size() > static_cast<qsizetype>(MaxSaveFileSize))
    return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
