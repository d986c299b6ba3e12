#pragma once
// Renaming point labels inside typed texts (the measure texts of a figure). A label is renamed only where the
// whole label stands: renaming A leaves A', A_1 and A1 alone and turns AB into PB. Function names between
// square brackets are never touched.
#include <cstddef>
#include <string>

#include "figure/LabelCode.h"

// Measure texts hold at most this many characters; a renaming that would make one longer replaces it.
inline constexpr std::size_t MEASURE_TEXT_MAX_LENGTH = 60;
inline constexpr const char* MEASURE_TEXT_TOO_LONG = "[TOOLONG]";

enum class RenameResult { Unchanged, Renamed, TooLong };

// Renames every whole occurrence of label `from` to `to` (display forms). When the result would exceed
// maxLength characters the text becomes "[TOOLONG]" and TooLong is returned.
RenameResult RenameLabelInText(std::string& text, LabelCode from, LabelCode to,
                               std::size_t maxLength = MEASURE_TEXT_MAX_LENGTH);

// Exchanges the labels a and b in one pass (no placeholder texts that a typed text could contain).
RenameResult SwapLabelsInText(std::string& text, LabelCode a, LabelCode b,
                              std::size_t maxLength = MEASURE_TEXT_MAX_LENGTH);
