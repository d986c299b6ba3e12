#pragma once
// The round surfaces of a space figure as the steps and the views see them: the kinds, the frame vectors derived
// from the defining points, the one-line description used by history lines and lists, and the lookup of a
// surface that an old step names by its kind and points.
//
// The frames are recomputed by the step that creates a record and by UpdateRoundSurfaces after points were moved
// without a replay; only the radius of a great circle and the turn of a great-circle arc follow the points, every
// other radius, height and angle keeps what its step stored.
#include <cstddef>
#include <string>

#include "figure/RoundSurface.h"

class SpaceFigure;
class TextBuffer;
struct ConstructionStep;

enum RoundSurfaceKind : short {
  ROUND_CYLINDER = 0,
  ROUND_FRUSTUM = 1,
  ROUND_CONE = 2,
  ROUND_SPHERE = 3,
  ROUND_HEMISPHERE = 4,       // never stored: a sphere whose cut level is 0
  ROUND_SPHERE_SEGMENT = 5,   // never stored: a sphere cut between its poles
  ROUND_DISK = 6,
  ROUND_LATITUDE = 7,
  ROUND_MERIDIAN = 8,
  ROUND_GREAT_CIRCLE = 9,
  ROUND_CYLINDER_SPHERE_CURVE = 10,
  ROUND_ELLIPSE = 11,
  ROUND_HYPERBOLA = 12,
  ROUND_PARABOLA = 13,
  ROUND_SPHERE_DISK_CURVE = 14,
  ROUND_MINOR_ARC = 15,
  ROUND_MAJOR_ARC = 16,
};

// A disk drawn as its rim only (the variant of a kind 6 record).
inline constexpr short ROUND_DISK_CIRCLE_ONLY = 1;
// The apex distance of a cylinder: twice the far distance, so that every test takes it for "no apex".
Real CylinderApexDistance();

// The surface id of a record (its id field / 100).
inline int RoundSurfaceId(const RoundSurface& s) { return s.idCode / 100; }
// Kinds by what they are: a sphere, a disk, the lateral surface of a cylinder, frustum or cone, a circle a point can
// run on (a disk's rim, a circle of latitude, a great circle).
inline bool IsSphereKind(short kind) { return kind == ROUND_SPHERE; }
inline bool IsDiskKind(short kind) { return kind == ROUND_DISK; }
inline bool IsMantleKind(short kind) { return kind >= ROUND_CYLINDER && kind <= ROUND_CONE; }
inline bool IsCircleLikeKind(short kind) {
  return kind == ROUND_DISK || kind == ROUND_LATITUDE || kind == ROUND_GREAT_CIRCLE;
}
// How many defining points count as used by the record (slots 0 .. id field % 100).
inline int RoundSurfaceUsedPoints(const RoundSurface& s) { return s.idCode % 100 + 1; }

// The frame of one record from its defining points (nothing for a kind above 16 or an index outside the table).
void UpdateRoundSurface(SpaceFigure& figure, int index);
// The frames of every existing record.
void UpdateRoundSurfaces(SpaceFigure& figure);

// The description of surface `index`, cut at `limit` characters (every caller of the program passes 255).
std::string DescribeRoundSurface(const SpaceFigure& figure, int index, std::size_t limit = 255);
// The same appended to a line.
void AppendRoundSurfaceDescription(TextBuffer& line, const SpaceFigure& figure, int index);

// The surface that a step of an old document names at operand k: the kind at k, the defining points after it; -1
// when none matches.
int FindRoundSurfaceOfStep(const SpaceFigure& figure, const ConstructionStep& step, int k);

// Whether a point is used by an existing surface (its removal is refused).
bool PointUsedByRoundSurface(const SpaceFigure& figure, int point);
