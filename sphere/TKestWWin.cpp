#include "sphere/TKestWWin.h"

TKestWWin::TKestWWin(Window* parent, const std::string& title) : TKestSWin(parent, title) {}
