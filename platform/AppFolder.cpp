/*
 * Works out where a program keeps its data. A folder set for tests comes first; otherwise it is
 * the executable's folder if writable, else the user's application data folder, which is created
 * when missing. Every answer ends with '/'.
 */
#include "AppFolder.h"

#include <unistd.h>

#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}
}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // If /proc/self/exe can't be read, the working directory stands in. If that fails too, the empty
  // path gives "/".
  if (error) return WithSlash(std::filesystem::current_path(error).string());
  return WithSlash(exe.parent_path().string());
}

std::string DataFolder() {
  if (!Override().empty()) return Override();
  const std::string program = ProgramFolder();
  if (::access(program.c_str(), W_OK) == 0) return program;
  const std::string user =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  std::error_code error;
  // A failure to create the folder is ignored; its path is returned anyway.
  std::filesystem::create_directories(user, error);
  return WithSlash(user);
}

void SetDataFolderForTests(const std::string& folder) {
  Override() = folder.empty() ? std::string() : WithSlash(folder);
}

}  // namespace platform
