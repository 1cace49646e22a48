/*
 * Gives each test its own temporary folder, registered as the data folder when the fixture is
 * constructed and reset to an empty path when it is destroyed. Tests write dropla.ini there with
 * WriteIni and read single keys back with Read, which reports an absent key as "<missing>".
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "AppFolder.h"
#include "IniFile.h"

// A fresh data folder per test, holding the settings file.
class SettingsFolder : public testing::Test {
 protected:
  SettingsFolder() { platform::SetDataFolderForTests(Folder()); }
  ~SettingsFolder() override { platform::SetDataFolderForTests(""); }

  std::string Folder() const { return Dir.path().toStdString() + "/"; }
  std::string IniPath() const { return Folder() + "dropla.ini"; }
  void WriteIni(const std::string& content) const {
    std::ofstream(IniPath(), std::ios::binary) << content;
  }
  std::string Read(const std::string& section, const std::string& key) const {
    return TIniFile(IniPath()).ReadString(section, key, "<missing>");
  }

  QTemporaryDir Dir;
};
