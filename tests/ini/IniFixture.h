/*
 * Gives each test a TIniFile on test.ini inside a fresh temporary folder, plus helpers that write
 * and read the file's raw bytes. Members are built in declaration order, so Folder exists before
 * Path is taken from it, and Ini is built from Path.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "IniFile.h"

// A settings file in a fresh folder, with its raw bytes at hand.
class IniFixture {
 protected:
  IniFixture() : Path(Folder.filePath("test.ini").toStdString()), Ini(Path) {}

  void SetContent(const std::string& content) {
    QFile file(QString::fromStdString(Path));
    // A failing ASSERT_TRUE here returns only from this helper; opening WriteOnly truncates, so
    // the new content replaces the old.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  std::optional<std::string> Content() const {
    QFile file(QString::fromStdString(Path));
    // nullopt when the file cannot be opened, for example when it was never created.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  }

  QTemporaryDir Folder;
  std::string Path;
  TIniFile Ini;
};
