#include "kernel/Conic5Node.h"

#include <cmath>

void InitConic5Node(Conic5Node& c) {
  // The node may already sit in a list; resetting its contents must not cut the list.
  Conic5Node* next = c.next;
  c = Conic5Node{};
  c.next = next;
}

void InitConic5Coefficients(Conic5Node& c, short kind, Real x0, Real y0, Real x1, Real y1, Real x2, Real y2, Real x3,
                            Real y3) {
  c.kind = kind;
  c.normalPoints[0] = {x0, y0};
  c.normalPoints[1] = {x1, y1};
  c.normalPoints[2] = {x2, y2};
  c.normalPoints[3] = {x3, y3};
  c.axisAngle = 0;
  c.classified = 1;
  c.circleFlag = 0;
}

void RotateConic5Points(Conic5Node& c) {
  const Real cs = std::cos(c.axisAngle);
  const Real sn = std::sin(c.axisAngle);
  for (Point2& p : c.normalPoints) {
    p = {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
  }
}
