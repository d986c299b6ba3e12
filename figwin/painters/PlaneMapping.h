#pragma once
// How the objects of a plane geometry appear in the picture. The Euclidean plane shows them as they are. A model of
// the hyperbolic plane (the disk or the upper half-plane) shows a hyperbolic circle as a Euclidean circle about
// another centre, and a line, an equidistant curve or a horocycle by the curve the figure keeps beside its record
// (figure/HyperbolicRecords.h). The painters are given the mapping of the figure's geometry and never ask which
// window draws.
#include "figure/Geometry.h"
#include "kernel/Point.h"

class PlaneMapping {
 public:
  explicit PlaneMapping(FigureGeometry geometry) : geometry_(geometry) {}

  bool Hyperbolic() const { return IsHyperbolic(geometry_); }
  HyperbolicModel Model() const { return ModelOf(geometry_); }

  // The circle about C through S, an arc of `degrees` from S (counter-clockwise positive), as the picture shows
  // it: the arc about `centre` from S through `sweep` radians. In the Euclidean plane the circle's own centre and
  // angle; in a hyperbolic model its Euclidean centre, the whole turn when `full`, else the angle at that centre
  // from S to S turned hyperbolically about C, taken counter-clockwise. False when the model has no such circle.
  bool DrawnArc(Point2 C, Point2 S, Real degrees, bool full, Point2& centre, Real& sweep) const;

 private:
  FigureGeometry geometry_;
};
