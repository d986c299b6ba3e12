#pragma once
// The non-convex solids of the library.
#include <functional>

#include "tools/polyhedra/Solid.h"

namespace polygen {

// A hemipolyhedron over the vertices of a uniform solid plus its centre (the last vertex): the faces
// through the centre fanned into triangles from it, one colour per fan, then the outer faces with
// the given corner count (those whose outward normal the filter accepts) in colour 7.
Solid Hemipolyhedron(const std::vector<Vec3>& uniform, std::size_t centralCorners, std::size_t outerCorners,
                     const std::function<bool(Vec3)>& outerFilter = {});

}  // namespace polygen

namespace polygen {

// The visible surfaces of the star polyhedra, compounds and non-convex uniform solids, by StepCode
// (335-339, 347, 350, 593, 595, 596, 598, 599), with edge length 1.
Solid StarSolid(int stepCode);

}  // namespace polygen
