#pragma once
// Writes the generated solids as the C++ source of the library's tables.
#include <string>
#include <vector>

#include "tools/polyhedra/Catalogue.h"

namespace polygen {

struct GeneratedSolid {
  const CatalogueEntry* entry;
  Solid solid;
};

std::string TablesSource(const std::vector<GeneratedSolid>& solids);

// Half the side of the default placement box per unit edge: the largest distance of a vertex from
// the mean of the vertices, or the largest coordinate when that is larger (the box is about the
// table's origin and must hold the solid).
Real PlacementScale(const Solid& solid);

}  // namespace polygen
