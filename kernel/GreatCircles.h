#pragma once
// Turning towards a point, the centroid of a spherical triangle and the frame of the great circle
// through two points of the unit sphere.
#include "kernel/Point.h"

// out = P turned towards Q, in their plane about the origin, by t times the angle between them (the
// true angle in [0, pi], also beyond a right angle; Q need not be a unit vector). out = P when P and
// Q are parallel or opposite (|P x Q| < EPS_ZERO).
void RotateToward3(Point3 P, Point3 Q, Real t, Point3& out);

// The centroid (common point of the medians) of the spherical triangle ABC, a unit point on the
// triangle's side. When a median plane is undefined the chord midpoint Mab or Mbc is returned (not a
// unit point); when the median planes coincide (A, B, C on one great circle), A turned two thirds of
// the way towards the chord midpoint of BC.
void SphericalCentroid(Point3 A, Point3 B, Point3 C, Point3& out);

// The great circle X(t) = frame[0] cos t + frame[1] sin t through A (t = 0) and B (t = angle, the arc
// from A to B in [0, pi]); frame[2] is its pole. 0, or ERR_COLLINEAR_POINTS when A and B are equal or
// opposite (frame[2] then holds A x B as computed).
short GreatCircleFrame(Point3 A, Point3 B, Point3 frame[3], Real& angle);
