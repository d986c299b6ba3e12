#pragma once
// The open and save file dialogs. A document window keeps one FileDialogData per kind of file it reads or
// writes; the dialog starts from it and, when the user confirms, writes the chosen path back into it.
#include <string>
#include <vector>

class Window;

enum class FileDialogMode { Open, Save };

struct FileDialogData {
  std::string path;              // the proposed and, after OK, the chosen path (file-system bytes)
  std::string filter;            // code page 1250: "description|pattern|description|pattern..." as in "Tekst (*.TXT)|*.txt"
  std::string defaultExtension;  // without the dot; appended when the chosen name has no extension
};

// One entry of a filter text: what the user reads and the patterns ("*.ql2;*.QL2") it stands for.
struct FileFilterEntry {
  std::string description;
  std::string patterns;
};

// Splits a filter text at its '|' separators into pairs; a description without a pattern is dropped.
std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// The line a file dialog shows for the entry, its patterns in parentheses after the description ("Tekst (*.txt)";
// several patterns separated by blanks). A description that already ends with its own patterns in parentheses,
// in any case, does not show them twice: that part is replaced by the patterns the dialog really uses.
std::string FileFilterLine(const FileFilterEntry& entry);

// The path with "." + extension appended when its file name has no extension (and the extension is not empty).
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

// The dialogs. True when the user confirmed; data.path then holds the chosen path (the save dialog adds the
// default extension). Cancel leaves the data unchanged. The save dialog does not ask about overwriting: callers do.
bool RunOpenFileDialog(Window* owner, FileDialogData& data);
bool RunSaveFileDialog(Window* owner, FileDialogData& data);
