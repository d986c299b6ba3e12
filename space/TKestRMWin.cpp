#include "space/TKestRMWin.h"

#include <memory>

TKestRMWin::TKestRMWin(Window* parent, const std::string& title) : TKest09Win(parent, title, std::make_unique<BaseFigure>(FigureGeometry::Euclidean, 3)) {}
