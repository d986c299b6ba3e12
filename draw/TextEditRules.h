#pragma once
// How the answers of the text dialog become the fields of a text.
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr size_t kMaxTypedTextLength = 59;
inline constexpr int32_t kDashCodeShown = 150;

// The typed text, cut to 59 bytes.
std::string TypedText(const std::string& typed);
// Every "-" becomes the character with the given code when the code is 1 .. 255; any other code leaves the text.
std::string ReplaceHyphens(const std::string& text, int64_t code);
// Whole degrees to the stored angle in tenths of a degree, modulo 3600 (a negative angle stays negative).
int32_t EscapementFromDegrees(int64_t degrees);
// The stored angle in whole degrees for the dialog, rounded.
int32_t DegreesFromEscapement(int32_t escapement);
