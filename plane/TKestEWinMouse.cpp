#include <cmath>
#include <memory>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "draw/PickerCanvas.h"
#include "figwin/PointScreenHelpers.h"
#include "plane/PlaneFigure.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr Real kModelEdge = 1e-16L;
constexpr std::size_t kCoordinateAnswerBuffer = 42;  // forty characters in each edit

// A click that the hyperbolic model does not reach: below the boundary of the half-plane, outside the disk.
bool OutsideHyperbolicModel(Point2 world, bool halfPlane) {
  if (halfPlane) return world.y < kModelEdge;
  const Real squared = world.x * world.x + world.y * world.y;
  const Real radius = squared < kModelEdge ? Real{0} : std::sqrt(squared);
  return radius + kModelEdge > 1;
}

bool IsDrawingTool(int tool) {
  return tool == CM_TOOL_SEGMENTS || tool == CM_TOOL_CIRCLES || tool == CM_TOOL_RAYS || tool == CM_TOOL_LINES;
}

}  // namespace

void TKestEWin::OnMouseDown(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  if (event.button == MouseButton::Left) MouseLeftDown(mouse);
  if (event.button == MouseButton::Right) MouseRightDown(mouse);
}

void TKestEWin::MouseLeftDown(DevicePoint mouse) {
  switch (MouseToolMode()) {
    case CM_TOOL_TEXT:
    case CM_TOOL_PASTE:
      DragTextOrPictureWithMouse(mouse);
      break;
    case CM_TOOL_COORDINATES:
      ::ShowPointCoordinatesAt(FigurePointLayer(), mouse);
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
  } else if (IsDrawingTool(tool)) {
    Point2 world;
    ScreenToWorld(mouse, world);
    int result = CreatePointAtClick(world);
    if (result >= 1000) result = EditPointCoordinates(result - 1000);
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

void TKestEWin::EditLabelOrTextAt(DevicePoint mouse) {
  const int relabelled = ::RelabelPointAt(FigurePointLayer(), Figure(), mouse);
  if (relabelled != -1) {
    if (relabelled == 0) {
      InvalidateLayer(kOverlayLayer);
      RepaintNow();
    }
    return;
  }
  ValueTextLayer texts = MeasureTextLayer();
  // A measure text under the mouse is asked for its anchor (a cancelled question ends the click there); elsewhere
  // a free text is edited or placed.
  if (::FindTextAt(texts, mouse)) {
    if (!::EditTextAnchorAt(texts, Points(), mouse)) return;
    InvalidateLayer(kOverlayLayer);
    RepaintNow();
    return;
  }
  if (EditTextAt(mouse)) RepaintNow();
}

// Making points with the right button.

int TKestEWin::CreatePointAtClick(Point2 world) {
  if (HyperbolicFlag() && OutsideHyperbolicModel(world, HalfPlaneFlag())) return 0;
  const Point2 pixel = GetView().UnitsPerPixel();
  PointTables& points = Points();
  const int hit = FindPointAtClick(points, world, {kPointHitPixels * pixel.x, kPointHitPixels * pixel.y});
  if (hit >= 0) return 1000 + hit;
  if (points.LowestFreeLabel() < 0) return ERR_OUT_OF_LABELS;
  if (points.LastPoint() >= LAST_POINT_SLOT) return ERR_DOMAIN_EXHAUSTED;

  if (SnapNewPoint(world) == -1) {
    const int slot = points.LastPoint() + 1;
    PointArrays arrays = points.Arrays();
    if (arrays.plane == nullptr || slot >= arrays.planeCount) return ERR_DOMAIN_EXHAUSTED;
    arrays.plane[slot] = world;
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
  const HyperbolicModel model = HalfPlaneFlag() ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
  return CollectPlanePicks(picker.Hits(), Figure().Objects(), Points(), HyperbolicFlag() ? &model : nullptr,
                           tolerance);
}

int TKestEWin::SnapNewPoint(Point2 world) {
  const PlanePicks picks = PickObjectsAt(world);
  // Two objects meet at the click: their intersection belongs there, which the intersection commands make; until
  // this window has them, nothing is made rather than a point on only one of them.
  if (picks.Count() >= 2) return 0;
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

int TKestEWin::RunPointOnObjectStep(StepCode code, short a, short b, short object, Real parameter) {
  PointTables& points = Points();
  const int before = points.LastPoint();
  points.Definition(before + 1).parameter = parameter;
  ConstructionStep step;
  NewConstructionStep(step, code, a, b, object);
  const short status = Figure().ExecuteNewStep(step);
  if (status <= 0) return status;
  // The executor reserved the point it could not make: that slot is given back, and the caller makes a free
  // point there instead.
  if (points.LastPoint() > before) Figure().AdjustObjectCounts(before - points.LastPoint(), 0, 0, 0, 0);
  return -1;
}

bool TKestEWin::MoveFreePoint(int point, Point2 world) {
  PointTables& points = Points();
  // Group 0 is a free point's: every other point is made from others, or moves with its polygon.
  if (!points.PointExists(point) || points.Definition(point).group != 0) return false;
  if (HyperbolicFlag() && OutsideHyperbolicModel(world, HalfPlaneFlag())) return false;
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return false;
  points.Arrays().plane[point] = world;
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();
  // The traces behind the figure follow the point too.
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  Invalidate();
  return true;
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
