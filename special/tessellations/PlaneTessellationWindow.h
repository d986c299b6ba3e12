#pragma once
// What the two plane tessellation windows share: a plane window that keeps its settings in tess.ini, drags the
// tiling's vertices with the mouse without marking the moved point, and never asks to save (a tiling can still be
// saved as a plane document).
#include <string>

#include "plane/TKestEWin.h"
#include "resources/CommandIds.h"

class PlaneTessellationWindow : public TKestEWin {
 public:
  bool CanClose() override { return true; }

 protected:
  // `menu` names the menu and its accelerators, `help` the window's help topic.
  PlaneTessellationWindow(Window* parent, const std::string& title, int hyperbolic, const char* menu,
                          const char* help)
      : TKestEWin(parent, title, hyperbolic, 0) {
    AssignMenu(MenuName{menu});
    LoadAccelerators(AcceleratorName{menu});
    SetSettingsFileName("tess.ini");
    SetMainHelpName(help);
    SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
    dragDisplay.highlightMovedPoint = false;
  }
};
