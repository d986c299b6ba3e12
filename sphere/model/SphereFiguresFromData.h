#pragma once
// Triangles and kites from two sides and the angle between them, laid on the sphere where the eye looks: what the
// triangles from data (three angles, side-angle-side, three sides), the kite from data and the random kites,
// rhombi and isosceles triangles end in.
//
// The figure takes the point slots after the last point: F, the vertex V, G (and for a kite V', the mirror image
// of V in the great circle FG). V F has the second side, V G the first, and the angle at V runs from V F to V G
// clockwise seen from outside. On the first run a direction point D and V are drawn about the direction the
// figure is seen from; later runs read F and V from the slots, so a replayed figure keeps its place (also after a
// drag), F keeping the direction from V.
#include "kernel/Point.h"

class SphereFigure;

// 0, or ERR_CONTRADICTORY_DATA when a side reaches a half turn (less 1e-13). The angle in radians.
short PlaceFigureFromSas(SphereFigure& figure, bool firstRun, Real side1, Real angle, Real side2, bool kite);

// The angle between the sides a and c of the triangle of sides a, b, c (radians) by the spherical law of cosines;
// false when a side reaches a half turn or the three sides fix no triangle.
bool AngleBetweenSides(Real a, Real b, Real c, Real& angle);
