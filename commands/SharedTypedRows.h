#pragma once
// The typed constructions of the shared command set, run by TKest11Win through the one typed-construction command.
#include <span>

#include "figwin/TypedConstruction.h"

class BaseFigure;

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
// The translation by the vector of two typed points and the glide reflection in the axis through them: texts the
// multiple, the two points, the vertices (the window kind names the dialog); where the kind asks no multiple (the
// hyperbolic plane moves by the distance of the two points) the vertices and the two points, the multiple staying
// 1.0. The window proposes the first two points and its vertex text, and runs them as its transformations.
extern const TypedConstruction kTranslation;
extern const TypedConstruction kTranslationByDistance;
extern const TypedConstruction kGlideReflection;
extern const TypedConstruction kGlideReflectionByDistance;
// The inversion in a typed circle (INVBOX): texts the vertices, the circle's centre and a point of it.
extern const TypedConstruction kInversion;
// The regular polygon of n vertices and a typed side (REGPOLY) and the star polygon joining every k-th of n
// vertices (STARPOLY: n, k, the side); the window proposes n. Too few or too many vertices for the segment table
// are out of range, too many for the points "not found".
extern const TypedConstruction kRegularPolygon;
extern const TypedConstruction kStarPolygon;
// The regular polygon of n vertices given by its side or by its angle (HREGPOLY): texts n, the side, the angle and
// the dialog's choice (1 or 2, into operand 1); the window proposes n and the angle.
extern const TypedConstruction kRegularPolygonBySideOrAngle;
// The rotation and dilation about a typed centre (ROTDIL): texts the angle, the centre, the ratio, the vertices; the
// window proposes the angle, the ratio and its vertex text. A centre text that names no single point ends the
// command quietly.
extern const TypedConstruction kRotateDilate;
// A polygon's count of vertices checked, in the order the messages take: too few or too many sides for the segment
// table (ERR_OUT_OF_RANGE), then no room for the points (ERR_NOT_FOUND); 0 when it fits.
short PolygonCountStatus(const BaseFigure& figure, int n);
// All of them but the inversion, which only the Euclidean plane computes, for the checks against their steps' rows.
std::span<const TypedConstruction* const> All();
std::span<const TypedConstruction* const> EuclideanOnly();
}  // namespace SharedTypedRows
