#pragma once
// The space document window that the frame's 3-dim command opens: menu KES3MENU, the solids from typed numbers
// (cuboid, regular prism, regular pyramid), the view commands, and the ".ql3" document (SpaceDocumentFile.h).
#include <array>
#include <memory>
#include <string>

#include "space/SpaceDocumentFile.h"

#include "platform/CommandRouting.h"
#include "space/TKestQWin.h"

class TPolyLibDlg;
class TFaceDlg;
class TVolSurfDlg;
class TPipedDlg;

class TKestRMWin : public CommandLayer<TKestRMWin, TKestQWin> {
 public:
  TKestRMWin(Window* parent, const std::string& title);
  ~TKestRMWin() override;

  static CommandTable<TKestRMWin> Commands();

  // Cuboid (dialog BLOCK: three edges), regular prism (PRISM: sides, edge, height) and regular pyramid (PYRAM:
  // sides, edge, and the height, the lateral edge or the slant height as the radio buttons choose). Each
  // refuses with ERR_DOMAIN_EXHAUSTED before its dialog when the tables could not take the solid, and a
  // side number outside 3..24 with the same status.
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

  // What the library dialog draws. A library solid of the StepCode (edge text, one colour for every face or -1,
  // the variant byte, a centre point or -1), or the uniform n-prism (303) or n-antiprism (306) of that edge. The
  // step runs as a new one: refused with ERR_DOMAIN_EXHAUSTED before it is built when the tables cannot take the
  // solid; committed with its points' labels and markers hidden when it succeeds; otherwise dropped with its
  // message. A non-convex solid switches the convexity assumption off. The status.
  short DrawLibraryPolyhedron(int code, const std::string& edge, int colour, int variant, int centre);
  short DrawLibraryPrism(int code, const std::string& edge, int n, int colour, int centre);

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
  void CeMoreThanTwoPoints(CommandState& state) const;
  void CeFacesExist(CommandState& state) const;
  void CeFaceAfterPoints(CommandState& state) const;
  void CeTwoFacesOrMore(CommandState& state) const;
  void CeTwoPointsOrMore(CommandState& state) const;
  void RefreshFaceDialog() override;
  TFaceDlg* FaceDialog() const { return faceDlg_.get(); }
  bool FaceDialogShown() const;
  TVolSurfDlg* HullMeasureDialog(bool volume) const { return volume ? volumeDlg_.get() : areaDlg_.get(); }
  TPipedDlg* ParallelepipedDialog() const { return pipedDlg_.get(); }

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

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  // Runs a step as new; hides the labels and markers of its points on success.
  short RunStepHidingLabels(const ConstructionStep& step);

  void RunPrismOrPyramid(bool pyramid);
  void CollectDocument(SpaceDocument& document);
  void OpenHullMeasure(bool volume);
  void DestroySolidDialogs();
  void TakeOverDocument(SpaceDocument& document);

  // What the prism and pyramid dialogs held when they were last closed with OK.
  std::string prismTexts_[3] = {"7", "1.00", "2.00"};
  std::string pyramidTexts_[3] = {"7", "1.00", "2.00"};
  int pyramidMode_ = 1;
  // What the last document read brought that the window keeps for it without using it (slider and palette
  // flags, macro lists, title, ...), written back on saving; a new document's defaults otherwise.
  SpaceFileSettings keptSettings_ = SpaceDocument().settings;
  FigurePointList keptMacroVariables_ = SpaceDocument().macroVariables;
  FigurePointList keptMapOnto_ = SpaceDocument().mapOnto;
  std::string keptTitle_;
  // A notebook text read while the window has no notebook to show it in: kept, not lost on the next save.
  std::unique_ptr<TPolyLibDlg> polyLib_;
  std::unique_ptr<TFaceDlg> faceDlg_;
  std::unique_ptr<TVolSurfDlg> volumeDlg_;
  std::unique_ptr<TVolSurfDlg> areaDlg_;
  std::unique_ptr<TPipedDlg> pipedDlg_;
};
