#pragma once
// Finding a figure's objects by their points, and keeping the lists of points that lie on each line, circle and
// hyperbolic curve. Constructions name their lines and circles through defining points; executors put every new
// point that lies on an object into that object's list, in order along a line. The lookups change nothing; the
// insertions change only the lists. The few space lookups work on the face and round-surface tables the space
// window hands in.
#include <string>

#include "figure/BaseFigure.h"
#include "figure/RoundSurface.h"
#include "kernel/Face.h"

// Points a line, circle or curve lists at most.
inline constexpr int OBJECT_POINT_LIST_MAX = 50;
// Centres and radii closer than this are the same circle's.
inline constexpr Real SAME_CIRCLE_TOLERANCE = 1e-5L;

// The first alive segment, ray or line whose list holds both points; -1 when either number is negative or beyond
// the last point, when both are the same point, or when no line holds them.
int FindSegment(const BaseFigure& figure, int a, int b);
// The first alive circle about `centre` whose list holds `point`, or -1.
int FindCircle(const BaseFigure& figure, int centre, int point);
// The first alive circle whose centre lies within 1e-5 of `centre` and whose radius differs by less than 1e-5 from
// the distance of `centre` and `point`, both measured in the figure's plane (hyperbolic distances in a hyperbolic
// figure); -1 when none (and always in a figure of the sphere).
int FindCircleByCentreAndRadius(const BaseFigure& figure, Point2 centre, Point2 point);
// The first alive equidistant curve of the base line whose list holds the point; arguments checked as FindSegment
// checks its points (and the base line against the segment table).
int FindEquidistant(const BaseFigure& figure, int baseSegment, int point);
// The first alive horocycle whose tangent line is the base segment (both points of its tangent lie on that line)
// and whose list holds the point; checked as FindEquidistant.
int FindHorocycle(const BaseFigure& figure, int baseSegment, int point);

// Puts an existing point into the segment's list at its place along the line: in the plane by its projection on
// the line from the first to the last listed point (after the entries level with it), on a hyperbolic line drawn
// as an arc by its turn about the arc's centre, and in a figure of space or of the sphere right after the first
// point. False when the segment is not alive or its list holds 50 points already, or the point does not exist. A
// point the list holds already stays where it is (true).
bool InsertPointOnLine(BaseFigure& figure, int point, int segment);
// Appends an existing point to the circle's list; false for a dead circle, a full list (50) or a point that does
// not exist. A point already listed stays (true).
bool AddPointToCircle(BaseFigure& figure, int point, int circle);
bool AddPointToEquidistant(BaseFigure& figure, int point, int curve);
bool AddPointToHorocycle(BaseFigure& figure, int point, int curve);

// Labels that the construction dialogs offer first. Lines: the first alive line whose first two listed points
// exist, as the labels of its first and last point (mode 2: the first two such lines, the second into `second`).
// Mode 1 also gives in `second` the first existing point that is not on that line (and succeeds only when there is
// one); mode 3 gives the line's second listed point in `second`. Both outputs are cleared first.
bool SuggestLineLabels(const BaseFigure& figure, int mode, std::string& first, std::string* second);
// Circles: the first (modes 0 and 1) or the first two (mode 2 and more) alive circles whose centre and first point
// exist, each as the labels of its centre and first point, the second into `second`. Mode 1 also gives in `second`
// the first existing point off the circle's list lying strictly farther from the centre than its first point, and
// succeeds only when there is one.
bool SuggestCircleLabels(const BaseFigure& figure, int mode, std::string& first, std::string* second);

// kind 1: "os" and the axis letter (0 x, 1 y, 2 z); kind 0: "ravnina" and the letters of the coordinate plane
// across that axis (0 yz, 1 xz, 2 xy). Empty for another axis.
std::string CoordinateAxisName(int axis, int kind);

// The triangle of a step (operands 0 to 2): each must name an existing point (else 2) and the three must differ
// (else 122). On success the labels are appended to `text`, the points written to `out` and the group the three
// share (CommonDefinitionGroup, -1 when none) to `group`; returns 0.
short ReadStepTriangle(const BaseFigure& figure, const ConstructionStep& step, short out[3], std::string& text,
                       short& group);

// Space lookups over a window's tables, 0 .. last.
// The first existing sphere (kind 3) about `centre` whose defining points hold `point`, or -1.
int FindSphere(const RoundSurface* surfaces, int last, int centre, int point);
// The first existing disk (kind 6) whose three defining points are a, b, c in this order, or -1.
int FindDiskByPoints(const RoundSurface* surfaces, int last, int a, int b, int c);
// n <= 0: the first existing face of more than two vertices that holds the first three listed points; n > 1: the
// first existing face of exactly n vertices that holds all n. -1 when none (and for n == 1).
int FindFaceByVertices(const Face* faces, int last, const short* points, int n);
// The first existing face 0 .. last whose vertex set is the given face's, or -1.
int FindEqualFace(const Face* faces, int last, const Face& face);

// Round-surface kinds the lookups know.
inline constexpr short ROUND_SURFACE_SPHERE = 3;
inline constexpr short ROUND_SURFACE_DISK = 6;
