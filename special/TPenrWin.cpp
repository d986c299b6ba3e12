#include "special/TPenrWin.h"

TPenrWin::TPenrWin(Window* parent, const std::string& title, int mode) : TFillWin(parent, title), mode_(mode) {}
