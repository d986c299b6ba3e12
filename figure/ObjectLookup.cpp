/*
 * Linear scans over a figure's object tables, in which the lowest index that matches wins and -1
 * means nothing was found. The insertions check that object and point are usable, treat a point
 * already listed as success, and only then work out a position and change the list; just straight
 * lines keep their lists in geometric order. The label suggestions reuse the same scans to find
 * lines and circles whose naming points exist. The face and round-surface searches stand apart
 * from the figure and read only the arrays the caller passes.
 */
#include "figure/ObjectLookup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/StatusCodes.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The listed points of a line record (slots 1 .. count), however damaged the count.
int ListedCount(const SegmentRecord& seg) { return std::clamp<int>(seg.count, 0, OBJECT_POINT_LIST_MAX); }
// A circle's first listed point is points[0], while a line's is points[1], so loops over the two
// lists are not interchangeable.
int ListedCount(const CircleRecord& c) { return std::clamp<int>(c.count, 0, OBJECT_POINT_LIST_MAX); }

// The narrowing to short is harmless only for numbers within the point range, which is why callers
// check the number before asking.
bool OnList(const SegmentRecord& seg, int point) { return FindSegmentPoint(seg, static_cast<short>(point)) >= 0; }

// Two point numbers that may name points of the figure and differ.
bool UsablePair(const BaseFigure& figure, int a, int b) {
  // Only the range is tested, not whether the points still exist; a deleted point's number passes
  // and is then simply looked for in the lists.
  const int last = figure.Points().LastPoint();
  return a >= 0 && b >= 0 && a <= last && b <= last && a != b;
}

// The table check must come first, since it keeps the index from being used when it is out of
// range.
bool SegmentAlive(const BaseFigure& figure, int i) {
  const auto& segments = figure.Objects().segments;
  return segments.InTable(i) && segments[i].alive != 0;
}

bool CircleAlive(const BaseFigure& figure, int i) {
  const auto& circles = figure.Objects().circles;
  return circles.InTable(i) && circles[i].alive != 0;
}

// The figure's plane distance: Euclidean, or hyperbolic in the figure's model.
Real PlaneDistance(const BaseFigure& figure, Point2 a, Point2 b) {
  // Hyperbolic distance depends on the model the coordinates belong to, so the model is taken from
  // the figure's own geometry.
  if (IsHyperbolic(figure.Geometry())) return HyperbolicDistance(ModelOf(figure.Geometry()), a, b);
  return Distance2(a, b);
}

// The sign tells which way a turns to b: (1,0) and (0,1) give 1, the reverse order gives -1, and
// parallel vectors give 0.
Real Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
Point2 Minus(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }

// Where a new point goes along a line: the position (0-based) before which it is put.
int PlaceAlongLine(const BaseFigure& figure, const SegmentRecord& seg, int segment, int point) {
  // The caller must not pass an empty list: first and last are read from slots 1 and n. The result
  // counts from 0 while slots count from 1, hence the slot - 1 below.
  const int n = ListedCount(seg);
  // No order along the line is worked out here; the new point goes second, behind the first
  // defining point.
  if (figure.Dimension() == 3) return std::min(1, n);
  const Point2 p = figure.Plane(point);
  const Point2 first = figure.Plane(seg.points[1]);
  const Point2 last = figure.Plane(seg.points[n]);
  const HyperbolicCurve& curve = figure.Objects().segmentCurves[static_cast<std::size_t>(segment)];
  if (IsHyperbolic(figure.Geometry()) && curve.flag == 0) {
    // An arc of the model circle about c: the order along it is the turn about c.
    const Point2 c = curve.points[2];
    // The turn from the first to the last point fixes the direction in which the list runs, so the
    // test below works for arcs listed either way round.
    const bool turn = Cross(Minus(first, c), Minus(last, c)) > 0;
    for (int slot = 1; slot <= n; ++slot) {
      const Point2 e = figure.Plane(seg.points[slot]);
      // The first entry that lies beyond p in the list's direction is the one p goes before. With
      // c at the origin, first (1,0) and last (0,1), turn is true; for p (0.6,0.8) the first entry
      // gives -0.8 and the last 0.6, so the result is 1, between them.
      if ((Cross(Minus(p, c), Minus(e, c)) > 0) == turn) return slot - 1;
    }
    return n;
  }
  // Projections are compared without dividing by the length of d, as only their order matters.
  // With entries at x = 0, 2, 4 and p at x = 2, at is 8 and the products are 0, 8, 16, so p gets
  // position 2, behind its equal. With a single entry d is zero and p goes to the end.
  const Point2 d = Minus(last, first);
  const Real at = Dot2(Minus(p, first), d);
  for (int slot = 1; slot <= n; ++slot) {
    if (Dot2(Minus(figure.Plane(seg.points[slot]), first), d) > at) return slot - 1;
  }
  return n;
}

// Serves both kinds of hyperbolic curve, as each keeps its points in segment records. Points are
// added at the end, so the list is in order of arrival and not in order along the curve.
bool AppendToCurve(BaseFigure& figure, ObjectTable<SegmentRecord>& table, int point, int curve) {
  if (!table.InTable(curve) || table[curve].alive == 0 || !figure.Points().PointExists(point)) return false;
  SegmentRecord& record = table[curve];
  // Tested before the capacity, so a full list still reports success for a point it already holds.
  if (OnList(record, point)) return true;
  const int n = ListedCount(record);
  if (n >= OBJECT_POINT_LIST_MAX) return false;
  return InsertSegmentPoint(record, static_cast<short>(point), n) >= 0;
}

// The first alive line (from index `from`) whose first two listed points exist; -1 when none.
int NextSuggestedLine(const BaseFigure& figure, int from) {
  // Starting after the previous hit yields the next line, which is how the two-line suggestion
  // gets its second one.
  const auto& segments = figure.Objects().segments;
  for (int i = std::max(from, 0); i <= segments.Last(); ++i) {
    const SegmentRecord& seg = segments[i];
    if (seg.alive == 0 || ListedCount(seg) < 2) continue;
    if (figure.Points().PointExists(seg.points[1]) && figure.Points().PointExists(seg.points[2])) return i;
  }
  return -1;
}

// The last point is read from the record rather than from slot 2, so a line listing A, C, B is
// named AB.
std::string LineEnds(const BaseFigure& figure, const SegmentRecord& seg) {
  return figure.Points().PointLabelText(seg.points[1]) + figure.Points().PointLabelText(SegmentLastPoint(seg));
}

// One listed point is enough here, since the centre supplies the other half of the circle's name.
int NextSuggestedCircle(const BaseFigure& figure, int from) {
  const auto& circles = figure.Objects().circles;
  for (int i = std::max(from, 0); i <= circles.Last(); ++i) {
    const CircleRecord& c = circles[i];
    if (c.alive == 0 || ListedCount(c) < 1) continue;
    if (figure.Points().PointExists(c.centre) && figure.Points().PointExists(c.points[0])) return i;
  }
  return -1;
}

std::string CircleEnds(const BaseFigure& figure, const CircleRecord& c) {
  return figure.Points().PointLabelText(c.centre) + figure.Points().PointLabelText(c.points[0]);
}

// The clamp keeps the scan inside the vertex array whatever count the record carries.
bool HoldsVertex(const Face& face, int point) {
  const int n = std::clamp<int>(face.vertexCount, 0, FACE_MAX_VERTICES);
  for (int k = 0; k < n; ++k) {
    if (face.vertices[k] == point) return true;
  }
  return false;
}

// The distinct vertices of a face, sorted.
std::vector<short> VertexSet(const Face& face) {
  const int n = std::clamp<int>(face.vertexCount, 0, FACE_MAX_VERTICES);
  std::vector<short> set(face.vertices, face.vertices + n);
  std::sort(set.begin(), set.end());
  set.erase(std::unique(set.begin(), set.end()), set.end());
  return set;
}

}  // namespace

int FindSegment(const BaseFigure& figure, int a, int b) {
  if (!UsablePair(figure, a, b)) return -1;
  const auto& segments = figure.Objects().segments;
  for (int i = 0; i <= segments.Last(); ++i) {
    const SegmentRecord& seg = segments[i];
    if (seg.alive != 0 && OnList(seg, a) && OnList(seg, b)) return i;
  }
  return -1;
}

int FindCircle(const BaseFigure& figure, int centre, int point) {
  if (centre < 0 || point < 0) return -1;
  const auto& circles = figure.Objects().circles;
  for (int i = 0; i <= circles.Last(); ++i) {
    const CircleRecord& c = circles[i];
    // Position results for circles count as found only above 0, whereas those for lines count from
    // 0.
    if (c.alive != 0 && c.centre == centre && FindCirclePoint(c, static_cast<short>(point)) > 0) return i;
  }
  return -1;
}

// Finds a circle by its geometry when no listed point is known to name it. In a Euclidean figure,
// centre (0,0) and point (3,4) ask for radius 5: a stored 5.000004 matches and 5.00002 does not.
int FindCircleByCentreAndRadius(const BaseFigure& figure, Point2 centre, Point2 point) {
  if (figure.Dimension() == 3) return -1;
  const Real radius = PlaneDistance(figure, centre, point);
  const auto& circles = figure.Objects().circles;
  for (int i = 0; i <= circles.Last(); ++i) {
    const CircleRecord& c = circles[i];
    // The centre's slot is checked before its position is read; the slot has to be in the table,
    // but the point need not be alive.
    if (c.alive == 0 || !figure.Points().InTable(c.centre)) continue;
    if (PlaneDistance(figure, figure.Plane(c.centre), centre) >= SAME_CIRCLE_TOLERANCE) continue;
    // The stored radius shares the circle's index and must be in the same measure as
    // PlaneDistance, or the comparison means nothing.
    const Real stored = figure.Objects().circleRadii[static_cast<std::size_t>(i)];
    if (std::fabs(stored - radius) < SAME_CIRCLE_TOLERANCE) return i;
  }
  return -1;
}

int FindEquidistant(const BaseFigure& figure, int baseSegment, int point) {
  if (point < 0 || point > figure.Points().LastPoint() || !figure.Objects().segments.InTable(baseSegment)) return -1;
  const auto& curves = figure.Objects().hypercycles;
  for (int i = 0; i <= curves.Last(); ++i) {
    // Curve data and point lists are parallel tables under one index; here references[0] holds the
    // number of the base line.
    const HyperbolicCurve& record = figure.Objects().hypercycleCurves[static_cast<std::size_t>(i)];
    if (curves[i].alive != 0 && record.references[0] == baseSegment && OnList(curves[i], point)) return i;
  }
  return -1;
}

int FindHorocycle(const BaseFigure& figure, int baseSegment, int point) {
  if (point < 0 || point > figure.Points().LastPoint() || !figure.Objects().segments.InTable(baseSegment)) return -1;
  const SegmentRecord& base = figure.Objects().segments[baseSegment];
  const auto& curves = figure.Objects().horocycles;
  for (int i = 0; i <= curves.Last(); ++i) {
    const HyperbolicCurve& record = figure.Objects().horocycleCurves[static_cast<std::size_t>(i)];
    if (curves[i].alive == 0 || !OnList(curves[i], point)) continue;
    // Unlike an equidistant curve, a horocycle refers to two points and not to a line number, so
    // the tangent line is recognised by holding both.
    if (OnList(base, record.references[0]) && OnList(base, record.references[1])) return i;
  }
  return -1;
}

bool InsertPointOnLine(BaseFigure& figure, int point, int segment) {
  if (!SegmentAlive(figure, segment) || !figure.Points().PointExists(point)) return false;
  SegmentRecord& seg = figure.Objects().segments[segment];
  if (OnList(seg, point)) return true;
  if (ListedCount(seg) >= OBJECT_POINT_LIST_MAX) return false;
  // An empty list has no first or last point to measure against, so its first entry goes straight
  // to position 0.
  const int position = ListedCount(seg) == 0 ? 0 : PlaceAlongLine(figure, seg, segment, point);
  return InsertSegmentPoint(seg, static_cast<short>(point), position) >= 0;
}

bool AddPointToCircle(BaseFigure& figure, int point, int circle) {
  if (!CircleAlive(figure, circle) || !figure.Points().PointExists(point)) return false;
  CircleRecord& c = figure.Objects().circles[circle];
  if (FindCirclePoint(c, static_cast<short>(point)) > 0) return true;
  return AddCirclePoint(c, static_cast<short>(point)) == 1;
}

bool AddPointToEquidistant(BaseFigure& figure, int point, int curve) {
  return AppendToCurve(figure, figure.Objects().hypercycles, point, curve);
}

bool AddPointToHorocycle(BaseFigure& figure, int point, int curve) {
  return AppendToCurve(figure, figure.Objects().horocycles, point, curve);
}

// A caller may pass no second string; the return value is the same as with one. Modes other than
// 1, 2 and 3 stop after the first label pair.
bool SuggestLineLabels(const BaseFigure& figure, int mode, std::string& first, std::string* second) {
  first.clear();
  if (second) second->clear();
  const int line = NextSuggestedLine(figure, 0);
  if (line < 0) return false;
  const SegmentRecord& seg = figure.Objects().segments[line];
  if (mode == 2) {
    const int other = NextSuggestedLine(figure, line + 1);
    // Leaves before first is filled, so a failed mode 2 returns two empty strings.
    if (other < 0) return false;
    first = LineEnds(figure, seg);
    if (second) *second = LineEnds(figure, figure.Objects().segments[other]);
    return true;
  }
  first = LineEnds(figure, seg);
  if (mode == 3) {
    // Slot 2 can be read because the scan accepted only a line with at least two listed points,
    // the second of them existing.
    if (second) *second = figure.Points().PointLabelText(seg.points[2]);
    return true;
  }
  if (mode != 1) return true;
  for (int p = 0; p <= figure.Points().LastPoint(); ++p) {
    if (figure.Points().PointExists(p) && !OnList(seg, p)) {
      if (second) *second = figure.Points().PointLabelText(p);
      return true;
    }
  }
  // Every existing point lies on the line; first keeps the line's labels although the result is
  // false.
  return false;
}

bool SuggestCircleLabels(const BaseFigure& figure, int mode, std::string& first, std::string* second) {
  first.clear();
  if (second) second->clear();
  const int index = NextSuggestedCircle(figure, 0);
  if (index < 0) return false;
  const CircleRecord& c = figure.Objects().circles[index];
  if (mode >= 2) {
    const int other = NextSuggestedCircle(figure, index + 1);
    if (other < 0) return false;
    first = CircleEnds(figure, c);
    if (second) *second = CircleEnds(figure, figure.Objects().circles[other]);
    return true;
  }
  first = CircleEnds(figure, c);
  if (mode != 1) return true;
  // Radius and candidates are measured with the same function, so the strict comparison leaves out
  // points exactly as far away as the first one.
  const Real radius = figure.PointDistance(c.centre, c.points[0]);
  for (int p = 0; p <= figure.Points().LastPoint(); ++p) {
    if (!figure.Points().PointExists(p) || FindCirclePoint(c, static_cast<short>(p)) > 0) continue;
    if (figure.PointDistance(c.centre, p) > radius) {
      if (second) *second = figure.Points().PointLabelText(p);
      return true;
    }
  }
  return false;
}

// Both name tables share one index because each plane is named by the two letters its axis lacks:
// axis 1 gives "y" for kind 1 and "xz" for any other kind.
std::string CoordinateAxisName(int axis, int kind) {
  static constexpr const char* kAxes[] = {"x", "y", "z"};
  static constexpr const char* kPlanes[] = {"yz", "xz", "xy"};
  if (axis < 0 || axis > 2) return {};
  const char* word = ResourceStringOrEmpty(kind == 1 ? STR_AXIS : STR_PLANE);
  return std::string(word) + " " + (kind == 1 ? kAxes[axis] : kPlanes[axis]);
}

// All checks come before the first write, so on an error out, text and group are as the caller
// left them. Existence is checked before equality, so a missing point named twice reports
// ERR_NOT_FOUND.
short ReadStepTriangle(const BaseFigure& figure, const ConstructionStep& step, short out[3], std::string& text,
                       short& group) {
  const PointTables& points = figure.Points();
  for (int k = 0; k < 3; ++k) {
    if (!points.PointExists(step.operands[k])) return ERR_NOT_FOUND;
  }
  const short a = step.operands[0];
  const short b = step.operands[1];
  const short c = step.operands[2];
  if (a == b || b == c || a == c) return ERR_LABEL_EXISTS;
  out[0] = a;
  out[1] = b;
  out[2] = c;
  text += points.PointLabelText(a) + points.PointLabelText(b) + points.PointLabelText(c);
  group = points.CommonDefinitionGroup(a, b, c);
  return 0;
}

int FindSphere(const RoundSurface* surfaces, int last, int centre, int point) {
  // Negative numbers are refused so that a -1 in a record cannot count as a match.
  if (surfaces == nullptr || centre < 0 || point < 0) return -1;
  for (int i = 0; i <= last; ++i) {
    const RoundSurface& s = surfaces[i];
    if (s.exists == 0 || s.kind != ROUND_SURFACE_SPHERE || s.points[0] != centre) continue;
    if (s.points[1] == point || s.points[2] == point || s.points[3] == point) return i;
  }
  return -1;
}

// Order counts: a disk stored as 1, 2, 3 is not found by 2, 1, 3.
int FindDiskByPoints(const RoundSurface* surfaces, int last, int a, int b, int c) {
  if (surfaces == nullptr) return -1;
  for (int i = 0; i <= last; ++i) {
    const RoundSurface& s = surfaces[i];
    if (s.exists != 0 && s.kind == ROUND_SURFACE_DISK && s.points[0] == a && s.points[1] == b && s.points[2] == c) {
      return i;
    }
  }
  return -1;
}

int FindFaceByVertices(const Face* faces, int last, const short* points, int n) {
  if (faces == nullptr || points == nullptr || n == 1 || n > FACE_MAX_VERTICES) return -1;
  // With n of 0 or less the caller must still supply three points. The list 4, 7, 9 then finds a
  // face 7, 2, 9, 4, while n = 3 passes it over because it has four vertices.
  const int wanted = n <= 0 ? 3 : n;
  for (int i = 0; i <= last; ++i) {
    const Face& face = faces[i];
    if (face.exists == 0) continue;
    if (n <= 0 ? face.vertexCount <= 2 : face.vertexCount != n) continue;
    bool all = true;
    for (int k = 0; k < wanted && all; ++k) all = HoldsVertex(face, points[k]);
    if (all) return i;
  }
  return -1;
}

int FindEqualFace(const Face* faces, int last, const Face& face) {
  if (faces == nullptr) return -1;
  // Built once before the loop, since the wanted set stays the same for every face compared.
  const std::vector<short> wanted = VertexSet(face);
  for (int i = 0; i <= last; ++i) {
    if (faces[i].exists != 0 && VertexSet(faces[i]) == wanted) return i;
  }
  return -1;
}
