#include "sphere/TKestSMWin.h"

TKestSMWin::TKestSMWin(Window* parent, const std::string& title) : TKestSWin(parent, title) {}
