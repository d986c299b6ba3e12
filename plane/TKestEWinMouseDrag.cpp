// The drag and rotation tools of the plane windows: the point under the press follows the mouse. Only the data
// that the replay reads change (a free point's place, a point's position on its segment, circle, polygon or curve,
// the places of a rigid group's points), and the figure is replayed from them at every move.
#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCircles2.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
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
constexpr short kHorocycleParents = 20000;
// How far the mouse may be from a curve that a point on it follows, in world units: anywhere in the model.
constexpr Real kCurveReach = 10;

// The fraction of the full turn about a horocycle's centre, from its point, at which it touches the model's edge
// (its ideal point).
Real IdealPointFraction(const HyperbolicCurve& curve) {
  Real turn = VertexAngle(curve.points[0], curve.points[1], curve.points[2]) / TWO_PI;
  if (turn < 0) turn += 1;
  return turn;
}

}  // namespace

void TKestEWin::DragPointWithMouse(Point2 world, DevicePoint mouse) {
  const Real reach = kPickPixels * GetView().UnitsPerPixel().x;
  const int point = Points().FindPointNear(world.x, world.y, reach);
  if (point < 0) return;
  BeginGesture(GestureKind::Drag, point, world);
  gesture_.pressed = mouse;
  if (KindOfFigure().model != nullptr) {
    const int last = Points().LastPoint();
    gesture_.placesWhenPressed.assign(Points().Arrays().plane, Points().Arrays().plane + last + 1);
  }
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
  if (figure.Geo().KeepsLineCurves()) {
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
    if (!InModel(foot)) return false;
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
  const Real turn = figure.Geo().VertexAngle(AsPosition(from), AsPosition(centre), AsPosition(world));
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

bool TKestEWin::SlideOnPolygon(int point, Point2 world) {
  BaseFigure& figure = Figure();
  PointDefinition& def = Points().Definition(point);
  const int k = def.references[2];
  if (!figure.Objects().polygons.InTable(k) || figure.Objects().polygons[k].movable == 0) return false;
  const Face& face = figure.Objects().polygons[k].face;
  const int n = std::clamp<int>(face.vertexCount, 0, POLYGON_POINT_MAX_VERTICES);
  if (n < 2) return false;
  short vertices[POLYGON_POINT_MAX_VERTICES + 1];
  Point2 corners[POLYGON_POINT_MAX_VERTICES + 1];
  for (int i = 0; i < n; ++i) {
    vertices[i] = face.vertices[i];
    if (!Points().PointExists(vertices[i])) return false;
    corners[i] = figure.Plane(vertices[i]);
  }
  corners[n] = corners[0];
  Point2 centroid;
  Centroid2(centroid, corners, static_cast<short>(n));
  if (TaxicabDistance2(world, centroid) < EPS_COINCIDE) return false;
  Real lengths[POLYGON_POINT_MAX_VERTICES + 1];
  figure.PolygonSideLengths(n, vertices, lengths);
  // The first side, in order, that the ray from the centroid through the mouse crosses.
  Real before = 0;
  for (int side = 0; side < n; ++side) {
    Real t = 0;
    Real s = 0;
    Point2 crossing;
    if (IntersectLines(centroid, world, corners[side], corners[side + 1], t, s, crossing) == 0 && t > 0 && s >= 0 &&
        s <= 1) {
      const Real along = before + s * lengths[side + 1];
      def.parameter = lengths[0] < EPS_ZERO ? along : along / lengths[0];
      return true;
    }
    before += lengths[side + 1];
  }
  return false;
}

bool TKestEWin::SlideOnHyperbolicCurve(int point, Point2 world) {
  const FigureObjectTables& objects = Figure().Objects();
  PointDefinition& def = Points().Definition(point);
  const bool horocycle = def.references[0] >= kHorocycleParents;
  const int curve = def.references[0] - (horocycle ? kHorocycleParents : kCurveParents);
  Real value = 0;
  if (!horocycle) {
    if (!EquidistantPosition(objects, Points(), curve, world, kCurveReach, value)) return false;
    def.parameter = value;
    return true;
  }
  if (!HorocyclePosition(objects, curve, world, kCurveReach, value)) return false;
  // The horocycle's ideal point lies at infinity: the point goes round the shorter way and never across it.
  const Real ideal = IdealPointFraction(objects.horocycleCurves[static_cast<std::size_t>(curve)]);
  const Real old = def.parameter;
  const bool across = (value - ideal) * (old - ideal) < 0;
  const bool shortWay = std::fabs(value - old) < 0.5L;
  if (across == shortWay) return false;
  def.parameter = value;
  return true;
}

void TKestEWin::FollowDrag(Point2 world, DevicePoint mouse) {
  const int point = gesture_.point;
  if (!Points().PointExists(point)) return;
  gesture_.mouse = world;
  const bool moved = mouse.x != gesture_.pressed.x || mouse.y != gesture_.pressed.y;
  // In a hyperbolic model a group, or the whole figure, moves by the model's translations.
  const HyperbolicModel* model = KindOfFigure().model;
  const bool inside = InModel(world);
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
  PointTables& points = Points();
  Point2* places = points.Arrays().plane;
  const PointDefinition def = points.Definition(point);
  bool rebuild = false;
  const bool onPolygon = def.references[0] < 0 && def.references[1] < 0 && def.references[2] >= 0;
  if (onPolygon) {
    rebuild = SlideOnPolygon(point, world);
  } else if (def.references[0] >= 0 && def.references[0] < kCurveParents) {
    rebuild = moved && inside && SlideOnSegment(point, world);
  } else if (def.references[1] >= 0) {
    rebuild = moved && inside && SlideOnCircle(point, world);
  } else if (def.references[0] >= kCurveParents) {
    rebuild = moved && inside && SlideOnHyperbolicCurve(point, world);
  } else if (def.group == 0) {
    if (inside && !RefusesPointAt(point, world)) {
      places[point] = world;
      rebuild = true;
    }
  } else if (def.group > 0) {
    // A rigid group moves as one.
    if (inside && moved) {
      const Point2 shift = world - places[point];
      for (int i = 0; i <= points.LastPoint(); ++i) {
        if (!points.PointExists(i) || points.Definition(i).group != def.group) continue;
        if (model == nullptr) {
          places[i] = places[i] + shift;
        } else if (static_cast<std::size_t>(i) < gesture_.placesWhenPressed.size()) {
          Point2 p = gesture_.placesWhenPressed[static_cast<std::size_t>(i)];
          if (TranslateHyperbolic(*model, gesture_.start, world, p)) places[i] = p;
        }
      }
      rebuild = true;
    }
  } else if (model != nullptr) {
    // A point made from others: the whole figure moves, so that the point goes where the mouse is.
    if (inside && moved) {
      for (std::size_t i = 0; i < gesture_.placesWhenPressed.size(); ++i) {
        Point2 p = gesture_.placesWhenPressed[i];
        if (TranslateHyperbolic(*model, gesture_.start, world, p)) places[i] = p;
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
  FigureMovedByMouse(point, animationOptions.reviewTraces);
}

void TKestEWin::FinishDrag(int point) {
  // A free point let go with the grid option on goes to the nearest grid node.
  if (snapToGrid_ && point >= 0 && RoundFreePointsToGrid(point)) {
    Figure().RebuildFigure(nullptr);
    ProjectAllPoints(-1);
  }
  SetModified();
  if (dialogsBehindDrag_) RefreshDialogs();
  InvalidateLayer(kFigureLayer);
  RepaintNow();
  RefreshMenuChecks(true);
}

// The rotation tool.

void TKestEWin::SetRotationCentre(Point2 world) {
  if (!InModel(world)) return;
  const Real reach = kPickPixels * GetView().UnitsPerPixel().x;
  const int point = Points().FindPointNear(world.x, world.y, reach);
  rotationCentre_ = point >= 0 ? Figure().Plane(point) : world;
  rotationCentreSet_ = true;
}

Point2 TKestEWin::RotationCentre() const {
  if (rotationCentreSet_) return rotationCentre_;
  return KindOfFigure().modelCentre;
}

void TKestEWin::RotateWithMouse(Point2 world) {
  const Real pixel = GetView().UnitsPerPixel().x;
  const int point = Points().FindPointNear(world.x, world.y, kPickPixels * pixel);
  if (point < 0) return;
  // Only free points and the points of rigid groups turn; a point on the centre has no direction to follow.
  const PointDefinition& def = Points().Definition(point);
  if (def.group < 0 || def.references[0] >= 0 || def.references[1] >= 0) return;
  if (TaxicabDistance2(Figure().Plane(point), RotationCentre()) < pixel) return;
  BeginGesture(GestureKind::Rotate, point, world);
  RepaintNow(point);
}

void TKestEWin::FollowRotation(Point2 world) {
  const int point = gesture_.point;
  PointTables& points = Points();
  if (!points.PointExists(point) || !std::isfinite(world.x) || !std::isfinite(world.y)) return;
  gesture_.mouse = world;
  Point2* places = points.Arrays().plane;
  const Point2 centre = RotationCentre();
  // The turn that carries the point's direction from the centre onto the mouse's, made as the model turns.
  const HyperbolicModel* model = KindOfFigure().model;
  const Real angle = Figure().Geo().VertexAngle(AsPosition(places[point]), AsPosition(centre), AsPosition(world));
  if (angle == 0) return;
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  const short group = points.Definition(point).group;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (i != point && (group <= 0 || !points.PointExists(i) || points.Definition(i).group != group)) continue;
    if (model == nullptr) {
      RotateAboutPoint2(centre, {c, s}, places[i]);
      continue;
    }
    Point2 turned = places[i];
    if (HyperbolicRotateCosSin(*model, centre, c, s, turned) && std::isfinite(turned.x) && std::isfinite(turned.y)) {
      places[i] = turned;
    }
  }
  Figure().RebuildFigure(nullptr);
  FigureMovedByMouse(point, animationOptions.reviewTraces);
}
