#include "kernel/Conic5.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"

bool ConicThroughFivePoints(const Point2 points[5], Real coefficients[6]) {
  Real m[5][6];
  for (int i = 0; i < 5; ++i) {
    const Real x = points[i].x;
    const Real y = points[i].y;
    m[i][0] = x * x;
    m[i][1] = x * y;
    m[i][2] = y * y;
    m[i][3] = x;
    m[i][4] = y;
    m[i][5] = 1.0;
  }
  // No search for the largest pivot: the first usable row in order is taken, so that the free
  // column (and with it the scale of the coefficients) is the same every time for the same points.
  int pivotRow[6] = {-1, -1, -1, -1, -1, -1};
  int r = 0;
  int freeColumn = 5;
  for (int c = 0; c < 6 && r < 5; ++c) {
    int found = -1;
    for (int i = r; i < 5; ++i) {
      if (std::fabs(m[i][c]) > EPS_ZERO) {
        found = i;
        break;
      }
    }
    if (found < 0) {
      freeColumn = c;
      continue;
    }
    if (found > r) {
      for (int j = c; j < 6; ++j) {
        std::swap(m[r][j], m[found][j]);
      }
    }
    const Real inverse = 1.0 / m[r][c];
    for (int j = c + 1; j < 6; ++j) {
      m[r][j] *= inverse;
    }
    m[r][c] = 1.0;
    for (int k = 0; k < 5; ++k) {
      if (k == r) {
        continue;
      }
      const Real factor = m[k][c];
      for (int j = c + 1; j < 6; ++j) {
        m[k][j] -= factor * m[r][j];
      }
      m[k][c] = 0.0;
    }
    pivotRow[c] = r;
    ++r;
  }
  if (r < 5) {
    return false;
  }
  for (int k = 0; k < 6; ++k) {
    coefficients[k] = (k == freeColumn) ? Real(1.0) : -m[pivotRow[k]][freeColumn];
  }
  return true;
}

namespace {

void Store(Conic5Node& node, short kind, Point2 p0 = {}, Point2 p1 = {}, Point2 p2 = {}, Point2 p3 = {}) {
  InitConic5Coefficients(node, kind, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

// A' x'^2 + C' y'^2 + D' x' + E' y' + F = 0 with both squares present.
void ClassifyCentral(Conic5Node& node, Real a2, Real c2, Real d2, Real e2, Real f) {
  const Real x0 = -d2 / (2.0 * a2);
  const Real y0 = -e2 / (2.0 * c2);
  const Real k = a2 * x0 * x0 + c2 * y0 * y0 - f;
  const Real u = k / a2;
  const Real v = k / c2;
  const Point2 centre{x0, y0};
  // A semi-axis below about 3e-7 leaves |u| or |v| under the tolerance although the conic is not
  // degenerate. The signs of u and v still tell its kind, so such a thin conic is classified by them
  // too rather than keeping whatever the node held before.
  if (u != 0.0 && v != 0.0) {
    Real a = std::sqrt(std::fabs(u));
    Real b = std::sqrt(std::fabs(v));
    if (u < 0.0 && v > 0.0) {
      Store(node, CONIC_HYPERBOLA, centre, {0, b}, {a, 0});
    } else if (v < 0.0 && u > 0.0) {
      Store(node, CONIC_HYPERBOLA, centre, {a, 0}, {0, b});
    } else if (u < 0.0 && v < 0.0) {
      Store(node, CONIC_NO_POINT, centre);
    } else {
      if (std::fabs(u - v) < 1e-10) {
        b = a;
      }
      if (b > a) {
        Store(node, CONIC_ELLIPSE, centre, {0, b}, {a, 0});
      } else {
        Store(node, CONIC_ELLIPSE, centre, {a, 0}, {0, b});
      }
      node.circleFlag = std::fabs(a - b) < EPS_COINCIDE ? 1 : 0;
    }
  }
  if (std::fabs(k) < EPS_COINCIDE) {
    if (a2 * c2 > 0.0) {
      Store(node, CONIC_SINGLE_POINT, centre);
    } else {
      const Real m = std::sqrt(-a2 / c2);
      Store(node, CONIC_CROSSING_LINES, centre, {x0 + 1.0, y0 + m}, {x0 + 1.0, y0 - m});
    }
  }
}

// A' x'^2 + D' x' + E' y' + F = 0: a parabola opening along y', or lines parallel to the y' axis.
// The mirrored case (only C') is handled by the caller through swapped coordinates.
void ClassifyOneSquare(Conic5Node& node, Real a2, Real d2, Real e2, Real f, bool swapped) {
  const auto point = [swapped](Real along, Real across) -> Point2 {
    return swapped ? Point2{across, along} : Point2{along, across};
  };
  const Real x0 = -d2 / (2.0 * a2);
  const Real disc = d2 * d2 - 4.0 * a2 * f;
  if (std::fabs(e2) < EPS_COINCIDE) {
    if (std::fabs(disc) < EPS_COINCIDE) {
      Store(node, CONIC_ONE_LINE, point(x0, 0), point(x0, 1));
    } else if (disc < 0.0) {
      Store(node, CONIC_NO_POINT);
    } else {
      const Real h = std::sqrt(disc) / (2.0 * a2);
      Store(node, CONIC_PARALLEL_LINES, point(x0 + h, 0), point(x0 + h, 1), point(x0 - h, 0), point(x0 - h, 1));
    }
    return;
  }
  const Real vertex = disc / (4.0 * a2 * e2);
  const Real q = e2 / (4.0 * a2);
  Store(node, CONIC_PARABOLA, point(x0, vertex - q), point(x0, vertex + q), point(x0 + 1.0, vertex + q));
}

}  // namespace

void ClassifyConic(Conic5Node& node) {
  const Real A = node.coefficients[0];
  const Real B = node.coefficients[1];
  const Real C = node.coefficients[2];
  const Real D = node.coefficients[3];
  const Real E = node.coefficients[4];
  const Real F = node.coefficients[5];

  Real t = 0.0;
  if (std::fabs(A - C) > EPS_COINCIDE) {
    t = std::atan(B / (A - C)) / 2.0;
  } else if (std::fabs(B) >= EPS_COINCIDE) {
    t = PI / 4.0;
  }
  const Real cs = std::cos(t);
  const Real sn = std::sin(t);
  const Real a2 = A * cs * cs + B * sn * cs + C * sn * sn;
  const Real c2 = A * sn * sn - B * sn * cs + C * cs * cs;
  const Real d2 = D * cs + E * sn;
  const Real e2 = E * cs - D * sn;

  const bool hasA = std::fabs(a2) > EPS_COINCIDE;
  const bool hasC = std::fabs(c2) > EPS_COINCIDE;
  if (hasA && hasC) {
    ClassifyCentral(node, a2, c2, d2, e2, F);
  } else if (hasA) {
    ClassifyOneSquare(node, a2, d2, e2, F, false);
  } else if (hasC) {
    ClassifyOneSquare(node, c2, e2, d2, F, true);
  } else if (std::fabs(d2) < EPS_COINCIDE && std::fabs(e2) < EPS_COINCIDE) {
    Store(node, std::fabs(F) < EPS_COINCIDE ? CONIC_EVERY_POINT : CONIC_NO_POINT);
  } else if (std::fabs(d2) < EPS_COINCIDE) {
    Store(node, CONIC_ONE_LINE, {0, -F / e2}, {1, -F / e2});
  } else if (std::fabs(e2) < EPS_COINCIDE) {
    Store(node, CONIC_ONE_LINE, {-F / d2, 0}, {-F / d2, 1});
  } else {
    Store(node, CONIC_ONE_LINE, {0, -F / e2}, {-F / d2, 0});
  }
  node.axisAngle = t;
}
