/*
 * Turns the selected points of a figure into image points, then rebuilds the segments and circles
 * that run through them. Selected, ImageOf and DefaultSelected in the point tables carry the state
 * between the calls: SelectPoints comes first, TransformPoints fills the map, and the segment and
 * circle passes read it. The derived geometry supplies positions, the search for an existing point
 * and the adding of a new one. SyncStepObjectCounts closes the step and needs the counts taken
 * before it began.
 */
#include "figure/FigureImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/LabelCode.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"

namespace {

// The pen of an image that does not copy the pen of its original: colour 0, width 1, solid.
constexpr PenSpec kImagePen{0, 1, 0};
// Sweeps of arcs (degrees) that differ by less are the same.
constexpr Real kSameSweep = 1e-9L;

}  // namespace

void FigureImages::SelectPoints(std::string text) {
  PointTables& points = Figure().Points();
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

// Tries one more prime, then the next subscript 26 codes on, then the lowest free label. The
// bounds keep each sum inside the label codes. The result can be negative, so callers test it
// before they add a point.
int FigureImages::ImageLabel(int code) const {
  const PointTables& points = Figure().Points();
  const auto free = [&points](int c) { return IsLabelCode(c) && !points.PointExists(points.PointOfLabel(c)); };
  if (!lowestFreeLabels && IsLabelCode(code)) {
    if (code < LABEL_MAX_PRIMES * LABEL_CODES_PER_PRIME && free(code + LABEL_CODES_PER_PRIME)) {
      return code + LABEL_CODES_PER_PRIME;
    }
    if (code < LABEL_CODE_COUNT - 26 && free(code + 26)) return code + 26;
  }
  return points.LowestFreeLabel();
}

int FigureImages::MakeImagePoint(int i, short group, StepCode code, bool reuse) {
  PointTables& points = Figure().Points();
  const Position where = ImagePosition(i, code);
  if (reuse) {
    const int found = ExistingPointAt(where);
    if (found >= 0) {
      // Two originals at one place can share this image, so the map is not one to one.
      points.ImageOf(i) = static_cast<short>(found);
      return found;
    }
  }
  const int label = ImageLabel(points.LabelRecord(i).code);
  if (label < 0 || AddPointWithLabel(where, group, label) < 0) return -1;
  const int made = points.LastPoint();
  points.ImageOf(i) = static_cast<short>(made);
  return made;
}

int FigureImages::KeepImageSlot(int i, short group) {
  PointTables& points = Figure().Points();
  const int slot = points.LastPoint() + 1;
  const int label = ImageLabel(points.LabelRecord(i).code);
  // The slot's own position is read and handed back, so adding the point leaves its coordinates as
  // they were.
  if (label < 0 || AddPointWithLabel(Figure().PositionOf(slot), group, label) < 0) return -1;
  // AddPointWithLabel makes a living point, so the slot is marked dead only afterwards.
  points.SetAlive(slot, false);
  return slot;
}

void FigureImages::TransformFigure(StepCode code, bool reuse, int leaveOut, short group) {
  if (Figure().Points().LastPoint() < 0) return;
  const FigureObjectTables& objects = Figure().Objects();
  // The last indices are taken before anything is added. With segments 0 to 4 at the start, an
  // image appended as 5 is never taken as an original itself.
  const int lastSegment = objects.segments.Last();
  const int lastCircle = objects.circles.Last();
  TransformPoints(code, reuse, group);
  TransformSegments(lastSegment, leaveOut);
  TransformCircles(code, lastCircle);
}

void FigureImages::TransformPoints(StepCode code, bool reuse, short group) {
  PointTables& points = Figure().Points();
  const int lastPoint = points.LastPoint();
  // The whole table is cleared, not just the slots in use, so no entry of an earlier run survives.
  // The selection must be made before this, because an empty text refers to the image flags wiped
  // here.
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    points.DefaultSelected(i) = 0;
    points.ImageOf(i) = -1;
  }
  for (int i = 0; i <= lastPoint; ++i) {
    if (!points.Selected(i) || points.LastPoint() >= LAST_POINT_SLOT) continue;
    // KeepImageSlot leaves ImageOf at -1, so segments and circles pass over a dead image. Its flag
    // is still set below, which keeps it in the selection for a following transformation.
    const int image = points.PointExists(i) ? MakeImagePoint(i, group, code, reuse) : KeepImageSlot(i, group);
    if (image >= 0) points.DefaultSelected(image) = 1;
  }
}

// A step with a stored choice keeps it on every replay, whatever the figure's setting is by then.
// Without a current step, or with a negative operand, the figure's setting decides.
bool FigureImages::CopyPens() const {
  const ConstructionStep* step = Figure().History().CurrentStep();
  const short stored = step ? step->operands[STEP_COPY_PENS_OPERAND] : short{-1};
  return stored < 0 ? Figure().CopyImageProperties() : stored != 0;
}

PenSpec FigureImages::ImagePen(const PenSpec& original) const { return CopyPens() ? original : kImagePen; }

void FigureImages::TransformSegments(int lastAtStart, int leaveOut) {
  PointTables& points = Figure().Points();
  FigureObjectTables& objects = Figure().Objects();
  for (int s = 0; s <= lastAtStart; ++s) {
    if (objects.segments.Full()) return;
    const SegmentRecord& original = objects.segments[s];
    if (!original.alive || s == leaveOut) continue;
    SegmentRecord copy = original;
    copy.pen = ImagePen(original.pen);
    int count = 0;
    // Segment points are numbered from 1, unlike those of circles. Points without an image drop
    // out and the rest close up in order.
    for (int k = 1; k <= original.count && k < SEGMENT_POINT_SLOTS; ++k) {
      const short p = original.points[k];
      if (!points.InTable(p) || !points.Selected(p) || points.ImageOf(p) < 0) continue;
      copy.points[++count] = points.ImageOf(p);
    }
    // One point fixes no line, so an original with fewer than two image points gets no copy.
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
    // The curve runs between the first and last points kept: if A of A, B, C has no image, it goes
    // from the image of B to that of C.
    Figure().SetSegmentCurve(index, copy.points[1], copy.points[count]);
  }
}

void FigureImages::TransformCircles(StepCode code, int lastAtStart) {
  PointTables& points = Figure().Points();
  FigureObjectTables& objects = Figure().Objects();
  // Reflections reverse the sense of turning, so an arc of 90 degrees becomes one of -90.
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
    // The first point gives the radius and the frame below, so at least one is needed.
    if (count < 1) continue;
    // The copy still holds the original's points in these slots.
    for (int k = count; k < CIRCLE_POINT_SLOTS; ++k) copy.points[k] = 0;
    copy.count = static_cast<short>(count);
    if (reverses) SetCircleArcAngle(copy, -original.arcAngle);
    // A circle or arc that the figure holds already (the same centre, start and sweep) is not drawn twice.
    bool existing = false;
    for (int t = 0; t <= lastAtStart && !existing; ++t) {
      const CircleRecord& other = objects.circles[t];
      // Two full circles match on centre and first point alone. Otherwise the sweeps must agree
      // too: 90 and -90 differ by 180, so both arcs are kept.
      existing = other.alive && other.centre == copy.centre && other.count > 0 && other.points[0] == copy.points[0] &&
                 (other.full && copy.full ? true : std::fabs(other.arcAngle - copy.arcAngle) < kSameSweep);
    }
    if (existing) continue;
    CircleRecord* added = objects.circles.Append();
    *added = copy;
    const int index = objects.circles.Last();
    // Measured between the images, not copied, because a scaled copy changes the radius.
    objects.circleRadii[static_cast<std::size_t>(index)] = Figure().PointDistance(centre, copy.points[0]);
    Figure().SetCircleFrame(index, centre, copy.points[0]);
  }
}

FigureImages::Counts FigureImages::CurrentCounts() const {
  const FigureObjectTables& objects = Figure().Objects();
  return {Figure().Points().LastPoint(), objects.segments.Last(), objects.circles.Last()};
}

void FigureImages::SyncStepObjectCounts(ConstructionStep& step, const Counts& start) {
  const Counts now = CurrentCounts();
  // ExecuteNewStep gives a step the sequence -1 while it first runs, so the marks are stored once
  // and later runs are fitted to them.
  if (step.sequence < 0) {
    step.pointMark = static_cast<short>(now.points);
    step.segmentMark = static_cast<short>(now.segments);
    step.circleMark = static_cast<short>(now.circles);
    return;
  }
  ObjectCounts began;
  began.last[RESERVED_POINTS] = start.points;
  began.last[RESERVED_SEGMENTS] = start.segments;
  began.last[RESERVED_CIRCLES] = start.circles;
  Figure().KeepStoredCounts(step, began);
}
