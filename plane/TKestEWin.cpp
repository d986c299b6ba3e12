#include "plane/TKestEWin.h"

namespace {

FigureGeometry PlaneGeometry(int hyperbolic, int halfPlane) {
  if (hyperbolic == 0) return FigureGeometry::Euclidean;
  return halfPlane != 0 ? FigureGeometry::HyperbolicHalfPlane : FigureGeometry::HyperbolicDisk;
}

}  // namespace

TKestEWin::TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane)
    : TKest10Win(parent, title, std::make_unique<BaseFigure>(PlaneGeometry(hyperbolic, halfPlane))) {}

TKestEWin::~TKestEWin() = default;
