/*
 * Runs the open and save dialogs through the current back end and does the text work around them.
 * Both public entry points share one routine, which writes the confirmed path into the caller's
 * data. The helpers split a filter text into entries, build the line shown for an entry and
 * complete a file name with its extension.
 */
#include "platform/FileDialog.h"

#include "platform/Backend.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lowered(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // code page 1250 letters can be in a plain char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool RunFileDialog(Window* owner, FileDialogMode mode, FileDialogData& data) {
  std::string chosen;
  // A confirmed dialog without a path counts as cancelled, so true always comes with a non-empty
  // path.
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
  // An unpaired last part is skipped: "a|b|" splits into "a", "b" and "", which gives one entry.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!parts[i + 1].empty()) entries.push_back({parts[i], parts[i + 1]});
  }
  return entries;
}

std::string FileFilterLine(const FileFilterEntry& entry) {
  std::string patterns = entry.patterns;
  std::replace(patterns.begin(), patterns.end(), ';', ' ');
  std::string description = entry.description;
  const size_t open = description.rfind('(');
  // The text from the last '(' is never blank, so back() is valid. For "Tekst (*.TXT)" with
  // "*.txt", the lowered texts match and the description shrinks to "Tekst".
  if (open != std::string::npos && Trimmed(description.substr(open)).back() == ')') {
    std::string named = description.substr(open + 1, description.find(')', open) - open - 1);
    std::replace(named.begin(), named.end(), ';', ' ');
    if (Lowered(Trimmed(named)) == Lowered(Trimmed(patterns))) description = Trimmed(description.substr(0, open));
  }
  if (description.empty()) return "(" + patterns + ")";
  return description + " (" + patterns + ")";
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  if (extension.empty() || path.empty() || path.back() == '/') return path;
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // A dot in a folder name lies before nameStart and does not count: "a.b/file" with "txt" becomes
  // "a.b/file.txt".
  const size_t dot = path.find_last_of('.');
  // A leading dot (a hidden file's name) is not an extension.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + "." + extension;
}

bool RunOpenFileDialog(Window* owner, FileDialogData& data) { return RunFileDialog(owner, FileDialogMode::Open, data); }

bool RunSaveFileDialog(Window* owner, FileDialogData& data) { return RunFileDialog(owner, FileDialogMode::Save, data); }
