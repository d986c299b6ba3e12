#pragma once
// The first figure-window layer: it owns the figure (its point arrays, point tables, history, evaluator and object
// tables, with the executors of its geometry) and answers which geometry the window shows. The layers above reach
// their parts of the figure through it.
#include <memory>
#include <string>

#include "draw/TOAKWinm.h"
#include "figure/BaseFigure.h"
#include "platform/CommandRouting.h"

class TPreKestWin : public CommandLayer<TPreKestWin, TOAKWinm> {
 public:
  // figure: the figure of the window's geometry; null gives an empty Euclidean plane figure.
  TPreKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TPreKestWin() override;

  static CommandTable<TPreKestWin> Commands();

  BaseFigure& Figure() { return *figure_; }
  const BaseFigure& Figure() const { return *figure_; }

  // The coordinate arrays and the alive bytes of the figure's points.
  const PointArrays& FigurePoints() const { return figure_->Points().Arrays(); }
  // The model flags: which geometry the window shows.
  bool HyperbolicFlag() const { return IsHyperbolic(figure_->Geometry()); }
  bool HalfPlaneFlag() const { return figure_->Geometry() == FigureGeometry::HyperbolicHalfPlane; }
  bool SphericalFlag() const { return figure_->Geometry() == FigureGeometry::Spherical; }

 private:
  std::unique_ptr<BaseFigure> figure_;
};
