#pragma once
// The first figure-window layer: it owns the figure (its point arrays, point tables, history, evaluator and object
// tables, with the executors of its geometry) and answers which geometry the window shows. The layers above reach
// their parts of the figure through it.
#include <memory>
#include <string>

#include "draw/TOAKWinm.h"
#include "figure/BaseFigure.h"
#include "figwin/FigureKinds.h"

// The layer adds no command of its own, so it routes none: commands pass straight to TOAKWinm's table.
class TPreKestWin : public TOAKWinm {
 public:
  // figure: the figure of the window's geometry; null gives an empty Euclidean plane figure.
  TPreKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TPreKestWin() override;

  BaseFigure& Figure() { return *figure_; }
  const BaseFigure& Figure() const { return *figure_; }

  // The coordinate arrays and the alive bytes of the figure's points.
  const PointArrays& FigurePoints() const { return figure_->Points().Arrays(); }
  // What the window shows and offers for its kind of figure.
  const FigureKind& KindOfFigure() const { return FigureKindOf(figure_->Geometry(), figure_->Dimension()); }
  // Whether world lies in the geometry's part of the plane (inside the disk, above the half-plane's edge).
  bool InModel(Point2 world) const { return figure_->Geo().Contains(AsPosition(world)); }
  // The model flags: which geometry the window shows. Code that varies by kind asks KindOfFigure() or the geometry
  // object; these remain for the few places that work in one model's own coordinates.
  bool HyperbolicFlag() const { return IsHyperbolic(figure_->Geometry()); }
  bool HalfPlaneFlag() const { return figure_->Geometry() == FigureGeometry::HyperbolicHalfPlane; }
  bool SphericalFlag() const { return figure_->Geometry() == FigureGeometry::Spherical; }

 private:
  std::unique_ptr<BaseFigure> figure_;
};
