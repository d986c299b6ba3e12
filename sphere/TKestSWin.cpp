#include "sphere/TKestSWin.h"

#include <memory>

TKestSWin::TKestSWin(Window* parent, const std::string& title)
    : TKest09Win(parent, title, std::make_unique<BaseFigure>(FigureGeometry::Spherical)) {}

TKestSWin::~TKestSWin() = default;
