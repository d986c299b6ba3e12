/*
 * Carries the selected points of a plane figure, with the segments and circles through them, to
 * their images under reflections, turns with scaling and translations, Euclidean or hyperbolic.
 * The points must be selected first; SnapshotImagePoints then fills a working array of positions,
 * and the transforming methods move its selected entries in place without touching the figure.
 * TransformFigure turns the entries into figure points and copies segments and circles through the
 * ImageOf table that this leaves behind. SyncStepObjectCounts records the resulting object counts
 * in a new step or restores them for a stored one.
 */
#include "plane/PlaneTransforms.h"

#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/PlaneFigure.h"

namespace {

// The pen of an image that does not copy the pen of its original: colour 0, width 1, solid.
constexpr PenSpec kImagePen{0, 1, 0};
// Sweeps of arcs (degrees) that differ by less are the same.
constexpr Real kSameSweep = 1e-9L;

}  // namespace

PlaneImages::PlaneImages(PlaneFigure& figure) : figure_(figure), images_(POINT_CAPACITY) {}

void PlaneImages::SelectPoints(std::string text) { figure_.Points().SelectPointsFromList(text); }

// Entries past the last point keep what an earlier snapshot left there. The result is the number
// of slots copied, 0 for a figure without points.
int PlaneImages::SnapshotImagePoints() {
  const int last = figure_.Points().LastPoint();
  for (int i = 0; i <= last; ++i) images_[static_cast<std::size_t>(i)] = figure_.Plane(i);
  return last + 1;
}

// An index out of range lands on the first or last entry instead of outside the array.
Point2& PlaneImages::ImagePoint(int i) {
  return images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))];
}

void PlaneImages::RotateDilateImagePoints(Point2 centre, Real ratio, Real angle) {
  PointTables& points = figure_.Points();
  const FigureGeometry g = figure_.Geometry();
  const bool hyperbolic = IsHyperbolic(g);
  Point2 turn;
  // The Euclidean turn is the same vector for every point, so it is formed once; when that fails,
  // all images stay where the snapshot put them.
  if (!hyperbolic && !PolarToPoint2(ratio, angle, turn)) return;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point2& p = ImagePoint(i);
    if (hyperbolic) {
      Point2 moved;
      HyperbolicRotateScale(ModelOf(g), centre, p, angle, ratio, moved);
      p = moved;
    } else {
      RotateAboutPoint2(centre, turn, p);
    }
  }
}

// Subtracts twice the signed distance from the mirror along n, so n must have unit length. With p0
// = (0,0), n = (0,1) and x = (3,2), d is 4 and x becomes (3,-2).
void PlaneImages::ReflectImagePoints(Point2 p0, Point2 n) {
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point2& x = ImagePoint(i);
    const Real d = 2 * Dot2(x - p0, n);
    x = x - Point2{d * n.x, d * n.y};
  }
}

void PlaneImages::ReflectImagePointsInLine(Point2 a, Point2 b) {
  const FigureGeometry g = figure_.Geometry();
  if (!IsHyperbolic(g)) {
    // The mirror's direction turned by a right angle: a = (0,0) and b = (1,0) give n = (0,1).
    // Without a unit normal nothing is moved.
    Point2 n{a.y - b.y, b.x - a.x};
    if (!Normalize2(n)) return;
    ReflectImagePoints(a, n);
    return;
  }
  // Seen with a at the disk's centre the mirror is the diameter through b's image there.
  const HyperbolicModel model = ModelOf(g);
  Point2 direction = b;
  if (!MoveToOrigin(model, a, direction, false)) return;
  Point2 n{-direction.y, direction.x};
  if (!Normalize2(n)) return;
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    // Works on a copy that is stored only after both moves succeed; a point that fails on the way
    // keeps its unreflected position.
    Point2 x = ImagePoint(i);
    if (!MoveToOrigin(model, a, x, false)) continue;
    // The mirror passes through the centre here, so no base point is subtracted as in
    // ReflectImagePoints.
    const Real d = 2 * Dot2(x, n);
    x = x - Point2{d * n.x, d * n.y};
    if (MoveFromOrigin(model, a, x, false)) ImagePoint(i) = x;
  }
}

void PlaneImages::TranslateImagePoints(Point2 v) {
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.Selected(i)) ImagePoint(i) = ImagePoint(i) + v;
  }
}

void PlaneImages::TranslateImagePointsHyperbolic(Point2 a, Point2 b) {
  // Points this close together give a translation that moves nothing noticeable and a direction
  // that cannot be relied on.
  if (TaxicabDistance2(a, b) < EPS_COINCIDE) return;
  const HyperbolicModel model = ModelOf(figure_.Geometry());
  // With a at the disk's centre, b's image lies on the diameter that carries the line: the translation there runs
  // along that diameter from the centre to it.
  Point2 target = b;
  if (!MoveToOrigin(model, a, target, false)) return;
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point2 x = ImagePoint(i);
    if (!MoveToOrigin(model, a, x, false)) continue;
    // After the first move x is in disk coordinates whatever the figure's model, so this step
    // names the disk; only the last move returns to the model.
    if (!MoveFromOrigin(HyperbolicModel::Disk, target, x, true)) continue;
    if (MoveFromOrigin(model, a, x, false)) ImagePoint(i) = x;
  }
}

// Tries the original's code with one more prime, then the code 26 higher, and otherwise takes the
// lowest free label. Code 3, for example, has 29 as its second choice. The range tests keep the
// raised codes within the label codes; lowestFreeLabels or an invalid code skips both tries.
int PlaneImages::ImageLabel(int code) const {
  const PointTables& points = figure_.Points();
  const auto free = [&points](int c) { return IsLabelCode(c) && !points.PointExists(points.PointOfLabel(c)); };
  if (!lowestFreeLabels && IsLabelCode(code)) {
    if (code < LABEL_MAX_PRIMES * LABEL_CODES_PER_PRIME && free(code + LABEL_CODES_PER_PRIME)) {
      return code + LABEL_CODES_PER_PRIME;
    }
    if (code < LABEL_CODE_COUNT - 26 && free(code + 26)) return code + 26;
  }
  return points.LowestFreeLabel();
}

int PlaneImages::MakeImagePoint(int i, short group, StepCode code, bool reuse) {
  PointTables& points = figure_.Points();
  Point2 where = ImagePoint(i);
  // When a scaled copy is replayed, the position comes from the slot just past the last point, not
  // from the working array.
  if (code == STEP_SCALED_COPY && !figure_.FirstRun()) where = figure_.Plane(points.LastPoint() + 1);
  // With reuse, an existing point within the tolerance serves as the image and no point is added.
  // A point on the mirror can so become its own image.
  if (reuse) {
    const Real tolerance = figure_.CoincidenceTolerance();
    const int found = points.FindPointNear(where.x, where.y, tolerance);
    if (found >= 0) {
      points.ImageOf(i) = static_cast<short>(found);
      return found;
    }
  }
  const int label = ImageLabel(points.LabelRecord(i).code);
  // On failure ImageOf stays -1 as TransformFigure set it, and the segment and circle copies leave
  // the point out.
  if (label < 0 || points.AddPlanePoint(where, group, label) < 0) return -1;
  const int made = points.LastPoint();
  points.ImageOf(i) = static_cast<short>(made);
  return made;
}

void PlaneImages::TransformFigure(StepCode code, bool reuse, int leaveOut, short group) {
  PointTables& points = figure_.Points();
  // The last indices are taken before anything is added, so the loops run over the originals and
  // never transform an image made in the same call.
  const int lastPoint = points.LastPoint();
  if (lastPoint < 0) return;
  const FigureObjectTables& objects = figure_.Objects();
  const int lastSegment = objects.segments.Last();
  const int lastCircle = objects.circles.Last();
  // The whole capacity is cleared, because an ImageOf entry left from an earlier transformation
  // would be taken for an image of this one.
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    points.DefaultSelected(i) = 0;
    points.ImageOf(i) = -1;
  }
  for (int i = 0; i <= lastPoint; ++i) {
    if (!points.Selected(i) || !points.PointExists(i) || points.LastPoint() >= LAST_POINT_SLOT) continue;
    const int image = MakeImagePoint(i, group, code, reuse);
    if (image >= 0) points.DefaultSelected(image) = 1;
  }
  TransformSegments(lastSegment, leaveOut);
  TransformCircles(code, lastCircle);
}

bool PlaneImages::CopyPens() const {
  const ConstructionStep* step = figure_.History().CurrentStep();
  // The step's own choice wins, so a replay does not depend on the present setting. A negative
  // operand, or no current step, falls back to that setting.
  const short stored = step ? step->operands[STEP_COPY_PENS_OPERAND] : short{-1};
  return stored < 0 ? figure_.CopyImageProperties() : stored != 0;
}

void PlaneImages::TransformSegments(int lastAtStart, int leaveOut) {
  PointTables& points = figure_.Points();
  FigureObjectTables& objects = figure_.Objects();
  const bool copyPens = CopyPens();
  for (int s = 0; s <= lastAtStart; ++s) {
    if (objects.segments.Full()) return;
    const SegmentRecord& original = objects.segments[s];
    if (!original.alive || s == leaveOut) continue;
    SegmentRecord copy = original;
    if (!copyPens) copy.pen = kImagePen;
    int count = 0;
    // Segment points are counted from 1. Points without an image are dropped and the rest close up
    // in order: three points with the middle one unselected give a copy with two.
    for (int k = 1; k <= original.count && k < SEGMENT_POINT_SLOTS; ++k) {
      const short p = original.points[k];
      if (!points.InTable(p) || !points.Selected(p) || points.ImageOf(p) < 0) continue;
      copy.points[++count] = points.ImageOf(p);
    }
    if (count < 2) continue;
    copy.count = static_cast<short>(count);
    // A line that the figure holds already (two of its points on one segment) is not drawn twice.
    bool existing = false;
    for (int t = 0; t <= lastAtStart && !existing; ++t) {
      existing = objects.segments[t].alive && CountSharedSegmentPoints(copy, objects.segments[t]) >= 2;
    }
    if (existing) continue;
    SegmentRecord* added = objects.segments.Append();
    *added = copy;
    const int index = objects.segments.Last();
    // The curve spans the points actually copied, so a copy that lost an end point is shorter than
    // its original.
    figure_.SetSegmentCurve(index, copy.points[1], copy.points[count]);
  }
}

void PlaneImages::TransformCircles(StepCode code, int lastAtStart) {
  PointTables& points = figure_.Points();
  FigureObjectTables& objects = figure_.Objects();
  // Reflections reverse orientation: an arc of 90 degrees becomes one of -90 about the image
  // centre.
  const bool reverses = code == STEP_REFLECTION || code == STEP_GLIDE_REFLECTION;
  const bool copyPens = CopyPens();
  for (int c = 0; c <= lastAtStart; ++c) {
    if (objects.circles.Full()) return;
    const CircleRecord& original = objects.circles[c];
    // A circle needs the image of its centre as well as of at least one of its points; a selected
    // point on it alone is not enough.
    if (!original.alive || !points.InTable(original.centre) || !points.Selected(original.centre)) continue;
    const short centre = points.ImageOf(original.centre);
    if (centre < 0) continue;
    CircleRecord copy = original;
    copy.centre = centre;
    if (!copyPens) copy.pen = kImagePen;
    int count = 0;
    for (int k = 0; k < original.count && k < CIRCLE_POINT_SLOTS; ++k) {
      const short p = original.points[k];
      if (!points.InTable(p) || !points.Selected(p) || points.ImageOf(p) < 0) continue;
      copy.points[count++] = points.ImageOf(p);
    }
    if (count < 1) continue;
    // The copy began as the whole original record, so the slots after the last image still hold
    // original points and are cleared.
    for (int k = count; k < CIRCLE_POINT_SLOTS; ++k) copy.points[k] = 0;
    copy.count = static_cast<short>(count);
    if (reverses) SetCircleArcAngle(copy, -original.arcAngle);
    // A circle or arc that the figure holds already (the same centre, start and sweep) is not drawn twice.
    bool existing = false;
    for (int t = 0; t <= lastAtStart && !existing; ++t) {
      const CircleRecord& other = objects.circles[t];
      // Two full circles match whatever sweep their records hold; otherwise the sweeps must agree.
      existing = other.alive && other.centre == copy.centre && other.count > 0 && other.points[0] == copy.points[0] &&
                 (other.full && copy.full ? true : std::fabs(other.arcAngle - copy.arcAngle) < kSameSweep);
    }
    if (existing) continue;
    CircleRecord* added = objects.circles.Append();
    *added = copy;
    const int index = objects.circles.Last();
    // The radius is measured anew between the image points, so a scaling shows in it: radius 3
    // under ratio 2 becomes 6.
    objects.circleRadii[static_cast<std::size_t>(index)] = figure_.PointDistance(centre, copy.points[0]);
    figure_.SetCircleFrame(index, centre, copy.points[0]);
  }
}

// These are last indices, not numbers of objects, the same measure as the marks in a step.
PlaneImages::Counts PlaneImages::CurrentCounts() const {
  const FigureObjectTables& objects = figure_.Objects();
  return {figure_.Points().LastPoint(), objects.segments.Last(), objects.circles.Last()};
}

// A step without a sequence number takes the present counts as its marks. Any other step has the
// figure brought to its marks: with 10 at the start, a mark of 14 and 12 now, two point slots are
// added.
void PlaneImages::SyncStepObjectCounts(ConstructionStep& step, const Counts& start) {
  const Counts now = CurrentCounts();
  if (step.sequence < 0) {
    step.pointMark = static_cast<short>(now.points);
    step.segmentMark = static_cast<short>(now.segments);
    step.circleMark = static_cast<short>(now.circles);
    return;
  }
  // A stored count below where the step began (a damaged file) would take objects of earlier steps away.
  const int points = std::max<int>(step.pointMark, start.points);
  const int segments = std::max<int>(step.segmentMark, start.segments);
  const int circles = std::max<int>(step.circleMark, start.circles);
  figure_.AdjustObjectCounts(points - now.points, segments - now.segments, circles - now.circles, 0, 0);
}

short PlaneFigure::InputReflection(const InputArgs& args) {
  std::string mirror = args.text[0];
  short ends[4] = {-1, -1, -1, -1};
  // Up to three labels are accepted by the parser so that a third one is noticed and refused;
  // exactly two different points define the mirror.
  if (Points().ParseExistingPoints(mirror, ends, 3) != 2 || ends[0] == ends[1]) return ERR_NOT_FOUND;
  std::string vertices = args.text[1];
  for (char& c : vertices) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // The vertex list is parsed again at every replay: one that the step cannot hold whole is refused.
  if (vertices.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_OUT_OF_RANGE;
  ConstructionStep step;
  NewConstructionStep(step, STEP_REFLECTION, ends[0], ends[1]);
  SetStepTextPiece(step, 1, vertices);
  // Both settings are stored in the step; CopyPens reads the second one back.
  step.operands[STEP_LABEL_MODE_OPERAND] = History().KeepLabels() ? -1 : 1;
  step.operands[STEP_COPY_PENS_OPERAND] = CopyImageProperties() ? 1 : 0;
  return ExecuteCreatingStep(step);
}
