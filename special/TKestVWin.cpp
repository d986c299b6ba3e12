#include "special/TKestVWin.h"

TKestVWin::TKestVWin(Window* parent, const std::string& title) : TKestEWin(parent, title, 0, 0) {}
