/*
 * Construction only forwards parent and title to TKestEWin, with both remaining arguments zero.
 */
#include "special/TRGBWin.h"

TRGBWin::TRGBWin(Window* parent, const std::string& title) : TKestEWin(parent, title, 0, 0) {}
