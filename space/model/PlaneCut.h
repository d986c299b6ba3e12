#pragma once
// Cutting the chosen solids and round surfaces of a space figure by a plane. A cut never builds a new solid: each
// face crossed by the plane is split into two faces that share the new points on the crossed edges, the section
// of the chosen solids is added as faces lying in the plane, and each chosen round surface gets its section (a
// disk for a sphere, a conic for a cylinder, frustum or cone, a segment for a disk). The points a cut may make
// are reserved first (one per edge of the chosen faces, a fixed number per round surface), so that the cut step
// can keep the point numbering of every later step the same on every replay.
#include <functional>
#include <vector>

#include "figure/RoundSurface.h"
#include "kernel/WorkingPlane.h"
#include "kernel/Point.h"

class SpaceFigure;

// The side of each point: +1 above the plane (beyond the tolerance), -1 below, 0 on it.
inline constexpr Real CUT_SIDE_TOLERANCE = 1e-12L;

class PlaneCut {
 public:
  // plane: a x + b y + c z = d with (a, b, c) of unit length. The chosen points are the figure's selection.
  PlaneCut(SpaceFigure& figure, const Plane3& plane);

  // The number of points a cut of the chosen points may add: one per edge of the existing faces whose two ends
  // are chosen, 4 per cylinder, frustum or cone, 3 per sphere, 2 per disk or section curve whose defining points
  // are all chosen, and 3 per curve where a sphere meets a disk (never cut: they end as hidden placeholders).
  int CountReservedPoints();

  // Cuts: reserves the points, splits the chosen faces, cuts the chosen round surfaces and adds the section
  // polygons. With `reuseCheck` a new point on an existing point stays hidden; `showLabels` shows the new points'
  // labels. `lastAllowed` >= 0 is the last point index the cut step may reach (its stored point count): section
  // curves it leaves no room for are not cut. Returns whether anything was cut; the number of round surfaces
  // appended is in AppendedSurfaces().
  bool Cut(bool reuseCheck, bool showLabels, int lastAllowed = -1);
  int AppendedSurfaces() const { return appendedSurfaces_; }

  // The summed perimeter of the section polygons that an earlier cut along this plane drew through the chosen
  // points: ERR_NOT_FOUND while a face of the chosen points still crosses the plane (not cut yet) or when no
  // polygon is found.
  short SectionPerimeter(Real& sum);

  // The side of point i after Classify (0 outside the table).
  int Side(int i) const;
  void Classify(int last);

 private:
  int FindEdge(int a, int b) const;
  void ReservePoints(int lastAllowed);
  // With `dryRun` nothing changes: whether some face would be cut.
  bool CutFaces(bool reuseCheck, bool showLabels, bool dryRun);
  // Walks the chains of open points joined by edges, from the lowest open point on: each chain of 3 to 24 points
  // goes to `take` (false stops the walk); a longer one is dropped.
  void ForEachSectionChain(std::vector<char>& open, const std::function<bool(const short*, int)>& take) const;
  void BuildSectionPolygons(int firstNewPoint);
  bool CutRoundSurfaces();
  bool SectionSphere(int index);
  bool SectionDisk(int index);
  bool SectionQuadric(int index);
  // A section curve of an earlier cut crossed by this one: a segment between the two crossing points, when both
  // lie on the drawn part; a crossing point on the drawn part stays shown either way.
  bool CutSectionCurve(int index);
  bool CutSectionLines(int index);
  // The chord the plane cuts from the circle of normal N, centre M and radius r: 0 two points, 20 tangent (both
  // the same), 30 parallel planes, 35 the plane misses the circle.
  int PlaneCircleChord(const Point3& N, const Point3& M, Real r, Point3& p, Point3& q) const;
  // Appends a surface of the section, with its frame, and counts it; the caller has checked the room.
  void AppendSectionSurface(const RoundSurface& surface);
  // Appends the drawn segment ab (a two-vertex face); false when there is no room.
  bool AddSegmentFace(short a, short b, unsigned char exists);
  // Claims a reserved point at p in the group, shown unless asked otherwise.
  void PlacePoint(int point, const Point3& p, short group, bool shown);
  bool AllDefiningPointsChosen(int surface) const;
  // Whether an existing point lies within the coincidence tolerance of p.
  bool ExistingPointAt(const Point3& p) const;

  SpaceFigure& figure_;
  Plane3 plane_;
  Point3 normal_;
  std::vector<short> side_;
  std::vector<char> placed_;  // per point: placed by this cut
  std::vector<short> edgeCut_;
  std::vector<char> reserved_;  // per round surface: its cut points were reserved by this cut
  int appendedSurfaces_ = 0;
};

// The measure of a section already drawn: the plane through the points a, b, c and the listed points of the solid
// (indices outside the table are passed over). 0 with the summed perimeter of its polygons; ERR_NOT_FOUND for a
// plane point that does not exist, a solid the plane still crosses or no polygon; ERR_COLLINEAR_POINTS. The
// figure's choice of points is left as it was.
short ComputePlaneSectionPerimeter(SpaceFigure& figure, int a, int b, int c, const short* list, int count,
                                   Real& perimeter);
