/*
 * Converts texts and byte positions between CR LF line ends and lone LFs; each position function
 * follows the same rule as its text counterpart, so the two stay in step.
 */
#include "platform/TextView.h"

#include <algorithm>

std::string TextWithLineFeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

size_t PositionWithLineFeeds(const std::string& text, size_t position) {
  position = std::min(position, text.size());
  size_t shown = 0;
  for (size_t i = 0; i < position; ++i) {
    // Looks ahead in the whole text, past the position if need be: in "a\r\nb" position 2, between
    // CR and LF, gives 1.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    ++shown;
  }
  return shown;
}

std::string TextWithLineEnds(const std::string& edited, bool crLf) {
  if (!crLf) return edited;
  std::string out;
  out.reserve(edited.size() + edited.size() / 16);
  for (char c : edited) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

size_t PositionWithLineEnds(const std::string& edited, size_t position, bool crLf) {
  position = std::min(position, edited.size());
  if (!crLf) return position;
  // Each LF before the position gains a CR: in "a\nb" position 2 becomes 3.
  return position + static_cast<size_t>(std::count(edited.begin(), edited.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

bool UsesCrLf(const std::string& text) { return text.find("\r\n") != std::string::npos; }
