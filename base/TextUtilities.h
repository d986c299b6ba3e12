#pragma once
// Small text helpers shared by the whole program. Texts are code-page-1250 bytes.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

void AppendChar(std::string& text, char c);

// Appends the parts in order (the program's callers pass up to eight).
void AppendStrings(std::string& text, std::initializer_list<std::string_view> parts);

// A text shorter than the width gets fill characters in front up to the width; a longer one is cut to it.
// PadLeft(2, "7", '0') gives "07"; PadLeft(2, "123", '0') gives "12".
void PadLeft(int width, std::string& text, char fill);

// The first `count` (at most six) comma-terminated fields of the text, in order. A field must be closed by a
// comma; a field without a following comma, and every field after it, comes back empty.
void SplitCommaList(std::string_view text, int count, std::array<std::string, 6>& fields);

// Removes every blank, in place.
void RemoveBlanks(std::string& text);

// Every letter of the text in upper case (labels are typed in either case).
void UpperCaseText(std::string& text);

// Replaces every '-' by the character, in place.
void ReplaceMinusSigns(std::string& text, char minus);

// The file name with its extension, without its folders.
void FileTitle(std::string& output, const std::string& path);

// Appends the folder separator ('/' on this system) when the path is not empty and does not end with one.
void AppendBackslash(std::string& path);
