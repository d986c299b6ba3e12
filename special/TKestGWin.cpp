#include "special/TKestGWin.h"

TKestGWin::TKestGWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
