#pragma once
// The typed constructions of the shared command set, run by TKest11Win through the one typed-construction command.
#include <span>

#include "figwin/TypedConstruction.h"

namespace SharedTypedRows {
// The Apollonius circle of two typed points for a typed ratio, the two newest point slots proposed.
extern const TypedConstruction kApolloniusCircle;
// The centroid of the region (operand 0 = 2) or of the vertices (0) of the typed labels, the first three proposed.
extern const TypedConstruction kPolygonCentroid;
extern const TypedConstruction kVertexCentroid;
// All of them, for the checks against their steps' rows.
std::span<const TypedConstruction* const> All();
}  // namespace SharedTypedRows
