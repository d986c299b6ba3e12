#include "plane/TKestEWin.h"

#include "plane/PlaneFigure.h"

namespace {

FigureGeometry PlaneGeometry(int hyperbolic, int halfPlane) {
  if (hyperbolic == 0) return FigureGeometry::Euclidean;
  return halfPlane != 0 ? FigureGeometry::HyperbolicHalfPlane : FigureGeometry::HyperbolicDisk;
}

}  // namespace

TKestEWin::TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane)
    : TKest10Win(parent, title, std::make_unique<PlaneFigure>(PlaneGeometry(hyperbolic, halfPlane))) {
  static_cast<PlaneFigure&>(Figure()).SetCoordinatesText([this](Point2 p) {
    std::string x, y;
    FormatMeasure(p.x, x);
    FormatMeasure(p.y, y);
    return "(" + x + "," + y + ")";
  });
}

TKestEWin::~TKestEWin() = default;
