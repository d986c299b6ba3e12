#pragma once
// Small texts the figure's executors and descriptions share: string-table words and short number texts.
#include <string>

#include "base/Real.h"
#include "base/StringId.h"

// The string-table text of id, or "" when there is none.
const char* FigureWord(StringId id);
// A number as the history and the descriptions show it: up to four decimals, no trailing zeros, never "-0".
std::string ShortNumberText(Real x);
