/*
 * Finds the stored polyhedron for a step code and classifies codes by fixed number ranges, without
 * looking at the geometry.
 */
#include "space/solids/PolyhedronTable.h"

const PolyhedronTable* FindPolyhedronTable(int stepCode, bool variant) {
  const PolyhedronTable* found = nullptr;
  for (int i = 0; i < kPolyhedronTableCount; ++i) {
    const PolyhedronTable& table = kPolyhedronTables[i];
    if (table.stepCode != stepCode) continue;
    if (table.variant == (variant ? 1 : 0)) return &table;
    // Remembers the first table with the code, so a code stored in one variant only is still found
    // when the other is asked for; null means no table has the code.
    if (found == nullptr) found = &table;
  }
  return found;
}

// The generated table names each solid by its string-table number.
StringId LibrarySolidName(const PolyhedronTable& table) { return StringId::FromTable(table.nameId); }

bool IsConvexLibraryCode(int stepCode) {
  const bool nonConvex = (stepCode >= 335 && stepCode <= 339) || (stepCode >= 346 && stepCode <= 350) ||
                         (stepCode >= 593 && stepCode <= 599);
  // A code outside the listed ranges counts as convex, even one that no table has.
  return !nonConvex;
}

bool IsChiralLibraryCode(int stepCode) {
  return stepCode == 326 || stepCode == 330 || (stepCode >= 544 && stepCode <= 548) || stepCode == 599;
}
