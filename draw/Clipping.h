#pragma once
// Clipping of world segments to an axis-parallel rectangle (the view, or any box).
#include "draw/View.h"

// True when a part of PQ lies in the closed rectangle; P and Q then become the ends of that part. With
// `extend` the whole line through P and Q is clipped instead (how lines, as opposed to segments, are drawn).
// False, P and Q unchanged, when nothing is visible.
bool ClipSegment(Real xmin, Real xmax, Real ymin, Real ymax, Point2& P, Point2& Q, bool extend);
bool ClipSegmentToBox(const WorldRect& box, Point2& P, Point2& Q, bool extend);
// True at once when both ends lie in the view; else clips against the view shrunk by one pixel on every side.
bool ClipSegmentToView(const View& view, Point2& P, Point2& Q);
