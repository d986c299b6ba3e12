#pragma once
// The drawing-window base: the layer under every figure, tiling and demo window.
#include "docwin/TFileMsgWin.h"

#include <string>

class TOAKWin : public TFileMsgWin {
 public:
  TOAKWin(Window* parent, const std::string& title);

  // Set by the main frame before the window is created.
  bool notebookEnabled = false;  // the window offers its notebook
  bool readSettings = true;      // start from the saved settings file rather than the built-in settings

  // Shows a help text resource (code page 1250), cut at the end marker "???" and at 64000 characters.
  void ShowHelpText(TextName resource, const char* keyword);
};

// The part of a help text that is shown: up to the marker "???" and at most 64000 characters.
std::string HelpTextBody(const char* text);
