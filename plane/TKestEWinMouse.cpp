#include <cmath>
#include <memory>

#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "figure/PointLists.h"
#include "figure/StepCodes.h"
#include "draw/PickerCanvas.h"
#include "kernel/Constants.h"
#include "figwin/PointScreenHelpers.h"
#include "plane/model/PlaneFigure.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr std::size_t kCoordinateAnswerBuffer = 42;  // forty characters in each edit

bool IsDrawingTool(int tool) {
  return tool == CM_TOOL_SEGMENTS || tool == CM_TOOL_CIRCLES || tool == CM_TOOL_RAYS || tool == CM_TOOL_LINES;
}

}  // namespace

void TKestEWin::OnMouseDown(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  // A second button while the left one is followed changes nothing.
  if (MouseGestureUnderWay()) return;
  if (event.button == MouseButton::Left) MouseLeftDown(mouse);
  if (event.button == MouseButton::Right) MouseRightDown(mouse);
}

void TKestEWin::OnMouseMove(const MouseEvent& event) {
  if (!MouseGestureUnderWay()) return;
  const DevicePoint mouse{event.x, event.y};
  Point2 world;
  ScreenToWorld(mouse, world);
  if (gesture_.kind == GestureKind::Band) FollowBand(world);
  if (gesture_.kind == GestureKind::Drag) FollowDrag(world, mouse);
  if (gesture_.kind == GestureKind::Rotate) FollowRotation(world);
}

void TKestEWin::OnMouseUp(const MouseEvent& event) {
  if (!MouseGestureUnderWay() || event.button != MouseButton::Left) return;
  const DevicePoint mouse{event.x, event.y};
  Point2 world;
  ScreenToWorld(mouse, world);
  // The gesture is over before its last step runs: a message box shown by that step takes no mouse events here.
  const GestureKind kind = gesture_.kind;
  if (kind == GestureKind::Drag) FollowDrag(world, mouse);
  if (kind == GestureKind::Rotate) FollowRotation(world);
  ReleaseCapture();
  if (kind == GestureKind::Band) {
    FinishBand(world);
    gesture_ = {};
    RefreshDialogs();
    InvalidateLayer(kFigureLayer);
    RepaintNow();
    return;
  }
  const int dragged = gesture_.point;
  gesture_ = {};
  // A turned point stays where it was let go; a dragged one may go to a grid node.
  FinishDrag(kind == GestureKind::Drag ? dragged : -2);
}

void TKestEWin::BeginGesture(GestureKind kind, int point, Point2 world) {
  gesture_ = {};
  gesture_.kind = kind;
  gesture_.tool = MouseToolMode();
  gesture_.point = point;
  gesture_.mouse = world;
  gesture_.start = Figure().Plane(point);
  SetCapture();
}

void TKestEWin::MouseLeftDown(DevicePoint mouse) {
  // While the fill dialog picks vertices a left click names the point under it there, whatever the tool.
  if (PickLabelIntoFillDialog(mouse)) return;
  Point2 world;
  ScreenToWorld(mouse, world);
  switch (MouseToolMode()) {
    case CM_TOOL_SEGMENTS:
    case CM_TOOL_CIRCLES:
    case CM_TOOL_RAYS:
    case CM_TOOL_LINES:
      DrawWithRubberBand(world);
      break;
    case CM_TOOL_DRAG_VERTEX:
      DragPointWithMouse(world, mouse);
      break;
    case CM_TOOL_TEXT:
    case CM_TOOL_PASTE:
      DragTextOrPictureWithMouse(mouse);
      break;
    case CM_TOOL_COORDINATES:
      ::ShowPointCoordinatesAt(FigurePointLayer(), mouse);
      break;
    case CM_TOOL_ROTATE:
      RotateWithMouse(world);
      break;
    default:
      break;
  }
}

void TKestEWin::MouseRightDown(DevicePoint mouse) {
  const int tool = MouseToolMode();
  if (tool == CM_TOOL_DRAG_VERTEX) {
    if (::ToggleLabelAt(FigurePointLayer(), mouse) < 0) return;
    // The label records are saved with the document: a shown or hidden label is a change to keep.
    SetModified();
    InvalidateLayer(kOverlayLayer);
    RepaintNow();
  } else if (tool == CM_TOOL_TEXT) {
    EditLabelOrTextAt(mouse);
  } else if (tool == CM_TOOL_PASTE) {
    if (PictureClick(mouse)) RepaintNow();
  } else if (tool == CM_TOOL_COORDINATES) {
    ShowClickCoordinates(mouse);
  } else if (tool == CM_TOOL_ROTATE) {
    Point2 world;
    ScreenToWorld(mouse, world);
    SetRotationCentre(world);
  } else if (IsDrawingTool(tool)) {
    Point2 world;
    ScreenToWorld(mouse, world);
    int result = CreatePointAtClick(world);
    if (result >= 1000) {
      // A click on a point deletes it with erase-on-redraw (unless a line or circle needs it), else edits its
      // coordinates.
      const int point = result - 1000;
      result = figureOptions.eraseOnRedraw ? DeletePointAt(point) : EditPointCoordinates(point);
    }
    if (result > 0) ErrorBox(result);
  }
}

void TKestEWin::DragTextOrPictureWithMouse(DevicePoint mouse) {
  DragTargets targets;
  targets.freeText = [this](DevicePoint at) { return DragText(at); };
  targets.picture = [this](DevicePoint at) { return DragPicture(at); };
  ValueTextLayer texts = MeasureTextLayer();
  if (!::DragTextOrPictureAt(FigurePointLayer(), texts, MouseToolMode(), targets, mouse)) return;
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

// Making points with the right button.

int TKestEWin::CreatePointAtClick(Point2 world) {
  if (!InModel(world)) return 0;
  const Point2 pixel = GetView().UnitsPerPixel();
  PointTables& points = Points();
  const int hit = FindPointAtClick(points, world, {kPointHitPixels * pixel.x, kPointHitPixels * pixel.y});
  if (hit >= 0) return 1000 + hit;
  if (points.LowestFreeLabel() < 0) return ERR_OUT_OF_LABELS;
  if (points.LastPoint() >= LAST_POINT_SLOT) return ERR_DOMAIN_EXHAUSTED;

  const int snapped = SnapNewPoint(world);
  if (snapped > 0) return snapped;
  if (snapped == -1) {
    const int slot = points.LastPoint() + 1;
    PointArrays arrays = points.Arrays();
    if (arrays.plane == nullptr || slot >= arrays.planeCount) return ERR_DOMAIN_EXHAUSTED;
    arrays.plane[slot] = snapToGrid_ ? GridNodeFor(world) : world;
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, static_cast<short>(points.LowestFreeLabel()));
    ExecuteStep(step);
  }
  RefreshMenuChecks(true);
  return 0;
}

PlanePicks TKestEWin::PickObjectsAt(Point2 world) {
  // The picker draws nothing; the window's picture only measures what the paint asks it to.
  std::unique_ptr<DeviceContext> measure = DrawingContext();
  if (measure == nullptr) return {};
  const Real tolerance = kPickPixels * GetView().UnitsPerPixel().x;
  PickerCanvas picker(GetView(), *measure, world, tolerance);
  DrawFigureShapes(picker);
  return CollectPlanePicks(picker.Hits(), Figure().Objects(), Points(), KindOfFigure().model, tolerance);
}

int TKestEWin::SnapNewPoint(Point2 world) {
  const PlanePicks picks = PickObjectsAt(world);
  // Two objects meet at the click: the point belongs where they meet.
  const int meeting = MeetAt(picks);
  if (meeting != -1) return meeting;
  const FigureObjectTables& objects = Figure().Objects();
  if (picks.segments.first >= 0) {
    const SegmentRecord& seg = objects.segments[picks.segments.first];
    return RunPointOnObjectStep(STEP_MOVABLE_POINT_ON_SEGMENT, seg.points[1], seg.points[seg.count],
                                static_cast<short>(picks.segments.first), picks.segments.value);
  }
  if (picks.circles.first >= 0) {
    const CircleRecord& circle = objects.circles[picks.circles.first];
    // The circle's executor turns its first point about the centre by the parameter in radians.
    return RunPointOnObjectStep(STEP_MOVABLE_POINT_ON_CIRCLE, circle.centre, circle.points[0],
                                static_cast<short>(picks.circles.first), picks.circles.turn);
  }
  if (picks.equidistants.first >= 0) {
    return RunPointOnObjectStep(STEP_MOVABLE_POINT_ON_EQUIDISTANT, static_cast<short>(picks.equidistants.first), -1,
                                -1, picks.equidistants.value);
  }
  if (picks.horocycles.first >= 0) {
    return RunPointOnObjectStep(STEP_MOVABLE_POINT_ON_HOROCYCLE, static_cast<short>(picks.horocycles.first), -1, -1,
                                picks.horocycles.value);
  }
  return -1;
}

int TKestEWin::DeletePointAt(int point) {
  const short needed = CheckPointUnused(point);
  if (needed != 0) return needed;
  ConstructionStep step;
  NewConstructionStep(step, STEP_DELETE_POINT, static_cast<short>(point));
  SetStepTextPiece(step, 0, Points().PointLabelText(point));
  const short status = ExecuteOrTakeBack(step);
  if (status != 0) return status;
  RefreshDialogs();
  RepaintNow();
  return 0;
}

int TKestEWin::MeetAt(const PlanePicks& picks) {
  const FigureObjectTables& objects = Figure().Objects();
  const int s1 = picks.segments.first, s2 = picks.segments.second;
  const int k1 = picks.circles.first, k2 = picks.circles.second;
  const int e1 = picks.equidistants.first, e2 = picks.equidistants.second;
  const int h1 = picks.horocycles.first, h2 = picks.horocycles.second;
  const auto lineEnds = [&objects](int s, short* out) {
    const SegmentRecord& seg = objects.segments[s];
    out[0] = seg.points[1];
    out[1] = SegmentLastPoint(seg);
  };
  const auto circlePoints = [&objects](int k, short* out) {
    out[0] = objects.circles[k].centre;
    out[1] = objects.circles[k].points[0];
  };
  ConstructionStep step;
  short* op = step.operands;
  // The two objects' defining points at operands 0..3, the objects themselves at 4 and 5.
  const auto meet = [&step, op](StepCode code, auto firstPoints, int first, auto secondPoints, int second) {
    NewConstructionStep(step, code);
    firstPoints(first, op);
    secondPoints(second, op + 2);
    op[4] = static_cast<short>(first);
    op[5] = static_cast<short>(second);
  };
  if (s1 >= 0 && s2 >= 0) {
    meet(STEP_LINE_LINE_INTERSECTION, lineEnds, s1, lineEnds, s2);
  } else if (s1 >= 0 && k1 >= 0) {
    meet(STEP_LINE_CIRCLE_INTERSECTION, lineEnds, s1, circlePoints, k1);
    // A point both list already is a meeting the step does not make again.
    short common[2] = {-1, -1};
    FindCommonPoints(objects.segments[s1].points + 1, objects.segments[s1].count, objects.circles[k1].points,
                     objects.circles[k1].count, common);
    op[6] = common[0];
  } else if (k1 >= 0 && k2 >= 0) {
    meet(STEP_CIRCLE_CIRCLE_INTERSECTION, circlePoints, k1, circlePoints, k2);
  } else {
    // The meetings with the curves of the hyperbolic plane: the two curves and a point both list already, whose
    // meeting is not made again.
    enum class Kind { Line, Circle, Equidistant, Horocycle };
    struct Pair {
      Kind kindA;
      int a;
      Kind kindB;
      int b;
      StepCode code;
    };
    const Pair pairs[] = {{Kind::Equidistant, e1, Kind::Equidistant, e2, STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION},
                          {Kind::Horocycle, h1, Kind::Horocycle, h2, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION},
                          {Kind::Line, s1, Kind::Equidistant, e1, STEP_LINE_EQUIDISTANT_INTERSECTION},
                          {Kind::Circle, k1, Kind::Equidistant, e1, STEP_CIRCLE_EQUIDISTANT_INTERSECTION},
                          {Kind::Line, s1, Kind::Horocycle, h1, STEP_LINE_HOROCYCLE_INTERSECTION},
                          {Kind::Circle, k1, Kind::Horocycle, h1, STEP_CIRCLE_HOROCYCLE_INTERSECTION},
                          {Kind::Equidistant, e1, Kind::Horocycle, h1, STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION}};
    const Pair* found = nullptr;
    for (const Pair& pair : pairs) {
      if (pair.a >= 0 && pair.b >= 0) {
        found = &pair;
        break;
      }
    }
    if (found == nullptr) return -1;
    // The points each curve lists.
    const auto listed = [&objects](Kind kind, int index, const short*& list, int& count) {
      if (kind == Kind::Circle) {
        list = objects.circles[index].points;
        count = objects.circles[index].count;
        return;
      }
      const SegmentRecord& record = kind == Kind::Line          ? objects.segments[index]
                                    : kind == Kind::Equidistant ? objects.hypercycles[index]
                                                                : objects.horocycles[index];
      list = record.points + 1;
      count = record.count;
    };
    const short* listA = nullptr;
    const short* listB = nullptr;
    int countA = 0;
    int countB = 0;
    listed(found->kindA, found->a, listA, countA);
    listed(found->kindB, found->b, listB, countB);
    short common[2] = {-1, -1};
    FindCommonPoints(listA, countA, listB, countB, common);
    NewConstructionStep(step, found->code, static_cast<short>(found->a), static_cast<short>(found->b), common[0]);
  }
  return ExecuteOrTakeBack(step);
}

int TKestEWin::RunPointOnObjectStep(StepCode code, short a, short b, short object, Real parameter) {
  Points().Definition(Points().LastPoint() + 1).parameter = parameter;
  ConstructionStep step;
  NewConstructionStep(step, code, a, b, object);
  // A point that could not be made on the object is made free there instead, in the slot given back.
  return ExecuteOrTakeBack(step) <= 0 ? 0 : -1;
}

short TKestEWin::ExecuteOrTakeBack(const ConstructionStep& step) {
  BaseFigure& figure = Figure();
  const ObjectCounts before = figure.CountObjects();
  const short status = figure.ExecuteNewStep(step);
  if (status <= 0) return status;
  // What the failed step reserved goes again: the tables are as they were before the click.
  const ObjectCounts after = figure.CountObjects();
  int drop[OBJECT_TABLES];
  for (int k = 0; k < OBJECT_TABLES; ++k) drop[k] = before.last[k] - after.last[k];
  figure.AdjustObjectCounts(drop[RESERVED_POINTS], drop[RESERVED_SEGMENTS], drop[RESERVED_CIRCLES],
                            drop[RESERVED_HYPERCYCLES], drop[RESERVED_HOROCYCLES]);
  return status;
}

bool TKestEWin::MoveFreePoint(int point, Point2 world) {
  PointTables& points = Points();
  // Group 0 is a free point's: every other point is made from others, or moves with its polygon.
  if (!points.PointExists(point) || points.Definition(point).group != 0) return false;
  if (!InModel(world)) return false;
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return false;
  if (RefusesPointAt(point, world)) return false;
  points.Arrays().plane[point] = world;
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();
  // The traces behind the figure follow the point too.
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  Invalidate();
  return true;
}

// Free points on the grid nodes.

void TKestEWin::CmSnapToGrid() {
  snapToGrid_ = !snapToGrid_;
  RefreshMenuChecks(false);
  if (!snapToGrid_) return;
  if (!RoundFreePointsToGrid(-1)) return;
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  Invalidate();
}

void TKestEWin::CeSnapToGrid(CommandState& state) const { state.checked = snapToGrid_; }

Point2 TKestEWin::GridNodeFor(Point2 p) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return p;
  const Point2 node{static_cast<Real>(RoundToInt(p.x)), static_cast<Real>(RoundToInt(p.y))};
  // Most nodes of the unit grid lie on the disk's rim or beyond it, or on the half-plane's edge: a point is not
  // sent out of the hyperbolic plane.
  if (!InModel(node)) return p;
  return node;
}

bool TKestEWin::RoundFreePointsToGrid(int point) {
  PointTables& points = Points();
  const int first = point < 0 ? 0 : point;
  const int last = point < 0 ? points.LastPoint() : point;
  Point2* places = points.Arrays().plane;
  bool moved = false;
  for (int i = first; i <= last; ++i) {
    if (!points.PointExists(i) || points.Definition(i).group != 0) continue;
    const Point2 node = GridNodeFor(places[i]);
    if (node.x == places[i].x && node.y == places[i].y) continue;
    places[i] = node;
    moved = true;
  }
  if (moved) InvalidateLayer(kFigureLayer);
  return moved;
}

// Editing a point's coordinates.

int TKestEWin::EditPointCoordinates(int point) {
  const int made = static_cast<PlaneFigure&>(Figure()).StepThatMadePoint(point);
  if (made < 0) return ERR_CANNOT_EDIT;
  const ConstructionStep& step = History().DoneList()[static_cast<std::size_t>(made)];
  if (step.code != STEP_FREE_POINT && step.code != STEP_POINT_FROM_COORDINATES) return ERR_CANNOT_EDIT;
  std::string x = StepTextPiece(step, 0);
  std::string y = StepTextPiece(step, 1);
  const DialogResource* resource = FindDialogResource(DialogName{"XYEDIT"});
  TInp2Dlg dialog(this, resource != nullptr ? resource->caption : "", DialogName{"XYEDIT"}, "x", "y", &x, &y,
                  kCoordinateAnswerBuffer);
  if (dialog.Execute() != kIdOk) return 0;
  const bool typed = !x.empty() && !y.empty();
  if (typed) {
    for (const std::string* text : {&x, &y}) {
      ExprValue value;
      const short status = Evaluator().EvaluateExpression(std::string_view(*text), value);
      if (status > 0) return status;
    }
  }
  History().SetCurrentToDone(made);
  ConstructionStep& edited = *History().CurrentStep();
  edited.code = typed ? STEP_POINT_FROM_COORDINATES : STEP_FREE_POINT;
  SetStepTextPiece(edited, 0, x);
  SetStepTextPiece(edited, 1, y);
  History().SetCurrentToDone(-1);
  SetModified();
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  InvalidateLayer(typed ? kBackgroundLayer : kFigureLayer);
  Invalidate();
  return 0;
}
