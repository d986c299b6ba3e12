#pragma once
// The image engine of the plane windows' transformations (rotation with stretch, reflection, translation, glide
// reflection, scaled and attached copies): the images are plane points, moved in the figure's geometry (Euclidean
// or its hyperbolic model); what every geometry's engine shares is FigureImages.
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "figure/FigureImages.h"
#include "kernel/PenSpec.h"
#include "kernel/Point.h"

class PlaneFigure;

class PlaneImages : public FigureImages {
 public:
  explicit PlaneImages(PlaneFigure& figure);

  // The positions of points 0..last are copied into the image table; returns how many.
  int SnapshotImagePoints();
  Point2& ImagePoint(int i);

  // Moves of the selected images, in the figure's geometry.
  // About the centre by the angle (radians, counter-clockwise) with the distances from the centre times ratio.
  void RotateDilateImagePoints(Point2 centre, Real ratio, Real angle);
  // In the line through a and b (the hyperbolic line in a hyperbolic figure); nothing when a and b coincide.
  void ReflectImagePointsInLine(Point2 a, Point2 b);
  // By the translation along the line ab that takes a to multiple times the way to b (the geometry's).
  void TranslateImagePoints(Point2 a, Point2 b, Real multiple);
  // The same translation of one point x; false (x unchanged) when the model cannot move it.
  bool Translate(Point2 a, Point2 b, Real multiple, Point2& x) const;

 private:
  Position ImagePosition(int i, StepCode code) const override;
  // An existing point is reused when the image lies within a millionth of a pixel of it.
  int ExistingPointAt(const Position& place) const override;
  int AddPointWithLabel(const Position& place, short group, int label) override;

  PlaneFigure& figure_;
  std::vector<Point2> images_;
};
