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
// The triangles from three typed values (angles and sides): AAA, ASA, SAS, SSS and the hypotenuse and leg, each in
// its own dialog; the command proposes the values of the figure's geometry.
extern const TypedConstruction kTriangleAAA;
extern const TypedConstruction kTriangleASA;
extern const TypedConstruction kTriangleSAS;
extern const TypedConstruction kTriangleSSS;
extern const TypedConstruction kTriangleHL;
// The quadrilaterals from two sides and the angle between them (SKSDATA), the values proposed by the command.
extern const TypedConstruction kParallelogram;
extern const TypedConstruction kKite;
extern const TypedConstruction kIsoscelesTrapezoid;
// All of them, for the checks against their steps' rows.
std::span<const TypedConstruction* const> All();
}  // namespace SharedTypedRows
