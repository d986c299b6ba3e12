// The mouse on the sphere. The left button starts a gesture that the moves follow and the release ends: the
// drawing tools pull a rubber band from a point to make a segment, a line or a circle; the drag tool moves a point
// (a free point follows the cursor, a point on an arc or a circle slides along it, a rigid group or the whole
// figure turns so that the point follows); the rotation tool turns a point (with its group) about the rotation
// centre. After every move the figure is replayed from what moved and repainted from its layers. The right button
// adds or deletes points, shows labels, edits texts and sets the rotation centre.
#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figwin/PointScreenHelpers.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "space/Painter3D.h"
#include "sphere/TKestSWin.h"
#include "sphere/model/SphereMoves.h"

namespace {

// MakeCurve fills three operands before the pen, the two points and a -1, so the pen is stored
// from index 3 on.
constexpr int kPenOperand = 3;
constexpr int kBandPieces = 101;
// The marker kinds a point's label cycles through.
constexpr unsigned char kMarkerKinds = 5;
// Below this an arc counts as of no length.
constexpr Real kNoArc = 1e-16L;

// Both button handlers ask this: for the same three tools the left button pulls a band and the
// right button adds or deletes a point.
bool IsDrawingTool(int tool) {
  return tool == CM_TOOL_SEGMENTS || tool == CM_TOOL_CIRCLES || tool == CM_TOOL_LINES;
}

}  // namespace

// gesture_.kind is the state the three handlers share: BeginBand, BeginDrag and BeginRotation
// leave None when a press finds a usable point, and the release returns to it.
void TKestSWin::OnMouseDown(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  // A second button while a gesture is under way changes nothing.
  if (gesture_.kind != GestureKind::None) return;
  if (event.button == MouseButton::Left) LeftButtonDown(mouse);
  if (event.button == MouseButton::Right) RightButtonDown(mouse);
}

void TKestSWin::OnMouseMove(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  // The gesture's kind decides here, not the current tool, so a tool changed while the button is
  // down cannot mix two gestures.
  switch (gesture_.kind) {
    case GestureKind::Band:
      FollowBand(mouse);
      break;
    case GestureKind::Drag:
      FollowDrag(mouse);
      break;
    case GestureKind::Rotate:
      FollowRotation(mouse);
      break;
    case GestureKind::None:
      break;
  }
}

void TKestSWin::OnMouseUp(const MouseEvent& event) {
  if (gesture_.kind == GestureKind::None || event.button != MouseButton::Left) return;
  const DevicePoint mouse{event.x, event.y};
  // Pairs with the SetCapture in BeginBand, BeginDrag and BeginRotation; a release that ends no
  // gesture has already returned above.
  ReleaseCapture();
  if (gesture_.kind == GestureKind::Band) {
    FinishBand(mouse);
    return;
  }
  // The release may come at a pixel no move reported, so it is followed once more before
  // FinishMove clears the gesture. FinishBand does the same for a band.
  if (gesture_.kind == GestureKind::Drag) FollowDrag(mouse);
  if (gesture_.kind == GestureKind::Rotate) FollowRotation(mouse);
  FinishMove();
}

void TKestSWin::LeftButtonDown(DevicePoint mouse) {
  // While the fill dialog picks vertices a left click names the point under it there, whatever the tool.
  if (PickLabelIntoFillDialog(mouse)) return;
  const int tool = MouseToolMode();
  if (IsDrawingTool(tool)) {
    BeginBand(mouse);
  } else if (tool == CM_TOOL_DRAG_VERTEX) {
    BeginDrag(mouse);
  } else if (tool == CM_TOOL_TEXT || tool == CM_TOOL_PASTE) {
    // gesture_ stays None on this path, so OnMouseMove and OnMouseUp do nothing for a text or
    // picture; the two lambdas hand the work to the window's own drag methods.
    DragTargets targets;
    targets.freeText = [this](DevicePoint at) { return DragText(at); };
    targets.picture = [this](DevicePoint at) { return DragPicture(at); };
    ValueTextLayer texts = MeasureTextLayer();
    if (!::DragTextOrPictureAt(FigurePointLayer(), texts, tool, targets, mouse)) return;
    InvalidateLayer(kOverlayLayer);
    RepaintNow();
  } else if (tool == CM_TOOL_COORDINATES) {
    ::ShowPointCoordinatesAt(FigurePointLayer(), mouse);
  } else if (tool == CM_TOOL_ROTATE) {
    BeginRotation(mouse);
  }
}

void TKestSWin::RightButtonDown(DevicePoint mouse) {
  const int tool = MouseToolMode();
  if (IsDrawingTool(tool)) {
    int result = AddOrDeletePointAt(mouse);
    // A result from 1000 up names a point, not a status: 1007 deletes point 7. The deletion's own
    // status then replaces it, and a positive one is shown as an error.
    if (result >= 1000) result = DeletePointAt(result - 1000);
    if (result > 0) ErrorBox(static_cast<short>(result));
  } else if (tool == CM_TOOL_DRAG_VERTEX) {
    ToggleLabelOfPointAt(mouse);
  } else if (tool == CM_TOOL_TEXT) {
    EditLabelOrTextAt(mouse);
  } else if (tool == CM_TOOL_PASTE) {
    if (PictureClick(mouse)) RepaintNow();
  } else if (tool == CM_TOOL_ROTATE) {
    SetRotationCentreAt(mouse);
  }
}

// Points made and deleted with the right button.

int TKestSWin::AddOrDeletePointAt(DevicePoint mouse) {
  Point3 X;
  if (!SpherePointAt(mouse, X)) return 0;
  SphereFigure& figure = Sphere();
  PointTables& points = figure.Points();
  // A point near the click is looked for before the curves, so clicking a point that lies on an
  // arc deletes that point instead of making a second one there.
  const int hit = figure.FindPointNear(X, kPickTolerance);
  if (hit >= 0) return 1000 + hit;
  // Both limits are checked before anything is written, because the slot LastPoint() + 1 is filled
  // below, here or in PlacePointOnClickedArcs, and must not pass LAST_POINT_SLOT.
  if (points.LowestFreeLabel() < 0) return ERR_OUT_OF_LABELS;
  if (points.LastPoint() >= LAST_POINT_SLOT) return ERR_DOMAIN_EXHAUSTED;
  if (PlacePointOnClickedArcs(X) < 0) {
    // The step carries a label but no coordinates, so the place has to stand in the next free slot
    // before the step runs.
    figure.SetPosition(points.LastPoint() + 1, X);
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, static_cast<short>(points.LowestFreeLabel()));
    RunCreatingStep(step);
  }
  RefreshMenuChecks(true);
  return 0;
}

// Tries the richest meeting first: two arcs, then two circles, then an arc with a circle, and last
// a single curve. With two arcs and a circle near X the point becomes the crossing of the arcs and
// the circle is ignored.
short TKestSWin::PlacePointOnClickedArcs(const Point3& X) {
  SphereFigure& figure = Sphere();
  const FigureObjectTables& objects = figure.Objects();
  const CurvesNear arcs = figure.FindArcsThroughPoint(X, kPickTolerance);
  const CurvesNear circles = figure.FindCirclesThroughPoint(X, kPickTolerance);
  const auto lineEnds = [&objects](int s, short* out) {
    out[0] = objects.segments[s].points[1];
    out[1] = SegmentLastPoint(objects.segments[s]);
  };
  const auto circlePoints = [&objects](int c, short* out) {
    out[0] = objects.circles[c].centre;
    out[1] = objects.circles[c].points[0];
  };
  ConstructionStep step;
  short* op = step.operands;
  // The crossings share one layout: operands 0 and 1 hold the points of the first curve, 2 and 3
  // those of the second, 4 and 5 the two table indexes. Arcs 3 and 8, for instance, put 3 in op[4]
  // and 8 in op[5].
  if (arcs.second >= 0) {
    NewConstructionStep(step, STEP_LINE_LINE_INTERSECTION);
    lineEnds(arcs.first, op);
    lineEnds(arcs.second, op + 2);
    op[4] = static_cast<short>(arcs.first);
    op[5] = static_cast<short>(arcs.second);
  } else if (circles.second >= 0) {
    NewConstructionStep(step, STEP_CIRCLE_CIRCLE_INTERSECTION);
    circlePoints(circles.first, op);
    circlePoints(circles.second, op + 2);
    op[4] = static_cast<short>(circles.first);
    op[5] = static_cast<short>(circles.second);
  } else if (arcs.first >= 0 && circles.first >= 0) {
    NewConstructionStep(step, STEP_LINE_CIRCLE_INTERSECTION);
    lineEnds(arcs.first, op);
    circlePoints(circles.first, op + 2);
    op[4] = static_cast<short>(arcs.first);
    op[5] = static_cast<short>(circles.first);
  } else if (circles.first >= 0 || arcs.first >= 0) {
    // A point that slides on the curve, at the fraction of the curve's own arc where the click is.
    const bool onCircle = circles.first >= 0;
    // The fraction has no operand in the step, so it is written into the slot the new point will
    // take before the step runs. It is the measure FollowDrag stores: 0.25 on an arc of 80 degrees
    // lies 20 degrees from its start.
    figure.Points().Definition(figure.Points().LastPoint() + 1).parameter = onCircle ? circles.fraction : arcs.fraction;
    NewConstructionStep(step, onCircle ? STEP_MOVABLE_POINT_ON_CIRCLE : STEP_MOVABLE_POINT_ON_SEGMENT);
    if (onCircle) {
      circlePoints(circles.first, op);
    } else {
      lineEnds(arcs.first, op);
    }
    op[2] = static_cast<short>(onCircle ? circles.first : arcs.first);
  } else {
    // Nothing has been written to the figure on this path, so the caller can still use the next
    // slot for a free point.
    return -1;
  }
  op[6] = -1;
  const short status = figure.ExecuteCreatingStep(step);
  // FitViewToFigure ignores its mode in this window and just has the figure layer painted anew.
  if (status <= 0) FitViewToFigure(1);
  return status;
}

short TKestSWin::DeletePointAt(int point) {
  // A nonzero answer goes back unshown, and RightButtonDown puts up the message.
  const short needed = Sphere().CheckPointUnused(point);
  if (needed != 0) return needed;
  ConstructionStep step;
  NewConstructionStep(step, STEP_DELETE_POINT, static_cast<short>(point), -1);
  // The label's text is taken while the point still exists.
  SetStepTextPiece(step, 0, Points().PointLabelText(point));
  const short status = RunCreatingStep(step);
  // Zero is returned for a failed step too, otherwise RightButtonDown would show a second message.
  if (status > 0) return 0;  // shown already
  RefreshDialogs();
  return 0;
}

int TKestSWin::PointAtPixel(DevicePoint pixel) const {
  Point3 X;
  return SpherePointAt(pixel, X) ? Sphere().FindPointNear(X, kPickTolerance) : -1;
}

void TKestSWin::ToggleLabelOfPointAt(DevicePoint mouse) {
  const int point = PointAtPixel(mouse);
  if (point < 0) return;
  PointLabelRecord& label = Points().LabelRecord(point);
  // The marker moves on when the label is being shown, not when it is hidden. A shown label with
  // marker 4 is hidden by one click and comes back with marker (4 + 1) % 5 = 0 on the next.
  if (label.shown == 0) label.marker = static_cast<unsigned char>((label.marker + 1) % kMarkerKinds);
  label.shown = label.shown == 0 ? 1 : 0;
  // The label records are saved with the document: a shown or hidden label is a change to keep.
  SetModified();
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

void TKestSWin::SetRotationCentreAt(DevicePoint mouse) {
  Point3 X;
  if (!SpherePointAt(mouse, X)) return;
  const int point = Sphere().FindPointNear(X, kPickTolerance);
  // Near a point the centre takes that point's exact place. It is a copy, so the centre stays
  // behind if the point is moved later.
  rotationCentre_ = point >= 0 ? Sphere().Position(point) : X;
}

// The rubber band of the drawing tools.

void TKestSWin::BeginBand(DevicePoint mouse) {
  const int point = PointAtPixel(mouse);
  if (point < 0) return;
  // Clearing the gesture also resets lastHit, so DrawBand draws nothing until the cursor has been
  // followed to a place on the sphere.
  gesture_ = {};
  gesture_.kind = GestureKind::Band;
  gesture_.tool = MouseToolMode();
  gesture_.point = point;
  gesture_.start = Sphere().Position(point);
  gesture_.pressed = mouse;
  SetCapture();
}

void TKestSWin::FollowBand(DevicePoint mouse) {
  Point3 X;
  // Off the sphere the last hit is kept: the band stays where it was, and a release out there ends
  // it at that place.
  if (SpherePointAt(mouse, X)) {
    gesture_.last = X;
    gesture_.lastHit = true;
  }
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

void TKestSWin::DrawBand(Canvas& canvas) {
  if (gesture_.kind != GestureKind::Band || !gesture_.lastHit) return;
  const Point3& A = gesture_.start;
  const Point3& X = gesture_.last;
  // The band is pulled over the whole sphere, so no part of it counts as hidden, whatever the
  // figure's display mode.
  struct Everything : PointVisibility3 {
    bool Visible(const Point3&) const override { return true; }
  } everything;
  Painter3D painter(*this, canvas, CameraPart(), everything, RenderSettings());
  PenSpec pen;
  SetPenSpec(pen, 0, 1, 0);
  if (gesture_.tool == CM_TOOL_CIRCLES) {
    const ArcFrame frame = SphereCircleArcFrame(A, X);
    if (frame.valid) painter.DrawSpaceCircle(frame.U, frame.W, frame.N, 0, TWO_PI, kBandPieces, pen, 0, true);
    return;
  }
  const ArcFrame frame = GreatArcFrame(A, X);
  if (!frame.valid) return;
  // Segment and line share one frame and differ in where the curve ends: for points 90 degrees
  // apart the segment stops at pi/2, the line runs on to 2 pi.
  const Real end = gesture_.tool == CM_TOOL_LINES ? TWO_PI : frame.angle;
  painter.DrawSpaceCircle(ORIGIN3, frame.U, frame.W, 0, end, kBandPieces, pen, 0, true);
}

void TKestSWin::FinishBand(DevicePoint mouse) {
  FollowBand(mouse);
  // The gesture is copied and cleared before any step runs, so a repaint during the steps finds no
  // band to draw.
  const Gesture band = gesture_;
  gesture_ = {};
  if (band.lastHit) {
    const int target = Sphere().FindPointNear(band.last, kPickTolerance);
    if (band.tool == CM_TOOL_CIRCLES) {
      int through = target;
      if (through < 0) {
        // Released away from every point: the circle passes through a new free point there.
        PointTables& points = Points();
        if (points.LowestFreeLabel() >= 0 && Sphere().HasRoom(1, 0, 1)) {
          Sphere().SetPosition(points.LastPoint() + 1, band.last);
          ConstructionStep step;
          NewConstructionStep(step, STEP_FREE_POINT, -1);
          // After a successful step the new point is the last one. If it fails, through stays
          // negative and no circle is made.
          if (RunCreatingStep(step) <= 0) through = points.LastPoint();
        }
      }
      if (through >= 0 && through != band.point) MakeCurve(band.tool, band.point, through);
    } else if (target >= 0 && target != band.point) {
      MakeCurve(band.tool, band.point, target);
    }
  }
  RefreshDialogs();
  InvalidateLayer(kFigureLayer);
  RepaintNow();
}

void TKestSWin::MakeCurve(int tool, int a, int b) {
  SphereFigure& figure = Sphere();
  const bool circle = tool == CM_TOOL_CIRCLES;
  // Segments and lines are looked up by the same call, so pulling a line between points already
  // joined finds the existing curve: it is deleted with erase-on-redraw on and left alone
  // otherwise.
  const int existing = circle ? FindCircle(figure, a, b) : FindSegment(figure, a, b);
  ConstructionStep step;
  if (existing < 0) {
    const StepCode code = circle ? STEP_CIRCLE_CENTRE_POINT : (tool == CM_TOOL_LINES ? STEP_LINES : STEP_SEGMENTS);
    NewConstructionStep(step, code, static_cast<short>(a), static_cast<short>(b), -1);
    StoreStepPen(step, kPenOperand, figure.CurrentPen());
  } else if (figureOptions.eraseOnRedraw) {
    NewConstructionStep(step, circle ? STEP_DELETE_CIRCLE : STEP_DELETE_LINE, static_cast<short>(a),
                        static_cast<short>(b), static_cast<short>(existing), -1);
  } else {
    return;
  }
  RunCreatingStep(step);
}

// Dragging a point.

void TKestSWin::BeginDrag(DevicePoint mouse) {
  const int point = PointAtPixel(mouse);
  if (point < 0) return;
  SphereFigure& figure = Sphere();
  StartPointGesture(GestureKind::Drag, point, mouse, highlightMovedPoint);
  // The places are stored in slot order from 0, so the snapshot's index is the point's number. For
  // a single free point it stays empty, which tells FollowDrag that no turn is needed.
  if (Points().Definition(point).group != 0 || wholeFigureDrag) {
    for (int i = 0; i <= Points().LastPoint(); ++i) gesture_.snapshot.push_back(figure.Position(i));
  }
  SetCapture();
  RepaintNow(point);
}

void TKestSWin::StartPointGesture(GestureKind kind, int point, DevicePoint mouse, bool showLabel) {
  gesture_ = {};
  gesture_.kind = kind;
  gesture_.point = point;
  gesture_.start = Sphere().Position(point);
  gesture_.pressed = mouse;
  PointLabelRecord& label = Points().LabelRecord(point);
  // Read before the next line overwrites it; FinishMove puts this value back.
  gesture_.labelShown = label.shown;
  label.shown = showLabel ? 1 : 0;
  ClearTrail();
  RecordTrailPoints();
  ClearLinkedGraphTrail();
  RecordLinkedGraphPoint();
}

// Moves the point by what defines it: a parameter on its curve, a turn of the snapshot, or a plain
// position. The figure is then rebuilt so that whatever depends on it follows.
void TKestSWin::FollowDrag(DevicePoint mouse) {
  SphereFigure& figure = Sphere();
  PointTables& points = figure.Points();
  const int k = gesture_.point;
  if (!points.PointExists(k)) return;
  // The pick tolerance lets a press land beside the point, so without this test a mere click would
  // pull the point to the cursor.
  const bool moved = mouse.x != gesture_.pressed.x || mouse.y != gesture_.pressed.y;
  Point3 X;
  bool hit = SpherePointAt(mouse, X);
  PointDefinition& definition = points.Definition(k);
  const short group = definition.group;
  const short segment = definition.references[0];
  const short circle = definition.references[1];
  SphereTurn turn;
  // The turn is taken from the place at the press and applied to the snapshot, not to the current
  // places, so rounding errors do not add up over many moves. If no turn is found, hit becomes
  // false and this move shifts nothing.
  if (moved && hit && !gesture_.snapshot.empty()) hit = TurnCarrying(gesture_.start, X, turn);
  const auto turnPoint = [&](int i) {
    if (static_cast<std::size_t>(i) < gesture_.snapshot.size()) {
      figure.SetPosition(i, Turned(turn, gesture_.snapshot[static_cast<std::size_t>(i)]));
    }
  };
  // The curve cases come before the whole-figure case, so a point bound to a curve slides along it
  // even when wholeFigureDrag is set.
  if (hit && segment >= 0) {
    // Along the segment's arc; beyond its ends the point stays where it was.
    const ArcFrame frame = figure.SegmentFrame(segment);
    Point3 Y;
    Real t = 0;
    if (moved && frame.valid && ProjectOntoGreatArc(frame, figure.SegmentWhole(segment), X, Y, t)) {
      // Stored as a fraction of the arc: t = 0.5 on an arc of angle 2 gives 0.25. The position is
      // not set here, as the rebuild below finds it from the parameter. An arc of no length gets 0
      // instead of a division by zero.
      definition.parameter = frame.angle < kNoArc ? 0 : t / frame.angle;
    }
  } else if (hit && circle >= 0) {
    const ArcFrame frame = figure.CircleFrame(circle);
    const Real degrees = figure.CircleArcDegrees(circle);
    Point3 Y;
    Real t = 0;
    if (moved && frame.valid && figure.Objects().circles.InTable(circle) &&
        ProjectOntoCircleArc(frame, figure.Position(figure.Objects().circles[circle].centre), degrees, X, Y, t)) {
      // Here t is in radians and the arc's extent in degrees, so t is converted first: a quarter
      // turn on a full circle gives 90 / 360 = 0.25.
      definition.parameter = degrees < kNoArc ? 0 : t * DEGREES_PER_RADIAN / degrees;
    }
  } else if (hit && moved && wholeFigureDrag) {
    for (int i = 0; i <= points.LastPoint(); ++i) turnPoint(i);
  } else if (hit && moved && group == 0) {
    figure.SetPosition(k, X);
  } else if (hit && moved && group > 0) {
    for (int i = 0; i <= points.LastPoint(); ++i) {
      if (points.PointExists(i) && points.Definition(i).group == group) turnPoint(i);
    }
  }
  if (group >= 0 || segment >= 0 || circle >= 0) figure.RebuildFigure(nullptr);
  FigureMovedByMouse(k, animationOptions.reviewTraces);
}

void TKestSWin::FinishMove() {
  const int point = gesture_.point;
  if (point >= 0 && point <= LAST_POINT_SLOT) Points().LabelRecord(point).shown = gesture_.labelShown;
  // Clears the point and its saved label state, so it must follow the line above. It must also
  // precede RefreshDialogs, which returns at once while a drag is in progress.
  gesture_ = {};
  for (int layer : {kBackgroundLayer, kFigureLayer, kOverlayLayer}) InvalidateLayer(layer);
  RepaintNow();
  RefreshMenuChecks(false);
  SetModified();
  RefreshDialogs();
}

// Turning about the rotation centre.

void TKestSWin::BeginRotation(DevicePoint mouse) {
  const int point = PointAtPixel(mouse);
  if (point < 0) return;
  SphereFigure& figure = Sphere();
  const PointDefinition& definition = Points().Definition(point);
  // Only free points and rigid groups turn; a point at the centre has no direction to follow.
  if (definition.group < 0 || definition.references[0] >= 0 || definition.references[1] >= 0) return;
  // Nearer than about one pixel to the centre, the direction from the centre to the point would be
  // too uncertain to follow.
  if (TaxicabDistance3(figure.Position(point), rotationCentre_) < GetView().UnitsPerPixel().x) return;
  StartPointGesture(GestureKind::Rotate, point, mouse, true);
  SetCapture();
  RepaintNow(point);
}

void TKestSWin::FollowRotation(DevicePoint mouse) {
  SphereFigure& figure = Sphere();
  PointTables& points = figure.Points();
  const int k = gesture_.point;
  Point3 X;
  if (!points.PointExists(k) || !SpherePointAt(mouse, X)) return;
  Point3 axis = rotationCentre_;
  // The axis is a copy, so rotationCentre_ keeps its own length; a centre that cannot be
  // normalized gives no axis and the move is dropped.
  if (!Normalize3(axis)) return;
  // Measured from where the point stands now, not from the press: with the point at 30 degrees
  // about the centre and the cursor at 50, this move turns by the remaining 20. The point keeps
  // its distance from the centre.
  const Real angle = TurnAboutCentre(axis, figure.Position(k), X);
  if (angle == 0) return;
  const SphereTurn turn = TurnAbout(axis, angle);
  const short group = points.Definition(k).group;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    // Group 0 means no group: the held point turns alone, not every point whose group is 0.
    const bool turns = group == 0 ? i == k : points.PointExists(i) && points.Definition(i).group == group;
    if (turns) figure.SetPosition(i, Turned(turn, figure.Position(i)));
  }
  figure.RebuildFigure(nullptr);
  FigureMovedByMouse(k, animationOptions.reviewTraces);
}
