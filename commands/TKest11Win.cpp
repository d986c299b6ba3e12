/*
 * Pairs the shared construction commands with their handlers and enablers, and opens typed-input
 * dialogs with labels proposed from the figure. An enabler sets the command state from the last
 * point, segment, circle or face index; the matching handler gathers label texts and hands them to
 * ShowInputDialog, which runs no step by itself here. Commands that make several steps run them
 * through RunQuietStep and end with one FinishCommand. Indices start at 0 and a value below 0
 * means none, so `>= 0` asks for one table entry and `> 0` for two.
 */
#include "commands/TKest11Win.h"

#include "base/StatusCodes.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/ObjectLookup.h"
#include "figure/TextBuffer.h"
#include "resources/ControlIds.h"

// Handlers return nothing and take no argument, while enablers are const and take the
// CommandState. Builders that return a status therefore enter the table through small void
// wrappers, as CmKite does for ConstructQuadrilateralFromData.
CommandTable<TKest11Win> TKest11Win::Commands() {
  using Row = CommandEntry<TKest11Win>;
  using W = TKest11Win;
  // Every shared construction with the rule that enables it; a row without an enabler is always enabled.
  static constexpr Row kTable[] = {
      // "Točka"
      {CM_INTERSECT_LINE_LINE, &W::OpenLineIntersectionDialog, &W::CeLineIntersection},
      {CM_INTERSECT_CIRCLE_CIRCLE, &W::OpenCircleCircleDialog, &W::CeCircleCircle},
      {CM_INTERSECT_LINE_CIRCLE, &W::OpenLineCircleDialog, &W::CeLineCircle},
      {CM_INTERSECT_LINE_CONIC, &W::OpenLineConicDialog, &W::CeLineConic},
      {CM_POINT_ON_CIRCLE, &W::OpenPointOnCircleDialog, &W::CePointOnCircle},
      {CM_CIRCUMCENTER, &W::CmCircumcentre, nullptr},
      {CM_INCENTER, &W::CmIncentre, nullptr},
      {CM_ORTHOCENTER, &W::CmOrthocentre, nullptr},
      {CM_POLYGON_CENTROID, &W::CmPolygonCentroid, nullptr},
      {CM_VERTEX_CENTROID, &W::CmVertexCentroid, nullptr},
      {CM_VECTOR_SUM, &W::CmVectorSum, &W::CeThreePoints},
      {CM_POINT_ON_POLYGON, &W::CmPointOnPolygon, &W::CeThreePoints},
      {CM_RELATIVE_POINT1, &W::CmRelativePoint1, &W::CeTwoPoints},
      {CM_RELATIVE_POINT2, &W::CmRelativePoint2, &W::CeThreePoints},
      {CM_RELATIVE_POINT3, &W::CmRelativePoint3, &W::CeFourPoints},
      // "Ravne crte"
      {CM_SEGMENTS, &W::CmSegments, &W::CeTwoPoints},
      {CM_LINES, &W::CmLines, &W::CeTwoPoints},
      {CM_RAYS, &W::CmRays, &W::CeTwoPoints},
      {CM_NEW_ANGLE, &W::CmNewAngle, nullptr},
      {CM_ALTITUDES, &W::CmAltitudes, &W::CePerpendicular},
      {CM_PERPENDICULAR, &W::CmPerpendicular, &W::CePerpendicular},
      {CM_PERPENDICULAR_BISECTORS, &W::CmPerpendicularBisectors, &W::CeSegmentExists},
      {CM_COMMON_PERPENDICULAR, &W::CmCommonPerpendicular, &W::CeCommonPerpendicular},
      {CM_POLAR_TRIANGLE, &W::CmPolarTriangle, &W::CePolarTriangle},
      {CM_TANGENTS_POINT_CIRCLE, &W::OpenPointCircleTangentsDialog, &W::CePointCircleTangents},
      {CM_TANGENTS_CIRCLE_CIRCLE, &W::OpenCircleTangentsDialog, &W::CeCircleTangents},
      {CM_TANGENTS_POINT_CONIC, &W::OpenPointConicTangentsDialog, &W::CePointConicTangents},
      // "Kružnice"
      {CM_CIRCUMCIRCLE, &W::CmCircumcircle, &W::CeThreePoints},
      {CM_INCIRCLE, &W::CmIncircle, &W::CeTriangleWithSides},
      {CM_NINE_POINT_CIRCLE, &W::CmNinePointCircle, &W::CeTriangleWithSides},
      {CM_SODDY_CIRCLES, &W::OpenSoddyDialog, &W::CeTwoCircles},
      // "Konstrukcije > Trokut"; the right triangle by hypotenuse and leg.
      {CM_TRIANGLE_AAA, &W::CmTriangleAaa, nullptr},
      {CM_TRIANGLE_ASA, &W::CmTriangleAsa, nullptr},
      {CM_TRIANGLE_SAS, &W::CmTriangleSas, nullptr},
      {CM_TRIANGLE_SSS, &W::CmTriangleSss, nullptr},
      {CM_TRIANGLE_HYPOTENUSE_LEG, &W::CmTriangleHl, nullptr},
      // "Uredi": the history's header; "Uredi > Oznake"; "Anim".
      {CM_HEADER, &W::CmHeader, &W::CeStepsDone},
      {CM_LETTERS, &W::CmLetters, nullptr},
      {CM_POINT_SHAPE, &W::CmPointShape, nullptr},
      {CM_COVER_VERTICES, &W::CmCoverVertices, &W::CeTwoPointsOrMore},
      {CM_SHOW_VERTICES, &W::CmShowVertices, nullptr},
      {CM_GRAIN_SIZE, &W::CmGrainSize, nullptr},
      {CM_REVIEW_TRACES, &W::CmReviewTraces, &W::CeReviewTraces},
      {CM_CALIBRATE_SLIDER, &W::CmCalibrateSlider, nullptr},
      {CM_AUTOPILOT_LINK, &W::CmAutopilotLink, &W::CeAutopilotLink},
      // "Uredi > Briši"
      {CM_DELETE_CIRCLES, &W::OpenDeleteCircleDialog, &W::CeCircleExists},
      {CM_DELETE_LINES, &W::CmDeleteLines, &W::CeSegmentExists},
      {CM_DELETE_ALL_LINES, &W::CmDeleteAllLines, &W::CeDeleteAllLines},
      // "Transf"
      {CM_STRETCH, &W::AskStretch, &W::CeStretch},
      {CM_ROTATE, &W::AskRotation, &W::CeRotate},
      {CM_MIRROR, &W::CmMirror, &W::CeMirror},
      {CM_AGAIN, &W::CmAgain, &W::CeAgain},
      {CM_TRANSLATE, &W::CmTranslate, &W::CeTranslate},
      {CM_GLIDE_REFLECTION, &W::CmGlideReflection, &W::CeGlideReflection},
      {CM_INVERT, &W::CmInvert, &W::CeInvert},
      {CM_GLUE_FIGURE, &W::CmGlueFigure, &W::CeGlueFigure},
      {CM_COPY_PROPERTIES, &W::CmCopyProperties, &W::CeCopyProperties},
      {CM_FILL_IMAGE, &W::CmFillImage, &W::CeFillImage},
      // "Uredi > Izgled crteža", "Kružnice" and "Konstrukcije": fills and the construction dialogs.
      {CM_FILL_AREAS, &W::CmFillAreas, &W::CeFillAreas},
      {CM_LINE_ATTRIBUTES, &W::CmLineAttributes, nullptr},
      {CM_CIRCLE_ATTRIBUTES, &W::CmCircleAttributes, nullptr},
      {CM_CIRCLE_RADIUS_CENTER, &W::CmRadiusCentre, &W::CeRadiusCentre},
      {CM_CIRCLE_CHAIN, &W::CmCircleChain, nullptr},
      {CM_COPY, &W::CmCopy, nullptr},
      // "Konstrukcije > Mnogokut", "Konstrukcije > Dužina" and the typed-input constructions.
      // The space window draws its own regular polygon under this id: no enabler here that would gray it there.
      {CM_REGULAR_POLYGON, &W::CmRegularPolygon, nullptr},
      {CM_REGULAR_POLYGON_BY_SIDE_OR_ANGLE, &W::CmRegularPolygonBySideOrAngle, &W::CeRegularPolygon},
      {CM_STAR_POLYGON, &W::CmStarPolygon, &W::CeRegularPolygon},
      {CM_PARALLELOGRAM, &W::CmParallelogram, &W::CeQuadrilateralFromData},
      {CM_KITE, &W::CmKite, &W::CeQuadrilateralFromData},
      {CM_ISOSCELES_TRAPEZOID, &W::CmIsoscelesTrapezoid, &W::CeQuadrilateralFromData},
      {CM_GLUE_REGULAR_POLYGON, &W::CmGlueRegularPolygon, &W::CeGlueRegularPolygon},
      {CM_SEGMENT_OF_LENGTH, &W::CmSegmentOfLengthRow, &W::CeSegmentOfLength},
      {CM_APOLLONIUS_CIRCLE, &W::CmApolloniusCircleRow, &W::CeApollonius},
      {CM_EXCIRCLE, &W::CmExcircleRow, &W::CeExcircle},
      {CM_TANGENT_CIRCLES, &W::CmTangentCirclesRow, &W::CeTangentCircles},
      {CM_BISECT_ANGLES, &W::CmBisectAnglesRow, &W::CeBisectAngles},
      {CM_EXTEND_LINES, &W::CmExtendLinesRow, &W::CeSegmentExists},
      {CM_DELETE_POINTS, &W::CmDeletePointsRow, &W::CeDeletePoints},
      {CM_RANDOMIZE_SLIDING_POINTS, &W::CmRandomizeSlidingPointsRow, nullptr},
      // "Mjere"
      {CM_MEASUREMENTS, &W::CmMeasurements, &W::CeMeasurements},
      // "Izgled > Prozor": the window kind's default view.
      {CM_RESTORE_WINDOW, &W::CmRestoreWindow, &W::CeTwoPointsOrMore},
  };
  return kTable;
}

// Steps of commands that make several.

short TKest11Win::RunQuietStep(const ConstructionStep& step) { return Figure().ExecuteCreatingStep(step); }

// `made` and `status` are independent: a command can make two steps and fail on the third. The
// view and menus are then brought up to date for the steps that stand before the error box
// appears. A zero or negative status shows no box but is still returned.
short TKest11Win::FinishCommand(short status, bool made) {
  if (made) {
    FitViewToFigure(1);
    RefreshMenuChecks(true);
  }
  if (status > 0) ErrorBox(status);
  return status;
}

// The input dialogs.

void TKest11Win::ShowSuggestedLinesDialog(InputDialogId id, int mode) {
  std::string first;
  std::string second;
  // The dialog has five text fields; the proposals fill the first two and the rest start empty.
  // Without a proposal no dialog opens.
  if (SuggestLineLabels(Figure(), mode, first, &second)) ShowInputDialog(id, {first, second, "", "", ""});
}

// Makes the same SuggestLineLabels call as ShowSuggestedLinesDialog and discards the labels, so an
// enabler can ask beforehand whether a proposal exists for that mode.
bool TKest11Win::SuggestsLines(int mode) const {
  std::string first;
  std::string second;
  return SuggestLineLabels(Figure(), mode, first, &second);
}

// Mode 2 asks for two lines. The enabler only compares the last segment index, so the final
// decision whether there is something to propose falls here.
void TKest11Win::OpenLineIntersectionDialog() { ShowSuggestedLinesDialog(InputDialogId::LineIntersection, 2); }

// Serves both the perpendicular and the altitude commands, so a change here affects two table
// rows.
void TKest11Win::CePerpendicular(CommandState& state) const {
  // Where lines are curves a perpendicular wants a line to stand on.
  if (KindOfFigure().curved) {
    // Mode 1 asks for a line together with a point.
    state.enabled = SuggestsLines(1);
    return;
  }
  state.enabled = LastPoint() >= 0;
}

void TKest11Win::CmPerpendicular() {
  // The last point's label is read below, so the figure must have a point; a free point slot is
  // required before the dialog opens as well.
  if (!PointSlotFree() || LastPoint() < 0) return;
  std::string line;
  // Only a line is wanted, hence the null second output. When there is none, the placeholder "XX"
  // fills the field and the dialog still opens for typing.
  if (!SuggestLineLabels(Figure(), 0, line, nullptr)) line = "XX";
  ShowInputDialog(InputDialogId::Perpendicular, {line, Points().PointLabelText(LastPoint()), "", "", ""});
}

// Proposes a line and a point in one of two ways: space figures take them straight from the point
// table, other figures ask SuggestLineLabels first.
void TKest11Win::CmAltitudes() {
  if (!PointSlotFree() || LastPoint() < 0) return;
  std::string line;
  std::string point;
  if (KindOfFigure().solids) {
    // The space window drops its altitudes onto edges.
    line = LastPoint() >= 1 ? Points().PointLabelText(0) + Points().PointLabelText(1) : "XX";
    // With points A, B and C the proposal is line "AB" and point "C"; with A alone it is "XX" and
    // "A".
    ShowInputDialog(InputDialogId::SpaceAltitude, {line, Points().PointLabelText(LastPoint()), "", "", ""});
    return;
  }
  // On failure both texts are replaced together, so a line and a point from different sources are
  // not mixed.
  if (!SuggestLineLabels(Figure(), 1, line, &point)) {
    line = "XX";
    point = Points().PointLabelText(0);
  }
  ShowInputDialog(InputDialogId::Altitude, {line, point, "", "", ""});
}

void TKest11Win::CmNewAngle() {
  std::string ray;
  // Without a line to propose, the first two points name the ray: A and B give "AB". With fewer
  // than two points the dialog opens all the same.
  if (!SuggestLineLabels(Figure(), 0, ray, nullptr) && LastPoint() >= 1) {
    ray = Points().PointLabelText(0) + Points().PointLabelText(1);
  }
  ShowInputDialog(InputDialogId::Angle, {ray, "60.0", "", "", ""});
}

void TKest11Win::CePointOnCircle(CommandState& state) const {
  // Space windows count their circles on surfaces themselves.
  state.enabled = !KindOfFigure().solids && LastCircle() >= 0;
}

void TKest11Win::OpenPointOnCircleDialog() {
  if (!PointSlotFree()) return;
  const FigureObjectTables& objects = Objects();
  // Runs from the newest circle down and stops at the first usable one. The enabler looks only at
  // the last index, so entries that are not alive have to be skipped here; if none is left, no
  // dialog opens.
  for (int k = objects.circles.Last(); k >= 0; --k) {
    const CircleRecord& circle = objects.circles[k];
    // The count test also protects the read of `points[0]` below, since a circle may have no point
    // listed on it.
    if (circle.alive == 0 || circle.count < 1) continue;
    const std::string labels = Points().PointLabelText(circle.centre) + Points().PointLabelText(circle.points[0]);
    ShowInputDialog(InputDialogId::CircleDivision, {labels, "60.0", "", "", ""});
    return;
  }
}

void TKest11Win::CeDeleteAllLines(CommandState& state) const {
  // Space figures are judged by their faces, the others by their segments.
  if (KindOfFigure().solids) {
    state.enabled = LastFaceIndex() >= 0;
    return;
  }
  state.enabled = LastSegment() >= 0;
}

void TKest11Win::CeCommonPerpendicular(CommandState& state) const {
  // An index above 0 means at least two entries, because the construction needs two lines. The
  // figure must also be able to compute the step.
  const bool lines = Figure().Dimension() == 2 ? LastSegment() > 0 : LastFaceIndex() > 0;
  state.enabled = lines && MakesStep(STEP_COMMON_PERPENDICULAR);
}

void TKest11Win::CmCommonPerpendicular() {
  std::string first;
  // The dimension is tested first, so outside the plane SuggestLineLabels is not called and both
  // fields start empty.
  std::string second;
  // The plane windows propose their first two lines; the space window types its edges.
  if (Figure().Dimension() == 2 && !SuggestLineLabels(Figure(), 2, first, &second)) return;
  ShowInputDialog(InputDialogId::CommonPerpendicular, {first, second, "", "", ""});
}

// Proposes n + 1 points and equal coordinates. With points A, B, C, D and n = 2 the labels are
// "BCD" and each coordinate is "1/3".
void TKest11Win::NewPointByRelativeCoordinates(int n) {
  if (!PointSlotFree()) return;
  // The labels of the last n + 1 points.
  std::string labels;
  int found = 0;
  // Stops after n + 1 existing points or at the start of the table, so a figure with fewer points
  // gives a shorter label text.
  for (int i = LastPoint(); i >= 0 && found < n + 1; --i) {
    if (!Points().PointExists(i)) continue;
    // The walk goes backwards, so each label is put in front to keep the points in table order.
    labels = Points().PointLabelText(i) + labels;
    ++found;
  }
  // Written as a fraction, so that n + 1 such shares add up to exactly one, which a rounded
  // decimal such as 0.33 would not do.
  const std::string share = "1/" + std::to_string(n + 1);
  // Any n other than 1 or 2 selects the tetrahedron dialog; the callers pass 1, 2 or 3.
  const InputDialogId id = n == 1   ? InputDialogId::RelativeOnSegment
                           : n == 2 ? InputDialogId::RelativeInTriangle
                                    : InputDialogId::RelativeInTetrahedron;
  ShowInputDialog(id, {labels, share, share, share, ""});
}

// Collects the last three existing points in table order, as NewPointByRelativeCoordinates does:
// with A, B, C, D the proposal is "BCD".
void TKest11Win::CmPointOnPolygon() {
  std::string labels;
  int found = 0;
  for (int i = LastPoint(); i >= 0 && found < 3; --i) {
    if (!Points().PointExists(i)) continue;
    labels = Points().PointLabelText(i) + labels;
    ++found;
  }
  // The result is kept because the controls are adjusted after opening; it is null when the dialog
  // could not be created.
  TDoUndoDlg* dialog = ShowInputDialog(InputDialogId::PointOnPolygon, {labels, "0.72", "", "", ""});
  // The space window places the point by its coordinate only.
  if (dialog != nullptr && KindOfFigure().solids) {
    dialog->ShowControl(INPUT::RADIOS.At(0), false);
    // The hidden button is also unchecked, otherwise a choice the user cannot see could stay
    // selected beside the second one. The dialog object is reused, so this is set again at each
    // opening.
    dialog->SetChecked(INPUT::RADIOS.At(0), false);
    dialog->SetChecked(INPUT::RADIOS.At(1), true);
  }
}
