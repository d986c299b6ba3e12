#pragma once
// What the guessing exercise's hint shows of the hidden transformation: the translation's vector, the mirror's
// axis, the glide's vector on its axis, or the centre of a rotation, dilation or spiral similarity. Pure
// computation from the six vertices of the example (red 0..2, blue 3..5).
#include <array>

#include "kernel/Point.h"
#include "draw/View.h"

struct GuessHint {
  enum Shape { kNothing, kArrow, kAxis, kCentre };
  Shape shape = kNothing;
  Point2 from;    // the arrow's tail, or a point of the axis
  Point2 to;      // the arrow's head, or a second point of the axis
  Point2 centre;  // kCentre
};

// The hint of an example of the kind. The glide's arrow lies on the glide axis through the midpoint of the
// first red and blue vertices; it is moved back against its direction by tenths of its length until its head
// lies in `view`; when no such place exists (the axis misses the view) there is no arrow. A spiral similarity
// whose Apollonius circles do not meet has no centre, nor has a rotation or dilation whose lines are parallel.
GuessHint HintOfExample(int kind, const std::array<Point2, 6>& P, const WorldRect& view);
