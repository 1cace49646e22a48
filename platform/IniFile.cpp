/*
 * Gives TIniFile its file: every call loads the whole file into a TIniText, asks it, and after an
 * edit writes the changed text back through WriteFileAtomically, so no state is kept between
 * calls. A missing or unreadable file loads as empty text, so reads return their defaults and a
 * write starts from nothing.
 */
#include "IniFile.h"

#include <QFile>

#include "AtomicFile.h"
#include "IniText.h"

namespace {

// The file's text as it is now; a file that cannot be read holds nothing.
TIniText Load(const std::string& fileName) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(fileName)));
  if (!file.open(QIODevice::ReadOnly)) return TIniText();
  const QByteArray content = file.readAll();
  return TIniText(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

EIniFileException Refused(const std::string& fileName) {
  return EIniFileException("Unable to write to " + fileName);
}

void Store(const TIniText& text, const std::string& fileName) {
  // A failed atomic write throws the same exception as an edit TIniText refused, with the same
  // message.
  if (!platform::WriteFileAtomically(fileName, text.Content())) throw Refused(fileName);
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& dflt) const {
  return Load(FileName).ReadString(section, key, dflt);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int dflt) const {
  return Load(FileName).ReadInteger(section, key, dflt);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool dflt) const {
  // Goes through ReadInteger, so "0x1" or "-1" read as true, and a value that is not a number
  // gives dflt.
  return ReadInteger(section, key, dflt ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  TIniText text = Load(FileName);
  // TIniText refuses a section, key or value that would change the file's structure; the file is
  // not written then.
  if (!text.WriteString(section, key, value)) throw Refused(FileName);
  Store(text, FileName);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  return Load(FileName).ReadSection(section);
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& section) const {
  return Load(FileName).ReadSectionValues(section);
}

bool TIniFile::SectionExists(const std::string& section) const { return Load(FileName).SectionExists(section); }

void TIniFile::WriteSectionKeys(const std::string& section, const std::vector<std::string>& keys) {
  TIniText text = Load(FileName);
  if (!text.WriteSectionKeys(section, keys)) throw Refused(FileName);
  Store(text, FileName);
}

void TIniFile::EraseSection(const std::string& section) {
  TIniText text = Load(FileName);
  // Stores only when something was removed, so erasing an absent section leaves the file
  // untouched.
  if (text.EraseSection(section)) Store(text, FileName);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  TIniText text = Load(FileName);
  if (text.DeleteKey(section, key)) Store(text, FileName);
}
