#include "special/TKestVWin.h"

TKestVWin::TKestVWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
