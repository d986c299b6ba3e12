// Fitting the plane view to the figure.
#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "figwin/PointDrawingValueTexts.h"
#include "kernel/Vector2.h"
#include "plane/TKestEWin.h"

namespace {

// The view's share of the box: a fitted figure fills about three quarters of it, a widened view a little less.
constexpr Real kFittedShare = 0.65L;
constexpr Real kWidenedShare = 0.6L;
// Half the least width and height of a fitted box (a single point still shows at a sensible scale).
constexpr Real kLeastHalfBox = 0.1L;
// Widening for a typed point stops here: a point at 1e300 must not double the view for ever.
constexpr Real kLargestHalfView = 1e15L;

}  // namespace

Real TKestEWin::CircleRadius(int i) const {
  const BaseFigure& figure = Figure();
  if (i < 0 || i > figure.Objects().circles.Last()) return 0;
  const CircleRecord& c = figure.Objects().circles[i];
  const Point2 d = figure.Plane(c.points[0]) - figure.Plane(c.centre);
  const Real square = Dot2(d, d);
  return square < 1e-16L ? Real{0} : std::sqrt(square);
}

void TKestEWin::FitViewToFigure(int mode) {
  if (KindOfFigure().viewKeepsModel) {
    InvalidateLayer(kFigureLayer);
    Invalidate();
    return;
  }
  const BaseFigure& figure = Figure();
  const bool growOnly = mode != 0;
  Point2 lo{INFINITE_DISTANCE, INFINITE_DISTANCE};
  Point2 hi{-INFINITE_DISTANCE, -INFINITE_DISTANCE};
  if (growOnly) {
    const WorldRect& shown = GetView().Corners();
    lo = {shown.xmin, shown.ymin};
    hi = {shown.xmax, shown.ymax};
  }
  bool grew = false;
  bool any = false;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    if (!figure.Points().PointExists(i)) continue;
    any = true;
    grew = ExtendBounds2(lo, figure.Plane(i), hi) || grew;
  }
  const FigureObjectTables& objects = figure.Objects();
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& c = objects.circles[i];
    if (!c.alive) continue;
    Point2 centre = figure.Plane(c.centre);
    Real radius = CircleRadius(i);
    if (KindOfFigure().model != nullptr) {
      // The model circle's own centre and radius.
      const Point2 on = figure.Plane(c.points[0]);
      Point2 euclidean;
      HyperbolicCircleCentre(*KindOfFigure().model, centre, on, euclidean);
      centre = euclidean;
      radius = Distance2(euclidean, on);
    }
    any = true;
    for (const Point2 offset : {Point2{radius, 0}, Point2{-radius, 0}, Point2{0, radius}, Point2{0, -radius}}) {
      grew = ExtendBounds2(lo, centre + offset, hi) || grew;
    }
  }
  if (growOnly && !grew) {
    // Everything is in sight already: the view stays exactly as it is.
    InvalidateLayer(kFigureLayer);
    Invalidate();
    return;
  }
  if (!any) return;  // an empty figure leaves the view alone
  Point2 middle = 0.5L * (lo + hi);
  Real share = kWidenedShare;
  if (!growOnly) {
    for (const Point2 offset : {Point2{kLeastHalfBox, 0}, Point2{-kLeastHalfBox, 0}, Point2{0, kLeastHalfBox},
                                Point2{0, -kLeastHalfBox}}) {
      ExtendBounds2(lo, middle + offset, hi);
    }
    middle = 0.5L * (lo + hi);
    share = kFittedShare;
  }
  SetViewBox(middle.x, middle.y, share * (hi.x - lo.x), share * (hi.y - lo.y), false);
  InvalidateLayer(kBackgroundLayer);
}

bool TKestEWin::DispatchInput(InputKind kind, const InputTexts& input) {
  const int before = Points().LastPoint();
  const bool done = TKest11Win::DispatchInput(kind, input);
  if (done && kind == INPUT_POINT_XY && Points().LastPoint() > before) ShowPointsFromCoordinates(before + 1);
  return done;
}

void TKestEWin::ShowPointsFromCoordinates(int first) {
  View& view = GetView();
  const Point2 centre = view.Centre();
  Point2 half = view.HalfSizes();
  const auto outside = [&](const Point2& p) {
    return std::fabs(p.x - centre.x) > half.x || std::fabs(p.y - centre.y) > half.y;
  };
  for (int i = std::max(first, 0); i <= Points().LastPoint(); ++i) {
    const Point2 p = Figure().Plane(i);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    while (outside(p) && half.x < kLargestHalfView) half = half * 2;
  }
  if (half.x != view.HalfSizes().x) {
    SetViewCentre(centre.x, centre.y, half.x);
  } else {
    InvalidateLayer(kFigureLayer);
    RepaintNow();
  }
}

void TKestEWin::RestoreDefaultView() {
  SetDefaultHyperbolicView();
  FitViewToFigure(0);
  ValueTextLayer texts = MeasureTextLayer();
  StackTexts(texts);
  ClearTrail();
  RepaintAllLayers();
}
