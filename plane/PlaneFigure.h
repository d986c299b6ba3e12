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

  // The done step that made point i, found by replaying the history from empty tables one step at a time; the
  // whole figure is rebuilt afterwards. -1 when no step made it.
  int StepThatMadePoint(int point);

 private:
  std::function<std::string(Point2)> coordinatesText_;
};
