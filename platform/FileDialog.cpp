#include "platform/FileDialog.h"

#include "platform/Backend.h"

namespace {

bool RunFileDialog(Window* owner, FileDialogMode mode, FileDialogData& data) {
  std::string chosen;
  if (!CurrentBackend().ShowFileDialog(owner, mode, data, chosen) || chosen.empty()) return false;
  // A chosen existing file is taken as it is; a new name gets the default extension.
  data.path = mode == FileDialogMode::Save ? WithDefaultExtension(chosen, data.defaultExtension) : chosen;
  return true;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<FileFilterEntry> entries;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!parts[i + 1].empty()) entries.push_back({parts[i], parts[i + 1]});
  }
  return entries;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  if (extension.empty() || path.empty() || path.back() == '/') return path;
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // A leading dot (a hidden file's name) is not an extension.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + "." + extension;
}

bool RunOpenFileDialog(Window* owner, FileDialogData& data) { return RunFileDialog(owner, FileDialogMode::Open, data); }

bool RunSaveFileDialog(Window* owner, FileDialogData& data) { return RunFileDialog(owner, FileDialogMode::Save, data); }
