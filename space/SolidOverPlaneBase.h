#pragma once
// The space window's side of a solid over a plane figure's base polygon (commands/SolidOverPlaneBase.h): the base
// vertices go into the first point slots at height 0 and the pyramid or prism step (300) is run as the window's
// first step.
#include "commands/SolidOverPlaneBase.h"

class TKestPSWin;

// Its status: 17 for a base of fewer than 3 or more than 24 vertices (nothing done), 6 (shown) for a window whose
// figure has points or faces (nothing done), else the step's, whose failure is shown.
short BuildSolidOverPlaneBase(TKestPSWin& window, const PlaneBaseSolid& solid);
