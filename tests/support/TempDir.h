#pragma once
// A fresh folder per test, removed afterwards, and the program's settings and runtime folders pointed into it,
// so that tests never touch the user's files and can run in parallel.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelmar-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class IsolatedProgramFolders {
 public:
  IsolatedProgramFolders() {
    ::setenv("QUELMAR_CONFIG_DIR", dir_.File("config").c_str(), 1);
    ::setenv("QUELMAR_RUNTIME_DIR", dir_.File("runtime").c_str(), 1);
    std::filesystem::create_directories(dir_.File("config"));
  }
  const TempDir& Dir() const { return dir_; }
  std::string ConfigFile(const std::string& name) const { return dir_.File("config/" + name); }

 private:
  TempDir dir_;
};
