#pragma once
// The shared command set of every figure window (plane, hyperbolic and space): the constructions from typed
// labels (lines through listed points, intersections, perpendiculars and feet, angles, points on circles,
// triangle centres and circles, triangles from data, centroids, the vector sum), the deletions of lines, the
// repetition of the last transformation. Its command table is the one place
// that says when each of these commands is enabled.
#include <string>

#include "commands/TKest10Win.h"
#include "figure/StepCodes.h"
#include "platform/CommandRouting.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

class TKest11Win : public CommandLayer<TKest11Win, TKest10Win> {
 public:
  using CommandLayer::CommandLayer;

  static CommandTable<TKest11Win> Commands();

  // The triangle lists: the one-value dialog (caption given, prompt "popis trokuta") proposes the first three
  // labels; every group of three existing points gives one step of the code, up to the first that fails. The
  // incircle, the nine-point circle and the escribed circle need the three sides as segments (105 otherwise),
  // stored from operand 3 (the nine-point circle's in the order BC, CA, AB). penAt < 0: the step has no pen.
  // Returns the status shown (0 when every step was made).
  short ConstructForTriangles(StringId caption, StepCode code, int penAt);
  // Segments, lines or rays through each pair of consecutive labels of a typed list; a pair already joined gives
  // 137, but only the status of the last pair is shown.
  short AddLinesFromLabels(StepCode code);
  // The dialogs of the triangles from data (AAADATA, ASADATA, SASDATA, SSSDATA, HLDATA) with the defaults of the
  // window's geometry.
  short ConstructTriangleFromData(StepCode code);

 protected:
  // Runs one step of a command that may make several: on failure the reserved objects are taken back, nothing is
  // shown. Returns the status.
  short RunQuietStep(const ConstructionStep& step);
  // After the steps of a command: the view fitted and the menus refreshed when one was made; the status shown.
  short FinishCommand(short status, bool made);

 private:
  int LastPoint() const { return Points().LastPoint(); }
  int LastSegment() const { return Objects().segments.Last(); }
  int LastCircle() const { return Objects().circles.Last(); }
  bool PointSlotFree() const { return LastPoint() < LAST_POINT_SLOT; }
  // The last face of a space figure (its lines are two-vertex faces); -1 where the figure has no faces.
  virtual int LastFaceIndex() const { return -1; }

  // Openers of the construction-input dialogs.
  void OpenLineIntersectionDialog();
  void CmPerpendicular();
  void CmAltitudes();
  void CmNewAngle();
  void OpenPointOnCircleDialog();
  // The triangle lists.
  void CmCircumcircle() { ConstructForTriangles(STR_CIRCUMCIRCLE_CAPTION, STEP_CIRCUMCIRCLE, 4); }
  void CmCircumcentre() { ConstructForTriangles(STR_CIRCUMCENTRE_CAPTION, STEP_CIRCUMCENTRE, -1); }
  void CmIncentre() { ConstructForTriangles(STR_INCENTRE_CAPTION, STEP_INCENTRE, -1); }
  void CmIncircle() { ConstructForTriangles(STR_INCIRCLE_CAPTION, STEP_INCIRCLE, 6); }
  void CmNinePointCircle() { ConstructForTriangles(STR_NINE_POINT_CIRCLE_CAPTION, STEP_NINE_POINT_CIRCLE, 6); }
  void CmOrthocentre() { ConstructForTriangles(STR_ORTHOCENTRE_CAPTION, STEP_ORTHOCENTRE, -1); }
  // The label lists.
  void CmSegments() { AddLinesFromLabels(STEP_SEGMENTS); }
  void CmLines() { AddLinesFromLabels(STEP_LINES); }
  void CmRays() { AddLinesFromLabels(STEP_RAYS); }
  // Other builders.
  void CmPerpendicularBisectors();
  void CmPolygonCentroid() { AskCentroid(true); }
  void CmVertexCentroid() { AskCentroid(false); }
  void AskCentroid(bool region);
  void CmTriangleAaa() { ConstructTriangleFromData(STEP_TRIANGLE_AAA); }
  void CmTriangleAsa() { ConstructTriangleFromData(STEP_TRIANGLE_ASA); }
  void CmTriangleSas() { ConstructTriangleFromData(STEP_TRIANGLE_SAS); }
  void CmTriangleSss() { ConstructTriangleFromData(STEP_TRIANGLE_SSS); }
  void CmTriangleHl() { ConstructTriangleFromData(STEP_TRIANGLE_HL); }
  void CmVectorSum();
  void CmDeleteLines();
  void CmDeleteAllLines();
  void CmAgain();

  // Enablers.
  void CeLineIntersection(CommandState& state) const { state.enabled = LastSegment() > 0; }
  void CePerpendicular(CommandState& state) const;
  void CePointOnCircle(CommandState& state) const;
  void CeTwoPoints(CommandState& state) const { state.enabled = LastPoint() >= 1; }
  void CeThreePoints(CommandState& state) const { state.enabled = LastPoint() >= 2; }
  void CeTriangleWithSides(CommandState& state) const { state.enabled = LastPoint() >= 2 && LastSegment() >= 2; }
  void CeSegmentExists(CommandState& state) const { state.enabled = LastSegment() >= 0; }
  void CeDeleteAllLines(CommandState& state) const;
  void CeAgain(CommandState& state) const { state.enabled = History().AgainFlag(); }
};
