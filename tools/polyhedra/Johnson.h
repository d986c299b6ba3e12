#pragma once
// Vertex sets of the Johnson solids, edge length 1, built by stacking pyramids, cupolas and rotundas
// on prisms and antiprisms and by augmenting, diminishing and gyrating uniform solids.
#include <vector>

#include "tools/polyhedra/Vec3.h"

namespace polygen {

// The vertices of Johnson solid number 1 .. 92.
std::vector<Vec3> JohnsonSolid(int number);

}  // namespace polygen
