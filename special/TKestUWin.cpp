/*
 * A TKestEWin whose first number argument is 1, not 0.
 */
#include "special/TKestUWin.h"

TKestUWin::TKestUWin(Window* parent, const std::string& title) : TKestEWin(parent, title, 1, 0) {}
