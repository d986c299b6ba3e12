#pragma once
// The Voronoi diagram window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestVWin : public TOAKWin {
 public:
  TKestVWin(Window* parent, const std::string& title);
};
