#pragma once
// The covering demonstration of the plane windows: random coloured disks and regular polygons (in a hyperbolic
// window, disks crossed by two arcs) piled on the picture until a key is pressed. This works out one shape from
// the program's random draws; the window draws it.
#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/Point.h"
#include "platform/Color.h"

struct CoveringShape {
  Point2 centre;
  Real radius = 0;
  bool disk = false;
  // A polygon's vertices, the first at its angle from the centre, each next turned by a full turn over their count.
  std::vector<Point2> vertices;
  ColorRef fill = 0;
  ColorRef outline = 0;
  // A hyperbolic window's disk: the centres of its two arcs, both at 1.414 r from the centre on either side.
  Point2 arcCentres[2];
};

// The largest of the three components kept, the others 0: red when it is at least as large as both others, green
// when it is larger than blue, else blue.
ColorRef StrongestComponent(ColorRef colour);

// One shape placed in the view (centre, half sizes) with `draw` giving integers from 0 to 2147483647: its centre
// anywhere in the view, its radius 0.7 to 0.9 times the distance to the nearest edge of the view. Euclidean: one
// in five a disk, else a regular polygon of 3 to 18 sides, in a colour of components 100 to 249 outlined in its
// strongest component; hyperbolic: a disk with the centres of its two arcs.
CoveringShape RandomCoveringShape(Point2 viewCentre, Point2 halfSize, bool hyperbolic,
                                  const std::function<int32_t()>& draw);
