// The billiard ball of a plane window: set up in BNCE ("Razno > Odskok ..."), traced over the figure's current
// segments, circles and conics of lists A and B at every paint of the overlay, so that it follows every drag.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/TypedLabels.h"
#include "figwin/PointDrawingSegments.h"
#include "plane/model/BilliardPath.h"
#include "plane/TKestEWin.h"
#include "shell/TRadBtDlg.h"

namespace {

constexpr int kBilliardColourSlot = 11;
constexpr std::size_t kBounceTextLength = 20;
// The dialog's radio buttons: "isklj" (251, checked when it opens) and "uklj" (252).
constexpr int32_t kChoiceOff = 1;
constexpr int32_t kChoiceOn = 2;
// The ball leaves the object it was just on within a hundredth of a pixel.
constexpr Real kLeaveInPixels = 0.01L;

}  // namespace

void TKestEWin::CeBounces(CommandState& state) const {
  const FigureObjectTables& objects = Objects();
  const bool obstacle = objects.segments.Last() >= 0 || objects.circles.Last() >= 0 ||
                        !planeLists_.conicsA.Empty() || !planeLists_.conicsB.Empty();
  // Hyperbolic lines are curves of the model: the ball's straight legs are the Euclidean plane's.
  state.enabled = KindOfFigure().cartesian && Points().LastPoint() >= 2 && obstacle;
  state.checked = billiard_.on;
}

void TKestEWin::CmBounces() { SetUpBilliard(); }

short TKestEWin::SetUpBilliard() {
  const PointTables& points = Points();
  std::string vector;
  if (points.PointExists(billiard_.start) && points.PointExists(billiard_.direction) &&
      billiard_.start != billiard_.direction) {
    vector = points.PointLabelText(billiard_.start) + points.PointLabelText(billiard_.direction);
  }
  std::string count = std::to_string(std::max<short>(billiard_.bounces, 1));
  int32_t choice = 2;
  TRadBtDlg dialog(this, DialogName{"BNCE"}, &choice, kBounceTextLength, {&vector, &count});
  if (dialog.Execute() != kIdOk) return 0;
  if (choice == kChoiceOff) {
    billiard_.on = false;
    InvalidateLayer(kOverlayLayer);
    Invalidate();
    return 0;
  }
  if (choice != kChoiceOn) return 0;
  const std::vector<int> named = Flatten(TypedLabelGroups(points, vector));
  if (named.size() < 2 || named[0] < 0 || named[1] < 0) return ShowStatus(ERR_NOT_FOUND);
  if (named[0] == named[1]) return ShowStatus(ERR_LABEL_EXISTS);
  Real bounces = 0;
  if (Evaluator().EvaluateToNumber(count, bounces) != 0) return ShowStatus(ERR_UNINTELLIGIBLE);
  if (!(bounces >= 1)) return ShowStatus(ERR_NOT_POSITIVE);
  billiard_.start = static_cast<short>(named[0]);
  billiard_.direction = static_cast<short>(named[1]);
  FindBilliardStartObject();
  billiard_.bounces = static_cast<short>(std::fmin(bounces, 32767.0L));
  billiard_.on = true;
  SetModified();
  InvalidateLayer(kOverlayLayer);
  Invalidate();
  return 0;
}

void TKestEWin::FindBilliardStartObject() {
  // The last segment and then the last circle that holds the start point: the ball does not hit it at once.
  const short start = billiard_.start;
  billiard_.startKind = kBilliardSegment;
  billiard_.startIndex = -1;
  if (!Points().PointExists(start)) return;
  const FigureObjectTables& objects = Objects();
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    if (objects.segments[i].alive != 0 && FindSegmentPoint(objects.segments[i], start) >= 0) billiard_.startIndex = i;
  }
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    if (objects.circles[i].alive != 0 && FindCirclePoint(objects.circles[i], start) >= 0) {
      billiard_.startKind = kBilliardCircle;
      billiard_.startIndex = i;
    }
  }
}

std::vector<BilliardObstacle> TKestEWin::BilliardObstacles() {
  std::vector<BilliardObstacle> obstacles;
  const FigureObjectTables& objects = Objects();
  const PointArrays& arrays = FigurePoints();
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    const SegmentRecord& s = objects.segments[i];
    if (s.alive == 0 || s.count < 2) continue;
    const short first = s.points[1];
    const short last = SegmentLastPoint(s);
    if (!Points().Alive(first) || !Points().Alive(last)) continue;
    BilliardObstacle o;
    o.cls = kBilliardSegment;
    o.index = i;
    o.a = arrays.plane[first];
    o.b = arrays.plane[last];
    o.openAtStart = s.extendsBeforeFirst != 0;
    o.openAtEnd = s.extendsAfterLast != 0;
    obstacles.push_back(o);
  }
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& c = objects.circles[i];
    if (c.alive == 0 || c.count < 1 || !Points().Alive(c.centre) || !Points().Alive(c.points[0])) continue;
    ConicCurve circle;
    circle.form = ConicForm::Circle;
    circle.p[0] = arrays.plane[c.centre];
    circle.p[1] = arrays.plane[c.points[0]];
    BilliardObstacle o;
    o.cls = kBilliardCircle;
    o.index = i;
    if (QuadricOfConic(circle, o.curve)) obstacles.push_back(o);
  }
  // Lists B and A, worked out from their points' current places.
  constexpr int kListA = 0;
  constexpr int kListB = 1;
  for (const auto& [list, base] : {std::pair{kListB, int{kBilliardListB}}, std::pair{kListA, int{kBilliardListA}}}) {
    const int count = list == kListA ? planeLists_.conicsA.Count() : planeLists_.conicsB.Count();
    for (int i = 0; i < count; ++i) {
      const ConicCurve curve = ConicListCurve(list, i);
      BilliardObstacle o;
      o.cls = BilliardConicClass(base, curve.form);
      o.index = i;
      if (o.cls >= 0 && QuadricOfConic(curve, o.curve)) obstacles.push_back(o);
    }
  }
  return obstacles;
}

int TKestEWin::TraceBilliard(std::vector<Point2>& path) {
  path.clear();
  const PointTables& points = Points();
  // The ball's straight legs are the Euclidean plane's: a hyperbolic document only keeps the settings.
  if (!billiard_.on || !KindOfFigure().cartesian || !points.Alive(billiard_.start) ||
      !points.Alive(billiard_.direction)) {
    return 0;
  }
  const PointArrays& arrays = FigurePoints();
  const View& view = GetView();
  const Point2 half = view.HalfSizes();
  const Real tolerance = kLeaveInPixels * view.UnitsPerPixel().x;
  return TraceBilliardPath(BilliardObstacles(), arrays.plane[billiard_.start], arrays.plane[billiard_.direction],
                           {billiard_.startKind, billiard_.startIndex}, billiard_.bounces, 2 * (half.x + half.y),
                           tolerance, path);
}

void TKestEWin::PaintBilliardPath(Canvas& canvas) {
  std::vector<Point2> path;
  const int legs = TraceBilliard(path);
  if (legs <= 0) return;
  CanvasStateScope scope(canvas);
  canvas.SetPen(FigurePen(PenSpec{ColorSlotAt(kBilliardColourSlot).index, 1, 0}));
  for (int i = 0; i < legs; ++i) DrawLineInView(*this, canvas, path[static_cast<std::size_t>(i)],
                                                path[static_cast<std::size_t>(i) + 1]);
}
