#pragma once
// Asks for a whole number with TInpDlg. The value is shown at first; after OK it holds what was typed (its leading
// integer, 0 when there is none), even when that lies outside [minimum, maximum].
// Returns 0, 12 (ERR_CANNOT_SAVE: the user cancelled) or 17 (ERR_OUT_OF_RANGE).
#include <cstdint>
#include <string>

class Window;

int AskInteger(Window* parent, const std::string& caption, const std::string& prompt, int32_t minimum, int32_t maximum,
               int32_t& value);
