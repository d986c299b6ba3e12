// The drag tool of the plane windows: the point under the press follows the mouse. Only the data that the replay
// reads change (a free point's place, a point's position on its segment or circle, the places of a rigid group's
// points), and the figure is replayed from them at every move.
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"
#include "plane/PlaneFigure.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"

namespace {

// The hyperbolic translation along the line from `from` to `to` that carries the one to the other, applied to p.
bool TranslateHyperbolic(HyperbolicModel model, Point2 from, Point2 to, Point2& p) {
  Point2 target = to;
  if (!MoveToOrigin(model, from, target, false)) return false;
  Point2 q = p;
  if (!MoveToOrigin(model, from, q, false)) return false;
  if (!MoveFromOrigin(HyperbolicModel::Disk, target, q, true)) return false;
  if (!MoveFromOrigin(model, from, q, false)) return false;
  p = q;
  return true;
}

// A segment's parent code in a point's definition: below this a segment, then equidistant curves and horocycles.
constexpr short kCurveParents = 10000;

}  // namespace

void TKestEWin::DragPointWithMouse(Point2 world, DevicePoint mouse) {
  const Real reach = kPickPixels * GetView().UnitsPerPixel().x;
  const int point = Points().FindPointNear(world.x, world.y, reach);
  if (point < 0) return;
  gesture_ = {};
  gesture_.kind = GestureKind::Drag;
  gesture_.tool = MouseToolMode();
  gesture_.point = point;
  gesture_.mouse = world;
  gesture_.start = Figure().Plane(point);
  gesture_.pressed = mouse;
  if (HyperbolicFlag()) {
    const int last = Points().LastPoint();
    gesture_.placesWhenPressed.assign(Points().Arrays().plane, Points().Arrays().plane + last + 1);
  }
  SetCapture();
  RepaintNow(point);
}

bool TKestEWin::SlideOnSegment(int point, Point2 world) {
  PlaneFigure& figure = static_cast<PlaneFigure&>(Figure());
  PointDefinition& def = Points().Definition(point);
  const int s = def.references[0];
  if (!figure.Objects().segments.InTable(s) || !Points().PointExists(def.references[2]) ||
      !Points().PointExists(def.references[3])) {
    return false;
  }
  const SegmentRecord& seg = figure.Objects().segments[s];
  const Point2 a = figure.Plane(def.references[2]);
  const Point2 b = figure.Plane(def.references[3]);
  const bool extend = figure.AutoExtendLines();
  if (HyperbolicFlag()) {
    const HyperbolicCurve& curve = figure.Objects().segmentCurves[static_cast<std::size_t>(s)];
    Point2 foot = world;
    if (curve.flag != 0) {
      Real t = 0;
      if (!FootOnLine(world, curve.points[0], curve.points[1], foot, t)) return false;
    } else {
      // Along the ray from the carrying circle's centre onto the circle.
      const Point2 k = curve.points[2];
      const Real r = Distance2(a, k);
      const Real d = Distance2(world, k);
      if (d < EPS_ZERO) return false;
      foot = k + (world - k) * (r / d);
    }
    if (OutsideHyperbolicModel(foot, HalfPlaneFlag() != 0)) return false;
    if (!extend && LocateOnSegment(seg, figure.Plane(seg.points[1]), figure.Plane(SegmentLastPoint(seg)), foot) != 0) {
      return false;
    }
    def.parameter = figure.HyperbolicSegmentPosition(s, foot, def.references[2], def.references[3]);
    return true;
  }
  Point2 foot;
  Real t = 0;
  if (!FootOnLine(world, a, b, foot, t)) return false;
  const bool fits = (t >= 0 && t <= 1) || (t > 1 && seg.extendsAfterLast != 0) || (t < 0 && seg.extendsBeforeFirst != 0);
  if (!extend && !fits) return false;
  def.parameter = t;
  return true;
}

bool TKestEWin::SlideOnCircle(int point, Point2 world) {
  BaseFigure& figure = Figure();
  PointDefinition& def = Points().Definition(point);
  const int k = def.references[1];
  if (!figure.Objects().circles.InTable(k) || !Points().PointExists(def.references[2]) ||
      !Points().PointExists(def.references[3])) {
    return false;
  }
  const CircleRecord& circle = figure.Objects().circles[k];
  const Point2 centre = figure.Plane(def.references[2]);
  const Point2 from = figure.Plane(def.references[3]);
  if (TaxicabDistance2(world, centre) < EPS_COINCIDE) return false;
  // The turn about the centre from the point the position is measured from, as the placement turns it.
  const Real turn = HyperbolicFlag() ? HyperbolicVertexAngle(ModelOf(figure.Geometry()), from, centre, world)
                                     : VertexAngle(from, centre, world);
  if (!static_cast<PlaneFigure&>(figure).AutoExtendLines() && circle.full == 0) {
    // An arc keeps the point between its ends.
    Real degrees = turn * 180 / PI;
    const Real sweep = circle.arcAngle;
    if (sweep < 0 && degrees > 0) degrees -= 360;
    if (sweep > 0 && degrees < 0) degrees += 360;
    if (std::fabs(sweep) < EPS_ZERO || degrees / sweep < 0 || degrees / sweep > 1) return false;
    def.parameter = degrees * PI / 180;
    return true;
  }
  def.parameter = turn;
  return true;
}

void TKestEWin::FollowDrag(Point2 world, DevicePoint mouse) {
  const int point = gesture_.point;
  if (!Points().PointExists(point)) return;
  gesture_.mouse = world;
  const bool moved = mouse.x != gesture_.pressed.x || mouse.y != gesture_.pressed.y;
  const bool hyperbolic = HyperbolicFlag() != 0;
  const bool inside = !hyperbolic || !OutsideHyperbolicModel(world, HalfPlaneFlag() != 0);
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
  PointTables& points = Points();
  Point2* places = points.Arrays().plane;
  const PointDefinition def = points.Definition(point);
  bool rebuild = false;
  if (def.references[0] >= 0 && def.references[0] < kCurveParents) {
    rebuild = moved && inside && SlideOnSegment(point, world);
  } else if (def.references[1] >= 0) {
    rebuild = moved && inside && SlideOnCircle(point, world);
  } else if (def.references[0] >= kCurveParents) {
    // Points on equidistant curves and horocycles stay where they are.
    rebuild = false;
  } else if (def.group == 0) {
    if (inside) {
      places[point] = world;
      rebuild = true;
    }
  } else if (def.group > 0) {
    // A rigid group moves as one.
    if (inside && moved) {
      const Point2 shift = world - places[point];
      for (int i = 0; i <= points.LastPoint(); ++i) {
        if (!points.PointExists(i) || points.Definition(i).group != def.group) continue;
        if (!hyperbolic) {
          places[i] = places[i] + shift;
        } else if (static_cast<std::size_t>(i) < gesture_.placesWhenPressed.size()) {
          Point2 p = gesture_.placesWhenPressed[static_cast<std::size_t>(i)];
          if (TranslateHyperbolic(ModelOf(Figure().Geometry()), gesture_.start, world, p)) places[i] = p;
        }
      }
      rebuild = true;
    }
  } else if (hyperbolic) {
    // A point made from others: the whole figure moves, so that the point goes where the mouse is.
    if (inside && moved) {
      const HyperbolicModel model = ModelOf(Figure().Geometry());
      for (std::size_t i = 0; i < gesture_.placesWhenPressed.size(); ++i) {
        Point2 p = gesture_.placesWhenPressed[i];
        if (TranslateHyperbolic(model, gesture_.start, world, p)) places[i] = p;
      }
      rebuild = true;
    }
  } else {
    // In the Euclidean plane the view follows instead: the grabbed place stays under the mouse.
    const Point2 centre = GetView().Centre();
    SetViewCentre(centre.x + places[point].x - world.x, centre.y + places[point].y - world.y,
                  GetView().HalfSizes().x);
    RecomputeView();
    InvalidateLayer(kBackgroundLayer);
  }
  if (rebuild) Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  RequestDataRow();
  RepaintNow(point);
}

void TKestEWin::FinishDrag() {
  SetModified();
  InvalidateLayer(kFigureLayer);
  RepaintNow();
  RefreshMenuChecks(true);
}
