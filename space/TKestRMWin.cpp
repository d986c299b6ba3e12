#include "space/TKestRMWin.h"

TKestRMWin::TKestRMWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
