#pragma once
// The back corners of an arrowhead, corrected for unequal axis scales so that the head looks the same on
// screen whatever the aspect ratio.
#include "kernel/Point.h"

// d: direction of the arrow (world); length: head length in world x units; aspect: units per pixel y over x;
// widthRatio: head width over head length. A and B are offsets from the tip. False for a zero direction.
bool ArrowheadPoints(Point2 d, Real length, Real aspect, Real widthRatio, Point2& A, Point2& B);
