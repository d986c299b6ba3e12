#pragma once
// The numbered history text that a replay writes on request: one line per shown step, "NN: " and the step's
// history line, then CR LF.
#include <cstddef>
#include <string>
#include <string_view>

// The text stops growing once it holds this many characters (a caller's buffer then holds one more line at most).
inline constexpr std::size_t HISTORY_TEXT_LIMIT = 64000;
// The line buffer an executor renders its history line into: at most 255 characters and the terminator.
inline constexpr std::size_t HISTORY_LINE_SIZE = 256;

// Digits of the step numbers: 2 when the last step's number is below 100, 3 below 1000, else 4.
int HistoryNumberWidth(int lastSequence);

// Appends "number: line" and CR LF, the number padded on the left with zeros to the width (a longer number is
// written whole), unless the text has reached HISTORY_TEXT_LIMIT already. Returns whether the line was added.
bool AppendHistoryLine(std::string& text, int width, int sequence, std::string_view line);
