#include "plane/model/PlaneTransforms.h"

#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/LabelCode.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"

namespace {

// The pen of an image that does not copy the pen of its original: colour 0, width 1, solid.
constexpr PenSpec kImagePen{0, 1, 0};
// Sweeps of arcs (degrees) that differ by less are the same.
constexpr Real kSameSweep = 1e-9L;
// With kept labels an image within this share of a pixel of an existing point is that point.
constexpr Real kPointMatchPixels = 1e-6L;

}  // namespace

PlaneImages::PlaneImages(PlaneFigure& figure) : figure_(figure), images_(POINT_CAPACITY) {}

void PlaneImages::SelectPoints(std::string text) {
  PointTables& points = figure_.Points();
  const bool previousImage = text.empty();
  std::string listed = text;
  points.SelectPointsFromList(text);
  // The previous image's selection holds the slots kept for dead points already.
  if (previousImage) return;
  // A listed point that is dead on this run (the step that makes it failed) stays chosen: it gets no image, but
  // its image's slot is kept, so the images after it keep their numbers.
  std::vector<short> list(static_cast<std::size_t>(POINT_CAPACITY) + 1);
  const int last = points.ParsePointList(listed, list.data(), POINT_CAPACITY);
  for (int k = 0; k <= last; ++k) {
    const short p = list[static_cast<std::size_t>(k)];
    if (p >= 0 && p <= points.LastPoint() && !points.Alive(p)) points.Selected(p) = 1;
  }
}

int PlaneImages::SnapshotImagePoints() {
  const int last = figure_.Points().LastPoint();
  for (int i = 0; i <= last; ++i) images_[static_cast<std::size_t>(i)] = figure_.Plane(i);
  return last + 1;
}

Point2& PlaneImages::ImagePoint(int i) {
  return images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))];
}

void PlaneImages::RotateDilateImagePoints(Point2 centre, Real ratio, Real angle) {
  PointTables& points = figure_.Points();
  const Geometry& geometry = figure_.Geo();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point2& p = ImagePoint(i);
    Position moved;
    if (geometry.RotateScale(AsPosition(centre), AsPosition(p), angle, ratio, moved)) p = PlaneOf(moved);
  }
}

void PlaneImages::ReflectImagePointsInLine(Point2 a, Point2 b) {
  PointTables& points = figure_.Points();
  const Geometry& geometry = figure_.Geo();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Position image;
    if (geometry.Reflect(AsPosition(a), AsPosition(b), AsPosition(ImagePoint(i)), image)) ImagePoint(i) = PlaneOf(image);
  }
}

bool PlaneImages::Translate(Point2 a, Point2 b, Real multiple, Point2& x) const {
  Position moved;
  if (!figure_.Geo().Translate(AsPosition(a), AsPosition(b), multiple, AsPosition(x), moved)) return false;
  x = PlaneOf(moved);
  return true;
}

void PlaneImages::TranslateImagePoints(Point2 a, Point2 b, Real multiple) {
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.Selected(i)) Translate(a, b, multiple, ImagePoint(i));
  }
}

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
  if (code == STEP_SCALED_COPY && !figure_.FirstRun()) where = figure_.Plane(points.LastPoint() + 1);
  if (reuse) {
    const Real tolerance = kPointMatchPixels * figure_.CurrentViewBox().pixel;
    const int found = points.FindPointNear(where.x, where.y, tolerance);
    if (found >= 0) {
      points.ImageOf(i) = static_cast<short>(found);
      return found;
    }
  }
  const int label = ImageLabel(points.LabelRecord(i).code);
  if (label < 0 || points.AddPlanePoint(where, group, label) < 0) return -1;
  const int made = points.LastPoint();
  points.ImageOf(i) = static_cast<short>(made);
  return made;
}

int PlaneImages::KeepImageSlot(int i, short group) {
  PointTables& points = figure_.Points();
  const int slot = points.LastPoint() + 1;
  // The slot keeps its coordinates (a scaled copy's replay reads them) and the label the image would bear.
  const int label = ImageLabel(points.LabelRecord(i).code);
  if (label < 0 || points.AddPlanePoint(figure_.Plane(slot), group, label) < 0) return -1;
  points.SetAlive(slot, false);
  return slot;
}

void PlaneImages::TransformFigure(StepCode code, bool reuse, int leaveOut, short group) {
  if (figure_.Points().LastPoint() < 0) return;
  const FigureObjectTables& objects = figure_.Objects();
  const int lastSegment = objects.segments.Last();
  const int lastCircle = objects.circles.Last();
  TransformPoints(code, reuse, group);
  TransformSegments(lastSegment, leaveOut);
  TransformCircles(code, lastCircle);
}

void PlaneImages::TransformPoints(StepCode code, bool reuse, short group) {
  PointTables& points = figure_.Points();
  const int lastPoint = points.LastPoint();
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    points.DefaultSelected(i) = 0;
    points.ImageOf(i) = -1;
  }
  for (int i = 0; i <= lastPoint; ++i) {
    if (!points.Selected(i) || points.LastPoint() >= LAST_POINT_SLOT) continue;
    const int image = points.PointExists(i) ? MakeImagePoint(i, group, code, reuse) : KeepImageSlot(i, group);
    if (image >= 0) points.DefaultSelected(image) = 1;
  }
}

bool PlaneImages::CopyPens() const {
  const ConstructionStep* step = figure_.History().CurrentStep();
  const short stored = step ? step->operands[STEP_COPY_PENS_OPERAND] : short{-1};
  return stored < 0 ? figure_.CopyImageProperties() : stored != 0;
}

PenSpec PlaneImages::ImagePen(const PenSpec& original) const { return CopyPens() ? original : kImagePen; }

void PlaneImages::TransformSegments(int lastAtStart, int leaveOut) {
  PointTables& points = figure_.Points();
  FigureObjectTables& objects = figure_.Objects();
  for (int s = 0; s <= lastAtStart; ++s) {
    if (objects.segments.Full()) return;
    const SegmentRecord& original = objects.segments[s];
    if (!original.alive || s == leaveOut) continue;
    SegmentRecord copy = original;
    copy.pen = ImagePen(original.pen);
    int count = 0;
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
    figure_.SetSegmentCurve(index, copy.points[1], copy.points[count]);
  }
}

void PlaneImages::TransformCircles(StepCode code, int lastAtStart) {
  PointTables& points = figure_.Points();
  FigureObjectTables& objects = figure_.Objects();
  const bool reverses = code == STEP_REFLECTION || code == STEP_GLIDE_REFLECTION;
  for (int c = 0; c <= lastAtStart; ++c) {
    if (objects.circles.Full()) return;
    const CircleRecord& original = objects.circles[c];
    if (!original.alive || !points.InTable(original.centre) || !points.Selected(original.centre)) continue;
    const short centre = points.ImageOf(original.centre);
    if (centre < 0) continue;
    CircleRecord copy = original;
    copy.centre = centre;
    copy.pen = ImagePen(original.pen);
    int count = 0;
    for (int k = 0; k < original.count && k < CIRCLE_POINT_SLOTS; ++k) {
      const short p = original.points[k];
      if (!points.InTable(p) || !points.Selected(p) || points.ImageOf(p) < 0) continue;
      copy.points[count++] = points.ImageOf(p);
    }
    if (count < 1) continue;
    for (int k = count; k < CIRCLE_POINT_SLOTS; ++k) copy.points[k] = 0;
    copy.count = static_cast<short>(count);
    if (reverses) SetCircleArcAngle(copy, -original.arcAngle);
    // A circle or arc that the figure holds already (the same centre, start and sweep) is not drawn twice.
    bool existing = false;
    for (int t = 0; t <= lastAtStart && !existing; ++t) {
      const CircleRecord& other = objects.circles[t];
      existing = other.alive && other.centre == copy.centre && other.count > 0 && other.points[0] == copy.points[0] &&
                 (other.full && copy.full ? true : std::fabs(other.arcAngle - copy.arcAngle) < kSameSweep);
    }
    if (existing) continue;
    CircleRecord* added = objects.circles.Append();
    *added = copy;
    const int index = objects.circles.Last();
    objects.circleRadii[static_cast<std::size_t>(index)] = figure_.PointDistance(centre, copy.points[0]);
    figure_.SetCircleFrame(index, centre, copy.points[0]);
  }
}

PlaneImages::Counts PlaneImages::CurrentCounts() const {
  const FigureObjectTables& objects = figure_.Objects();
  return {figure_.Points().LastPoint(), objects.segments.Last(), objects.circles.Last()};
}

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
  figure_.AdjustObjectCounts(0, segments - now.segments, circles - now.circles, 0, 0);
  if (points <= now.points) {
    figure_.AdjustObjectCounts(points - now.points, 0, 0, 0, 0);
    return;
  }
  // The slots of images this run did not make stay dead and without a label: the labels that later points take
  // are then those of the first run.
  PointTables& table = figure_.Points();
  for (int k = now.points; k < points; ++k) {
    const int before = table.LastPoint();
    figure_.AdjustObjectCounts(1, 0, 0, 0, 0);
    const int slot = table.LastPoint();
    if (slot == before) break;
    table.SetLabelMapEntry(table.LabelRecord(slot).code, -1);
    table.LabelRecord(slot).code = -1;
  }
}

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

short PlaneFigure::InputGluePolygon(const InputArgs& args) {
  const std::string polygon = UpperCase(args.text[0]);
  if (polygon.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_OUT_OF_RANGE;
  std::string polygonList = polygon;
  std::vector<short> side(POINT_CAPACITY + 1, -1);
  std::string edgeList = args.text[1];
  std::vector<short> edges(POINT_CAPACITY + 1, -1);
  const int sidePoints = Points().ParseExistingPoints(polygonList, side.data(), POINT_CAPACITY);
  const int edgePoints = Points().ParseExistingPoints(edgeList, edges.data(), POINT_CAPACITY);
  if (sidePoints < 2 || edgePoints < 2) return ERR_UNINTELLIGIBLE;
  const int sourceSide = FindSegment(*this, side[0], side[1]);
  short status = ERR_NOT_FOUND;
  bool made = false;
  for (int k = 0; k + 1 < edgePoints; ++k) {
    const short e1 = edges[static_cast<std::size_t>(k)], e2 = edges[static_cast<std::size_t>(k) + 1];
    const bool joined = FindSegment(*this, e1, e2) >= 0;
    ConstructionStep step;
    NewConstructionStep(step, STEP_ATTACH_COPY, side[0], side[1], e1, e2,
                        static_cast<short>(joined ? sourceSide : -1));
    SetStepTextPiece(step, 0, polygon);
    step.operands[STEP_LABEL_MODE_OPERAND] = History().KeepLabels() ? -1 : 1;
    step.operands[STEP_COPY_PENS_OPERAND] = CopyImageProperties() ? 1 : 0;
    status = ExecuteCreatingStep(step);
    made = made || status <= 0;
  }
  return made ? status : ERR_NOT_FOUND;
}

short PlaneFigure::InputReflection(const InputArgs& args) {
  std::string mirror = args.text[0];
  short ends[4] = {-1, -1, -1, -1};
  if (Points().ParseExistingPoints(mirror, ends, 3) != 2 || ends[0] == ends[1]) return ERR_NOT_FOUND;
  const std::string vertices = UpperCase(args.text[1]);
  // The vertex list is parsed again at every replay: one that the step cannot hold whole is refused.
  if (vertices.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_OUT_OF_RANGE;
  ConstructionStep step;
  NewConstructionStep(step, STEP_REFLECTION, ends[0], ends[1]);
  SetStepTextPiece(step, 1, vertices);
  step.operands[STEP_LABEL_MODE_OPERAND] = History().KeepLabels() ? -1 : 1;
  step.operands[STEP_COPY_PENS_OPERAND] = CopyImageProperties() ? 1 : 0;
  return ExecuteCreatingStep(step);
}
