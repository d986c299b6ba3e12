#pragma once
// The Johnson solids whose coordinates come from solving equations: the snub disphenoid, the snub
// square antiprism and the corona family. Each is refined by Newton steps in extended precision
// until every edge has length 1 and every square is a square.
#include <vector>

#include "tools/polyhedra/Vec3.h"

namespace polygen {

// The vertices of the solved Johnson solid of the number, or none when the number has no solved
// construction here.
std::vector<Vec3> SolvedJohnsonSolid(int number);

// Moves the points so that the edges of their convex hull have length 1 and the hull's squares
// (split into two triangles while the points are near) become squares, by Levenberg-Marquardt
// steps on all coordinates. The starting points must lie near the solution.
std::vector<Vec3> RefinedToUnitEdges(const std::vector<Vec3>& points);

}  // namespace polygen
