#pragma once
// The pieces of a circle arc that the view shows. An arc is given by its centre Z, its start S and a signed angle
// in radians (counter-clockwise positive); its end is S turned about Z by the angle. Window-free: the arc drawing
// of the figure windows draws each piece in the back end that is open.
#include <vector>

#include "draw/View.h"
#include "kernel/Point.h"

// One visible piece: from `start` counter-clockwise (for a positive angle) through `angle` to `end`.
struct ArcPiece {
  Point2 start;
  Point2 end;
  Real angle = 0;
};

struct ArcInView {
  // The arc as it is drawn: an angle within 1e-6 of a full turn or beyond becomes the full turn.
  Point2 start;
  Point2 end;
  Real angle = 0;
  bool full = false;
  // The whole circle lies inside the view: the arc is drawn as it is (pieces stays empty).
  bool wholeCircleInside = false;
  // Otherwise the pieces inside the view, counter-clockwise; none when nothing of the arc is visible.
  std::vector<ArcPiece> pieces;
};

// Nothing (no pieces, not inside) for a radius below 1e-16.
ArcInView CutArcToView(const View& view, Point2 Z, Point2 S, Real angle);
