#pragma once
// The construction steps of a space figure. Each reads its operands from the step, checks them (a count, a side
// number or a colour read from a step is never trusted: a history from a file may hold anything), checks that
// the point and face tables have room for everything it adds, and only then writes positions, faces and
// points. A step that fails reserves, as hidden placeholder points, the points it makes on success, so that
// every later step of a replay keeps its point numbers and labels; a step whose counts are themselves unfit
// reserves nothing.
//
// Solids keep their place through the point table: the first new point (the anchor) is placed beside the
// scene on the first run (DefaultSolidPlace) and read back from its slot on every replay; the other vertices
// follow from it and the step's numbers. Faces run counter-clockwise seen from outside the solid.
#include "base/Real.h"
#include "figure/StepExecutor.h"

class StepRun;
struct ConstructionStep;
struct PolyhedronTable;
struct StepFamily;

// The rows of the steps below (space/model/steps/Solids.cpp), bound by every space figure. A row checks the side
// numbers and the operand points it can; each step checks the counts that depend on each other and reserves the
// placeholders of a failure itself (their number depends on what it reads).
StepFamily SpaceSolidSteps();

// The solids of the polyhedra library (space/model/steps/Library.cpp): one row per library StepCode.
StepFamily SpaceLibrarySteps();
// A library solid from its table: text 0 the edge, operand 0 the centre point (-1: placed beside the scene on
// the first run, its first vertex kept on a replay), the variant byte the mirror image of a chiral solid (for
// 597 the choice of its two solids), real 5 the one colour of every face plus 1 (else the table's colours).
// Status 1 for an edge that is no number, 17 for an edge below 1e-16, 2 for a centre that is no point, 4 when
// the tables cannot take the solid; each reserves the solid's points.
short RunLibrarySolid(StepRun& run);
// The table a library step builds (nullptr for another code) and whether it builds the mirror image.
const PolyhedronTable* LibraryTableOfStep(const ConstructionStep& step);
bool LibraryStepMirrored(const ConstructionStep& step);

// The regular polygon in space and the sphere approximation (space/model/steps/PolygonsAndSpheres.cpp).
StepFamily SpacePolygonSteps();
// 308: the regular n-gon (operand 0) of side t1 in colour operand 3; reals 0 and 1 the cosine and sine of 2 pi / n,
// real 2 the sine of pi / n. The first run stands it upright beside the scene (first vertex 1.2 circumradii from
// its middle); a replay keeps its first vertex, first side's direction and plane. 1 for a side that is no number,
// 14 for one below 1e-16, 17 for reals that are not those of an n-gon; each reserves n points.
short RunRegularPolygon3D(StepRun& run);
// 309: the polyhedron of p zones (operand 1) and m lunes (operand 2) inscribed in the sphere of radius t1, mode
// 1 (operand 0), with (p - 1) m + 2 points (operand 5) and p m faces (operand 6) in colour operand 7: the north
// pole first (placed beside the scene, kept on a replay), the rings from the north down, the south pole last.
// Counts that do not agree give 17 and reserve nothing; a radius that is no number gives the evaluator's status,
// one below 1e-16 gives 14.
short RunSphereApproximation(StepRun& run);

// The circles of contact of tangent cones of spheres (space/model/steps/SphereTangents.cpp).
StepFamily SphereTangentSteps();
// 310: the circle where the tangent cone from the outer point operand 2 touches the sphere of centre operand 0
// through operand 1: its centre and a rim point, and the circle (surface id operand 38). 2 for a point that is
// missing, 6 for a sphere of no size or a point not outside it; two placeholders.
short RunSphereTangentsFromPoint(StepRun& run);
// 311: the two circles where the common tangent cone of the spheres (centre operand 0 through operand 1) and
// (centre operand 2 through operand 3) touches them, the outer cone or (variant byte) the inner one: centre and
// rim point of each, the first surface id in operand 38. 2 for a missing point, 10 when no such cone exists;
// four placeholders.
short RunSphereCommonTangents(StepRun& run);

// The pyramid or prism over a base polygon sent from a plane window (space/model/steps/SolidOverPlaneBase.cpp): the
// first step of its window (6 on a figure that has points or faces), its base in point slots 0..n-1.
StepFamily SolidOverPlaneBaseSteps();

// The point at typed coordinates (space/model/steps/PointXYZ.cpp).
StepFamily SpacePointSteps();
// 422: the point at the coordinates t1, t2, t3 (expressions; a point in t1 gives all three, t2 and t3 then
// replace y and z) in the definition group operand 0. A group of -1 evaluates the texts on every replay; 0 or
// more on the first run only, a replay keeping the position in the point's slot. The first run shows the label
// with marker 2. A text that does not evaluate to a finite number fails with its status (the last failing
// text's); one placeholder.
short RunPointXYZ(StepRun& run);

// Transformations, points and feet (space/model/steps/Transforms.cpp, space/model/steps/Feet.cpp).
// 443 along the normal of the plane of operands 0-2 by the distance t1; 444 about the centre operand 0 by the
// factor t1; 445 by t1 times the vector from operand 0 to operand 1; 446 by t1 degrees about the axis that
// operands 1-4 give in the way operand 0 (1..4) says; 447 in the plane of operands 0-2. Each copies the points
// listed in t2 (with the variant byte: the points of the last copy) with the faces and round surfaces they carry.
StepFamily SpaceTransformSteps();
// 402 and 403 the feet on a line and a plane, 442 the normal of a plane, 139 the common perpendicular of two
// lines, 401 the point in coordinates relative to two to four points, 423 the listed vertices of a compressed
// history.
StepFamily SpaceFootSteps();
// 404 (space/model/steps/PointOnCircle.cpp): the point on the disk named by operands 0-3 (kind, centre, axis point,
// start point) at t1 degrees from the start point, counterclockwise seen from the axis point; one placeholder.
StepFamily SpacePointOnCircleSteps();
// The operand that switches snapping off (1: every image is a new point) and the one that keeps the first id of
// the round surfaces a transformation copies.
inline constexpr int TRANSFORM_SNAP_OPERAND = 39;
inline constexpr int TRANSFORM_SURFACE_ID_OPERAND = 38;
// Cuts by a plane (space/model/steps/Cut.cpp): 448 by the equation in texts 1-2 (variant 0) or through the points of
// operands 0-2 (variant 1); 450 through the point of operand 0 perpendicular to the line of operands 1-2 (variant
// 0) or parallel to the lines of operands 1-2 and 3-4 (variant 1); text 3 the points to cut. The step ends with
// the point count stored in it (its point mark). 449 and 451 remove the chosen points on the side of the vertex
// of operand 3 (449) or 5 (451), with the faces and round surfaces on them.
StepFamily SpaceCutSteps();
// Face attributes and deletions (space/model/steps/FaceAttributes.cpp): 380 adds (variant 1: operands 0.., count 39,
// colour 38) or deletes (the labels of t1) a face, 381 the colour (operand 1) of the face of operands 2.. (count
// 39), 382 and 385 the fill and trace colour (operand 1) of the round surface of id operand 2, 383 all faces white,
// 384 toggles the transparency of a face (operands 1.., count 39) or (variant 1) of the round surface of id
// operand 9, 386 all faces transparent, 387 divides the face of operands 1.. (count 38) at its centre (variant 1)
// or its sides' midpoints. A face is found in its
// live record first, so one deleted, added again and deleted once more is deleted.
StepFamily SpaceFaceAttributeSteps();
// The document versions from which the steps name a face by its vertex list (before, by its index or its typed
// labels) and a round surface by its id (from 16, by its kind and defining points; before, by its index).
inline constexpr int STEP_FORM_FACE_VERTICES = 16;
inline constexpr int STEP_FORM_SURFACE_IDS = 23;
// 141 deletes the points of the operands up to the first negative one (their faces stay; 2 when none existed) and
// 144 every face: they take the place of the plane figure's deletions.
StepFamily SpaceDeletionSteps();
// Attaching (space/model/steps/Attach.cpp): 455 copies the points listed in t1 so that their triangle of operands 0-2
// lands on the triangle of operands 3-5 (similar in that vertex order, else 123), hiding the face of operand 6;
// 456 adds the regular polygon of operand 3 sides on the edge of operands 0-1 at t1 degrees to the plane through
// operand 2, in the colour of operand 4, with n - 2 placeholders when it fails.
StepFamily SpaceAttachSteps();
// The cut's operands: 1 hides the new points' labels; the first id of the sections it appends.
inline constexpr int CUT_HIDE_LABELS_OPERAND = 38;
inline constexpr int CUT_SURFACE_ID_OPERAND = 37;

// Largest side number of a regular face (a face holds at most 24 vertices).
inline constexpr int SOLID_MAX_SIDES = 24;
inline constexpr int SOLID_MIN_SIDES = 3;

// 121: a free point at the position already in the next point slot, group 0, never fails but for a full table.
short RunSpaceFreePoint(StepRun& run);
// 301: the cuboid (t1, t2, t3 the edges along x, y, z) or, with the variant byte, the cube of edge t1.
short RunCuboid(StepRun& run);
// 302: the tetrahedron of six edge lengths, the three texts joined and read as a comma-separated list.
short RunTetrahedron(StepRun& run);
// 303: the regular n-prism (operand 0) of edge t1 and height t2, about the centre point of operand 2 or placed.
short RunPrism(StepRun& run);
// 304: the regular n-pyramid of base edge t1; t2 is the height, with the variant byte the lateral edge, with
// operand 1 > 0 the slant height of a side; a negative t2 puts the apex below the base.
short RunPyramid(StepRun& run);
// 305: the corner of k regular faces (operand 0, sides in operands 1..k) of edge t1 about one vertex.
short RunVertexConfigurationSolid(StepRun& run);
// 306: the n-antiprism of edge t1 and height t2, or (operand 1 > 0) the uniform one of height real 0 x edge.
short RunAntiprism(StepRun& run);
// 307: a prism (or, with the variant byte, a pyramid) over a random n-gon (operand 0) of base form operand 1: 0
// regular, 1 with its corners turned a little, 2 also stretched. Drawn on the first run; a replay keeps the
// positions and rebuilds faces, labels and groups. The base and the top take a group each.
short RunRandomPrism(StepRun& run);
// 312: the parallelepiped on point operand 0 spanned by three vectors (operand pairs 1-2, 3-4, 5-6) scaled by
// t1, t2 and t3.
short RunParallelepiped(StepRun& run);
// 371: the stepped pyramid of n layers of cubes (operand 0) of edge t1; operands 1 and 2 hold its point and
// face counts.
short RunCubePyramid(StepRun& run);

// The circumradius of the vertex figure of k regular faces of unit edge with the given side numbers (as the
// vertex-configuration command computes it for operand real 0); 0 when k is not 3, 4 or 5.
Real VertexFigureRadius(int k, const int* sides);
// Points and faces of a stepped pyramid of n layers.
constexpr int CubePyramidPoints(int n) { return 7 * n * n + 1; }
constexpr int CubePyramidFaces(int n) { return 5 * n * n + 1; }
