#pragma once
// A conic through five points of a plane figure, with the normal form that the conic classifier
// (Conic5.h) derives from its equation. Nodes are kept in a linked list of the plane window and
// written field by field into its documents; the link is written as zero and ignored when read.
#include <cstdint>

#include "kernel/Point.h"

// A default-constructed node is the reset node of InitConic5Node.
struct Conic5Node {
  short points[5] = {0, 1, 2, 3, 4};  // the five defining point numbers
  short colour = 0;                   // palette colour index
  short kind = 7;                     // conic kind 0 .. 8 (see ClassifyConic); 7 when reset
  Point2 normalPoints[4];             // characteristic points of the normal form, in the turned frame
  Real coefficients[6] = {0, 0, 0, 0, 0, 0};  // A, B, C, D, E, F of A x^2 + B xy + C y^2 + D x + E y + F = 0
  Real axisAngle = 0;                         // angle t of the axes of the normal form, radians
  Real furtherValues[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // further values of the normal form
  std::uint8_t classified = 0;  // 1 once the normal form has been stored
  std::uint8_t circleFlag = 0;  // 1 when the conic is an ellipse with equal semi-axes
  Conic5Node* next = nullptr;   // next node of the list
};

// The reset node: points 0, 1, 2, 3, 4, colour 0, kind 7, every real zero, not classified.
void InitConic5Node(Conic5Node& c);

// Stores the kind and the four normal-form points given as eight reals (x0, y0, x1, y1, ...); the
// axis angle becomes 0, the classified byte 1 and the circle flag 0 (the classifier then sets the
// angle and the flag itself).
void InitConic5Coefficients(Conic5Node& c, short kind, Real x0, Real y0, Real x1, Real y1, Real x2, Real y2, Real x3,
                            Real y3);

// Turns the four normal-form points by the node's axis angle t, bringing them into the world frame:
// (x, y) becomes (x cos t - y sin t, x sin t + y cos t).
void RotateConic5Points(Conic5Node& c);
