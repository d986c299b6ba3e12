/*
 * Adds only its own type to a TKestEWin built with zeros.
 */
#include "special/TKestTWin.h"

TKestTWin::TKestTWin(Window* parent, const std::string& title) : TKestEWin(parent, title, 0, 0) {}
