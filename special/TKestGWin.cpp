/*
 * A TKestEWin with both of its number arguments zero.
 */
#include "special/TKestGWin.h"

TKestGWin::TKestGWin(Window* parent, const std::string& title) : TKestEWin(parent, title, 0, 0) {}
