#pragma once
// The library's solids in table order: StepCode, variant, name string and construction.
#include <functional>
#include <vector>

#include "tools/polyhedra/Solid.h"

namespace polygen {

struct CatalogueEntry {
  int stepCode = 0;
  int variant = 0;    // 1 for the row that a set variant byte chooses
  int nameId = 0;
  bool regularFaces = false;  // every face a regular polygon of edge 1 (checked while generating)
  std::function<Solid()> build;
};

std::vector<CatalogueEntry> Catalogue();

}  // namespace polygen
