#pragma once
// Renaming point labels inside typed texts (the measure texts of a figure). A label is renamed only where the
// whole label stands: renaming A leaves A', A_1 and A1 alone and turns AB into PB. Function names between
// square brackets are never touched.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "figure/LabelCode.h"

// Measure texts hold at most this many characters; a renaming that would make one longer replaces it.
inline constexpr std::size_t MEASURE_TEXT_MAX_LENGTH = 60;
inline constexpr const char* MEASURE_TEXT_TOO_LONG = "[TOOLONG]";

// Reads the label that starts at text[i] (an upper-case letter): the letter, its primes, an optional subscript
// of one or two digits (with or without "_") and primes written after the subscript. Sets end to the first
// character after it. Returns its code, or -1 when the run is not a whole valid label (three primes, a
// subscript of three digits, "_" without digits).
int ReadLabelAt(std::string_view text, std::size_t i, std::size_t& end);

enum class RenameResult { Unchanged, Renamed, TooLong };

// Renames every whole occurrence of label `from` to `to` (display forms). When the result would exceed
// maxLength characters the text becomes "[TOOLONG]" and TooLong is returned.
RenameResult RenameLabelInText(std::string& text, LabelCode from, LabelCode to,
                               std::size_t maxLength = MEASURE_TEXT_MAX_LENGTH);

// Exchanges the labels a and b in one pass (no placeholder texts that a typed text could contain).
RenameResult SwapLabelsInText(std::string& text, LabelCode a, LabelCode b,
                              std::size_t maxLength = MEASURE_TEXT_MAX_LENGTH);

// Renames the label whose display form is oldLabel to newLabel in every measure text (relabelling a point, or
// undoing and redoing that). Returns how many texts became "[TOOLONG]". Texts that are not single labels change
// nothing.
int ReplaceInMeasureTexts(std::vector<std::string>& texts, std::string_view oldLabel, std::string_view newLabel);
int ReplaceInMeasureTexts(std::vector<std::string>& texts, LabelCode from, LabelCode to);
