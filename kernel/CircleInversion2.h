#pragma once
// Inversion of the plane in a circle, and the Soddy circles it solves.
#include "kernel/Point.h"

// Replaces P by its inverse in the circle about O with power k (the squared radius). P = O goes to
// O + INFINITE_DISTANCE (P - O), that is O itself.
void InvertPoint2(Point2 O, Real k, Point2& P);

// The two circles that touch three mutually touching circles 0, 1 and 2. centres[0], centres[1]: the
// centres of circles 0 and 1 (centres[2] is not read); touches[0]: where circles 0 and 1 touch,
// touches[1]: where circles 1 and 2 touch (touches[2] is not read); dists[2]: the distance between
// centres[0] and centres[1] (dists[0], dists[1] are not read). Circle 0 may enclose circle 1 or the
// other way round. Each result is four Point2: the centre, then the touching points with circle 1,
// circle 0 and circle 2. False when a given circle has a radius below EPS_ZERO, the touching points
// coincide or the three touching points of a result are collinear.
bool SoddyCircles2(const Point2 centres[3], const Point2 touches[3], const Real dists[3], Point2 out1[4],
                   Point2 out2[4]);
