#pragma once
// The Voronoi diagram window.
#include "plane/TKestEWin.h"

#include <string>

class TKestVWin : public TKestEWin {
 public:
  TKestVWin(Window* parent, const std::string& title);
};
