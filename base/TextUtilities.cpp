/*
 * Edits the caller's strings in place or overwrites an output argument, keeping no state between
 * calls.
 */
#include "base/TextUtilities.h"

#include "base/Paths.h"

#include <algorithm>
#include <cctype>

void AppendChar(std::string& text, char c) { text.push_back(c); }

void AppendStrings(std::string& text, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) text.append(part);
}

void PadLeft(int width, std::string& text, char fill) {
  // A negative width would turn into a huge size_t in the cast below; taken as 0 it empties the
  // text.
  if (width < 0) width = 0;
  const auto size = static_cast<size_t>(width);
  if (text.size() < size) {
    text.insert(0, size - text.size(), fill);
  } else {
    text.resize(size);
  }
}

void SplitCommaList(std::string_view text, int count, std::array<std::string, 6>& fields) {
  // Entries from count on keep their old contents. "a,b" with count 3 gives "a", "", "", since no
  // comma closes the b.
  count = std::clamp(count, 0, 6);
  size_t start = 0;
  bool open = true;
  for (int i = 0; i < count; ++i) {
    const size_t comma = open ? text.find(',', start) : std::string_view::npos;
    if (comma == std::string_view::npos) {
      open = false;
      fields[static_cast<size_t>(i)].clear();
      continue;
    }
    fields[static_cast<size_t>(i)] = std::string(text.substr(start, comma - start));
    start = comma + 1;
  }
}

void RemoveBlanks(std::string& text) { std::erase(text, ' '); }

void UpperCaseText(std::string& text) {
  // toupper is undefined for negative values other than EOF, and a byte above 127 is negative
  // where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void ReplaceMinusSigns(std::string& text, char minus) { std::replace(text.begin(), text.end(), '-', minus); }

void FileTitle(std::string& output, const std::string& path) { output = FileTitleOf(path); }

void AppendBackslash(std::string& path) { AppendSlash(path); }
