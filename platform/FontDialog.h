#pragma once
// The font dialog: the user picks a face, size, style and, when effects are offered, underline, strike-out and
// a colour. The dialog starts from the data and, when the user confirms, writes the choice back into it.
#include "platform/Color.h"
#include "platform/LogicalFont.h"

#include <string>

class Window;

struct FontDialogData {
  LogFontRecord font;      // the start and, after OK, the chosen font (height for the screen)
  int pointSizeTenths = 0; // the size in tenths of a point, both ways
  ColorRef color = 0;      // both ways; only offered with effects
  bool effects = false;    // offer underline, strike-out and colour
  std::string caption;     // code page 1250
};

// True when the user confirmed; cancel leaves the data unchanged.
bool RunFontDialog(Window* owner, FontDialogData& data);
