#pragma once
// The space document window that the frame's 3-dim command opens: menu KES3MENU, the solids from typed numbers
// (cuboid, regular prism, regular pyramid), the view commands, and the ".ql3" document (SpaceDocumentFile.h).
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "space/SpaceDocumentFile.h"

#include "platform/CommandRouting.h"
#include "space/RotationAnimation.h"
#include "space/TKestQWin.h"
#include "base/StringId.h"
#include "figure/PointRecords.h"

class TPolyLibDlg;
struct TypedConstruction;
class TFaceDlg;
class TVolSurfDlg;
class TPipedDlg;
class TSliceDlg;
class TSphDlg;
class TSegIntDlg;
class TSurfIntDlg;
class TCurvDlg;
class TCurvPtDlg;
class TCurvCurvDlg;
class TPointOnCircleDlg;
struct RoundConstruction;
struct TypedConstruction;

class TKestRMWin : public CommandLayer<TKestRMWin, TKestQWin> {
 public:
  TKestRMWin(Window* parent, const std::string& title);
  ~TKestRMWin() override;

  static CommandTable<TKestRMWin> Commands();
  // The enablers of the space commands by what the figure holds: at least n points, at least n faces.
  template <int n>
  void CePoints(CommandState& state) const {
    state.enabled = Points().LastPoint() >= n - 1;
  }
  template <int n>
  void CeFaces(CommandState& state) const {
    state.enabled = Space().LastFace() >= n - 1;
  }

  // Cuboid (dialog BLOCK: three edges), refused with ERR_DOMAIN_EXHAUSTED before its dialog when the tables could
  // not take it. The regular prism (PRISM: sides, edge, height) and the regular pyramid (PYRAM: sides, edge, and
  // the height, the lateral edge or the slant height as the radio buttons choose) in their modeless input
  // dialogs, which build a solid on every press, the same texts again included; a side number outside 3..24 or
  // tables that cannot take the solid give ERR_DOMAIN_EXHAUSTED.
  void CmCuboid();
  void CmPrism();
  void CmPyramid();
  // The tetrahedron of six edges (GENTET: AB, AC, BC, CD, BD, AD, each "1.0").
  void CmTetrahedron();
  // The corner of k regular faces about one vertex (ONEV: k, five side numbers, the edge): k 3..5 and sides
  // 3..24, else ERR_OUT_OF_RANGE; a corner that is flat or cannot close, ERR_CONTRADICTORY_DATA; no room,
  // ERR_DOMAIN_EXHAUSTED. The sides go in cyclic order with the largest last.
  void CmVertexConfiguration();
  // The stepped pyramid of cubes (CUBEPYR: layers, edge): fewer than one layer ERR_NOTHING_TO_DO, more than the
  // tables take ERR_TOO_BIG.
  void CmCubePyramid();
  // The regular polygon in space (REGPOLY: side number, side length), refused with ERR_OUT_OF_RANGE for a side
  // number outside 3..24 or past the point table and with ERR_DOMAIN_EXHAUSTED when the faces are full.
  void CmRegularPolygon();
  // The sphere approximation (modeless SPHPOLY: zones, lunes, radius); built by its input handler.
  void CmSphereApproximation();
  // The space input handlers of this window's commands; after any other input that built a step, the face
  // dialog and the view follow the figure.
  bool DispatchInput(InputKind kind, const InputTexts& input) override;
  // Zones above 1, lunes above 2 and room for the points and faces, else ERR_OUT_OF_RANGE; the step is run as
  // a new one, the labels and markers of its points hidden. Every refusal shows its message; the status.
  short InputSphereApproximation(const InputTexts& input);

  // The polyhedra library dialog (POLYLIB), made on first use and kept while the window lives.
  void CmPolyhedraLibrary();
  TPolyLibDlg* PolyhedraLibrary() const { return polyLib_.get(); }

  // What the library dialog draws, built from its texts by the typed rows of the library. A library solid of the
  // StepCode (edge text, one colour for every face or -1, the variant byte, a centre point or -1), or the uniform
  // n-prism (303) or n-antiprism (306) of that edge and of the typed side number (digits alone, 3..24, else
  // ERR_OUT_OF_RANGE). The step runs as a new one: refused with ERR_DOMAIN_EXHAUSTED before it is built when the
  // tables cannot take the solid; committed with its points' labels and markers hidden when it succeeds; otherwise
  // dropped with its message. A non-convex solid switches the convexity assumption off. The status.
  short DrawLibraryPolyhedron(int code, const std::string& edge, int colour, int variant, int centre);
  short DrawLibraryPrism(int code, const std::string& edge, const std::string& sides, int colour, int centre);

  // The operand of a face step (380, 381) that holds the count of its vertices.
  static constexpr int kFaceCountOperand = 39;
  // Solids and faces from typed data, and the faces, hull-measure and parallelepiped dialogs
  // (TKestRMWinSolids.cpp).
  // The random pyramid over a triangle inscribed in a circle, without a dialog.
  void CmRandomTetrahedron();
  // The convex hull of the listed points (the first four offered) as faces, each a face step unless an equal
  // face exists: fewer than four points ERR_TOO_FEW_VERTICES, no hull ERR_CONTRADICTORY_DATA, no new face
  // ERR_NOTHING_TO_DO. The status of ConvexHullOf.
  void CmConvexHull();
  short ConvexHullOf(std::string labels);
  // The modeless HINGE and GLUE3 inputs, offered the first three points (nothing with fewer).
  void CmAttachPolygonInSpace();
  void CmGlueInSpace();
  // The regular polygon of t1 sides (3..24, else ERR_OUT_OF_RANGE) hinged on the first three points of t2
  // (else ERR_NOT_FOUND), turned by the angle t3.
  short InputHingePolygon(const InputTexts& input);
  // The copy of the vertex set t1 glued with the triple t2 onto each "/"-separated triple of t3; the common face
  // removed for choice 1, kept for 2. Each copy is its own step, up to the first that fails.
  short InputGluePolygon(const InputTexts& input);
  // Faces and edges typed as label lists (one item per run of labels, pen suffixes allowed): every item of two or
  // more existing points becomes a face unless an equal face exists; an edge with a pen suffix also becomes a
  // highlighted segment. ERR_CONTRADICTORY_DATA when nothing was added.
  void CmEnterSegments();
  short EnterSegmentsText(const std::string& typed);
  void CmParallelepiped();
  void CmEditFaces();
  void CmVolume() { OpenHullMeasure(true); }
  void CmSurfaceArea() { OpenHullMeasure(false); }
  // Every face white and opaque, or every face transparent: one step each (TKestRMWinFaces.cpp).
  void CmWhiteFaces();
  void CmTransparentFaces();
  // Whether the point may be deleted: ERR_CIRCLE_DATA_NEEDED while a live round surface is defined by it (its
  // used defining points), ERR_SEGMENT_NEEDED while a live face has it as a vertex; else 0.
  short CheckPointUnused(int point) override;
  // The shared commands that work on a space figure's faces (deleting every face) are enabled by its last face.
  int LastFaceIndex() const override { return Space().LastFace(); }
  void CeFaceAfterPoints(CommandState& state) const;
  void RefreshFaceDialog() override;
  TFaceDlg* FaceDialog() const { return faceDlg_.get(); }
  bool FaceDialogShown() const;
  TVolSurfDlg* HullMeasureDialog(bool volume) const { return volume ? volumeDlg_.get() : areaDlg_.get(); }
  TPipedDlg* ParallelepipedDialog() const { return pipedDlg_.get(); }
  // Transformations (TKestRMWinTransform.cpp). Each copies the points its dialog lists (the label range at first)
  // by one step, committed with the view fitted or refused with its message: the dilation (DIL3D: vertices, centre,
  // factor; an unknown centre ends it silently), the rotation (ROT3D: vertices, angle, axis points, the axis given
  // in one of four ways; too few axis points, 1), the translation (VECBOX: multiple, two points of the vector,
  // vertices; not two points, 1), the translation along a plane's normal (NORMAL: three points of the plane,
  // distance, vertices; not three points, 1), the mirror dialog with the first three points as the plane, and the
  // repetition of the last transformation on its own image (F7; a repeat that fails is not kept).
  void AskStretch();
  void AskRotation();
  void AskTranslation();
  void CmTranslateAlongNormal();
  void CmMirror3D();
  void CmAgainSpace();
  // The feet of perpendiculars from a point onto lines (ALTI) and onto planes (ALTIFACE), modeless: the first two
  // (three) points as the line (plane), else "XX" ("XXX"), and the last point.
  void CmAltitudes3D();
  void CmPerpendicularToFaces();
  // The normal BD erected on a plane ABC (CROSSPR: the plane's three points, the first three at first; BD of a
  // typed length or the cross product BC x BA); a plane text that does not name three points, 1.
  void CmNormalToPlane();
  // The modeless piercing-point dialog INTSP: the segment between the two newest points and the plane of the first
  // three; a full point table, ERR_DOMAIN_EXHAUSTED; nothing with fewer than three points.
  void OpenPiercingPointDialog();
  // The modeless common-perpendicular dialog COMMPERP, offered the first and the newest segment of the figure.
  void CmCommonPerpendicular3D();
  void CePiercingPoint(CommandState& state) const;
  void CeCommonPerpendicular3D(CommandState& state) const;
  // F7 is offered when the last step is a space transformation.
  void CeAgainSpace(CommandState& state) const;

  // Cuts by a plane (TKestRMWinCut.cpp). The slicing dialog (NEWSLICE, modeless, made on first use), and the
  // three ways it gives the plane: by the equation a x + b y + c z = d (joined longer than 80 characters, 139),
  // through three points, or through a point perpendicular to a line or parallel to two lines (points not found,
  // 2). Each cuts the listed points (empty: the last copy's) and, with `discard`, removes the chosen points on the
  // side of the vertex `side` (unknown, 2); `hide` leaves the new points' labels hidden. The cut and its removal
  // are committed together or not at all; a refusal shows its message. True when the cut was made.
  void CmSlice();
  bool SliceByEquation(const std::string& vertices, const std::string& a, const std::string& b, const std::string& c,
                       const std::string& d, const std::string& side, bool discard, bool hide);
  bool SliceThroughThreePoints(const std::string& vertices, const std::string& points, const std::string& side,
                               bool discard, bool hide);
  bool SliceThroughPointByDirections(const std::string& vertices, const std::string& point, const std::string& line1,
                                     const std::string& line2, const std::string& side, bool discard, bool hide,
                                     bool parallel);
  // The number of points a cut of the listed points may add.
  int CountSlicePoints(const std::string& vertices);
  // Whether the typed vertex list names at least one existing point (a cut of the solids they span).
  bool NamesSlicedPoints(const std::string& vertices);
  // Undoes the last step when it is a cut; a removal of a side together with its cut.
  void UndoLastCut();
  TSliceDlg* SliceDialog() const { return slice_.get(); }
  // Round surfaces (TKestRMWinRound.cpp). Free-standing cylinder, frustum and cone (CYLI, FRUS, CONE), disk, sphere
  // and hemisphere (a typed radius): new points, the view fitted. On the figure's points, the two newest proposed:
  // cylinder, frustum, cone (CYLIN, FRUST, CONEY), disk (DISK), spherical segment (SPHSEG), the spheres about and in
  // the tetrahedra of a typed list (groups of four, "/" between groups), the sphere in a cone (SPHCONE) and the
  // Dandelin sphere (DANDELIN), both proposing the first cone. Packings of spheres (SPHLATT: fewer than two layers
  // ERR_NOTHING_TO_DO, more than the tables take ERR_TOO_BIG). The circles and points on a sphere (modeless inputs
  // proposing the first sphere). Full tables are refused with ERR_DOMAIN_EXHAUSTED and a label that names no point
  // with ERR_NOT_FOUND, each before a step is built; a step that fails leaves nothing.
  void CmConstructCylinder();
  void CmConstructFrustum();
  void CmConstructCone();
  void CmConstructDisk();
  void CmConstructSphere();
  void CmConstructHemisphere();
  void CmCylinder();
  void CmFrustum();
  void CmCone();
  void CmDisk();
  void CmSphereSegment();
  void CmCircumscribedSphere();
  void CmSphereInTetrahedron();
  void CmSphereInCone();
  void CmDandelinSphere();
  void CmPackingSquarePyramid();
  void CmPackingTriangularPyramid();
  void CmPackingCube();
  void CmSphereParallel();
  void CmSphereMeridian();
  void CmLatitudeLongitudePoint();
  void CmSphereGreatCircle();
  void CeHasRoundSurfaces(CommandState& state) const;
  // The typed round surfaces' rows (figwin/TypedConstruction.h), for the checks against their steps' rows.
  static std::span<const TypedConstruction* const> RoundConstructionRows();
  // The modeless dialogs of round surfaces, each made once: the sphere about a centre (SPHERE), where a segment
  // meets a surface (SEGSURF), where a sphere meets a surface (SURFINT) and the list of surfaces (CURVS).
  void CmSphereDialog();
  void CmIntersectLineSurface();
  void CmSurfaceIntersections();
  void CmEditCurvedSurfaces();
  TSphDlg* SphereDialog() const { return sphereDialog_.get(); }
  TSegIntDlg* SegmentSurfaceDialog() const { return segmentDialog_.get(); }
  TSurfIntDlg* SurfaceIntersectionDialog() const { return surfaceDialog_.get(); }
  TCurvDlg* CurvesDialog() const { return curvesDialog_.get(); }
  // The points where the segment ab meets surface `index` (a disk, a sphere or a lateral surface): the step is
  // kept only when its executor found them, otherwise its message is shown. Its StepCode, 0 when nothing was made.
  StepCode MakeSegmentSurfaceIntersection(const std::string& text, int a, int b, int surface);
  // Takes step `index` out of the history (the rest renumbered) and rebuilds the figure.
  void RemoveDoneStep(int index);
  // The round-surface dialogs follow the figure.
  void RefreshDialogs() override;
  void RefreshRoundSurfaceDialogs();
  void ReportStatus(short status) { ShowStatus(status); }

  // Editing, lists and measures (TKestRMWinEdit.cpp, TKestRMWinLists.cpp). The faces and the round surfaces listed
  // one a line in the lines and circles text windows; the Euler counts (vertices, edges, faces of three vertices
  // or more) in a message; the figure compressed into its listed vertices and faces (after the save question, and
  // only when the protection allows history changes): the points no face uses, the round surfaces and every
  // other step go. False when nothing was compressed: a step of the compressed figure that fails gives the
  // figure back as it was.
  void CmListFaces();
  void CmListSurfaces();
  void CmEulerCounts();
  void CmCompressLists();
  bool CompressFigureLists(bool keepLabels, bool keepAttributes);
  // The measurements dialog with every label shown while it is open; the default view; the convexity the painting
  // assumes, toggled.
  void ShowMeasurementsDialog() override;
  void RestoreDefaultView() override;
  void CmAssumedConvexity();
  // SVG pictures are offered in every display mode but the shaded one.
  void CeSvgFile(CommandState& state) const;
  // The rotation animation (TKestRMWinAnimation.cpp): every solid turns about its centroid on the window's timer
  // until Q (or any accelerator key, or any command) ends it; the figure is then exactly as before. Offered once
  // a solid exists.
  void CmUnitRotation();
  void CeUnitRotation(CommandState& state) const;
  bool RotationRunning() const { return rotating_; }
  const RotationAnimation& Rotation() const { return rotation_; }
  static constexpr int kRotationTimerId = 481;
  // A command while the rotation runs ends it first, so that it finds the figure as it was.
  bool HandleCommand(int id) override;
  bool CanClose() override;
  // Tangent cones of spheres (TKestRMWinTangents.cpp), through the pick-a-curve dialogs whose lists show the round
  // surfaces (a deleted one marked): the circle where the cone from the point of a typed label touches the picked
  // sphere (310), and the circles where the common tangent cone of two picked spheres, the inner one when `inner`,
  // touches them (311). 15 when no surface is picked, 2 for one that is not an existing sphere or a label of no
  // point, 9 for the same sphere twice; the dialog shows the refusal. Each dialog is made on first use, captioned
  // "tangencijalni stožac".
  bool FillCurveList(Dialog& dialog, ControlId listId, int kind) override;
  short MakeTangentsFromPoint(int curve, const std::string& point, int kind) override;
  short MakeCommonTangents(int a, int b, bool inner) override;
  void OpenPointCircleTangentsDialog() override;
  void OpenCircleTangentsDialog() override;
  TCurvPtDlg* PointConeDialog() const { return pointConeDialog_.get(); }
  TCurvCurvDlg* CommonConeDialog() const { return commonConeDialog_.get(); }
  // The existing spheres, and the existing circles and disks (disks, circles of latitude, great circles).
  int SphereCount() const override;
  int CircleCount() const;
  // "Točka > na Kružnici ..." (TKestRMWinPointOnCircle.cpp): the modeless "točka na kružnici" dialog, offered while
  // a circle exists and a point can be added.
  void CmPointOnCircle3D();
  void CePointOnCircle3D(CommandState& state) const;
  TPointOnCircleDlg* PointOnCircleDialog() const { return pointOnCircleDialog_.get(); }

  // The window's values in its settings file (SpaceWindowSettings.cpp): stored at closing; restored at opening
  // when the file was read and written by a space window (the shaded display opens as the coloured one). True
  // when the tool palette was shown.
  void StoreSettings();
  bool RestoreSettings();
  // The view (TKestRMWinView.cpp): the faces dialog's face drawn highlighted over the picture; printing (an empty
  // figure prints nothing and succeeds); the last view back with the points projected; the vertex tool (left: the
  // coordinate slider of the point under the mouse, ERR_CANNOT_MOVE_POINT for a point of no unit; right: its typed
  // coordinates); a face colour picked for the faces dialog's face made a step.
  void PaintOverlay(Canvas& canvas, int flags) override;
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override;
  void PopView() override;
  void OnMouseDown(const MouseEvent& event) override;
  void ColorSlotChanged(int32_t refreshKind) override;
  // Metafiles, SVG and PiCTeX pictures: the figure as on the screen, without the faces dialog's marked face.
  void DrawOnMetafile(DeviceContext& dc) override;
  void DrawPointsAndTexts(Canvas& canvas) override;
  // The colour picker for the fill (fill) or the outline of round surface `surface`, offered the colour it has. A
  // pick while the curved-surface editor is shown becomes a step of the editor's surface: its fill colour (382) or
  // its outline colour (385); while the editor is hidden it changes nothing.
  void PickRoundSurfaceColour(int surface, bool fill);
  // The existing point nearest the pixel within 5 pixels each way, or -1.
  int PointAtPixel(int x, int y) const;

  // The ".ql3" document: written whole from the window; read into a staging document and taken over only when
  // all of it was read (a refused file, 11, or a newer version, 8, leaves the window as it was), then the figure
  // is rebuilt from its history.
  int16_t ReadDocument() override;
  bool WriteDocument() override;
  // A new document: the figure, the highlighted segments, the protection and the settings a document brings
  // that the window has no place of its own for.
  void ClearDocument() override;
  // The companion macro window (TKestRMWinMacro.cpp): a new, empty space document window whose target is this one.
  TMacWin* OpenMacroWindow() override;

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  void OnTimer(int id) override;

 private:
  // Round surfaces: a new step run (on existing points: projected, else the view fitted) with the dialogs refilled;
  // the label of a point ("" for none); the proposals.
  short RunRoundStep(const ConstructionStep& step, const StepNeeds& needs, bool onExistingPoints);
  std::string LabelOfPoint(int point) const;
  // A typed round surface of the table in TKestRMWinRound.cpp, its dialog proposing its row's texts or `proposed`.
  void RunRoundConstruction(const RoundConstruction& row, const std::string* proposed = nullptr);
  void TetrahedronSpheres(bool inscribed);
  int FirstCone() const;
  void ProposedCone(std::string& base, std::string& apex, std::string& radius) const;
  void ProposedSphere(std::string& centre, std::string& pole) const;
  void SpherePacking(const TypedConstruction& row);
  // A solid's typed step with the colour of the window's solids in that operand, run as a new step with its room
  // checked.
  short RunSolidStep(const ConstructionStep& typed, int colourOperand, const StepNeeds& needs);
  void DestroyRoundSurfaceDialogs();
  // Tangent cones: the sphere of a picked line (15 for none, 2 for no existing sphere); the dialogs.
  short PickedSphere(int index, const RoundSurface** sphere) const;
  void RefreshTangentDialogs();
  void DestroyTangentDialogs();
  std::unique_ptr<TCurvPtDlg> pointConeDialog_;
  std::unique_ptr<TPointOnCircleDlg> pointOnCircleDialog_;
  // The colour the picker edits for a round surface, and the step it becomes.
  int16_t surfaceColour_ = 1;
  void RoundSurfaceColourPicked(bool fill);
  // Set while the picture goes to a metafile or an exported file.
  bool exportingPicture_ = false;
  std::unique_ptr<TCurvCurvDlg> commonConeDialog_;
  std::unique_ptr<TSphDlg> sphereDialog_;
  std::unique_ptr<TSegIntDlg> segmentDialog_;
  std::unique_ptr<TSurfIntDlg> surfaceDialog_;
  std::unique_ptr<TCurvDlg> curvesDialog_;

  // Runs a step as new with its needs checked, the view fitted, and hides the labels and markers of its points;
  // the status, a failure not shown.
  short RunStepHidingLabels(const ConstructionStep& step, const StepNeeds& needs);

  // The labels of the first n points, of the last point, and the existing points a typed text names (at most
  // most; out holds most + 1): their count.
  std::string FirstPointLabels(int n) const;
  std::string LastPointLabel() const;
  int ReadTypedPoints(std::string text, short* out, int most) const;
  // Runs a transformation step as new, its images snapping onto points unless the labels are not kept.
  short RunTransformStep(ConstructionStep& step);
  // The transformation of the row (space/SpaceTypedRows.h), its vertices field proposed as the window's default.
  short RunTransformRow(const TypedConstruction& row, int verticesField);
  // The cut of the row built from the slicing dialog's texts, run with the removal of the side of the vertex
  // `side` when asked (that vertex must exist then); a refusal shows its message. True when the cut was made.
  bool RunCut(const TypedConstruction& row, const std::string* texts, const std::string& vertices,
              const std::string& side, bool discard, bool hide);
  // Runs a cut step made by a slice operation, with the removal of a side when asked.
  bool RunSlice(ConstructionStep cut, const std::string& vertices, short sideVertex, bool discard, bool hide);
  void CollectDocument(SpaceDocument& document);
  void OpenHullMeasure(bool volume);
  void DestroySolidDialogs();
  void TakeOverDocument(SpaceDocument& document);

  // What the last document read brought that the window keeps for it without using it (slider and palette
  // flags, title, ...), written back on saving; a new document's defaults otherwise.
  SpaceFileSettings keptSettings_ = SpaceDocument().settings;
  std::string keptTitle_;
  std::unique_ptr<TPolyLibDlg> polyLib_;
  std::unique_ptr<TFaceDlg> faceDlg_;
  std::unique_ptr<TVolSurfDlg> volumeDlg_;
  std::unique_ptr<TVolSurfDlg> areaDlg_;
  std::unique_ptr<TPipedDlg> pipedDlg_;
  std::unique_ptr<TSliceDlg> slice_;
  // The rotation animation: one frame, and its end (the points back, the figure rebuilt, repainted when asked).
  void RotationFrame();
  void EndRotation(bool repaint);
  // A step of the compressed figure run and kept; false, with its message shown, when it failed.
  bool RunCompressedStep(const ConstructionStep& step, int newFaces);
  // The listed vertices 0.. given back the labels of their records by swap and relabel steps.
  bool RestoreLabels(const std::vector<PointLabelRecord>& labels);
  // The emptied document rebuilt as the listed vertices (their places and label records) and the faces on them;
  // false when a step failed (its message shown).
  bool RebuildCompressed(const std::vector<Point3>& positions, const std::vector<PointLabelRecord>& labels,
                         const std::vector<Face>& faces, bool keepLabels, bool keepAttributes);
  RotationAnimation rotation_;
  bool rotating_ = false;
};
