/*
 * Fills the command table of the space window and builds the solids that come from typed texts or
 * from the library's codes. A typed construction turns the texts into a ConstructionStep; a lambda
 * here copies it, adds what the user does not type, such as the face colour or the centre flag,
 * and runs it on the figure. Room for the new points and faces is checked either before the dialog
 * opens or through the StepNeeds passed along with the step. A status of 0 means built and a
 * positive one is an error code. The polyhedra library dialog is made on first use and lives until
 * CleanupWindow, which must finish with this layer's dialogs before the base layer cleans up.
 */
#include "space/TKestRMWin.h"

#include <cmath>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "space/SpaceTypedRows.h"
#include "space/model/SpaceSteps.h"
#include "space/TFaceDlg.h"
#include "commands/TNonLinDlg.h"
#include "space/TPipedDlg.h"
#include "space/RoundSurfaceDialogs.h"
#include "space/TPointOnCircleDlg.h"
#include "space/TPolyLibDlg.h"
#include "space/TVolSurfDlg.h"
#include "space/TSliceDlg.h"
#include "space/solids/PolyhedronTable.h"

namespace {

// Where the polygon, the tetrahedron and the cube pyramid keep the colour of their faces.
constexpr int kSolidColourOperand = 3;

}  // namespace

// The menu and its accelerators load under the same resource name, so the two must be kept
// together. The settings file name is set here because SetupWindow, which runs later, restores the
// settings.
TKestRMWin::TKestRMWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {
  AssignMenu(MenuName{"KES3MENU"});
  LoadAccelerators(AcceleratorName{"KES3MENU"});
  SetMainHelpName("QL3HELP");
  SetFileKind(SPACE_FILE_KIND, SPACE_FILE_VERSION);
  SetSettingsFileName("quelmar3.ini");
  SetDocumentFilter(ResourceStringOrEmpty(STR_SPACE_FILE_FILTER), "ql3");
  keptTitle_ = Figure().Title();
}

TKestRMWin::~TKestRMWin() = default;

// Each row ties a command id to its handler and to the function that sets the command's state. A
// nullptr in the third column means that this row gives no state function, so a limit such as the
// cuboid's eight free points has to be tested in the handler itself. CM_SVG_FILE is the reverse: a
// state function without a handler. The table is static, so it outlives the call that returns it.
CommandTable<TKestRMWin> TKestRMWin::Commands() {
  static constexpr CommandEntry<TKestRMWin> kTable[] = {
      {CM_CUBOID, &TKestRMWin::CmCuboid, nullptr},
      {CM_PRISM, &TKestRMWin::CmPrism, nullptr},
      {CM_PYRAMID, &TKestRMWin::CmPyramid, nullptr},
      {CM_POLYHEDRA_LIBRARY, &TKestRMWin::CmPolyhedraLibrary, nullptr},
      {CM_REGULAR_POLYGON, &TKestRMWin::CmRegularPolygon, nullptr},
      {CM_TETRAHEDRON, &TKestRMWin::CmTetrahedron, nullptr},
      {CM_VERTEX_CONFIGURATION, &TKestRMWin::CmVertexConfiguration, nullptr},
      {CM_CUBE_PYRAMID, &TKestRMWin::CmCubePyramid, nullptr},
      {CM_SPHERE_APPROXIMATION, &TKestRMWin::CmSphereApproximation, nullptr},
      // Solids and faces from typed data; the faces and hull-measure dialogs.
      {CM_RANDOM_TETRAHEDRON, &TKestRMWin::CmRandomTetrahedron, nullptr},
      {CM_CONVEX_HULL, &TKestRMWin::CmConvexHull, &TKestRMWin::CePoints<4>},
      {CM_ATTACH_POLYGON_IN_SPACE, &TKestRMWin::CmAttachPolygonInSpace, &TKestRMWin::CeFaceAfterPoints},
      {CM_GLUE_FIGURE, &TKestRMWin::CmGlueInSpace, &TKestRMWin::CeFaces<2>},
      {CM_SEGMENTS, &TKestRMWin::CmEnterSegments, &TKestRMWin::CePoints<2>},
      {CM_PARALLELEPIPED, &TKestRMWin::CmParallelepiped, &TKestRMWin::CePoints<4>},
      {CM_EDIT_FACES, &TKestRMWin::CmEditFaces, &TKestRMWin::CeFaces<1>},
      {CM_VOLUME, &TKestRMWin::CmVolume, &TKestRMWin::CePoints<4>},
      {CM_SURFACE_AREA, &TKestRMWin::CmSurfaceArea, &TKestRMWin::CePoints<4>},
      // Face colours and deletions (TKestRMWinFaces.cpp).
      {CM_WHITE_FACES, &TKestRMWin::CmWhiteFaces, &TKestRMWin::CeFaces<1>},
      {CM_TRANSPARENT_FACES, &TKestRMWin::CmTransparentFaces, &TKestRMWin::CeFaces<1>},
      // Transformations and perpendiculars (TKestRMWinTransform.cpp).
      {CM_STRETCH, &TKestRMWin::AskStretch, nullptr},
      {CM_ROTATE, &TKestRMWin::AskRotation, &TKestRMWin::CePoints<2>},
      {CM_TRANSLATE, &TKestRMWin::AskTranslation, &TKestRMWin::CePoints<2>},
      {CM_MIRROR, &TKestRMWin::CmMirror3D, &TKestRMWin::CePoints<3>},
      {CM_AGAIN, &TKestRMWin::CmAgainSpace, &TKestRMWin::CeAgainSpace},
      {CM_TRANSLATE_ALONG_NORMAL, &TKestRMWin::CmTranslateAlongNormal, &TKestRMWin::CePoints<3>},
      {CM_ALTITUDES, &TKestRMWin::CmAltitudes3D, &TKestRMWin::CePoints<1>},
      {CM_PERPENDICULAR_TO_FACES, &TKestRMWin::CmPerpendicularToFaces, &TKestRMWin::CePoints<1>},
      // The normal to a plane, the piercing point of a segment and a plane, the common perpendicular.
      {CM_NORMAL_TO_PLANE, &TKestRMWin::CmNormalToPlane, &TKestRMWin::CePoints<3>},
      {CM_INTERSECT_LINE_LINE, &TKestRMWin::OpenPiercingPointDialog, &TKestRMWin::CePiercingPoint},
      {CM_COMMON_PERPENDICULAR, &TKestRMWin::CmCommonPerpendicular3D, &TKestRMWin::CeCommonPerpendicular3D},
      // Cuts by a plane (TKestRMWinCut.cpp).
      {CM_SLICE, &TKestRMWin::CmSlice, &TKestRMWin::CePoints<3>},
      // Round surfaces.
      {CM_CONSTRUCT_CYLINDER, &TKestRMWin::CmConstructCylinder, nullptr},
      {CM_CONSTRUCT_FRUSTUM, &TKestRMWin::CmConstructFrustum, nullptr},
      {CM_CONSTRUCT_CONE, &TKestRMWin::CmConstructCone, nullptr},
      {CM_CONSTRUCT_DISK, &TKestRMWin::CmConstructDisk, nullptr},
      {CM_CONSTRUCT_SPHERE, &TKestRMWin::CmConstructSphere, nullptr},
      {CM_CONSTRUCT_HEMISPHERE, &TKestRMWin::CmConstructHemisphere, nullptr},
      {CM_CYLINDER, &TKestRMWin::CmCylinder, &TKestRMWin::CePoints<2>},
      {CM_FRUSTUM, &TKestRMWin::CmFrustum, &TKestRMWin::CePoints<2>},
      {CM_CONE, &TKestRMWin::CmCone, &TKestRMWin::CePoints<2>},
      {CM_DISK, &TKestRMWin::CmDisk, &TKestRMWin::CePoints<2>},
      {CM_SPHERE_SEGMENT, &TKestRMWin::CmSphereSegment, &TKestRMWin::CePoints<2>},
      {CM_CIRCUMSCRIBED_SPHERE, &TKestRMWin::CmCircumscribedSphere, &TKestRMWin::CePoints<4>},
      {CM_SPHERE_IN_TETRAHEDRON, &TKestRMWin::CmSphereInTetrahedron, &TKestRMWin::CePoints<4>},
      {CM_SPHERE_IN_CONE, &TKestRMWin::CmSphereInCone, &TKestRMWin::CePoints<2>},
      {CM_DANDELIN_SPHERE, &TKestRMWin::CmDandelinSphere, &TKestRMWin::CePoints<6>},
      {CM_SPHERE_PACKING_SQUARE_PYRAMID, &TKestRMWin::CmPackingSquarePyramid, nullptr},
      {CM_SPHERE_PACKING_TRIANGULAR_PYRAMID, &TKestRMWin::CmPackingTriangularPyramid, nullptr},
      {CM_SPHERE_PACKING_CUBE, &TKestRMWin::CmPackingCube, nullptr},
      {CM_SPHERE_PARALLEL, &TKestRMWin::CmSphereParallel, &TKestRMWin::CePoints<2>},
      {CM_SPHERE_MERIDIAN, &TKestRMWin::CmSphereMeridian, &TKestRMWin::CePoints<3>},
      {CM_LATITUDE_LONGITUDE_POINT, &TKestRMWin::CmLatitudeLongitudePoint, &TKestRMWin::CePoints<3>},
      {CM_SPHERE_GREAT_CIRCLE, &TKestRMWin::CmSphereGreatCircle, &TKestRMWin::CePoints<3>},
      {CM_CIRCLE_RADIUS_CENTER, &TKestRMWin::CmSphereDialog, nullptr},
      {CM_INTERSECT_LINE_SURFACE, &TKestRMWin::CmIntersectLineSurface, &TKestRMWin::CeHasRoundSurfaces},
      {CM_SURFACE_INTERSECTIONS, &TKestRMWin::CmSurfaceIntersections, &TKestRMWin::CeHasRoundSurfaces},
      {CM_EDIT_CURVED_SURFACES, &TKestRMWin::CmEditCurvedSurfaces, &TKestRMWin::CeHasRoundSurfaces},
      {CM_POINT_ON_CIRCLE, &TKestRMWin::CmPointOnCircle3D, &TKestRMWin::CePointOnCircle3D},
      // Editing, lists, Euler counts, measures and the rotation animation.
      {CM_LIST_FACES, &TKestRMWin::CmListFaces, &TKestRMWin::CeFaces<1>},
      {CM_LIST_SURFACES, &TKestRMWin::CmListSurfaces, &TKestRMWin::CeHasRoundSurfaces},
      {CM_EULER_COUNTS, &TKestRMWin::CmEulerCounts, &TKestRMWin::CeFaces<1>},
      {CM_COMPRESS_LISTS, &TKestRMWin::CmCompressLists, nullptr},
      {CM_ASSUMED_CONVEXITY, &TKestRMWin::CmAssumedConvexity, nullptr},
      {CM_UNIT_ROTATION, &TKestRMWin::CmUnitRotation, &TKestRMWin::CeUnitRotation},
      // The shared SVG export has no pixels to write the shaded picture with.
      {CM_SVG_FILE, nullptr, &TKestRMWin::CeSvgFile},
  };
  return kTable;
}

// Room for the 8 corners and 6 faces is tested before the dialog opens, so the user does not type
// sizes for a cuboid that cannot be stored. The typed step is const, hence the copy that takes the
// colour in operand 3.
void TKestRMWin::CmCuboid() {
  constexpr int kPoints = 8;
  constexpr int kFaces = 6;
  if (!Space().HasRoomForPoints(kPoints) || !Space().HasRoomForFaces(kFaces)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  RunTypedConstruction(*this, SpaceTypedRows::kCuboid, [this](const ConstructionStep& typed) {
    ConstructionStep step = typed;
    step.operands[3] = SolidColour();
    return RunNewStep(step);
  });
}

// Only opens the dialog with proposed texts, the last two edits empty; no step is built here. The
// pyramid below works in the same way.
void TKestRMWin::CmPrism() { ShowInputDialog(InputDialogId::RegularPrism, {"7", "1.00", "2.00", "", ""}); }

void TKestRMWin::CmPyramid() { ShowInputDialog(InputDialogId::RegularPyramid, {"7", "1.00", "2.00", "", ""}); }

// The dialog is kept between uses, so its undo button may be out of date when it is shown again;
// it is refreshed after every showing.
void TKestRMWin::CmPolyhedraLibrary() {
  if (DialogOnFirstUse(polyLib_, *this) == nullptr) return;
  polyLib_->ShowDialog();
  polyLib_->RefreshUndoButton();
}

void TKestRMWin::SetupWindow() {
  TKestQWin::SetupWindow();
  // RestoreSettings runs only when SettingsRead is true, and its result decides whether the tool
  // palette appears. The menu checks and the projection are refreshed afterwards in either case,
  // so that they follow the restored settings.
  const bool palette = SettingsRead() && RestoreSettings();
  if (palette) ShowToolPalette();
  RefreshMenuChecks(true);
  ReprojectAndRedraw(true);
}

// The order matters: a running rotation is ended first, then the settings are stored, and only
// then do the dialogs go. The base layer comes last and destroys the highlight dialog it owns.
void TKestRMWin::CleanupWindow() {
  if (rotating_) EndRotation(false);
  StoreSettings();
  DestroyKeptDialogs(polyLib_);
  DestroySolidDialogs();
  DestroyKeptDialogs(slice_);
  DestroyRoundSurfaceDialogs();
  DestroyTangentDialogs();
  TKestQWin::CleanupWindow();
}

// Runs a creating step and then hides the labels and markers of the points it made, which would
// otherwise crowd a solid with many vertices. It shows no message itself, so callers must report a
// positive status.
short TKestRMWin::RunStepHidingLabels(const ConstructionStep& step, const StepNeeds& needs) {
  // Taken before the step runs, since new points are found by index: with last point 4 before and
  // 16 after, points 5 to 16 lose their labels and the older ones keep theirs.
  const int first = Points().LastPoint() + 1;
  // A failure leaves nothing behind; the caller shows its message.
  const short status = RunCreatingStep(step, needs, AfterStep::FitView, false);
  if (status > 0) return status;
  for (int i = first; i <= Points().LastPoint(); ++i) {
    PointLabelRecord& label = Points().LabelRecord(i);
    label.shown = 0;
    label.marker = 0;
  }
  Invalidate();
  return status;
}

// Builds the library solid of the given step code; any nonzero variant selects the variant table.
// An unknown code returns ERR_NO_EXECUTOR without a message, while failures of the construction
// itself are shown here.
short TKestRMWin::DrawLibraryPolyhedron(int code, const std::string& edge, int colour, int variant, int centre) {
  const PolyhedronTable* table = FindPolyhedronTable(code, variant != 0);
  if (table == nullptr) return ERR_NO_EXECUTOR;
  // A copy, because the code and variant differ from call to call while the shared row must stay
  // as it is.
  TypedConstruction row = SpaceTypedRows::kLibraryPolyhedron;
  row.code = static_cast<StepCode>(code);
  row.variant = static_cast<unsigned char>(variant != 0 ? 1 : 0);
  const StepNeeds needs = Needs(LibraryVertexCount(*table), LibraryFaceCount(*table), 0);
  const short status = RunTypedTexts(Figure(), row, &edge, [&](const ConstructionStep& typed) {
    ConstructionStep step = typed;
    step.operands[0] = static_cast<short>(centre);
    // The colour is stored one higher than its index, so colour 0 is kept as 1 and colour 4 as 5.
    // Whatever reads this operand has to allow for the shift.
    step.reals[5] = colour + 1;
    return RunStepHidingLabels(step, needs);
  });
  if (status > 0) ShowStatus(status);
  // A solid that is not convex must not be painted under the assumption of convexity, so the
  // setting is switched off, its menu check updated and the picture invalidated. This happens only
  // after a successful build; the setting is not switched back on here.
  if (status == 0 && !IsConvexLibraryCode(code) && RenderSettings().assumedConvexity) {
    RenderSettings().assumedConvexity = false;
    RefreshMenuChecks(true);
    InvalidateLayer(1);
    Invalidate();
  }
  return status;
}

// Builds a prism or an antiprism from the edge and side-count texts, whose order must match the
// fields of the row. Another code has no row and ends as ERR_OUT_OF_RANGE, shown like any other
// failure.
short TKestRMWin::DrawLibraryPrism(int code, const std::string& edge, const std::string& sides, int colour,
                                   int centre) {
  const TypedConstruction* row = code == STEP_PRISM       ? &SpaceTypedRows::kLibraryPrism
                                 : code == STEP_ANTIPRISM ? &SpaceTypedRows::kLibraryAntiprism
                                                          : nullptr;
  const std::string texts[] = {edge, sides};
  const short status = row == nullptr ? ERR_OUT_OF_RANGE
                                      : RunTypedTexts(Figure(), *row, texts, [&](const ConstructionStep& typed) {
                                          ConstructionStep step = typed;
                                          step.operands[2] = static_cast<short>(centre);
                                          step.operands[3] = static_cast<short>(colour);
                                          const int n = step.operands[0];
                                          // Both solids have 2n vertices. A prism has n sides and
                                          // two bases, an antiprism 2n triangles and two bases:
                                          // for n = 5 that is 10 points with 7 or 12 faces.
                                          const int faces = code == STEP_PRISM ? n + 2 : 2 * n + 2;
                                          return RunStepHidingLabels(step, Needs(2 * n, faces, 0));
                                        });
  if (status > 0) ShowStatus(status);
  return status;
}

void TKestRMWin::CmRegularPolygon() {
  const TypedConstruction& row = SpaceTypedRows::kRegularPolygon;
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), row, texts);
  // Replaces the proposed side count, so it must follow ProposeTypedTexts, which fills the array.
  // The cast cuts off the fraction: a draw of 2.4 proposes 7 sides.
  texts[0] = std::to_string(5 + static_cast<int>(Figure().Random().RandomReal(0, 3)));
  RunTypedConstruction(*this, row, texts, [this](const ConstructionStep& typed) {
    // Vertices beyond the point table are out of range, like a count beyond the solids'.
    const short status =
        RunSolidStep(typed, kSolidColourOperand, Needs(typed.operands[0], 1, 0, ERR_OUT_OF_RANGE));
    if (status == 0) RefreshMenuChecks(true);
    return status;
  });
}

// Shared end of the solid commands: puts the current solid colour into the operand where this kind
// of step keeps it, then runs the step and fits the view. The operand index differs between steps,
// and a wrong one would overwrite a count or another typed value.
short TKestRMWin::RunSolidStep(const ConstructionStep& typed, int colourOperand, const StepNeeds& needs) {
  ConstructionStep step = typed;
  step.operands[colourOperand] = SolidColour();
  return RunCreatingStep(step, needs, AfterStep::FitView, true);
}

// The texts come back through DispatchInput as INPUT_SPHERE_APPROXIMATION and are built by
// InputSphereApproximation.
void TKestRMWin::CmSphereApproximation() {
  ShowInputDialog(InputDialogId::SphereApproximation, {"12", "20", "1.0"});
}

// Takes three kinds of input itself and passes the rest to the base layer. True means that the
// input was carried out; a nonzero status from one of the three handlers gives false.
bool TKestRMWin::DispatchInput(InputKind kind, const InputTexts& input) {
  if (kind == INPUT_SPHERE_APPROXIMATION) return InputSphereApproximation(input) == 0;
  if (kind == INPUT_HINGE) return InputHingePolygon(input) == 0;
  if (kind == INPUT_GLUE_POLYGON_TRIPLE) return InputGluePolygon(input) == 0;
  // The length of the done list tells whether the base layer really recorded a step. An input that
  // succeeds without changing that length leaves the face dialog and the view alone.
  const std::size_t before = History().DoneList().size();
  const bool done = TKestQWin::DispatchInput(kind, input);
  if (done && History().DoneList().size() != before) {
    RefreshFaceDialog();
    FitViewToFigure(1);
  }
  return done;
}

// Builds the approximated sphere with its labels hidden. Operands 5 and 6 of the typed step
// already hold the point and face counts, so the room can be checked before the step runs.
short TKestRMWin::InputSphereApproximation(const InputTexts& input) {
  const short status =
      RunTypedTexts(Figure(), SpaceTypedRows::kSphereApproximation, input.text, [this](const ConstructionStep& typed) {
        StepNeeds needs = Needs(typed.operands[5], typed.operands[6], 0, ERR_OUT_OF_RANGE);
        // Needs takes the code for a full point table only, so the one for full faces is set
        // separately; both shortages then read as a typed value out of range.
        needs.facesFull = ERR_OUT_OF_RANGE;
        ConstructionStep step = typed;
        step.operands[7] = SolidColour();
        return RunStepHidingLabels(step, needs);
      });
  if (status > 0) ShowStatus(status);
  return status;
}

// The size is fixed at 4 points and 4 faces, so the room is tested before the dialog opens and the
// step itself runs with empty needs.
void TKestRMWin::CmTetrahedron() {
  constexpr int kPoints = 4;
  constexpr int kFaces = 4;
  if (!Space().HasRoomForPoints(kPoints) || !Space().HasRoomForFaces(kFaces)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  RunTypedConstruction(*this, SpaceTypedRows::kTetrahedron, [this](const ConstructionStep& typed) {
    return RunSolidStep(typed, kSolidColourOperand, StepNeeds{});
  });
}

void TKestRMWin::CmVertexConfiguration() {
  RunTypedConstruction(*this, SpaceTypedRows::kVertexConfiguration, [this](const ConstructionStep& typed) {
    constexpr int kColourOperand = 11;
    // This step keeps its face count in operand 0, its point count in operand 10 and its colour in
    // operand 11, unlike the solids that share kSolidColourOperand.
    return RunSolidStep(typed, kColourOperand, Needs(typed.operands[10], typed.operands[0], 0));
  });
}

// The point and face counts are read from operands 1 and 2 of the typed step. Running out of
// either is reported as ERR_TOO_BIG, since the typed size is what drives them.
void TKestRMWin::CmCubePyramid() {
  RunTypedConstruction(*this, SpaceTypedRows::kCubePyramid, [this](const ConstructionStep& typed) {
    StepNeeds needs = Needs(typed.operands[1], typed.operands[2], 0, ERR_TOO_BIG);
    needs.facesFull = ERR_TOO_BIG;
    return RunSolidStep(typed, kSolidColourOperand, needs);
  });
}
