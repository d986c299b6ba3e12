#include "sphere/TKestWWin.h"

TKestWWin::TKestWWin(Window* parent, const std::string& title) : TKestSWin(parent, title) {
  // Dragging a vertex of a tessellation turns the whole sphere.
  wholeFigureDrag = true;
}
