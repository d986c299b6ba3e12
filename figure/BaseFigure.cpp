#include "figure/BaseFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "figure/FaceRecord.h"
#include "figure/FigureTexts.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/LabelParser.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/GreatCircles.h"
#include "kernel/LinesCircles2.h"
#include "kernel/RegularPolygons.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector2.h"
#include "resources/Resources.h"

namespace {

constexpr Real kTiny = 1e-16;
constexpr int kDeleteTriples = 13;
constexpr int kDeleteTextLength = 40;
constexpr int kAttributeFirstObject = 4;
constexpr std::size_t kHistoryLineLimit = 255;
// The case words of the triangles from data ("KKK", "KSK", "SKS", "SSS") are strings 850 to 853.
constexpr short kTriangleCaseWords = 800;

// Fallback source of first-run random values: a small linear congruential generator on the program's grid.
class FallbackRandom : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    state_ = (state_ * 1103515245u + 12345u) & 0x7fffffffu;
    return RandomRealFromDraw(a, b, static_cast<int>(state_));
  }

 private:
  unsigned state_ = 20261214u;
};

FallbackRandom& DefaultRandom() {
  static FallbackRandom random;
  return random;
}

// The point at angle t about the axis c from p (sphere points).
Point3 RotateAboutAxis(const Point3& c, const Point3& p, Real t) {
  const Real cs = std::cos(t);
  const Real sn = std::sin(t);
  const Real dot = c.x * p.x + c.y * p.y + c.z * p.z;
  const Point3 cross{c.y * p.z - c.z * p.y, c.z * p.x - c.x * p.z, c.x * p.y - c.y * p.x};
  return {p.x * cs + cross.x * sn + c.x * dot * (1 - cs), p.y * cs + cross.y * sn + c.y * dot * (1 - cs),
          p.z * cs + cross.z * sn + c.z * dot * (1 - cs)};
}

}  // namespace

BaseFigure::BaseFigure(FigureGeometry geometry, int dimension)
    : FigureModel(geometry == FigureGeometry::Spherical ? 3 : dimension), geometry_(geometry) {}

RandomRealSource& BaseFigure::Random() { return random_ ? *random_ : DefaultRandom(); }

void BaseFigure::SetCurrentPen(short colour, short width, short style) {
  SetPenSpec(pen_, static_cast<short>(colour + 1), static_cast<short>(width + 1), static_cast<short>(style + 1));
}

void BaseFigure::ClearFigureTables() {
  FigureModel::ClearFigureTables();
  objects_.Clear();
}

void BaseFigure::AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles) {
  PointTables& pts = Points();
  for (int k = 0; k < points; ++k) {
    const int slot = pts.LastPoint() + 1;
    if (slot > LAST_POINT_SLOT || pts.LowestFreeLabel() < 0) break;
    // The slot keeps the position parameter that a replay of the failed step may still need.
    const Real parameter = pts.Definition(slot).parameter;
    pts.AddLabelledPoints(1, -1, false, 0, 0);
    pts.SetAlive(slot, false);
    pts.Definition(slot).parameter = parameter;
  }
  for (int k = 0; k < -points && pts.LastPoint() >= 0; ++k) {
    const int last = pts.LastPoint();
    const short code = pts.LabelRecord(last).code;
    if (pts.PointOfLabel(code) == last) pts.SetLabelMapEntry(code, -1);
    pts.SetAlive(last, false);
    pts.SetLastPoint(last - 1);
  }
  const auto adjust = [](auto& table, int n) {
    if (n > 0) table.Reserve(n);
    if (n < 0) table.Drop(-n);
  };
  adjust(objects_.segments, segments);
  adjust(objects_.circles, circles);
  adjust(objects_.hypercycles, hypercycles);
  adjust(objects_.horocycles, horocycles);
}

Point2 BaseFigure::Plane(int i) const {
  const PointArrays& a = Points().Arrays();
  if (!a.plane || i < 0 || i >= a.planeCount) return {};
  return a.plane[i];
}

Point3 BaseFigure::Space(int i) const {
  const PointArrays& a = Points().Arrays();
  if (!a.space || i < 0 || i >= a.spaceCount) return {};
  return a.space[i];
}

Real BaseFigure::PointDistance(int a, int b) const {
  if (geometry_ == FigureGeometry::Spherical) return AngleBetweenUnit3(Space(a), Space(b));
  if (IsHyperbolic(geometry_)) return HyperbolicDistance(ModelOf(geometry_), Plane(a), Plane(b));
  return Distance2(Plane(a), Plane(b));
}

void BaseFigure::PolygonSideLengths(int n, short* points, Real* out) const {
  points[n] = points[0];
  out[0] = 0;
  for (int k = 0; k < n; ++k) {
    out[k + 1] = PointDistance(points[k], points[k + 1]);
    out[0] += out[k + 1];
  }
}

bool BaseFigure::AddPolygonWithSides(int n, short group, int step) {
  PointTables& pts = Points();
  const int first = pts.LastPoint() + 1;
  if (n <= 0 || first + n - 1 > LAST_POINT_SLOT || objects_.segments.Last() + n >= SEGMENT_CAPACITY) return false;
  pts.AddLabelledPoints(n, group, false, 0, 0);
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
      if (IsHyperbolic(geometry_)) SetHyperbolicLineThroughPoints(objects_.segments.Last(), first + j, first + next);
      if (geometry_ == FigureGeometry::Spherical) {
        SetGreatCircleThroughPoints(objects_.segments.Last(), first + j, first + next);
      }
      j = next;
    } while (j != start);
  }
  return true;
}

void BaseFigure::SetHyperbolicLineThroughPoints(int segment, int a, int b) {
  if (segment < 0 || segment >= SEGMENT_CAPACITY) return;
  SetHyperbolicLineCurve(ModelOf(geometry_), Plane(a), Plane(b), objects_.segmentCurves[static_cast<size_t>(segment)]);
}

void BaseFigure::SetGreatCircleThroughPoints(int segment, int a, int b) {
  if (segment < 0 || segment >= SEGMENT_CAPACITY) return;
  Point3 frame[3];
  Real angle = 0;
  HyperbolicCurve& curve = objects_.segmentCurves[static_cast<size_t>(segment)];
  curve.flag = GreatCircleFrame(Space(a), Space(b), frame, angle) != 0 ? 1 : 0;
  // The great circle's pole, stored across the curve record's plane points.
  curve.points[0] = {frame[2].x, frame[2].y};
  curve.points[1] = {frame[2].z, angle};
  curve.references[0] = static_cast<short>(a);
  curve.references[1] = static_cast<short>(b);
}

bool BaseFigure::ComputeHypercycle(HyperbolicCurve& record, int line, int point) {
  if (!SegmentAlive(line) || !Points().PointExists(point)) return false;
  const HyperbolicCurve& base = objects_.segmentCurves[static_cast<size_t>(line)];
  record.references[0] = static_cast<short>(line);
  record.references[1] = static_cast<short>(point);
  record.points[0] = base.points[0];
  record.points[1] = base.points[1];
  const bool ok = Circumcentre2(base.points[0], Plane(point), base.points[1], record.points[2]);
  record.flag = ok ? 0 : 1;
  return ok;
}

bool BaseFigure::ComputeHorocycle(HyperbolicCurve& record, int a, int b, int c) {
  record.references[0] = static_cast<short>(b);
  record.references[1] = static_cast<short>(c);
  record.references[2] = static_cast<short>(a);
  const HyperbolicModel model = ModelOf(geometry_);
  const Point2 origin = Plane(a);
  Point2 pb = Plane(b);
  Point2 pc = Plane(c);
  if (!MoveToOrigin(model, origin, pb, false) || !MoveToOrigin(model, origin, pc, false)) return false;
  const Point2 d{pc.x - pb.x, pc.y - pb.y};
  const Real length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < kTiny) return false;
  const Point2 u{-d.y / length, d.x / length};
  // In the disk the horocycle is the circle of radius 1/2 through the origin with centre u / 2.
  Point2 p1{u.x / 2 + d.x / length / 2, u.y / 2 + d.y / length / 2};
  Point2 p2{u.x / 2 - d.x / length / 2, u.y / 2 - d.y / length / 2};
  if (!MoveFromOrigin(model, origin, p1, false) || !MoveFromOrigin(model, origin, p2, false)) return false;
  record.points[0] = p1;
  return Circumcentre2(origin, p1, p2, record.points[1]);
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
  out += FigureWord(171);
  out += ' ';
  out += Points().PointLabelText(c.centre);
  if (withNumbers) out += " (" + ShortNumberText(centre.x) + ", " + ShortNumberText(centre.y) + ")";
  out += "; ";
  out += FigureWord(168);
  out += ' ';
  const int listed = std::clamp<int>(c.count, 0, CIRCLE_POINT_SLOTS);
  for (int k = 0; k < (firstOnly ? std::min(listed, 1) : listed); ++k) out += Points().PointLabelText(c.points[k]);
  const Real radius = objects_.circleRadii[static_cast<size_t>(i)];
  if (withNumbers) out += "; " + std::string(FigureWord(169)) + " " + ShortNumberText(radius);
  if (!c.full) out += "; " + std::string(FigureWord(172)) + " " + ShortNumberText(c.arcAngle) + " " + FigureWord(199);
  if (withEquation) {
    out += "; xx + yy";
    out += centre.x > 0 ? " - " : " + ";
    out += ShortNumberText(2 * std::fabs(centre.x));
    out += centre.y > 0 ? "x - " : "x + ";
    out += ShortNumberText(2 * std::fabs(centre.y));
    out += "y = ";
    out += ShortNumberText(radius * radius - centre.x * centre.x - centre.y * centre.y);
  }
  return c.alive;
}

bool BaseFigure::SegmentAlive(int i) const { return objects_.segments.InTable(i) && objects_.segments[i].alive; }
bool BaseFigure::CircleAlive(int i) const { return objects_.circles.InTable(i) && objects_.circles[i].alive; }

short BaseFigure::NextGroup() const { return static_cast<short>(Points().HighestGroup() + 1); }

bool BaseFigure::EvaluatePiece(int piece, Real& out) {
  const ConstructionStep* step = Step();
  if (!step) return false;
  Real value = 0;
  if (Evaluator().EvaluateNumber(std::string_view(StepTextPiece(*step, piece)), value) != 0) return false;
  out = value;
  return true;
}

Real BaseFigure::NextSlotParameter() const {
  const int slot = Points().LastPoint() + 1;
  return slot <= LAST_POINT_SLOT ? Points().Definition(slot).parameter : Real{0};
}

int BaseFigure::AddPoint(const Point2& p, short group) {
  const int label = Points().AddPlanePoint(p, group, -1);
  return label < 0 ? -1 : Points().LastPoint();
}

int BaseFigure::AddPoint(const Point3& p, short group) {
  const int label = Points().AddSpacePoint(p, group, -1);
  return label < 0 ? -1 : Points().LastPoint();
}

void BaseFigure::Render(TextBuffer* line, HistoryTemplate tpl) const {
  if (line) RenderHistoryTemplate(line, tpl, kHistoryLineLimit, nullptr, 0, {Step(), &Points(), nullptr});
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
  text.append(Points().PointLabelText(c.references[0])).append(Points().PointLabelText(c.references[1]));
  text.append(",").append(Points().PointLabelText(c.references[2]));
  return text.append(")");
}

// Triangles from three typed values.
short BaseFigure::ExecuteTriangleFromData(TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  if (!step) return STATUS_OBJECT_MISSING;
  const StepCode code = step->code;
  short status = 0;
  // The right triangle computes its second value from the other two: its text piece 2 is not read.
  const bool rightTriangle = code == STEP_TRIANGLE_HL;
  for (int k = 0; k < 3 && status == 0; ++k) {
    if (rightTriangle && k == 1) continue;
    if (!EvaluatePiece(k, step->reals[k])) status = STATUS_NOT_EVALUATED;
  }
  Real* r = step->reals;
  const bool checkMiddle = code != STEP_TRIANGLE_SAS && !rightTriangle;
  if (status == 0 && (r[0] < kTiny || r[2] < kTiny || (checkMiddle && r[1] < kTiny))) {
    status = STATUS_NOT_POSITIVE;
  }
  StepCode as = code;
  if (status == 0 && code == STEP_TRIANGLE_HL) {
    if (!RightTriangleLeg(geometry_, r[0], r[2], r[1])) status = STATUS_NO_FIGURE;
    as = STEP_TRIANGLE_SSS;
  }
  const int first = Points().LastPoint() + 1;
  if (status == 0 && first + 2 > LAST_POINT_SLOT) status = STATUS_TABLE_FULL;
  if (status == 0 && objects_.segments.Last() + 3 >= SEGMENT_CAPACITY) status = STATUS_TABLE_FULL;
  Point2 plane[3];
  Point3 sphere[3];
  if (status == 0 && as == STEP_TRIANGLE_AAA) status = STATUS_NO_FIGURE;  // angles alone fix no plane triangle
  if (status == 0 && as == STEP_TRIANGLE_ASA) {
    const Real alpha = r[0] * PI / 180;
    const Real beta = r[2] * PI / 180;
    if (alpha + beta + kTiny > PI || geometry_ != FigureGeometry::Euclidean) {
      status = alpha + beta + kTiny > PI ? STATUS_ANGLES_TOO_LARGE : STATUS_NO_FIGURE;
    } else if (!TriangleFromAsa(alpha, r[1], beta, plane)) {
      status = STATUS_NO_FIGURE;
    }
  }
  if (status == 0 && as == STEP_TRIANGLE_SAS) {
    if (geometry_ != FigureGeometry::Euclidean) {
      status = STATUS_NO_FIGURE;
    } else {
      int mark = 0;
      r[1] = ThirdSideEuclidean(r[0], r[1] * PI / 180, r[2], mark);
      as = STEP_TRIANGLE_SSS;
    }
  }
  if (status == 0 && as == STEP_TRIANGLE_SSS) {
    const int mark = DegenerateSideMark(r[0], r[1], r[2]);
    if (mark < 0) {
      status = STATUS_NO_FIGURE;
    } else {
      step->operands[TRIANGLE_DEGENERATE_OPERAND] = static_cast<short>(mark);
      if (geometry_ == FigureGeometry::Spherical) {
        if (r[0] + r[1] + r[2] > 2 * PI + kTiny) status = STATUS_NO_FIGURE;
        TriangleFromSides3(r[0], r[1], r[2], sphere);
      } else {
        TriangleFromSides2(geometry_, r[0], r[1], r[2], plane);
      }
    }
  }
  if (status != 0) {
    AdjustObjectCounts(3, 3, 0, 0, 0);
    return status;
  }
  const PointArrays& arrays = Points().Arrays();
  for (int k = 0; k < 3; ++k) {
    if (geometry_ == FigureGeometry::Spherical) {
      arrays.space[first + k] = sphere[k];
    } else {
      arrays.plane[first + k] = plane[k];
    }
  }
  AddStepPolygon(3);
  if (code == STEP_TRIANGLE_HL) {
    Render(historyLine, GetHistoryTemplate(HT_TRIANGLE_HL));
  } else {
    RenderWithWord(historyLine, HT_TRIANGLE_FROM_DATA, static_cast<short>(kTriangleCaseWords + code));
  }
  return 0;
}

void BaseFigure::AddStepPolygon(int n) {
  const short group = NextGroup();
  const ConstructionStep* step = Step();
  SetCurrentPen(step->operands[3], step->operands[4], step->operands[5]);
  AddPolygonWithSides(n, group, 1);
}

void BaseFigure::RenderWithWord(TextBuffer* line, HistoryTemplateId id, short word) const {
  if (!line) return;
  PatchedTemplate tpl(GetHistoryTemplate(id));
  tpl.SetArgument(HT_CODE_STRING, 0, word);
  Render(line, tpl.View());
}

short BaseFigure::ExecuteCircleCentrePoint(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  const short a = step ? step->operands[0] : -1;
  const short b = step ? step->operands[1] : -1;
  short status = 0;
  if (!Points().PointExists(a) || !Points().PointExists(b)) status = STATUS_OBJECT_MISSING;
  if (status == 0 && objects_.circles.Full()) status = STATUS_TABLE_FULL;
  if (status != 0) {
    AdjustObjectCounts(0, 0, 1, 0, 0);
    return status;
  }
  CircleRecord* c = objects_.circles.Append();
  InitCircleRecord(*c, a, b, 360, -1, -1);
  SetCurrentPen(step->operands[3], step->operands[4], step->operands[5]);
  c->pen = pen_;
  const auto slot = static_cast<size_t>(objects_.circles.Last());
  objects_.circleRadii[slot] = PointDistance(a, b);
  if (geometry_ == FigureGeometry::Spherical) {
    SphereCircleFrame& frame = objects_.circleFrames[slot];
    SmallCircleFrame(Space(a), Space(b), frame.axes, frame.elevation);
  }
  Render(historyLine, GetHistoryTemplate(HT_CIRCLE_CENTRE_POINT));
  return 0;
}

short BaseFigure::PlacePointOnSegment(short a, short b, short segment, Real t) {
  if (!Points().PointExists(a) || !Points().PointExists(b) || !SegmentAlive(segment)) return STATUS_NOT_INSERTED;
  const short group = Points().CommonDefinitionGroup(a, b);
  int point = -1;
  if (geometry_ == FigureGeometry::Spherical) {
    Point3 p;
    RotateToward3(Space(a), Space(b), t, p);
    point = AddPoint(p, group);
  } else if (IsHyperbolic(geometry_)) {
    Point2 p;
    HyperbolicPointAtRatio(ModelOf(geometry_), Plane(a), Plane(b), t, p);
    point = AddPoint(p, group);
  } else {
    const Point2 pa = Plane(a);
    const Point2 pb = Plane(b);
    point = AddPoint(Point2{pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y)}, group);
  }
  if (point < 0) return STATUS_NOT_INSERTED;
  // The point goes into the segment's list in its order along the segment.
  SegmentRecord& seg = objects_.segments[segment];
  const Real along = PointDistance(seg.points[1], point);
  int pos = 0;
  const int count = std::clamp<int>(seg.count, 0, SEGMENT_POINT_SLOTS - 1);
  while (pos < count && PointDistance(seg.points[1], seg.points[pos + 1]) <= along) ++pos;
  if (InsertSegmentPoint(seg, static_cast<short>(point), pos) < 0) {
    Points().SetAlive(point, false);
    return STATUS_NOT_INSERTED;
  }
  Points().Definition(point).parameter = t;
  return 0;
}

short BaseFigure::PlaceHyperbolicPointOnSegment(short a, short b, short segment, Real t) {
  return PlacePointOnSegment(a, b, segment, t);
}

short BaseFigure::PlacePointOnCircle(short a, short b, short circle, Real t) {
  if (!CircleAlive(circle)) return STATUS_NOT_INSERTED;
  const CircleRecord& c = objects_.circles[circle];
  const short centre = c.centre;
  const short first = c.points[0];
  if (!Points().PointExists(centre) || !Points().PointExists(first)) return STATUS_NOT_INSERTED;
  const short group = Points().CommonDefinitionGroup(a, b);
  int point = -1;
  if (geometry_ == FigureGeometry::Spherical) {
    point = AddPoint(RotateAboutAxis(Space(centre), Space(first), t), group);
  } else {
    Point2 p = Plane(first);
    Point2 o = Plane(centre);
    const bool hyperbolic = IsHyperbolic(geometry_);
    if (hyperbolic) {
      if (!MoveToOrigin(ModelOf(geometry_), Plane(centre), p, false)) return STATUS_NOT_INSERTED;
      o = {0, 0};
    }
    const Real dx = p.x - o.x;
    const Real dy = p.y - o.y;
    Point2 q{o.x + dx * std::cos(t) - dy * std::sin(t), o.y + dx * std::sin(t) + dy * std::cos(t)};
    if (hyperbolic && !MoveFromOrigin(ModelOf(geometry_), Plane(centre), q, false)) return STATUS_NOT_INSERTED;
    point = AddPoint(q, group);
  }
  if (point < 0) return STATUS_NOT_INSERTED;
  if (!AddCirclePoint(objects_.circles[circle], static_cast<short>(point))) {
    Points().SetAlive(point, false);
    return STATUS_NOT_INSERTED;
  }
  Points().Definition(point).parameter = t;
  return 0;
}

short BaseFigure::PlaceHyperbolicPointOnCircle(short a, short b, short circle, Real t) {
  return PlacePointOnCircle(a, b, circle, t);
}

short BaseFigure::ExecutePointOnSegment(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  Real t = 0;
  const int before = Points().LastPoint();
  short status = step && EvaluatePiece(0, t) ? short{0} : STATUS_NOT_EVALUATED;
  if (status == 0) {
    const short a = step->operands[0];
    const short b = step->operands[1];
    const short s = step->operands[2];
    status = IsHyperbolic(geometry_) ? PlaceHyperbolicPointOnSegment(a, b, s, t) : PlacePointOnSegment(a, b, s, t);
    if (status != 0) status = STATUS_NOT_EVALUATED;
  }
  if (status != 0) {
    if (Points().LastPoint() == before) AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  Render(historyLine, GetHistoryTemplate(HT_POINT_ON_SEGMENT));
  return 0;
}

short BaseFigure::ExecutePointOnCircleAtAngle(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  Real angle = 0;
  const int before = Points().LastPoint();
  short status = step && EvaluatePiece(0, angle) ? short{0} : STATUS_NOT_EVALUATED;
  if (status == 0) {
    const Real t = angle * PI / 180;
    const short a = step->operands[0];
    const short b = step->operands[1];
    const short c = step->operands[2];
    status = IsHyperbolic(geometry_) ? PlaceHyperbolicPointOnCircle(a, b, c, t) : PlacePointOnCircle(a, b, c, t);
  }
  if (status != 0) {
    if (Points().LastPoint() == before) AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  Render(historyLine, GetHistoryTemplate(HT_POINT_ON_CIRCLE_AT_ANGLE));
  return 0;
}

short BaseFigure::ExecuteSegments(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  const short a = step ? step->operands[0] : -1;
  const short b = step ? step->operands[1] : -1;
  short status = 0;
  if (!Points().PointExists(a) || !Points().PointExists(b)) status = STATUS_OBJECT_MISSING;
  if (status == 0 && objects_.segments.Full()) status = STATUS_TABLE_FULL;
  if (status != 0) {
    AdjustObjectCounts(0, 1, 0, 0, 0);
    return status;
  }
  SetCurrentPen(step->operands[3], step->operands[4], step->operands[5]);
  SegmentRecord* seg = objects_.segments.Append();
  InitSegmentRecord(*seg, a, b, pen_.color, pen_.width, pen_.style);
  if (step->code == STEP_LINES || step->code == STEP_RAYS) seg->extendsAfterLast = 1;
  if (step->code == STEP_LINES) seg->extendsBeforeFirst = 1;
  if (IsHyperbolic(geometry_)) SetHyperbolicLineThroughPoints(objects_.segments.Last(), a, b);
  if (geometry_ == FigureGeometry::Spherical) SetGreatCircleThroughPoints(objects_.segments.Last(), a, b);
  PatchedTemplate tpl(GetHistoryTemplate(HT_SEGMENTS));
  tpl.SetArgument(HT_CODE_STRING, 0, step->code == STEP_LINES ? 216 : (step->code == STEP_RAYS ? 217 : 189));
  Render(historyLine, tpl.View());
  return 0;
}

short BaseFigure::ExecuteExtendSegment(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  const short s = step ? step->operands[1] : -1;
  if (!SegmentAlive(s)) return STATUS_NO_SUCH_LINE;
  SegmentRecord& seg = objects_.segments[s];
  bool afterLast = step->operands[0] > 0;
  bool on = false;
  if (geometry_ == FigureGeometry::Spherical) {
    seg.extendsAfterLast ^= 1;
    seg.extendsBeforeFirst ^= 1;
    on = seg.extendsAfterLast != 0;
    afterLast = true;
  } else if (afterLast) {
    seg.extendsAfterLast ^= 1;
    on = seg.extendsAfterLast != 0;
  } else {
    seg.extendsBeforeFirst ^= 1;
    on = seg.extendsBeforeFirst != 0;
  }
  const short first = seg.points[1];
  const short last = SegmentLastPoint(seg);
  PatchedTemplate tpl(GetHistoryTemplate(HT_EXTEND_SEGMENT));
  tpl.SetArgument(HT_CODE_STRING, 0, on ? 205 : 206);
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, afterLast ? first : last);
  tpl.SetArgument(HT_CODE_POINT_LABEL, 1, afterLast ? last : first);
  Render(historyLine, tpl.View());
  return 0;
}

short BaseFigure::DeleteObjects(bool circles, TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  if (!step) return STATUS_OBJECT_MISSING;
  // Every triple is checked before anything changes: a step naming an object that does not exist deletes
  // nothing.
  int triples = 0;
  while (triples < kDeleteTriples && step->operands[3 * triples] >= 0) {
    const short object = step->operands[3 * triples + 2];
    const bool exists = circles ? objects_.circles.InTable(object) : objects_.segments.InTable(object);
    if (!exists) return STATUS_OBJECT_MISSING;
    ++triples;
  }
  std::string labels;
  for (int k = 0; k < triples; ++k) {
    const short object = step->operands[3 * k + 2];
    if (circles) {
      objects_.circles[object].alive = 0;
    } else {
      objects_.segments[object].alive = 0;
    }
    labels += Points().PointLabelText(step->operands[3 * k]) + Points().PointLabelText(step->operands[3 * k + 1]) + " ";
  }
  if (static_cast<int>(labels.size()) > kDeleteTextLength) labels.resize(kDeleteTextLength);
  SetStepTextPiece(*step, 0, labels);
  Render(historyLine, GetHistoryTemplate(circles ? HT_DELETE_CIRCLE : HT_DELETE_LINE));
  return 0;
}

short BaseFigure::ExecuteDeleteLine(TextBuffer* historyLine) { return DeleteObjects(false, historyLine); }
short BaseFigure::ExecuteDeleteCircle(TextBuffer* historyLine) { return DeleteObjects(true, historyLine); }

short BaseFigure::ExecuteDeleteAllSegments(TextBuffer* historyLine) {
  for (int i = 0; i <= objects_.segments.Last(); ++i) objects_.segments[i].alive = 0;
  Render(historyLine, GetHistoryTemplate(HT_DELETE_ALL_SEGMENTS));
  return 0;
}

short BaseFigure::ExecuteSetAttributes(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  if (!step) return STATUS_OBJECT_MISSING;
  const int n = step->operands[0];
  const bool segments = step->variant == 1;
  if (n < 0 || n > STEP_OPERAND_COUNT - kAttributeFirstObject) return STATUS_OBJECT_MISSING;
  for (int k = 0; k < n; ++k) {
    const short object = step->operands[kAttributeFirstObject + k];
    if (segments ? !objects_.segments.InTable(object) : !objects_.circles.InTable(object)) {
      return STATUS_OBJECT_MISSING;
    }
  }
  PenSpec pen;
  SetPenSpec(pen, static_cast<short>(step->operands[1] + 1), static_cast<short>(step->operands[3] + 1),
             static_cast<short>(step->operands[2] + 1));
  for (int k = 0; k < n; ++k) {
    const short object = step->operands[kAttributeFirstObject + k];
    if (segments) {
      objects_.segments[object].pen = pen;
    } else {
      objects_.circles[object].pen = pen;
    }
  }
  PatchedTemplate tpl(GetHistoryTemplate(HT_SET_ATTRIBUTES));
  tpl.SetArgument(HT_CODE_STRING, 0, segments ? 216 : 172);
  tpl.SetArgument(HT_CODE_COLOUR, 0, pen.color);
  tpl.SetArgument(HT_CODE_NUMBER, 0, pen.width);
  tpl.SetArgument(HT_CODE_LINE_STYLE, 0, pen.style);
  Render(historyLine, tpl.View());
  return 0;
}

short BaseFigure::PointOnCurve(bool circle, TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  const int before = Points().LastPoint();
  const short a = step ? step->operands[0] : -1;
  const short b = step ? step->operands[1] : -1;
  const short object = step ? step->operands[2] : -1;
  short status = 0;
  if (!Points().PointExists(a) || !Points().PointExists(b) || !(circle ? CircleAlive(object) : SegmentAlive(object))) {
    status = STATUS_OBJECT_MISSING;
  }
  const Real t = NextSlotParameter();
  if (status == 0) {
    if (circle) {
      status = IsHyperbolic(geometry_) ? PlaceHyperbolicPointOnCircle(a, b, object, t)
                                       : PlacePointOnCircle(a, b, object, t);
    } else {
      status = IsHyperbolic(geometry_) ? PlaceHyperbolicPointOnSegment(a, b, object, t)
                                       : PlacePointOnSegment(a, b, object, t);
    }
  }
  if (status != 0) {
    if (Points().LastPoint() == before) AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  const int p = Points().LastPoint();
  InitPointDefinition(Points().Definition(p), -1, circle ? short{-1} : object, circle ? object : short{-1}, a, b);
  Points().Definition(p).parameter = t;
  Render(historyLine, GetHistoryTemplate(circle ? HT_MOVABLE_POINT_ON_CIRCLE : HT_MOVABLE_POINT_ON_SEGMENT));
  return 0;
}

short BaseFigure::ExecuteMovablePointOnSegment(TextBuffer* historyLine) { return PointOnCurve(false, historyLine); }
short BaseFigure::ExecuteMovablePointOnCircle(TextBuffer* historyLine) { return PointOnCurve(true, historyLine); }

short BaseFigure::ExecuteMovablePointOnEquidistant(TextBuffer* historyLine) {
  return PointOnHyperbolicCurve(false, historyLine);
}

short BaseFigure::ExecuteMovablePointOnHorocycle(TextBuffer* historyLine) {
  return PointOnHyperbolicCurve(true, historyLine);
}

short BaseFigure::PointOnHyperbolicCurve(bool horocycle, TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  const short curve = step ? step->operands[0] : -1;
  const int before = Points().LastPoint();
  bool exists = false;
  if (horocycle) {
    exists = objects_.horocycles.InTable(curve) && objects_.horocycles[curve].alive;
  } else if (objects_.hypercycles.InTable(curve) && objects_.hypercycles[curve].alive) {
    const HyperbolicCurve& record = objects_.hypercycleCurves[static_cast<std::size_t>(curve)];
    exists = SegmentAlive(record.references[0]) && Points().PointExists(record.references[1]);
  }
  short status = STATUS_OBJECT_MISSING;
  if (exists) {
    const Real t = NextSlotParameter();
    status = horocycle ? PlacePointOnHorocycle(curve, t) : PlacePointOnEquidistant(curve, t);
    if (status == 0 && Points().LastPoint() == before) status = STATUS_NOT_INSERTED;
    if (status == 0) {
      PointDefinition& def = Points().Definition(Points().LastPoint());
      InitPointDefinition(def, -1, static_cast<short>((horocycle ? 20000 : 10000) + curve), -1, -1, -1);
      def.parameter = t;
    }
  }
  if (status != 0) {
    if (Points().LastPoint() == before) AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  if (historyLine) {
    // The curve's labels stand in a text piece only while the line is rendered.
    const int piece = horocycle ? 1 : 2;
    SetStepTextPiece(*step, piece, horocycle ? HorocycleLabelText(curve) : HypercycleLabelText(curve));
    Render(historyLine,
           GetHistoryTemplate(horocycle ? HT_MOVABLE_POINT_ON_HOROCYCLE : HT_MOVABLE_POINT_ON_EQUIDISTANT));
    SetStepTextPiece(*step, piece, "");
  }
  return 0;
}

short BaseFigure::ExecutePointOnPolygon(TextBuffer* historyLine) {
  const ConstructionStep* step = Step();
  if (!step) return STATUS_OBJECT_MISSING;
  short vertices[POLYGON_POINT_MAX_VERTICES + 1];
  int n = 0;
  short status = 0;
  while (n < POLYGON_POINT_MAX_VERTICES && step->operands[n] != -1) {
    if (!Points().PointExists(step->operands[n])) status = STATUS_OBJECT_MISSING;
    vertices[n] = step->operands[n];
    ++n;
  }
  if (n == 0) status = STATUS_OBJECT_MISSING;
  Real position = 0;
  if (status == 0) {
    if (step->variant == 1) {
      if (!EvaluatePiece(1, position)) status = STATUS_NOT_EVALUATED;
    } else {
      status = CheckPolygonShape();
      position = NextSlotParameter();
    }
  }
  if (status == 0 && objects_.polygons.Full()) status = STATUS_TABLE_FULL;
  if (status == 0 && Points().LastPoint() >= LAST_POINT_SLOT) status = STATUS_TABLE_FULL;
  if (status != 0) {
    AdjustObjectCounts(1, 0, 0, 0, 0);
    return status;
  }
  PolygonRecord* polygon = objects_.polygons.Append();
  InitFaceFromList(polygon->face, n, vertices);
  polygon->movable = step->variant == 1 ? 0 : 1;
  status = PlacePointOnPolygon(objects_.polygons.Last(), -1, position);
  if (status != 0) return status;
  PatchedTemplate tpl(GetHistoryTemplate(HT_POINT_ON_POLYGON));
  if (step->variant != 1) tpl.EndBefore(' ', 2);  // a movable point has no typed position
  Render(historyLine, tpl.View());
  return 0;
}

short BaseFigure::PlacePointOnPolygon(int polygon, short group, Real x) {
  if (!objects_.polygons.InTable(polygon)) return STATUS_OBJECT_MISSING;
  const Face& face = objects_.polygons[polygon].face;
  const int n = std::clamp<int>(face.vertexCount, 0, POLYGON_POINT_MAX_VERTICES);
  if (n == 0) return STATUS_OBJECT_MISSING;
  short list[POLYGON_POINT_MAX_VERTICES + 1];
  std::copy(face.vertices, face.vertices + n, list);
  Real lengths[POLYGON_POINT_MAX_VERTICES + 1];
  PolygonSideLengths(n, list, lengths);
  Real rest = (x - std::floor(x)) * lengths[0];
  int side = 0;
  while (side < n - 1 && rest > lengths[side + 1]) {
    rest -= lengths[side + 1];
    ++side;
  }
  const Real length = lengths[side + 1];
  const Real f = length < kTiny ? Real{0} : std::min(Real{1}, rest / length);
  const int from = list[side];
  const int to = list[side + 1];
  int point = -1;
  if (geometry_ == FigureGeometry::Spherical) {
    Point3 p;
    RotateToward3(Space(from), Space(to), f, p);
    point = AddPoint(p, group);
  } else if (IsHyperbolic(geometry_)) {
    Point2 p;
    HyperbolicPointAtRatio(ModelOf(geometry_), Plane(from), Plane(to), f, p);
    point = AddPoint(p, group);
  } else {
    const Point2 a = Plane(from);
    const Point2 b = Plane(to);
    point = AddPoint(Point2{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)}, group);
  }
  if (point < 0) return STATUS_TABLE_FULL;
  PointDefinition& def = Points().Definition(point);
  def.references[2] = static_cast<short>(polygon);
  def.parameter = x;
  return 0;
}

short BaseFigure::InputPointOnPolygon(const InputArgs& args) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_ON_POLYGON);
  SetStepTextPiece(step, 0, args.text[0].substr(0, STEP_TEXT_PIECE_LENGTH));
  SetStepTextPiece(step, 1, args.text[1]);
  // Every label of the text must name a point: the raw labels are counted beside the existing ones.
  std::string upper = args.text[0];
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::vector<short> codes(LABEL_CODE_COUNT + 1);
  const int lastCode = ParseLabelCodes(SplitLabelRuns(upper), codes.data(), LABEL_CODE_COUNT + 1);
  int named = 0;
  for (int k = 0; k <= lastCode; ++k) {
    if (codes[static_cast<size_t>(k)] != LABEL_GROUP_END) ++named;
  }
  std::vector<short> vertices(POINT_CAPACITY);
  std::string text = args.text[0];
  const int n = Points().ParseExistingPoints(text, vertices.data(), LAST_POINT_SLOT);
  if (n > POLYGON_POINT_MAX_VERTICES) return STATUS_ANGLES_TOO_LARGE;
  if (n == 0 || named != n) return STATUS_OBJECT_MISSING;
  RandomRealSource& random = random_ ? *random_ : DefaultRandom();
  const Real position = random.RandomReal(Real{0.2}, Real{0.8}) + std::floor(random.RandomReal(0, n));
  const int slot = Points().LastPoint() + 1;
  if (slot <= LAST_POINT_SLOT) Points().Definition(slot).parameter = position;
  for (int k = 0; k < n; ++k) step.operands[k] = vertices[static_cast<size_t>(k)];
  step.variant = args.choice == 2 ? 1 : 0;
  const short status = ExecuteNewStep(step);
  if (status != 0) AdjustObjectCounts(-1, 0, 0, 0, 0);
  return status;
}

short BaseFigure::ExecuteCircleRing(TextBuffer* historyLine) {
  ConstructionStep* step = History().CurrentStep();
  if (!step) return STATUS_OBJECT_MISSING;
  const int n = step->operands[0];
  const int mode = step->operands[1];
  const bool hyperbolic = IsHyperbolic(geometry_);
  const auto fail = [&](short status) {
    const int maxPoints = 3 * RING_MAX_CIRCLES + 1;
    AdjustObjectCounts(std::clamp<int>(step->operands[2], 0, maxPoints), 0,
                       std::clamp<int>(step->operands[3], 0, RING_MAX_CIRCLES + 1), 0, 0);
    return status;
  };
  if (n < RING_MIN_CIRCLES || n > RING_MAX_CIRCLES || mode < 0 || mode > 2 || geometry_ == FigureGeometry::Spherical) {
    return fail(STATUS_NO_FIGURE);
  }
  const Real s = std::sin(PI / n);
  if (hyperbolic && mode == 2 && FirstRun()) {
    // The central radius that closes the ring exactly needs cos(2 pi / n) above 1/2: more than six circles.
    const Real w = std::cos(2 * PI / n);
    if (n <= 6 || 2 * w - 1 < kTiny) return fail(STATUS_NO_FIGURE);
    const Real radius = (std::log(std::sqrt(2 * w - 1) + w) - std::log(1 - w)) / 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", radius);
    SetStepTextPiece(*step, 0, text);
  }
  Real big = 0;
  Real small = 0;
  if (!EvaluatePiece(0, big) || (mode == 0 && !EvaluatePiece(1, small))) return fail(STATUS_NOT_EVALUATED);
  if (big < kTiny || (mode == 0 && small < kTiny)) return fail(STATUS_NOT_POSITIVE);
  if (hyperbolic && mode > 0 && std::log(s) + big + kTiny > 0) return fail(STATUS_NO_FIGURE);
  const bool closed = mode > 0;
  const int count = closed ? 3 * n + 1 : 3 * n;
  const int first = Points().LastPoint() + 1;
  if (first + 3 * n > LAST_POINT_SLOT || objects_.circles.Last() + n + 1 >= CIRCLE_CAPACITY) {
    return fail(STATUS_TABLE_FULL);
  }
  const PointArrays& arrays = Points().Arrays();
  if (FirstRun()) {
    RandomRealSource& random = random_ ? *random_ : DefaultRandom();
    if (hyperbolic) {
      Point2 c{random.RandomReal(Real{-0.3}, Real{0.3}), random.RandomReal(Real{-0.3}, Real{0.3})};
      if (geometry_ == FigureGeometry::HyperbolicHalfPlane) DiskToHalfPlane(c);
      arrays.plane[first] = c;
    } else {
      arrays.plane[first] = {random.RandomReal(Real{-2}, Real{2}), random.RandomReal(Real{-2}, Real{2})};
    }
    SetRandomFigure(true);
  }
  const Point2 centre = arrays.plane[first];
  std::vector<Point2> ring(static_cast<std::size_t>(3 * n + 1));
  Real rho0 = big;
  Real rho = mode == 0 ? small : big * s / (1 - s);
  Real ringRadius = small;
  if (hyperbolic) {
    rho0 = std::tanh(big / 2);
    if (mode == 0) {
      rho = (std::tanh((big + 2 * small) / 2) - rho0) / 2;
    } else {
      rho = rho0 * s / (1 - s);
      ringRadius = (std::log(std::exp(big) - s) - big - std::log(1 - s * std::exp(big))) / 2;
    }
    ring[0] = {0, 0};
    ring[1] = {1, 0};
  } else {
    ring[0] = centre;
    ring[1] = {2 * centre.x + 1, 2 * centre.y};
  }
  const Real radii[3] = {rho0, rho, std::sqrt((2 * rho + rho0) * rho0)};
  if (CircleRingCentres2(ring.data(), radii, static_cast<short>(n), closed) == 0) return fail(STATUS_NO_FIGURE);
  if (hyperbolic) {
    const Real scale = std::tanh((big + ringRadius) / 2) / (rho0 + rho);
    for (int i = n + 1; i <= 2 * n; ++i) {
      ring[static_cast<std::size_t>(i)].x *= scale;
      ring[static_cast<std::size_t>(i)].y *= scale;
    }
    for (Point2& p : ring) {
      if (!MoveFromOrigin(ModelOf(geometry_), centre, p, false)) return fail(STATUS_NO_FIGURE);
    }
  }
  for (int k = 0; k < count; ++k) arrays.plane[first + k] = ring[static_cast<std::size_t>(k)];
  Points().AddLabelledPoints(count, NextGroup(), false, 0, 0);
  SetCurrentPen(step->operands[4], step->operands[5], step->operands[6]);
  const auto addCircle = [&](int c, int p1) {
    CircleRecord* record = objects_.circles.Append();
    InitCircleRecord(*record, static_cast<short>(c), static_cast<short>(p1), 360, -1, -1);
    record->pen = pen_;
    objects_.circleRadii[static_cast<std::size_t>(objects_.circles.Last())] = PointDistance(c, p1);
    return record;
  };
  CircleRecord* central = addCircle(first, first + 1);
  for (int i = 2; i <= n; ++i) AddCirclePoint(*central, static_cast<short>(first + i));
  for (int i = 0; i < n; ++i) {
    const int c = first + n + 1 + i;
    const bool lastOpen = !closed && i == n - 1;
    CircleRecord* record = addCircle(c, lastOpen ? first + 1 + i : first + 2 * n + 1 + i);
    if (!lastOpen) AddCirclePoint(*record, static_cast<short>(first + 1 + i));
    if (i > 0) AddCirclePoint(*record, static_cast<short>(first + 2 * n + i));
    if (i == 0 && closed) AddCirclePoint(*record, static_cast<short>(first + 3 * n));
  }
  PatchedTemplate tpl(GetHistoryTemplate(HT_CIRCLE_RING));
  const short marks[6] = {static_cast<short>(first), static_cast<short>(first + 1), static_cast<short>(first + n + 1),
                          static_cast<short>(first + 2 * n + 1), static_cast<short>(first + 2 * n),
                          static_cast<short>(closed ? first + 3 * n : first + n)};
  for (int k = 0; k < 6; ++k) tpl.SetArgument(HT_CODE_POINT_LABEL, k, marks[k]);
  tpl.SetArgument(HT_CODE_STRING, 0, static_cast<short>(250 + mode));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  Render(historyLine, tpl.View());
  return 0;
}
