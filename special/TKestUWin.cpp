#include "special/TKestUWin.h"

TKestUWin::TKestUWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
