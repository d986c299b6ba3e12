/*
 * Looks options up by scanning the text line by line on each call; nothing is parsed ahead or
 * cached. The first matching line wins when a key is repeated.
 */
#include "platform/ControlOptions.h"

namespace {

// Calls `visit` with each line of the options until it returns true.
template <class Visit>
bool AnyLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (visit(line)) return true;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

bool ControlOptions::Has(std::string_view flag) const {
  return AnyLine(text_, [flag](std::string_view line) { return line == flag; });
}

std::optional<std::string> ControlOptions::Value(std::string_view key) const {
  std::optional<std::string> found;
  AnyLine(text_, [&](std::string_view line) {
    // Requiring '=' right after the key keeps "width" from matching "widths=3", and the size test
    // keeps that index inside the line.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=') {
      found = std::string(line.substr(key.size() + 1));
      return true;
    }
    return false;
  });
  return found;
}

int ControlOptions::Number(std::string_view key, int fallback) const {
  const std::optional<std::string> value = Value(key);
  // At most six digits, so the sum stays within 999999 and cannot overflow.
  if (!value || value->empty() || value->size() > 6) return fallback;
  int number = 0;
  for (char c : *value) {
    if (c < '0' || c > '9') return fallback;
    number = number * 10 + (c - '0');
  }
  return number;
}
