#pragma once
// The spherical document window that the frame's window menu opens. Its macro window is a plain spherical window.
#include "sphere/TKestSWin.h"

#include <string>

class TKestSMWin : public TKestSWin {
 public:
  TKestSMWin(Window* parent, const std::string& title);

  TMacWin* OpenMacroWindow() override;
};
