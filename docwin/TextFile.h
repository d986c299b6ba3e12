#pragma once
// The plain text files of the text windows: the text's bytes and one zero byte. Reading takes at most 64000
// characters and stops at the first zero byte.
#include <cstdint>
#include <string>

inline constexpr size_t kTextWindowCapacity = 64000;

// 0, or 11 when the file cannot be opened (the text is then left as it was).
int16_t ReadTextFile(const std::string& path, std::string& text);
// Written to a temporary file and renamed; false when it cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

// The text up to its first zero byte, at most `capacity` characters.
std::string BoundedText(const std::string& text, size_t capacity);
