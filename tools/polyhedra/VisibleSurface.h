#pragma once
// The visible surface of a solid whose faces cut through one another (star polyhedra, compounds,
// non-convex uniform solids): every face is cut along the lines where the other faces' planes meet
// it, the pieces that separate the outside from the inside are kept, and the kept pieces of one face
// are joined into simple polygons. The points where the faces cross become extra vertices.
#include <vector>

#include "tools/polyhedra/Solid.h"

namespace polygen {

struct SourceFace {
  Polygon cycle;  // the face's corners in order; a star polygon goes round more than once
  int colour;     // palette colour of every visible piece of the face
};

// vertices: the solid's own vertices (they come first in the result, in this order, where they are
// visible). Faces of the result are ordered by the source faces, which must list each colour's faces
// together.
Solid VisibleSurface(const std::vector<Vec3>& vertices, const std::vector<SourceFace>& faces);

}  // namespace polygen
