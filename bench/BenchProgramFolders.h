/*
 * Points two environment variables into a fresh temporary folder, so it must be constructed before
 * they are read; destruction deletes the tree but leaves the variables set.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The settings and runtime folders in a temporary folder, removed at the end.
class BenchProgramFolders {
 public:
  BenchProgramFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelmar-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so pattern is the folder's path only after the
    // call.
    if (::mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    ::setenv("QUELMAR_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("QUELMAR_RUNTIME_DIR", (root_ + "/runtime").c_str(), 1);
    std::error_code ignored;
    std::filesystem::create_directories(root_ + "/config", ignored);
  }
  ~BenchProgramFolders() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  BenchProgramFolders(const BenchProgramFolders&) = delete;
  BenchProgramFolders& operator=(const BenchProgramFolders&) = delete;

 private:
  std::string root_;
};
