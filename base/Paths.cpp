/*
 * Finds the program's folders from environment variables with fallbacks, and splits and completes
 * path texts. The two per-user lookups read the environment and touch the disk on every call. The
 * settings path is returned even when the folder could not be made, while a failed runtime folder
 * gives an empty text that callers must test.
 */
#include "base/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// A variable set to an empty text counts as unset, so the next fallback applies.
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] != '\0') ? std::string(value) : std::string();
}

// Creates the folder (and its parents) when missing; true when it exists afterwards.
bool EnsureDirectory(const std::string& path, mode_t mode) {
  std::error_code error;
  // An existing folder is no error here, and it too receives the mode below.
  std::filesystem::create_directories(path, error);
  if (error) return false;
  ::chmod(path.c_str(), mode);
  return std::filesystem::is_directory(path, error);
}

}  // namespace

void AppendSlash(std::string& path) {
  if (!path.empty() && path.back() != '/') path += '/';
}

std::string FileTitleOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // A path ending in '/' gives an empty title.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UserSettingsDirectory() {
  std::string dir = FromEnvironment("QUELMAR_CONFIG_DIR");
  if (dir.empty()) {
    std::string base = FromEnvironment("XDG_CONFIG_HOME");
    if (base.empty()) {
      const std::string home = FromEnvironment("HOME");
      base = home.empty() ? std::string("/tmp") : home + "/.config";
    }
    dir = base + "/quelmar";
  }
  EnsureDirectory(dir, 0700);
  AppendSlash(dir);
  return dir;
}

std::string UserRuntimeDirectory() {
  std::string dir = FromEnvironment("QUELMAR_RUNTIME_DIR");
  if (dir.empty()) {
    const std::string base = FromEnvironment("XDG_RUNTIME_DIR");
    dir = base.empty() ? "/tmp/quelmar-" + std::to_string(::getuid()) : base + "/quelmar";
  }
  if (!EnsureDirectory(dir, 0700)) return {};
  struct stat info {};
  // lstat does not follow a symbolic link, so a link in the folder's place is refused. The slash
  // is appended only afterwards, since a trailing one would make lstat follow it.
  if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  // The socket inside must be reachable by this user only.
  if (info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) return {};
  AppendSlash(dir);
  return dir;
}

std::string CurrentDirectoryWithSlash() {
  std::error_code error;
  std::string dir = std::filesystem::current_path(error).string();
  AppendSlash(dir);
  return dir;
}
