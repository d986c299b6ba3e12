#include "special/TKestTWin.h"

TKestTWin::TKestTWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
