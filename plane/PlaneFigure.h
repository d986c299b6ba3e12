#pragma once
// The figure of a plane window (Euclidean or hyperbolic): the shared executors, and the free point that a mouse
// click or a command places.
#include <functional>
#include <string>

#include "figure/BaseFigure.h"

class PlaneFigure : public BaseFigure {
 public:
  explicit PlaneFigure(FigureGeometry geometry) : BaseFigure(geometry) {}

  // How a point's coordinates read in a Euclidean free point's history line (the window's number format).
  void SetCoordinatesText(std::function<std::string(Point2)> format) { coordinatesText_ = std::move(format); }

  // The free point (121): the position already in the next point slot becomes an alive point of group 0 with
  // the label of operand 0 (-1 or a label in use: the lowest free one). On a replay the slot still holds the
  // position of the last run, so a dragged point comes back where it was dragged.
  short ExecuteFreePoint(TextBuffer* historyLine) override;
  // The point at typed coordinates (122): text pieces 0 and 1 evaluated (a point's x when the value is a point);
  // a failing evaluation fails the step with its status and reserves the point.
  short ExecutePointFromCoordinates(TextBuffer* historyLine) override;

  // The circle about a point with a typed radius (92; operand 0 the centre, operand 1 a direction number 0..9999
  // the creating command drew, text piece 1 the radius, pen at operands 3..5): a new point at that distance from
  // the centre in the direction 2 pi d / 10000 (in a hyperbolic window: the point at that hyperbolic distance,
  // turned about the centre by d radians) and the circle about the centre through it. Fails with 1 for a radius
  // that is no number, 14 when it is not positive, 2 for a missing centre, 4 for a full circle table and 17 for a
  // radius that reaches the edge of the hyperbolic model; a failure reserves the point and the circle.
  short ExecuteCircleCentreRadius(TextBuffer* historyLine) override;

  // The done step that made point i, found by replaying the history from empty tables one step at a time; the
  // whole figure is rebuilt afterwards. -1 when no step made it.
  int StepThatMadePoint(int point);

 private:
  std::function<std::string(Point2)> coordinatesText_;
};
