#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The text of a settings file, read and edited in memory with the semantics
// TIniFile gives the file (see IniFile.h): TIniFile reads the file into one
// of these at every call and writes its content back after an edit.
class TIniText {
 public:
  explicit TIniText(std::string_view content = {});
  ~TIniText();
  TIniText(TIniText&&) noexcept;
  TIniText& operator=(TIniText&&) noexcept;

  // The text, with every line that no edit touched byte for byte.
  const std::string& Content() const;

  std::string ReadString(const std::string& section, const std::string& key, const std::string& dflt) const;
  int ReadInteger(const std::string& section, const std::string& key, int dflt) const;
  std::vector<std::string> ReadSection(const std::string& section) const;
  std::vector<std::string> ReadSectionValues(const std::string& section) const;
  bool SectionExists(const std::string& section) const;

  // False, with the text unchanged, for names or values that would change
  // the text's structure.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteSectionKeys(const std::string& section, const std::vector<std::string>& keys);
  // True when there was something to remove.
  bool EraseSection(const std::string& section);
  bool DeleteKey(const std::string& section, const std::string& key);

 private:
  class TLines;
  std::unique_ptr<TLines> Lines;
};
