#pragma once
// The three kinds of text of the workbench and the one place where each turns into another. All of them are held
// in std::string, so a text crosses from one kind to another only through a function named for both:
// - code-page-1250 text: every text the workbench keeps, shows and stores (resources, documents, controls,
//   captions, typed input);
// - UTF-8 text: what the desktop and the SVG writer take and give;
// - file paths: the file system's bytes, UTF-8 on the desktops the workbench runs on. A path is opened as it
//   is and shown only through PathToCp1250.
#include <string>
#include <string_view>

// The line end of the texts the workbench makes for its text windows and text files.
inline constexpr const char* kLineEnd = "\r\n";

// Bytes 0x00-0x7F are ASCII; 0x80-0xFF follow code page 1250. Undefined bytes become U+FFFD.
std::string Cp1250ToUtf8(std::string_view cp1250);

// Characters that code page 1250 cannot hold become '?'. Malformed UTF-8 (stray or missing continuation bytes,
// overlong forms, surrogate halves, values past U+10FFFF) becomes '?' as well. When `lossless` is given it is set
// to false if anything was replaced.
std::string Utf8ToCp1250(std::string_view utf8, bool* lossless = nullptr);

// The Unicode code point of one code-page-1250 byte.
char32_t Cp1250ToCodePoint(unsigned char byte);

// A path (or a file's name) as text to show: what code page 1250 lacks becomes '?'. Never open the result.
std::string PathToCp1250(std::string_view path);
// A name the user typed or the workbench made up, as a path to open or create.
std::string Cp1250ToPath(std::string_view text);
