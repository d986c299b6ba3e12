#pragma once
// Lists whose lines are chosen by clicking, for dialogs that need several lines of a list (our list boxes choose
// one line at a time): a click chooses a line, a second click lets it go; chosen lines are shown marked.
#include <algorithm>
#include <string>
#include <vector>

inline constexpr const char* kChosenLineMark = "* ";

// A click on list line `line` (nothing for -1).
inline void ToggleChosenLine(std::vector<int>& chosen, int line) {
  if (line < 0) return;
  const auto at = std::find(chosen.begin(), chosen.end(), line);
  if (at == chosen.end()) {
    chosen.push_back(line);
  } else {
    chosen.erase(at);
  }
}

// The text of a line as the list shows it.
inline std::string ChosenLineText(const std::vector<int>& chosen, int line, const std::string& text) {
  const bool marked = std::find(chosen.begin(), chosen.end(), line) != chosen.end();
  return (marked ? kChosenLineMark : "") + text;
}
