/*
 * Converts between what the text dialog shows and what a text stores.
 */
#include "draw/TextEditRules.h"

#include <cmath>

std::string TypedText(const std::string& typed) { return typed.substr(0, kMaxTypedTextLength); }

std::string ReplaceHyphens(const std::string& text, int64_t code) {
  // Code 0 would put a zero byte into the text, which its zero-terminated file field cannot hold.
  if (code < 1 || code > 255) return text;
  std::string out = text;
  for (char& c : out) {
    if (c == '-') c = static_cast<char>(static_cast<uint8_t>(code));
  }
  return out;
}

int32_t EscapementFromDegrees(int64_t degrees) {
  // Reduced to whole turns first, so that no typed number overflows.
  return static_cast<int32_t>((degrees % 360) * 10 % 3600);
}

// Halves round away from zero: 125 tenths show as 13 degrees.
int32_t DegreesFromEscapement(int32_t escapement) {
  return static_cast<int32_t>(std::lround(escapement / 10.0));
}
