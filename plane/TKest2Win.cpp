#include "plane/TKest2Win.h"

TKest2Win::TKest2Win(Window* parent, const std::string& title, int hyperbolic) : TOAKWin(parent, title), hyperbolic_(hyperbolic != 0) {}
