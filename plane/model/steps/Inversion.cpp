// The inversion (148) of chosen points, and of the segments, rays, lines, circles and arcs they define, in the circle
// about O through B, in the Euclidean plane. A point P goes to O + k (P - O) / |P - O|^2 with k = |OB|^2; a line not
// through O becomes a circle through O, a line through O stays a line, a circle through O becomes a line and any
// other circle a circle.
//
// Numbering: every inverted object takes a fixed number of slots whatever its image turns out to be (a placeholder
// point or segment stands for a part that is not made), so the objects of later steps keep their numbers when a
// replay inverts a different part of the figure:
//   a segment through O          one point and one segment per side of O (a ray, or placeholders);
//   a segment not through O      one point (the centre of its image) and one circle;
//   a circle through O           two points and two segments (the image line and a placeholder, or two rays);
//   a circle not through O       one point (the centre of its image) and one circle.
// The step's object counts after its first run are kept as for every transformation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "kernel/CircleInversion2.h"
#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "plane/model/PlaneTransformSteps.h"

namespace {

namespace op = operands;

// e^42: how far a circle through O by position (but not by its list) sends the centre of its image.
constexpr Real kFarFactor = 1.7392749415205010474e18L;
constexpr Real kFullTurnDegrees = 360;

// The point V + (A - V) turned about V by half the directed angle from VA to VB: halfway, by angle, from A to B.
Point2 HalfAngleArcPoint(Point2 a, Point2 v, Point2 b) {
  Point2 arm = a - v;
  Rotate2(arm, VertexAngle(a, v, b) / 2);
  return v + arm;
}

// The highest label no point bears: the hidden points of an image take labels from the top, so the labels that
// later points take do not depend on how many of them a run makes.
int HighestFreeLabel(const PointTables& points) {
  for (int code = LABEL_CODE_COUNT - 1; code >= 0; --code) {
    if (!points.PointExists(points.PointOfLabel(code))) return code;
  }
  return -1;
}

// The counter-clockwise angle about c from a to b, in [0, 2 pi).
Real TurnBetween(Point2 c, Point2 a, Point2 b) {
  Real angle = VertexAngle(a, c, b);
  if (angle < 0) angle += 2 * PI;
  return angle >= 2 * PI ? 0 : angle;
}

class Inverter {
 public:
  Inverter(const StepRun& run, short centre, Point2 o, Real k)
      : run_(run), figure_(run.As<PlaneFigure>()), images_(figure_.Images()), points_(figure_.Points()),
        objects_(figure_.Objects()), centre_(centre), o_(o), k_(k), firstRun_(run.FirstRun()) {}

  void Run(bool reuse) {
    const int lastPoint = points_.LastPoint();
    const int lastSegment = objects_.segments.Last();
    const int lastCircle = objects_.circles.Last();
    for (int i = 0; i <= lastPoint; ++i) {
      if (points_.Selected(i)) images_.ImagePoint(i) = Inverse(figure_.Plane(i));
    }
    images_.TransformPoints(STEP_INVERSION, reuse);
    for (int s = 0; s <= lastSegment && !stopped_; ++s) {
      if (!objects_.segments[s].alive) continue;
      const SegmentRecord segment = objects_.segments[s];
      if (SegmentThroughCentre(segment)) continue;
      if (objects_.circles.Full()) break;
      SegmentAway(segment, lastSegment);
    }
    for (int c = 0; c <= lastCircle && !stopped_; ++c) {
      const CircleRecord circle = objects_.circles[c];
      if (!circle.alive || circle.count < 1) continue;
      // O itself is never chosen, yet a circle about O and a circle through O (O its first point) have images.
      if (!Chosen(circle.centre) && circle.centre != centre_) continue;
      if (!Chosen(circle.points[0]) && circle.points[0] != centre_) continue;
      if (CircleThroughCentre(circle)) continue;
      if (objects_.circles.Full()) break;
      CircleAway(circle);
    }
  }

 private:
  Point2 Inverse(Point2 p) const {
    InvertPoint2(o_, k_, p);
    return p;
  }
  Point2 At(int p) const { return figure_.Plane(p); }
  bool Chosen(int p) const { return p >= 0 && p <= points_.LastPoint() && points_.Selected(p) != 0; }
  // The image of a chosen point, -1 when it has none (a dead point, a full table).
  short ImageOf(int p) const { return Chosen(p) ? points_.ImageOf(p) : short{-1}; }
  void Reserve(int points, int segments) { run_.KeepSlots(points, segments); }

  // A point of an image (an image line's second point, a circle's centre) with its label hidden; -1 and the whole
  // inversion stops when the table is full.
  int AddHelperPoint(Point2 p) {
    if (points_.AddPlanePoint(p, -1, HighestFreeLabel(points_)) < 0) {
      stopped_ = true;
      return -1;
    }
    const int made = points_.LastPoint();
    // The label stays as the user leaves it on later runs.
    if (firstRun_) points_.LabelRecord(made).shown = 0;
    return made;
  }

  void AddSegmentRecord(const std::vector<short>& list, bool before, bool after, const PenSpec& pen) {
    if (list.size() < 2 || objects_.segments.Full()) return;
    SegmentRecord record;
    const int n = static_cast<int>(std::min<std::size_t>(list.size(), SEGMENT_POINT_SLOTS - 1));
    InitSegmentRecord(record, list[0], list[1], pen.color, pen.width, pen.style);
    for (int k = 0; k < n; ++k) record.points[k + 1] = list[static_cast<std::size_t>(k)];
    record.count = static_cast<short>(n);
    record.extendsBeforeFirst = before ? 1 : 0;
    record.extendsAfterLast = after ? 1 : 0;
    *objects_.segments.Append() = record;
    figure_.SetSegmentCurve(objects_.segments.Last(), record.points[1], record.points[n]);
  }

  void AddCircleRecord(CircleRecord record) {
    *objects_.circles.Append() = record;
    const int index = objects_.circles.Last();
    objects_.circleRadii[static_cast<std::size_t>(index)] = Distance2(At(record.centre), At(record.points[0]));
    figure_.SetCircleFrame(index, record.centre, record.points[0]);
  }

  // One side of O on a segment through it: `side` its points from the far end towards O. The image is a ray from
  // O outward: from the image of the far end when the side ends, from O itself when it runs on without end.
  void SegmentSide(const std::vector<short>& side, bool open, const PenSpec& pen) {
    std::vector<short> list;
    for (const short p : side) {
      if (ImageOf(p) >= 0) list.push_back(ImageOf(p));
    }
    if (list.empty()) {
      Reserve(1, 1);
      return;
    }
    if (list.size() == 1 && !open) {
      // The inverse of the point halfway between O and its neighbour lies beyond the one image.
      Point2 middle;
      Midpoint2(middle, o_, At(side.back()));
      const int far = AddHelperPoint(Inverse(middle));
      if (far < 0) return;
      list.push_back(static_cast<short>(far));
    } else {
      Reserve(1, 0);
    }
    // The whole half-line from O through the side's images is the image of a side without end.
    if (open) list.insert(list.begin(), centre_);
    AddSegmentRecord(list, false, true, pen);
  }

  bool SegmentThroughCentre(const SegmentRecord& segment) {
    const int g = FindSegmentPoint(segment, centre_);
    if (g < 0) return false;
    const PenSpec pen = images_.ImagePen(segment.pen);
    const int at = g + 1;  // O's slot
    std::vector<short> after;
    for (int k = segment.count; k > at; --k) after.push_back(segment.points[k]);
    std::vector<short> before;
    for (int k = 1; k < at; ++k) before.push_back(segment.points[k]);
    SegmentSide(after, segment.extendsAfterLast != 0, pen);
    if (!stopped_) SegmentSide(before, segment.extendsBeforeFirst != 0, pen);
    return true;
  }

  // A segment, ray or line not through O: a circle through O (an arc that does not pass O for a segment, a full
  // circle for a line).
  void SegmentAway(const SegmentRecord& segment, int lastSegmentAtStart) {
    std::vector<short> list;
    for (int k = 1; k <= segment.count && k < SEGMENT_POINT_SLOTS; ++k) {
      if (ImageOf(segment.points[k]) >= 0) list.push_back(ImageOf(segment.points[k]));
    }
    if (list.size() < 2) return;
    SegmentRecord image;
    image.count = static_cast<short>(std::min<std::size_t>(list.size(), SEGMENT_POINT_SLOTS - 1));
    for (int k = 0; k < image.count; ++k) image.points[k + 1] = list[static_cast<std::size_t>(k)];
    for (int t = 0; t <= lastSegmentAtStart; ++t) {
      if (objects_.segments[t].alive && CountSharedSegmentPoints(image, objects_.segments[t]) > 1) return;
    }
    Point2 centre;
    const bool round = Circumcentre2(o_, At(list[0]), At(list[1]), centre);
    const int c = AddHelperPoint(centre);
    if (c < 0) return;
    const bool before = segment.extendsBeforeFirst != 0, after = segment.extendsAfterLast != 0;
    std::vector<short> onCircle;
    if (before) onCircle.push_back(centre_);
    onCircle.insert(onCircle.end(), list.begin(), list.end());
    if (after && !before) onCircle.push_back(centre_);
    CircleRecord record;
    InitCircleRecord(record, static_cast<short>(c), onCircle[0], kFullTurnDegrees, -1, -1);
    record.count = 0;
    for (const short p : onCircle) {
      if (AddCirclePoint(record, p) == 0) break;
    }
    record.secondFlag = round ? 1 : 0;
    record.pen = images_.ImagePen(segment.pen);
    if (!(before && after)) SetCircleArcAngle(record, SweepOf(centre, list, before, after) * 180 / PI);
    AddCircleRecord(record);
  }

  // The swept angle (radians) of the image arc of a segment (from the first to the last image, never through O), of
  // a ray open at its end (from the first image through the others on to O) or at its start (from O through the
  // images to the last one).
  Real SweepOf(Point2 c, const std::vector<short>& list, bool before, bool after) const {
    const Point2 first = At(list.front()), last = At(list.back());
    if (before) {
      const Real toLast = TurnBetween(c, o_, last), toFirst = TurnBetween(c, o_, first);
      return toFirst <= toLast ? toLast : toLast - 2 * PI;
    }
    const Real toLast = TurnBetween(c, first, last), toCentre = TurnBetween(c, first, o_);
    if (after) return toCentre >= toLast ? toCentre : toCentre - 2 * PI;
    return toCentre > toLast ? toLast : toLast - 2 * PI;
  }

  // A circle or arc through O (O in its list): a line, or a ray for each side of O on an arc.
  bool CircleThroughCentre(const CircleRecord& circle) {
    const int slot = FindCirclePoint(circle, centre_);
    if (slot < 0) return false;
    const int at = slot - 1;
    const Point2 c = At(circle.centre);
    const PenSpec pen = images_.ImagePen(circle.pen);
    if (circle.full != 0) {
      std::vector<short> chosen;
      for (int k = 0; k < circle.count && k < CIRCLE_POINT_SLOTS; ++k) {
        if (k != at && ImageOf(circle.points[k]) >= 0) chosen.push_back(circle.points[k]);
      }
      std::vector<short> list;
      for (const short p : chosen) list.push_back(ImageOf(p));
      if (list.empty()) {
        // The points of the circle at right angles to the diameter through O.
        for (const Real turn : {PI / 2, -PI / 2}) {
          Point2 arm = o_ - c;
          Rotate2(arm, turn);
          const int p = AddHelperPoint(Inverse(c + arm));
          if (p < 0) return true;
          list.push_back(static_cast<short>(p));
        }
      } else if (list.size() == 1) {
        const int p = AddHelperPoint(Inverse(HalfAngleArcPoint(At(chosen[0]), c, o_)));
        if (p < 0) return true;
        list.push_back(static_cast<short>(p));
        Reserve(1, 0);
      } else {
        Reserve(2, 0);
      }
      AddSegmentRecord(list, true, true, pen);
      Reserve(0, 1);
      return true;
    }
    std::vector<short> first;
    for (int k = 0; k < at; ++k) first.push_back(circle.points[k]);
    std::vector<short> second;
    for (int k = circle.count - 1; k > at; --k) second.push_back(circle.points[k]);
    ArcSide(first, c, true, pen);
    if (!stopped_) ArcSide(second, c, false, pen);
    return true;
  }

  // One side of O on an arc through it, its points from the far end towards O: a ray outward.
  void ArcSide(const std::vector<short>& side, Point2 c, bool firstSide, const PenSpec& pen) {
    std::vector<short> chosen;
    for (const short p : side) {
      if (ImageOf(p) >= 0) chosen.push_back(p);
    }
    std::vector<short> list;
    for (const short p : chosen) list.push_back(ImageOf(p));
    if (list.empty()) {
      Reserve(1, 1);
      return;
    }
    if (list.size() == 1) {
      const Point2 x = At(chosen[0]);
      const Point2 halfway = firstSide ? HalfAngleArcPoint(x, c, o_) : HalfAngleArcPoint(o_, c, x);
      const int p = AddHelperPoint(Inverse(halfway));
      if (p < 0) return;
      list.push_back(static_cast<short>(p));
    } else {
      Reserve(1, 0);
    }
    AddSegmentRecord(list, false, true, pen);
  }

  // A circle or arc not through O: a circle or arc; an arc's image runs the other way round.
  void CircleAway(const CircleRecord& circle) {
    CircleRecord image = circle;
    image.pen = images_.ImagePen(circle.pen);
    int count = 0;
    for (int k = 0; k < circle.count && k < CIRCLE_POINT_SLOTS; ++k) {
      const short p = ImageOf(circle.points[k]);
      if (p >= 0) image.points[count++] = p;
    }
    if (count == 0) return;
    for (int k = count; k < CIRCLE_POINT_SLOTS; ++k) image.points[k] = 0;
    image.count = static_cast<short>(count);
    const Point2 c = At(circle.centre), q1 = At(circle.points[0]);
    const Point2 fromO = c - o_;
    const Real d2 = Dot2(fromO, fromO);
    const Real r = Distance2(c, q1);
    const Real power = d2 - r * r;
    const Real factor = std::fabs(power) < EPS_ZERO ? kFarFactor : k_ / power;
    const int centre = AddHelperPoint(o_ + Point2{factor * fromO.x, factor * fromO.y});
    if (centre < 0) return;
    image.centre = static_cast<short>(centre);
    if (std::fabs(kFullTurnDegrees - circle.arcAngle) > EPS_ZERO && count > 1) {
      const Real sweep = circle.arcAngle * PI / 180;
      Point2 middle = q1 - c, end = q1 - c;
      Rotate2(middle, sweep / 2);
      Rotate2(end, sweep);
      const Real phi = VertexAngle(At(image.points[0]), Inverse(c + middle), Inverse(c + end));
      Real turned = 2 * PI - 2 * std::fabs(phi);
      if (phi > 0) turned = -turned;
      SetCircleArcAngle(image, turned * 180 / PI);
    }
    AddCircleRecord(image);
  }

  const StepRun& run_;
  PlaneFigure& figure_;
  PlaneImages& images_;
  PointTables& points_;
  FigureObjectTables& objects_;
  short centre_;
  Point2 o_;
  Real k_;
  bool firstRun_;
  bool stopped_ = false;
};

// Operand 0 the centre O, operand 1 the point B of the circle, t2 the vertices (t3 carries them into the line).
// 127 when O and B lie at one place (a circle of no size inverts nothing).
short Inversion(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const short o = run.Operand(0), b = run.Operand(1);
  PointTables& points = figure.Points();
  const Point2 centre = figure.Plane(o);
  const Point2 radius = figure.Plane(b) - centre;
  const Real k = Dot2(radius, radius);
  if (k < EPS_ZERO) return ERR_COINCIDENT_POINTS;
  transform_steps::Select(run, 1, false);
  points.Selected(o) = 0;
  images.SnapshotImagePoints();
  Inverter(run, o, centre, k).Run(transform_steps::ReusesPoints(run));
  images.SyncStepObjectCounts(run.step, start);
  SetStepTextPiece(run.step, 2, StepTextPiece(run.step, 1));
  transform_steps::RenderLine(run, start, -1);
  SetStepTextPiece(run.step, 2, "");
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_INVERSION,
     .operands = Operands(op::Point(0), op::Point(1), op::Text(1), op::LineText(2)),
     .history = HT_INVERSION, .reserves = KeepsStoredCounts(), .execute = Inversion},
};

}  // namespace

StepFamily EuclideanInversionSteps() { return MakeStepFamily("inversion", kRows); }
