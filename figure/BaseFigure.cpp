/*
 * Keeps segments, circles and hyperbolic curves beside the points of FigureModel, and does the
 * measuring, placing and describing that construction steps need. Distances, positions along a
 * line and turns come from the geometry object, so the same placing code serves the different
 * geometries. Records refer to points by slot, so a point's coordinates must be stored before a
 * segment curve or circle frame is computed from them. The placing methods add the point first and
 * then enter it in its object's list, marking it dead if the list refuses it. The polygon input
 * turns typed labels into a step and hands it to ExecuteCreatingStep.
 */
#include "figure/BaseFigure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/PaletteSize.h"
#include "figure/FigureTexts.h"
#include "figure/LabelParser.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "kernel/LinesCircles2.h"
#include "resources/StringIds.h"

namespace {

constexpr Real kTiny = 1e-16;

// Fallback source of first-run random values: a small linear congruential generator on the program's grid.
class FallbackRandom : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    // Unsigned arithmetic wraps by definition, and the mask keeps 31 bits, so the cast to int
    // below cannot give a negative draw. The starting state is fixed, so each run of the program
    // yields the same sequence.
    state_ = (state_ * 1103515245u + 12345u) & 0x7fffffffu;
    return RandomRealFromDraw(a, b, static_cast<int>(state_));
  }

 private:
  unsigned state_ = 20261214u;
};

FallbackRandom& DefaultRandom() {
  // One generator serves every figure that has no source of its own, so their draws come from a
  // single shared sequence.
  static FallbackRandom random;
  return random;
}

}  // namespace

// The base is built first, so Dimension() is valid when geo_ is made; a spherical figure gets 3
// whatever the caller passes. The three flags are read from geo_, so they must stay declared after
// it in the class: members are initialised in declaration order.
BaseFigure::BaseFigure(FigureGeometry geometry, int dimension)
    : FigureModel(geometry == FigureGeometry::Spherical ? 3 : dimension),
      geometry_(geometry),
      geo_(MakeGeometry(geometry, Dimension())),
      planePoints_(geo_->PlanePoints()),
      lineCurves_(geo_->KeepsLineCurves()),
      circleFrames_(geo_->KeepsCircleFrames()) {
  for (const StepFamily& family :
       {PolygonFromDataSteps(), CircleSteps(), LineSteps(), PointOnObjectSteps(), EditSteps()}) {
    BindSteps(family);
  }
  if (geometry == FigureGeometry::Spherical) BindSteps(SphericalPolarTriangleSteps());
}

void BaseFigure::SetHyperbolicModel(HyperbolicModel model) {
  if (geometry_ != FigureGeometry::HyperbolicDisk && geometry_ != FigureGeometry::HyperbolicHalfPlane) return;
  geometry_ = model == HyperbolicModel::HalfPlane ? FigureGeometry::HyperbolicHalfPlane : FigureGeometry::HyperbolicDisk;
  // Assigning here destroys the previous geometry object, so a reference obtained earlier from
  // Geo() must not be used afterwards.
  geo_ = MakeGeometry(geometry_, Dimension());
}

RandomRealSource& BaseFigure::Random() { return random_ ? *random_ : DefaultRandom(); }

void BaseFigure::SetCurrentPen(short colour, short width, short style) {
  SetPenSpec(pen_, static_cast<short>(colour + 1), static_cast<short>(width + 1), static_cast<short>(style + 1));
}

void BaseFigure::ClearFigureTables() {
  FigureModel::ClearFigureTables();
  objects_.Clear();
}

// The kinds differ in strictness. The Entry kinds accept a slot in the table even if its object is
// dead, Segment and Circle also want it alive, and SegmentWithEnds and CircleWithPoints further
// want the points it stands on to exist. Kinds without a case here are left to FigureModel.
bool BaseFigure::NamesObject(OperandKind kind, int value) const {
  switch (kind) {
    case OperandKind::Segment: return SegmentAlive(value);
    case OperandKind::Circle: return CircleAlive(value);
    case OperandKind::SegmentWithEnds: {
      if (!SegmentAlive(value)) return false;
      const SegmentRecord& segment = objects_.segments[value];
      return Points().PointExists(segment.points[1]) && Points().PointExists(SegmentLastPoint(segment));
    }
    case OperandKind::CircleWithPoints: {
      if (!CircleAlive(value)) return false;
      const CircleRecord& circle = objects_.circles[value];
      // The count is tested first, so points[0] is not consulted for a circle with an empty list.
      return circle.count > 0 && Points().PointExists(circle.centre) && Points().PointExists(circle.points[0]);
    }
    case OperandKind::SegmentEntry: return objects_.segments.InTable(value);
    case OperandKind::CircleEntry: return objects_.circles.InTable(value);
    case OperandKind::Horocycle: return objects_.horocycles.InTable(value) && objects_.horocycles[value].alive;
    case OperandKind::Hypercycle: {
      // An equidistant curve stands on its base line and its point.
      if (!objects_.hypercycles.InTable(value) || !objects_.hypercycles[value].alive) return false;
      const HyperbolicCurve& curve = objects_.hypercycleCurves[static_cast<std::size_t>(value)];
      return SegmentAlive(curve.references[0]) && Points().PointExists(curve.references[1]);
    }
    default: return FigureModel::NamesObject(kind, value);
  }
}

void BaseFigure::AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles) {
  FigureModel::AdjustObjectCounts(points, segments, circles, hypercycles, horocycles);
  // The sign picks the operation: 2 reserves two entries, -2 drops two, and 0 leaves the table
  // alone.
  const auto adjust = [](auto& table, int n) {
    if (n > 0) table.Reserve(n);
    if (n < 0) table.Drop(-n);
  };
  adjust(objects_.segments, segments);
  adjust(objects_.circles, circles);
  adjust(objects_.hypercycles, hypercycles);
  adjust(objects_.horocycles, horocycles);
}

void BaseFigure::SetPosition(int slot, const Position& p) {
  const PointArrays& a = Points().Arrays();
  if (slot < 0) return;
  if (planePoints_) {
    if (a.plane && slot < a.planeCount) a.plane[slot] = PlaneOf(p);
  } else if (a.space && slot < a.spaceCount) {
    a.space[slot] = p;
  }
}

int BaseFigure::AddPointAt(const Position& p, short group) {
  // The adding calls return a label, not a slot, so the new point's slot is read from LastPoint()
  // afterwards.
  const int label = planePoints_ ? Points().AddPlanePoint(PlaneOf(p), group, -1)
                                        : Points().AddSpacePoint(p, group, -1);
  return label < 0 ? -1 : Points().LastPoint();
}

Real BaseFigure::PointDistance(int a, int b) const { return geo_->Distance(PositionOf(a), PositionOf(b)); }

short BaseFigure::RoomFor(const StepShare& share, const Reservation& reservation) const {
  // Points are checked by the base first, so a shortage of points is reported ahead of one in the
  // object tables.
  if (const short points = FigureModel::RoomFor(share, reservation); points != 0) return points;
  // These two arrays leave out the points, so table k of the share is found at index k - 1; both
  // must keep the order of the reserved table numbers.
  const int last[] = {objects_.segments.Last(), objects_.circles.Last(), objects_.hypercycles.Last(),
                      objects_.horocycles.Last()};
  const int capacity[] = {SEGMENT_CAPACITY, CIRCLE_CAPACITY, HYPERCYCLE_CAPACITY, HOROCYCLE_CAPACITY};
  for (int k = RESERVED_SEGMENTS; k < OBJECT_TABLES; ++k) {
    // Last() is the highest slot in use, so the sum is the last slot the step would take and must
    // stay below the capacity. With a capacity of 100 and last slot 97, two more fit (99) and
    // three do not (100).
    if (last[k - 1] + share.counts[k] >= capacity[k - 1]) return reservation.FullStatusOf(k);
  }
  return 0;
}

bool BaseFigure::HasRoom(int points, int segments, int circles) const {
  // LAST_POINT_SLOT is itself a usable slot, hence <= for points, while the capacities lie one
  // past the last slot, hence <.
  return Points().LastPoint() + points <= LAST_POINT_SLOT && objects_.segments.Last() + segments < SEGMENT_CAPACITY &&
         objects_.circles.Last() + circles < CIRCLE_CAPACITY;
}

short BaseFigure::NextGroup() const { return static_cast<short>(Points().HighestGroup() + 1); }

Real BaseFigure::NextSlotParameter() const {
  // InputPointOnPolygon leaves its drawn position in this slot before its step runs. The value
  // must be read before a point is added, since that moves LastPoint(). A full table gives 0.
  const int slot = Points().LastPoint() + 1;
  return slot <= LAST_POINT_SLOT ? Points().Definition(slot).parameter : Real{0};
}

void BaseFigure::PolygonSideLengths(int n, short* points, Real* out) const {
  // The closing entry makes the last side an ordinary pair, so both arrays need room for n + 1
  // entries. Sides of 3, 4 and 5 give out = {12, 3, 4, 5}.
  points[n] = points[0];
  out[0] = 0;
  for (int k = 0; k < n; ++k) {
    out[k + 1] = PointDistance(points[k], points[k + 1]);
    out[0] += out[k + 1];
  }
}

// Follows the cycle of each vertex not yet visited, so every vertex starts exactly one segment and
// n segments result even when step divides the vertices into several cycles. With n = 5 and step 2
// there is one star, 0-2-4-1-3-0; with n = 6 and step 2 there are two triangles, 0-2-4 and 1-3-5.
bool BaseFigure::AddPolygonWithSides(int n, short group, int step) {
  PointTables& pts = Points();
  const int first = pts.LastPoint() + 1;
  if (n <= 0 || first + n - 1 > LAST_POINT_SLOT || objects_.segments.Last() + n >= SEGMENT_CAPACITY) return false;
  pts.AddLabelledPoints(n, group, false, 0, 0);
  // The segments below name their ends as first + j, which holds only if the points took exactly
  // the n slots after the old last one.
  if (pts.LastPoint() != first + n - 1) return false;
  if (step <= 0) step = 1;
  std::vector<unsigned char> visited(static_cast<size_t>(n), 0);
  for (int start = 0; start < n; ++start) {
    if (visited[static_cast<size_t>(start)]) continue;
    int j = start;
    do {
      visited[static_cast<size_t>(j)] = 1;
      const int next = (j + step) % n;
      SegmentRecord* seg = objects_.segments.Append();
      InitSegmentRecord(*seg, static_cast<short>(first + j), static_cast<short>(first + next), pen_.color,
                        pen_.width, pen_.style);
      // Called after Append, when Last() is the slot of the new segment, so the curve lands beside
      // its own record.
      SetSegmentCurve(objects_.segments.Last(), first + j, first + next);
      j = next;
    } while (j != start);
  }
  return true;
}

void BaseFigure::AddStepPolygon(int n, const ConstructionStep& step) {
  const short group = NextGroup();
  // The pen must be set before the sides are added, because they copy pen_ into their records. It
  // stays the current pen after the step.
  SetCurrentPen(step.operands[3], step.operands[4], step.operands[5]);
  AddPolygonWithSides(n, group, 1);
}

short BaseFigure::SetSegmentCurve(int segment, int a, int b) {
  if (!lineCurves_ || segment < 0 || segment >= SEGMENT_CAPACITY) return 0;
  return geo_->SetLineCurve(PositionOf(a), PositionOf(b), static_cast<short>(a), static_cast<short>(b),
                            objects_.segmentCurves[static_cast<size_t>(segment)]);
}

void BaseFigure::SetCircleFrame(int circle, int centre, int point) {
  if (!circleFrames_ || circle < 0 || circle >= CIRCLE_CAPACITY) return;
  geo_->SetCircleFrame(PositionOf(centre), PositionOf(point), objects_.circleFrames[static_cast<size_t>(circle)]);
}

bool BaseFigure::ComputeHypercycle(HyperbolicCurve& record, int line, int point) {
  if (!SegmentAlive(line) || !Points().PointExists(point)) return false;
  // The base line's curve must already have been filled by SetSegmentCurve, since its points[0]
  // and points[1] are reused here as points of the new curve.
  const HyperbolicCurve& base = objects_.segmentCurves[static_cast<size_t>(line)];
  record.references[0] = static_cast<short>(line);
  record.references[1] = static_cast<short>(point);
  record.points[0] = base.points[0];
  record.points[1] = base.points[1];
  // The curve is the circle through the base curve's two points and the given point, with its
  // centre in points[2]. If the three give no centre, flag becomes 1 and false is returned, with
  // the references already stored.
  const bool ok = Circumcentre2(base.points[0], Plane(point), base.points[1], record.points[2]);
  record.flag = ok ? 0 : 1;
  return ok;
}

bool BaseFigure::ComputeHorocycle(HyperbolicCurve& record, int a, int b, int c) {
  // The direction's two points come first and the point on the curve last, the order in which
  // HorocycleLabelText reads them.
  record.references[0] = static_cast<short>(b);
  record.references[1] = static_cast<short>(c);
  record.references[2] = static_cast<short>(a);
  const HyperbolicModel model = ModelOf(geometry_);
  const Point2 origin = Plane(a);
  Point2 pb = Plane(b);
  Point2 pc = Plane(c);
  // Moving a to the origin turns the task into one fixed picture: a circle of radius 1/2 through
  // the origin. Both direction points must take the same move, so that b -> c keeps its meaning
  // there.
  if (!MoveToOrigin(model, origin, pb, false) || !MoveToOrigin(model, origin, pc, false)) return false;
  const Point2 d{pc.x - pb.x, pc.y - pb.y};
  const Real length = std::sqrt(d.x * d.x + d.y * d.y);
  // When b and c fall together there is no direction, and the division below would be by nearly
  // zero.
  if (length < kTiny) return false;
  // u is the direction turned a quarter turn to the left, so swapping b and c puts the horocycle
  // on the other side. For d along (1, 0), u is (0, 1), and the points below are (0.5, 0.5) and
  // (-0.5, 0.5), the ends of a diameter.
  const Point2 u{-d.y / length, d.x / length};
  // In the disk the horocycle is the circle of radius 1/2 through the origin with centre u / 2.
  Point2 p1{u.x / 2 + d.x / length / 2, u.y / 2 + d.y / length / 2};
  Point2 p2{u.x / 2 - d.x / length / 2, u.y / 2 - d.y / length / 2};
  // It touches the rim at u, its ideal point.
  Point2 ideal = u;
  // Three points are carried back rather than the centre, because a hyperbolic motion takes
  // circles to circles but does not in general take centre to centre. The centre is then found
  // again from the images and a itself.
  if (!MoveFromOrigin(model, origin, p1, false) || !MoveFromOrigin(model, origin, p2, false) ||
      !MoveFromOrigin(model, origin, ideal, false)) {
    return false;
  }
  record.points[0] = p1;
  record.points[2] = ideal;
  return Circumcentre2(origin, p1, p2, record.points[1]);
}

short BaseFigure::PlacePointOnSegment(short a, short b, short segment, Real t) {
  if (!Points().PointExists(a) || !Points().PointExists(b) || !SegmentAlive(segment)) return ERR_NOT_INSERTED;
  const short group = Points().CommonDefinitionGroup(a, b);
  const int point = AddPointAt(geo_->Along(PositionOf(a), PositionOf(b), t), group);
  if (point < 0) return ERR_NOT_INSERTED;
  // The point goes into the segment's list in its order along the segment.
  SegmentRecord& seg = objects_.segments[segment];
  // Order is decided by distance from the segment's first listed point, which is at index 1.
  const Real along = PointDistance(seg.points[1], point);
  // pos counts the listed points that stay before the new one. With points at distances 0, 2 and 5
  // and a new one at 3, the loop passes two and leaves pos = 2. A point at an equal distance goes
  // after the one already there.
  int pos = 0;
  // The clamp keeps the index pos + 1 read by the loop within 1 to SEGMENT_POINT_SLOTS - 1,
  // whatever count the record holds.
  const int count = std::clamp<int>(seg.count, 0, SEGMENT_POINT_SLOTS - 1);
  while (pos < count && PointDistance(seg.points[1], seg.points[pos + 1]) <= along) ++pos;
  if (InsertSegmentPoint(seg, static_cast<short>(point), pos) < 0) {
    // The point was added before the list was tried, so on failure it is marked dead rather than
    // left as a live point missing from the segment.
    Points().SetAlive(point, false);
    return ERR_NOT_INSERTED;
  }
  Points().Definition(point).parameter = t;
  return 0;
}

short BaseFigure::PlacePointOnCircle(short a, short b, short circle, Real t) {
  if (!CircleAlive(circle)) return ERR_NOT_INSERTED;
  const CircleRecord& c = objects_.circles[circle];
  const short centre = c.centre;
  const short first = c.points[0];
  if (!Points().PointExists(centre) || !Points().PointExists(first)) return ERR_NOT_INSERTED;
  // Here a and b serve only to find the group; the position depends on the circle and t alone.
  const short group = Points().CommonDefinitionGroup(a, b);
  Position turned;
  // The turn starts from the circle's first listed point, so t = 0 falls on that point.
  if (!geo_->Turn(PositionOf(centre), PositionOf(first), t, turned)) return ERR_NOT_INSERTED;
  const int point = AddPointAt(turned, group);
  if (point < 0) return ERR_NOT_INSERTED;
  if (!AddCirclePoint(objects_.circles[circle], static_cast<short>(point))) {
    Points().SetAlive(point, false);
    return ERR_NOT_INSERTED;
  }
  Points().Definition(point).parameter = t;
  return 0;
}

short BaseFigure::PlacePointOnPolygon(int polygon, short group, Real x) {
  if (!objects_.polygons.InTable(polygon)) return ERR_OBJECT_MISSING;
  const Face& face = objects_.polygons[polygon].face;
  const int n = std::clamp<int>(face.vertexCount, 0, POLYGON_POINT_MAX_VERTICES);
  if (n == 0) return ERR_OBJECT_MISSING;
  // One entry more than the largest polygon, because PolygonSideLengths writes the closing vertex
  // at index n.
  short list[POLYGON_POINT_MAX_VERTICES + 1];
  std::copy(face.vertices, face.vertices + n, list);
  Real lengths[POLYGON_POINT_MAX_VERTICES + 1];
  PolygonSideLengths(n, list, lengths);
  // Subtracting the floor leaves a fraction from 0 up to 1, also for negative x: -0.25 becomes
  // 0.75. With sides 3, 4 and 5 and x = 2.5, rest is 0.5 * 12 = 6; the first side takes 3 of it,
  // and the remaining 3 put the point 3/4 of the way along the second side.
  Real rest = (x - std::floor(x)) * lengths[0];
  int side = 0;
  // Stopping at side n - 1 keeps a rounding excess from running past the last side; the min below
  // then holds the point at that side's end.
  while (side < n - 1 && rest > lengths[side + 1]) {
    rest -= lengths[side + 1];
    ++side;
  }
  const Real length = lengths[side + 1];
  // A side of practically no length gives 0, its starting vertex, instead of a division by zero.
  const Real f = length < kTiny ? Real{0} : std::min(Real{1}, rest / length);
  const int point = AddPointAt(geo_->Along(PositionOf(list[side]), PositionOf(list[side + 1]), f), group);
  if (point < 0) return ERR_TABLE_FULL;
  PointDefinition& def = Points().Definition(point);
  // The definition keeps the polygon's index and the whole x, not just the fraction used for
  // placing.
  def.references[2] = static_cast<short>(polygon);
  def.parameter = x;
  return 0;
}

std::string BaseFigure::CircleLabelText(int i) const {
  if (!objects_.circles.InTable(i)) return {};
  const CircleRecord& c = objects_.circles[i];
  return Points().PointLabelText(c.centre) + Points().PointLabelText(c.points[0]);
}

std::string BaseFigure::SegmentLabelText(int i) const {
  if (!objects_.segments.InTable(i)) return {};
  const SegmentRecord& s = objects_.segments[i];
  return Points().PointLabelText(s.points[1]) + Points().PointLabelText(SegmentLastPoint(s));
}

int BaseFigure::DescribeCircle(int i, std::string& out, bool firstOnly, bool withNumbers, bool withEquation) const {
  out.clear();
  if (!objects_.circles.InTable(i)) return 0;
  const CircleRecord& c = objects_.circles[i];
  const Point2 centre = Plane(c.centre);
  out += FigureWord(STR_CENTRE);
  out += ' ';
  out += Points().PointLabelText(c.centre);
  if (withNumbers) out += " (" + ShortNumberText(centre.x) + ", " + ShortNumberText(centre.y) + ")";
  out += "; ";
  out += FigureWord(STR_THROUGH);
  out += ' ';
  const int listed = std::clamp<int>(c.count, 0, CIRCLE_POINT_SLOTS);
  for (int k = 0; k < (firstOnly ? std::min(listed, 1) : listed); ++k) out += Points().PointLabelText(c.points[k]);
  // The radius is read from the table beside the circles, not measured here, so it is only as
  // current as that table.
  const Real radius = objects_.circleRadii[static_cast<size_t>(i)];
  if (withNumbers) out += "; " + std::string(FigureWord(STR_RADIUS)) + " " + ShortNumberText(radius);
  if (!c.full) out += "; " + std::string(FigureWord(STR_ARC)) + " " + ShortNumberText(c.arcAngle) + " " + FigureWord(STR_DEGREES_PROMPT);
  if (withEquation) {
    // Expanding (x - p)^2 + (y - q)^2 = r^2 gives x and y the coefficients -2p and -2q and leaves
    // r^2 - p^2 - q^2 on the right. The sign is written apart from the absolute value: centre (1,
    // -2) and radius 3 give xx + yy - 2x + 4y = 4.
    out += "; xx + yy";
    out += centre.x > 0 ? " - " : " + ";
    out += ShortNumberText(2 * std::fabs(centre.x));
    out += centre.y > 0 ? "x - " : "x + ";
    out += ShortNumberText(2 * std::fabs(centre.y));
    out += "y = ";
    out += ShortNumberText(radius * radius - centre.x * centre.x - centre.y * centre.y);
  }
  // A dead circle still in the table is described in full, so the caller must look at this result
  // and not at whether the text is empty.
  return c.alive;
}

bool BaseFigure::SegmentAlive(int i) const { return objects_.segments.InTable(i) && objects_.segments[i].alive; }
bool BaseFigure::CircleAlive(int i) const { return objects_.circles.InTable(i) && objects_.circles[i].alive; }

// The node's kind chooses the wording: 4 names foci and eccentricity, 1 a directrix and focus, 0
// an ellipse through a point with given foci, and other kinds a hyperbola in the same form.
std::string BaseFigure::DescribeConicNode(const ConicNode& node) const {
  const PointTables& pts = Points();
  const std::string ab = pts.PointLabelText(node.a) + pts.PointLabelText(node.b);
  // The length is bounded because the text may fill its array with no terminating zero.
  std::string text(node.text, strnlen(node.text, CONIC_NODE_TEXT_SIZE));
  std::string out;
  if (node.kind == 4) {
    out.append(FigureWord(STR_FOCI)).append(" ").append(ab);
    out.append(" ").append(FigureWord(STR_ECCENTRICITY)).append(" ").append(text);
  } else if (node.kind == 1) {
    // A conic of eccentricity 1 is a parabola; the name already says so, and the eccentricity is
    // left out. The comparison allows for rounding.
    const bool parabola = std::fabs(node.value - 1) < kTiny;
    out.append(FigureWord(parabola ? STR_PARABOLA : STR_CONIC));
    out.append(" ").append(FigureWord(STR_DIRECTRIX)).append(" ").append(ab);
    out.append(" ").append(FigureWord(STR_FOCUS)).append(" ").append(pts.PointLabelText(node.c));
    if (!parabola) out.append(" ").append(FigureWord(STR_ECCENTRICITY)).append(" ").append(text);
  } else {
    out.append(pts.PointLabelText(node.c)).append(" ").append(FigureWord(STR_ON)).append(" ");
    out.append(FigureWord(node.kind == 0 ? STR_ELLIPSE : STR_HYPERBOLA));
    out.append(" ").append(FigureWord(STR_FOCI)).append(" ").append(ab);
  }
  // A colour outside the palette is shown as colour 0, which keeps the name lookup in range.
  const int colour = node.colour >= 0 && node.colour < kPaletteColorCount ? node.colour : 0;
  return out.append(" [").append(FigureWord(STR_COLOUR_NAMES.At(colour))).append("]");
}

std::string BaseFigure::HypercycleLabelText(int i) const {
  if (!objects_.hypercycles.InTable(i)) return {};
  const HyperbolicCurve& c = objects_.hypercycleCurves[static_cast<std::size_t>(i)];
  std::string text = "(";
  text.append(SegmentLabelText(c.references[0])).append(",").append(Points().PointLabelText(c.references[1]));
  return text.append(")");
}

std::string BaseFigure::HorocycleLabelText(int i) const {
  if (!objects_.horocycles.InTable(i)) return {};
  const HyperbolicCurve& c = objects_.horocycleCurves[static_cast<std::size_t>(i)];
  std::string text = "(";
  // The two direction points precede the comma and the point on the curve follows it, as in
  // (BC,A).
  text.append(Points().PointLabelText(c.references[0])).append(Points().PointLabelText(c.references[1]));
  text.append(",").append(Points().PointLabelText(c.references[2]));
  return text.append(")");
}

// Checks the labels, stores the vertices as operands and draws a position before running the step.
// Nothing is written to the figure until the label checks have passed.
short BaseFigure::InputPointOnPolygon(const InputArgs& args) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_ON_POLYGON);
  SetStepTextPiece(step, 0, args.text[0].substr(0, STEP_TEXT_PIECE_LENGTH));
  SetStepTextPiece(step, 1, args.text[1]);
  // Every label of the text must name a point: the raw labels are counted beside the existing ones.
  std::string upper = args.text[0];
  for (char& c : upper) {
    // Just the letters a to z are raised; other bytes pass through unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::vector<short> codes(LABEL_CODE_COUNT + 1);
  // The result is the index of the last code, not a count, so the loop below includes it. Group
  // ends are separators and do not count as labels.
  const int lastCode = ParseLabelCodes(SplitLabelRuns(upper), codes.data(), LABEL_CODE_COUNT + 1);
  int named = 0;
  for (int k = 0; k <= lastCode; ++k) {
    if (codes[static_cast<size_t>(k)] != LABEL_GROUP_END) ++named;
  }
  std::vector<short> vertices(POINT_CAPACITY);
  std::string text = args.text[0];
  const int n = Points().ParseExistingPoints(text, vertices.data(), LAST_POINT_SLOT);
  // Tested before the vertices are copied, so at most 24 operands are filled below.
  if (n > POLYGON_POINT_MAX_VERTICES) return ERR_ANGLES_TOO_LARGE;
  // Comparing the counts catches labels that name no point: if A and B exist but Q does not, ABQ
  // has three labels and two points, and is refused.
  if (n == 0 || named != n) return ERR_OBJECT_MISSING;
  RandomRealSource& random = Random();
  // The fraction stays between 0.2 and 0.8 and the second draw adds a whole number; draws of 0.35
  // and 2.7 give 2.35.
  const Real position = random.RandomReal(Real{0.2}, Real{0.8}) + std::floor(random.RandomReal(0, n));
  const int slot = Points().LastPoint() + 1;
  // The position goes into the slot the new point is expected to take, where NextSlotParameter
  // finds it, so this must come before the step runs.
  if (slot <= LAST_POINT_SLOT) Points().Definition(slot).parameter = position;
  for (int k = 0; k < n; ++k) step.operands[k] = vertices[static_cast<size_t>(k)];
  step.variant = args.choice == 2 ? 1 : 0;
  return ExecuteCreatingStep(step);
}
