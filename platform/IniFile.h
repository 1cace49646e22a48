#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A settings file with the profile semantics both games rely on: sections and
// keys match case-insensitively, the first match wins, every call opens, reads
// or writes and closes the file, and nothing is cached. Writes replace the file
// atomically, so a crash never leaves half a settings file behind. Blanks around
// section names, keys and values are not significant when reading; lines the
// calls do not touch (comments, unknown sections) are kept byte for byte.
class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  explicit TIniFile(std::string fileName) : FileName(std::move(fileName)) {}

  const std::string& GetFileName() const { return FileName; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& dflt) const;
  // Decimal or "0x" hexadecimal; a missing key, a value that is not a number
  // or one that does not fit 32 bits reads as dflt.
  int ReadInteger(const std::string& section, const std::string& key, int dflt) const;
  // "1" and "0" (any number: non-zero is true).
  bool ReadBool(const std::string& section, const std::string& key, bool dflt) const;

  // Update the key in place, else add it at the end of its section, else add
  // the section at the end of the file. Throws EIniFileException
  // ("Unable to write to <file>") when the write is refused, including keys or
  // values that would change the file's structure.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // The section's keys, in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;
  // The section's entries as "key=value", in file order.
  std::vector<std::string> ReadSectionValues(const std::string& section) const;
  bool SectionExists(const std::string& section) const;
  // Replaces every section of that name by one that holds the keys, each with
  // an empty value and once (the first spelling wins), where the first such
  // section stood or else at the end; no keys leave no section. One write:
  // when any key would be refused, the file stays as it was.
  void WriteSectionKeys(const std::string& section, const std::vector<std::string>& keys);
  // Removes every section of that name with all its lines. Like DeleteKey, it
  // writes only when there is something to remove and throws as the writes do.
  void EraseSection(const std::string& section);
  // Removes the first line of that key in the section.
  void DeleteKey(const std::string& section, const std::string& key);

 private:
  std::string FileName;
};
