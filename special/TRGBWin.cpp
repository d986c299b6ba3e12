#include "special/TRGBWin.h"

TRGBWin::TRGBWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {}
