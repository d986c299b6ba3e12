#pragma once
// Conversion between the workbench's 8-bit texts (code page 1250) and UTF-8 at the edges of the program.
#include <string>
#include <string_view>

// Bytes 0x00-0x7F are ASCII; 0x80-0xFF follow code page 1250. Undefined bytes become U+FFFD.
std::string Cp1250ToUtf8(std::string_view cp1250);

// Characters that code page 1250 cannot hold become '?'. Malformed UTF-8 bytes become '?' as well.
// When `lossless` is given it is set to false if anything was replaced.
std::string Utf8ToCp1250(std::string_view utf8, bool* lossless = nullptr);

// The Unicode code point of one code-page-1250 byte.
char32_t Cp1250ToCodePoint(unsigned char byte);
