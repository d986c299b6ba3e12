#pragma once
// The shared command set of every figure window (plane, hyperbolic and space): the constructions from typed
// labels (lines through listed points, intersections, perpendiculars and feet, angles, points on circles,
// triangle centres and circles, triangles from data, centroids, the vector sum), the deletions of lines, the
// repetition of the last transformation. Its command table is the one place
// that says when each of these commands is enabled.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figwin/TKest10Win.h"
#include "figwin/TypedConstruction.h"
#include "commands/TNonLinDlg.h"
#include "figure/StepCodes.h"
#include "platform/CommandRouting.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

class TArcDlg;
class TCopyDlg;
class TFillDlg;
class TRingDlg;

class TKest11Win : public CommandLayer<TKest11Win, TKest10Win> {
 public:
  TKest11Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TKest11Win() override;

  static CommandTable<TKest11Win> Commands();

  // The curves a pick-a-curve dialog lists, one line per table index: kind 0 the circles (a deleted one marked
  // "brisano"), kind 1 the conics. False when nothing was listed.
  virtual bool FillCurveList(Dialog& dialog, ControlId listId, int kind);
  // The conics of the figure, counted over the three conic lists in turn (none at this layer), and what defines
  // conic `index`: the number of its points (2 foci, 3 points, or 5) with the points, its list node's kind (list A
  // 4; list B 0 ellipse, 1 by directrix and focus, 2 hyperbola; list C 0) and its text. False when there is no
  // such conic.
  virtual int ConicCount() const { return 0; }
  virtual bool ConicDefinition(int index, int& pointCount, short& kind, short points[5], std::string& text) const {
    (void)index;
    (void)pointCount;
    (void)kind;
    (void)points;
    (void)text;
    return false;
  }

  // The builders of the pick-a-curve dialogs. Each makes one step as a creating command does (committed and the
  // view fitted on success, taken back on failure) and returns its status; the caller shows a positive one.
  // The line of two typed labels with circle `circle` (104).
  short IntersectLineCircle(const std::string& line, int circle);
  // The line with conic `conic` of the three conic lists (100).
  short IntersectLineAndConic(const std::string& line, int conic);
  // Two circles (105).
  short IntersectCircles(int a, int b);
  // Two curves of a hyperbolic figure (171 to 177: line, circle, equidistant curve or horocycle by the code).
  short IntersectHyperbolicCurves(StepCode code, int a, int b);
  // Tangents from the point of a typed label to circle `curve` (kind 0: 135 from outside, 136 at a point of it)
  // or to conic `curve` (kind 1: 210). The space window takes its spheres instead.
  virtual short MakeTangentsFromPoint(int curve, const std::string& point, int kind);
  // The common tangents of two circles (137), the inner ones when `inner`; of two spheres in the space window.
  virtual short MakeCommonTangents(int a, int b, bool inner);
  // The arc through two points of typed labels orthogonal to circle `circle` (118).
  short MakePoincareLink(int circle, const std::string& labels);
  // The Soddy circles of three circles that touch in pairs (127).
  short MakeSoddyCircles(int a, int b, int c);
  // Deletes circle `circle` (143).
  short RecordCircleDeletion(int circle);

  // The pick-a-curve dialogs, once opened.
  TLCIntDlg* LineCircleDialog() const { return lineCircleDialog_.get(); }
  TLCIntDlg* LineConicDialog() const { return lineConicDialog_.get(); }
  TCurvCurvDlg* CircleCircleDialog() const { return circleCircleDialog_.get(); }
  TCurvCurvDlg* CircleTangentDialog() const { return circleTangentDialog_.get(); }
  TCurvPtDlg* PointCircleTangentDialog() const { return pointCircleTangentDialog_.get(); }
  TCurvPtDlg* PointConicTangentDialog() const { return pointConicTangentDialog_.get(); }
  TDelCircDlg* DeleteCircleDialog() const { return deleteCircleDialog_.get(); }
  TSoddyDlg* SoddyDialog() const { return soddyDialog_.get(); }
  // The open pick-a-curve dialogs list the figure's curves anew, and the fill dialog its lists.
  void RefreshDialogs() override;

  // Settings of the shared command set: the animation options, what the transformations do beside their steps,
  // and where the measurements dialog was left.
  AnimationOptions animationOptions;
  TransformOptions transformOptions;
  DialogPlaces dialogPlaces;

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

  // Transformations (TKest11WinTransforms.cpp). The rotation and stretch dialog ROTDIL with the vertices, the
  // centre (the last point), the angle and the ratio: the step 146 about the one point the centre text names
  // (nothing when it names none); a committed step takes the fills' images and keeps its angle and ratio for the
  // next use. Returns the status (0 also when the dialog was cancelled).
  short AskRotateDilate(const std::string& angle, const std::string& ratio);
  void AskRotation() { AskRotateDilate(transformOptions.rotationAngle, "1.0"); }
  void AskStretch() { AskRotateDilate("0.0", transformOptions.stretchRatio); }
  // The reflection dialog MIRRA, the first two points as the mirror and the label range as the vertices; nothing
  // without two points.
  void CmMirror();
  // The translation (VECBOX: multiple, vector, vertices; in a hyperbolic window TRANSLATE: vertices, axis) and the
  // glide reflection (GLIDER: multiple, axis, vertices; HGLIDER: vertices, axis) with the first two points as the
  // vector or axis; nothing without two points. The pair must name two existing points (else 1 for the
  // translation, 6 for the glide reflection). Steps 145 and 150; the status (0 also when cancelled).
  short AskTranslation();
  short AskGlideReflection();
  // The inversion in a circle (INVBOX: vertices, circle as its centre and a point) proposing the first circle of
  // the figure (103 without one); the circle text must name two existing points (else 2). Step 148.
  short AskInversion();
  // The vertices a transformation dialog proposes: the label range of the figure, or "ABC" while the history
  // begins with steps the user does not see (the guessing exercise's figure: the history's fixed prefix).
  std::string DefaultVertexText() const;
  // A committed reflection from the dialog also takes the fills' images.
  bool DispatchInput(InputKind kind, const InputTexts& input) override;
  // The images of the fills whose points the last transformation moved, appended to the fill list (when fill
  // images are on): a polygon whose every vertex was transformed, a circle region whose centre and one of its
  // points were.
  void TransformFills() override;
  // After a transformation command committed its step: nothing here (the guessing exercise counts them).
  virtual void NoteTransformApplied() {}

  // The fill dialog (TFillDlg.h, command 788): made on first use and shown; its lists are made anew when it was
  // stale. Null when it could not be made.
  TFillDlg* ShowFillDialog();
  TFillDlg* FillDialog() const { return fillDialog_.get(); }
  // A left click in the figure while the fill dialog picks points: the label of the point under it goes into the
  // dialog's vertex text. True when the dialog took the click.
  bool PickLabelIntoFillDialog(DevicePoint mouse);
  // After a change of the figure: the fill dialog's lists anew (or marked stale while it is hidden).
  void RefreshFillDialog();
  // The construction dialogs (TConstructionDlgs.h): the modal line and circle attribute dialogs (784, 786), and
  // the copy (95), ring (667) and circle-or-arc (763) dialogs, made on first use and kept.
  void CmLineAttributes();
  void CmCircleAttributes();
  TCopyDlg* ShowCopyDialog();
  TRingDlg* ShowRingDialog();
  TArcDlg* ShowArcDialog();
  TCopyDlg* CopyDialog() const { return copyDialog_.get(); }
  TRingDlg* RingDialog() const { return ringDialog_.get(); }
  TArcDlg* ArcDialog() const { return arcDialog_.get(); }
  // The ring of circles (step 169): count circles about an inner circle of the inner radius; variant 0 an open
  // chain of circles of the outer radius, 1 a closed ring, 2 a ring of congruent circles. Runs as a creating step;
  // returns the status shown.
  short DrawCircleRing(const std::string& inner, const std::string& outer, int count, int variant);

  // Whole polygons (PolygonCommands.cpp). The regular polygon (REGPOLY: sides, side length), the regular polygon
  // of a given side or angle of the hyperbolic and spherical windows (HREGPOLY) and the star polygon (STARPOLY:
  // sides, the step between joined vertices, side length): one step 55 each. The quadrilaterals from two sides
  // and the angle between them (SASDATA "SKS unos"): steps 56, 58, 63. Each returns the status shown (0 also when
  // the dialog was cancelled).
  virtual short ConstructRegularPolygon();
  short ConstructRegularPolygonBySideOrAngle();
  short ConstructStarPolygon();
  short ConstructQuadrilateralFromData(StepCode code);
  // The construction-input dialog GLUEREG of the regular polygons glued on segments (808).
  void CmGlueRegularPolygon();

  // The typed-input constructions (TKest11WinTyped.cpp), each asking in a one-value dialog or a named one and
  // returning the status shown: the segment of a typed length and direction (705), the Apollonius circle (768),
  // the bisectors of typed angles (773), the extensions of typed segments (772), the circles about three centres
  // that touch in pairs (1134), the escribed circles (769) and the deletion of typed points (741).
  short CmSegmentOfLength();
  short CmApolloniusCircle();
  short CmBisectAngles();
  short CmExtendLines();
  short CmTangentCircles();
  short CmExcircle();
  short CmDeletePoints();
  // Every point that slides on an object gets a new random place on it (843); false when there was none.
  bool CmRandomizeSlidingPoints();

  // The measurements dialog MEAS (MeasureDialog.h, command 760), run modally at its remembered place.
  virtual void ShowMeasurementsDialog();
  // The window kind's default view (command 764); nothing in this layer.
  virtual void RestoreDefaultView() {}
  // "Datoteka > Nov crtež" (after the save question): the figure and everything kept with it go, the window takes
  // its first title back and shows the default view.
  void NewDocument() override;

  // The fills stand on the objects they were made on (TKest11WinFills.cpp): each is bound to the done steps up to
  // the one that made the last of its objects and is painted only while the history begins with those steps. An
  // undo hides it, a redo shows it again; a fill whose objects were undone and replaced by others is never
  // painted over them.
  void PrepareFillPaint() override;
  bool FillPaintable(const FillPolygon& fill) const override;
  // Binds every fill not bound yet to the history as it stands; a fill whose objects do not all exist is bound to
  // nothing it could be painted on.
  void BindFills();
  // The fill list as a document stores it: a fill that can no longer stand on its objects (they were undone, and
  // a document keeps no redo list) is written without vertices, so that no object of the figure as read takes it.
  std::vector<FillPolygon> FillsToStore();

 protected:
  // The fill dialog and the construction dialogs go with the window (TKest11WinFills.cpp).
  void DestroyFillAndConstructionDialogs();
  // Runs one step of a command that may make several: on failure the reserved objects are taken back, nothing is
  // shown. Returns the status.
  short RunQuietStep(const ConstructionStep& step);
  // After the steps of a command: the view fitted and the menus refreshed when one was made; the status shown.
  short FinishCommand(short status, bool made);
  void CleanupWindow() override;
  // Whether this window computes steps of the code (a command whose step no executor makes stays disabled).
  bool MakesStep(StepCode code) const;
  // The construction-input dialog `id` opened on the two labels SuggestLineLabels proposes in `mode` (a line and a
  // point, or two lines); not opened when the figure has none to propose.
  void ShowSuggestedLinesDialog(InputDialogId id, int mode);
  bool SuggestsLines(int mode) const;
  // The random whole figures (TKest11WinRandomFigures.cpp) of the windows whose figures make them: each builds its
  // step with the current pen in operands 3..5 and runs it as a creating command; a polygon asks for its vertex
  // count first.
  void CmRandomFigure(StepCode code);
  void CmRandomPolygon(bool convex);
  template <StepCode code>
  void CmRandom() {
    CmRandomFigure(code);
  }
  void CmRandomInscribedPolygon() { CmRandomPolygon(false); }
  void CmRandomConvexPolygon() { CmRandomPolygon(true); }
  // Command 720: the figure replayed with new random values, fitted to the view, its measure texts stacked again
  // (each window enables it while its figure holds something placed at random).
  void CmRandomize();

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
  // The pick-a-curve dialogs: made on first use, shown again later. The space window opens its own tangent
  // dialogs for spheres.
  void OpenLineCircleDialog();
  void OpenLineConicDialog();
  void OpenCircleCircleDialog();
  virtual void OpenCircleTangentsDialog();
  virtual void OpenPointCircleTangentsDialog();
  virtual void OpenPointConicTangentsDialog();
  void OpenDeleteCircleDialog();
  void OpenSoddyDialog();
  // Runs a built step of a pick-a-curve builder and refreshes the dialogs when it was made.
  short RunCurveStep(const ConstructionStep& step);
  void CmPolarTriangle() { ConstructForTriangles(STR_POLAR_TRIANGLE_CAPTION, STEP_POLAR_TRIANGLE, 4); }
  // The common perpendicular of two lines, and the points by relative coordinates (n + 1 points, each
  // coordinate 1/(n + 1) at first).
  void CmCommonPerpendicular();
  void NewPointByRelativeCoordinates(int n);
  void CmRelativePoint1() { NewPointByRelativeCoordinates(1); }
  void CmRelativePoint2() { NewPointByRelativeCoordinates(2); }
  void CmRelativePoint3() { NewPointByRelativeCoordinates(3); }
  void CmPointOnPolygon();
  // Settings: the history's header, the point labels and markers, the grain, the sliders' scale and links.
  void CmHeader();
  void CmLetters();
  void CmPointShape();
  void CmCoverVertices() { SetAllLabelOffsets(0); }
  void CmShowVertices() { SetAllLabelOffsets(10); }
  void SetAllLabelOffsets(short offset);
  void CmGrainSize();
  void CmReviewTraces();
  void CmCalibrateSlider();
  void CmAutopilotLink();

  // The regular or star polygon's typed construction with n proposed, run as a creating step.
  short RunPolygonRow(const TypedConstruction& row, int offered);
  // The translation or glide reflection's typed construction in the kind's dialog, the first two points and the
  // vertex text proposed, run as a transformation; nothing without two points.
  short AskMoveByTwoPoints(const TypedConstruction& row, DialogName dialog);
  // The polygon, typed-input and measurement commands (the handlers of the rows; the builders above).
  void CmRegularPolygon() { ConstructRegularPolygon(); }
  void CmRegularPolygonBySideOrAngle() { ConstructRegularPolygonBySideOrAngle(); }
  void CmStarPolygon() { ConstructStarPolygon(); }
  void CmParallelogram() { ConstructQuadrilateralFromData(STEP_PARALLELOGRAM_SAS); }
  void CmKite() { ConstructQuadrilateralFromData(STEP_KITE_SAS); }
  void CmIsoscelesTrapezoid() { ConstructQuadrilateralFromData(STEP_ISOSCELES_TRAPEZOID_SAS); }
  void CmSegmentOfLengthRow() { CmSegmentOfLength(); }
  void CmApolloniusCircleRow() { CmApolloniusCircle(); }
  void CmBisectAnglesRow() { CmBisectAngles(); }
  void CmExtendLinesRow() { CmExtendLines(); }
  void CmTangentCirclesRow() { CmTangentCircles(); }
  void CmExcircleRow() { CmExcircle(); }
  void CmDeletePointsRow() { CmDeletePoints(); }
  void CmRandomizeSlidingPointsRow() { CmRandomizeSlidingPoints(); }
  void CmMeasurements() { ShowMeasurementsDialog(); }
  void CmRestoreWindow() { RestoreDefaultView(); }
  void CeMakes(StepCode code, CommandState& state) const { state.enabled = MakesStep(code); }
  void CeRegularPolygon(CommandState& state) const { CeMakes(STEP_REGULAR_POLYGON, state); }
  void CeQuadrilateralFromData(CommandState& state) const { CeMakes(STEP_PARALLELOGRAM_SAS, state); }
  void CeSegmentOfLength(CommandState& state) const { CeMakes(STEP_SEGMENT_LENGTH_DIRECTION, state); }
  void CeApollonius(CommandState& state) const {
    state.enabled = LastPoint() > 0 && MakesStep(STEP_APOLLONIUS_CIRCLE);
  }
  void CeBisectAngles(CommandState& state) const { CeMakes(STEP_ANGLE_BISECTOR, state); }
  void CeExcircle(CommandState& state) const {
    state.enabled = LastPoint() > 1 && LastSegment() > 1 && MakesStep(STEP_EXCIRCLE);
  }
  void CeTangentCircles(CommandState& state) const {
    state.enabled = LastPoint() > 1 && MakesStep(STEP_TANGENT_CIRCLES);
  }
  void CeDeletePoints(CommandState& state) const {
    state.enabled = LastPoint() >= 0 && MakesStep(STEP_DELETE_POINT);
  }
  void CeGlueRegularPolygon(CommandState& state) const {
    state.enabled = LastPoint() > 0 && MakesStep(STEP_REGULAR_POLYGON_ON_SEGMENT);
  }
  void CeMeasurements(CommandState& state) const { state.enabled = !History().DoneList().empty(); }

  // Enablers.
  void CeCircleCircle(CommandState& state) const;
  void CeLineCircle(CommandState& state) const;
  void CeLineConic(CommandState& state) const;
  void CePointCircleTangents(CommandState& state) const;
  void CeCircleTangents(CommandState& state) const;
  void CePointConicTangents(CommandState& state) const;
  void CeCircleExists(CommandState& state) const { state.enabled = LastCircle() >= 0; }
  void CeTwoCircles(CommandState& state) const { state.enabled = LastCircle() > 0 && MakesStep(STEP_SODDY_CIRCLES); }
  void CeFourPoints(CommandState& state) const { state.enabled = LastPoint() >= 3; }
  void CePolarTriangle(CommandState& state) const {
    state.enabled = LastSegment() >= 2 && MakesStep(STEP_POLAR_TRIANGLE);
  }
  void CeCommonPerpendicular(CommandState& state) const;
  void CeStepsDone(CommandState& state) const { state.enabled = !History().DoneList().empty(); }
  void CeTwoPointsOrMore(CommandState& state) const { state.enabled = LastPoint() > 0; }
  void CeReviewTraces(CommandState& state) const { state.checked = animationOptions.reviewTraces; }
  bool ReviewsTraces() const override { return animationOptions.reviewTraces; }
  // Checked while a slider of the figure's parameters is linked to the autopilot.
  void CeAutopilotLink(CommandState& state) const;
  // The number of spheres of a space figure (none at this layer).
  virtual int SphereCount() const { return 0; }
  // The pick-a-curve dialogs, made on first use.
  std::array<TNonLinDlg*, 8> CurvePickDialogs() const;
  std::unique_ptr<TLCIntDlg> lineCircleDialog_;
  std::unique_ptr<TLCIntDlg> lineConicDialog_;
  std::unique_ptr<TCurvCurvDlg> circleCircleDialog_;
  std::unique_ptr<TCurvCurvDlg> circleTangentDialog_;
  std::unique_ptr<TCurvPtDlg> pointCircleTangentDialog_;
  std::unique_ptr<TCurvPtDlg> pointConicTangentDialog_;
  std::unique_ptr<TDelCircDlg> deleteCircleDialog_;
  std::unique_ptr<TSoddyDlg> soddyDialog_;

  void CeLineIntersection(CommandState& state) const { state.enabled = LastSegment() > 0; }
  void CePerpendicular(CommandState& state) const;
  void CePointOnCircle(CommandState& state) const;
  void CeTwoPoints(CommandState& state) const { state.enabled = LastPoint() >= 1; }
  void CeThreePoints(CommandState& state) const { state.enabled = LastPoint() >= 2; }
  void CeTriangleWithSides(CommandState& state) const { state.enabled = LastPoint() >= 2 && LastSegment() >= 2; }
  void CeSegmentExists(CommandState& state) const { state.enabled = LastSegment() >= 0; }
  void CeDeleteAllLines(CommandState& state) const;
  void CeAgain(CommandState& state) const { state.enabled = History().AgainFlag(); }
  // Transformations.
  void CeStretch(CommandState& state) const { state.enabled = LastPoint() > 0; }
  void CeRotate(CommandState& state) const {
    state.enabled = Figure().Dimension() == 3 ? LastFaceIndex() >= 0 : LastPoint() > 0;
  }
  void CeMirror(CommandState& state) const { state.enabled = LastPoint() > Figure().Dimension(); }
  void CmTranslate() { AskTranslation(); }
  void CmGlideReflection() { AskGlideReflection(); }
  void CmInvert() { AskInversion(); }
  // The attached copies (GLUE2: the polygon whose first side is attached, the edges), proposing the first two
  // lines of the figure; enabled where there are two and the figure makes the step.
  void CmGlueFigure();
  void CeGlueFigure(CommandState& state) const;
  void CeTranslate(CommandState& state) const { state.enabled = LastPoint() > 0 && MakesStep(STEP_TRANSLATION); }
  void CeGlideReflection(CommandState& state) const {
    state.enabled = LastPoint() > 1 && MakesStep(STEP_GLIDE_REFLECTION);
  }
  void CeInvert(CommandState& state) const { state.enabled = MakesStep(STEP_INVERSION); }
  // Runs a transformation step built by a command (label mode and pens from the options); a committed one takes
  // the fills' images. The status.
  short RunTransformCommand(ConstructionStep& step);
  void CmCopyProperties();
  void CeCopyProperties(CommandState& state) const { state.checked = Figure().CopyImageProperties(); }
  void CmFillImage();
  void CeFillImage(CommandState& state) const { state.checked = transformOptions.fillImages; }
  // Fills and the construction dialogs.
  void CmFillAreas() { ShowFillDialog(); }
  void CeFillAreas(CommandState& state) const { state.enabled = LastSegment() > 1 || LastCircle() >= 0; }
  void CmCopy() { ShowCopyDialog(); }
  void CmCircleChain() { ShowRingDialog(); }
  void CmRadiusCentre() { ShowArcDialog(); }
  void CeRadiusCentre(CommandState& state) const { state.enabled = LastPoint() >= 0; }

  std::unique_ptr<TFillDlg> fillDialog_;
  std::unique_ptr<TCopyDlg> copyDialog_;
  std::unique_ptr<TRingDlg> ringDialog_;
  std::unique_ptr<TArcDlg> arcDialog_;
  // Fingerprints of the done list's prefixes, made before each paint of the fills: entry n stands for steps
  // 0 .. n - 1.
  std::vector<uint64_t> prefixHashes_;
};
