#pragma once
// The figure of a plane window (Euclidean or hyperbolic): the shared steps and the plane windows' own families
// (PlaneSteps.h), and the free point that a mouse click or a command places.
#include <functional>
#include <string>

#include "figure/BaseFigure.h"

class PlaneFigure : public BaseFigure {
 public:
  explicit PlaneFigure(FigureGeometry geometry);

  // How a point's coordinates read in a Euclidean free point's history line (the window's number format).
  void SetCoordinatesText(std::function<std::string(Point2)> format) { coordinatesText_ = std::move(format); }
  std::string CoordinatesText(Point2 p) const { return coordinatesText_ ? coordinatesText_(p) : std::string{}; }

  // The done step that made point i, found by replaying the history from empty tables one step at a time; the
  // whole figure is rebuilt afterwards. -1 when no step made it.
  int StepThatMadePoint(int point);

 private:
  std::function<std::string(Point2)> coordinatesText_;
};
