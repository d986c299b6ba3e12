#pragma once
// Texts written in the "Symbol" face: its letters are Greek ("p" is pi), so the workbench shows them as the
// Greek letters of a Unicode face.
#include <string>
#include <string_view>

bool IsSymbolFace(std::string_view faceName);
// The text (code page 1250 bytes) as UTF-8, each Latin letter replaced by the Greek letter the Symbol face
// shows for it; other characters are kept.
std::string SymbolTextToUtf8(std::string_view text);
