// The round-surface commands of the space document window: cylinders, frusta, cones, disks, spheres and
// hemispheres standing free; the same on the figure's points; spherical segments, the spheres about and in a
// tetrahedron, in a cone and Dandelin's; packings of spheres; the circles and points on a sphere; and the dialogs
// that make a sphere about a centre, intersect round surfaces and list them. Each command refuses what it can
// before its step is built, and a step that fails leaves nothing (points, surface ids, history).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figwin/TypedConstruction.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"
#include "space/RoundSurfaceDialogs.h"
#include "space/SpaceTypedRows.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"

namespace {

constexpr std::size_t kTextBuffer = STEP_TEXT_PIECE_SIZE;
// The typed list of the tetrahedron spheres.
constexpr int kMostListedPoints = 99;
constexpr int kTetrahedronPoints = 4;

// Surfaces and points of the steps.
constexpr int kMantleSurfaces = 3;  // a cylinder or frustum: the mantle and two caps
constexpr int kConeSurfaces = 2;    // a cone: the mantle and the base

}  // namespace

std::string TKestRMWin::LabelOfPoint(int point) const {
  return Space().PointExists(point) ? Points().PointLabelText(point) : std::string();
}

void TKestRMWin::CeHasRoundSurfaces(CommandState& state) const { state.enabled = Space().LastRoundSurface() >= 0; }

short TKestRMWin::RunRoundStep(const ConstructionStep& step, const StepNeeds& needs, bool onExistingPoints) {
  const short status = RunCreatingStep(step, needs, onExistingPoints ? AfterStep::Reproject : AfterStep::FitView, true);
  if (status == 0) RefreshRoundSurfaceDialogs();
  return status;
}

// The typed round surfaces: each a row of the table below, run by the one typed-construction command. A row is
// refused before its dialog shows when the tables lack room for what its step makes.

struct RoundConstruction {
  TypedConstruction typed;
  StepNeeds needs;
  // On the figure's points: the points are projected anew; free-standing: the view is fitted.
  bool onExistingPoints = false;
};

namespace {

constexpr TypedField Value(const char* proposed, int piece) { return {Proposed(proposed), ToPiece(piece)}; }
constexpr TypedField Label(int back, int operand) { return {LabelFromLast(back), ToPoint(operand)}; }

// Free-standing surfaces: new points, the view fitted.
const RoundConstruction kFreeCylinder{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "CYLI", .fields = {Value("1.00", 0), Value("2.00", 1)},
     .fixed = {{0, ROUND_CYLINDER}}},
    Needs(4, 0, kMantleSurfaces)};
const RoundConstruction kFreeFrustum{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "FRUS",
     .fields = {Value("2.00", 0), Value("3.00", 1), Value("1.00", 2)}, .fixed = {{0, ROUND_FRUSTUM}}},
    Needs(4, 0, kMantleSurfaces)};
// The check box asks for the slant height instead of the height.
const RoundConstruction kFreeCone{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "CONE", .checkSetsVariant = true,
     .fields = {Value("1.00", 0), Value("2.00", 1)}, .fixed = {{0, ROUND_CONE}}},
    Needs(3, 0, kConeSurfaces)};
const RoundConstruction kFreeDisk{
    {.code = STEP_DISK, .caption = STR_NEW_DISK_CAPTION, .prompt = STR_RADIUS, .fields = {Value("1.00", 0)}},
    Needs(3, 0, 1)};
// Operand 2 of the sphere says how its radius is given: 2, typed on its own.
const RoundConstruction kFreeSphere{
    {.code = STEP_SPHERE_CENTRE_RADIUS, .caption = STR_NEW_SPHERE_CAPTION, .prompt = STR_RADIUS,
     .fields = {Value("1.00", 0)}, .fixed = {{2, 2}}},
    Needs(2, 0, 1)};
const RoundConstruction kFreeHemisphere{
    {.code = STEP_HEMISPHERE, .caption = STR_NEW_HEMISPHERE_CAPTION, .prompt = STR_RADIUS,
     .fields = {Value("1.0", 0)}},
    Needs(3, 0, 2)};

// On the figure's points, the two newest proposed.
const RoundConstruction kCylinder{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "CYLIN", .fields = {Label(1, 1), Value("3.00", 0), Label(0, 2)},
     .fixed = {{0, ROUND_CYLINDER}}},
    Needs(2, 0, kMantleSurfaces), true};
const RoundConstruction kFrustum{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "FRUST",
     .fields = {Label(1, 1), Value("1.00", 0), Label(0, 2), Value("2.00", 2)}, .fixed = {{0, ROUND_FRUSTUM}}},
    Needs(2, 0, kMantleSurfaces), true};
const RoundConstruction kCone{
    {.code = STEP_CONE_CYLINDER_FRUSTUM, .dialog = "CONEY", .fields = {Label(1, 1), Value("2.00", 0), Label(0, 2)},
     .fixed = {{0, ROUND_CONE}}},
    Needs(1, 0, kConeSurfaces), true};
const RoundConstruction kDisk{
    {.code = STEP_DISK, .dialog = "DISK", .fields = {Label(1, 0), Value("1.00", 0), Label(0, 1)}}, Needs(1, 0, 1),
    true};
const RoundConstruction kSphereSegment{
    {.code = STEP_SPHERICAL_SEGMENT, .dialog = "SPHSEG", .fields = {Label(1, 0), Label(0, 1), Value("0.5", 0)}},
    Needs(2, 0, 2), true};
// The base's centre, the radius and the apex, proposed by the command from the first cone.
const RoundConstruction kSphereInCone{
    {.code = STEP_SPHERE_IN_CONE, .dialog = "SPHCONE",
     .fields = {{Proposed(""), ToPoint(0)}, Value("", 0), {Proposed(""), ToPoint(1)}}},
    Needs(3, 0, 2), true};
// Dandelin's sphere of a cone and a plane: the plane's three points, the apex, the radius and the base's centre,
// proposed by the command from the first cone; the check box puts the sphere on the far side of the plane.
const RoundConstruction kDandelinSphere{
    {.code = STEP_DANDELIN_SPHERE, .dialog = "DANDELIN", .checkSetsVariant = true,
     .fields = {{Proposed("ABC"), ToPoints(2, 3)}, {Proposed(""), ToPoint(1)}, Value("", 0), {Proposed(""), ToPoint(0)}},
     .refused = ERR_NOT_FOUND},
    Needs(4, 0, 2), true};

}  // namespace

std::span<const TypedConstruction* const> TKestRMWin::RoundConstructionRows() {
  static const TypedConstruction* const kRows[] = {
      &kFreeCylinder.typed, &kFreeFrustum.typed, &kFreeCone.typed, &kFreeDisk.typed,
      &kFreeSphere.typed,   &kFreeHemisphere.typed, &kCylinder.typed, &kFrustum.typed,
      &kCone.typed,         &kDisk.typed,         &kSphereSegment.typed, &kSphereInCone.typed,
      &kDandelinSphere.typed};
  return kRows;
}

void TKestRMWin::RunRoundConstruction(const RoundConstruction& row, const std::string* proposed) {
  if (const short refused = CheckCreatingStep(Space(), row.typed.code, row.needs); refused != 0) {
    ShowStatus(refused);
    return;
  }
  const TypedStepRun run = [&](const ConstructionStep& step) {
    return RunRoundStep(step, row.needs, row.onExistingPoints);
  };
  if (proposed == nullptr) {
    RunTypedConstruction(*this, row.typed, run);
    return;
  }
  std::string texts[kTypedFieldsMax];
  for (int k = 0; k < row.typed.FieldCount(); ++k) texts[k] = proposed[k];
  RunTypedConstruction(*this, row.typed, texts, run);
}

void TKestRMWin::CmConstructCylinder() { RunRoundConstruction(kFreeCylinder); }
void TKestRMWin::CmConstructFrustum() { RunRoundConstruction(kFreeFrustum); }
void TKestRMWin::CmConstructCone() { RunRoundConstruction(kFreeCone); }
void TKestRMWin::CmConstructDisk() { RunRoundConstruction(kFreeDisk); }
void TKestRMWin::CmConstructSphere() { RunRoundConstruction(kFreeSphere); }
void TKestRMWin::CmConstructHemisphere() { RunRoundConstruction(kFreeHemisphere); }
void TKestRMWin::CmCylinder() { RunRoundConstruction(kCylinder); }
void TKestRMWin::CmFrustum() { RunRoundConstruction(kFrustum); }
void TKestRMWin::CmCone() { RunRoundConstruction(kCone); }
void TKestRMWin::CmDisk() { RunRoundConstruction(kDisk); }
void TKestRMWin::CmSphereSegment() { RunRoundConstruction(kSphereSegment); }

// The spheres about and in tetrahedra: every group of four listed points that all exist makes one sphere, until
// one fails.

void TKestRMWin::TetrahedronSpheres(bool inscribed) {
  if (Points().LastPoint() < kTetrahedronPoints - 1) return;
  std::string list;
  for (int k = 0; k < kTetrahedronPoints; ++k) list += LabelOfPoint(k);
  TInpDlg dialog(this, ResourceString(inscribed ? STR_INSCRIBED_SPHERE_CAPTION : STR_CIRCUMSCRIBED_SPHERE_CAPTION),
                 ResourceString(STR_WRITE_LIST), &list, kTextBuffer);
  if (dialog.Execute() != kIdOk) return;
  short points[kMostListedPoints + 1];
  const int last = Points().ParsePointList(list, points, kMostListedPoints);
  int listed = 0;
  for (int k = 0; k <= last; ++k) listed += points[k] != LABEL_GROUP_END ? 1 : 0;
  if (listed < kTetrahedronPoints) {
    ShowStatus(ERR_UNINTELLIGIBLE);
    return;
  }
  const StepCode code = inscribed ? STEP_INSCRIBED_SPHERE : STEP_CIRCUMSCRIBED_SPHERE;
  const StepNeeds needs = Needs(inscribed ? 5 : 1, 0, 1);
  short group[kTetrahedronPoints];
  int inGroup = 0;
  for (int k = 0; k <= last; ++k) {
    if (points[k] == LABEL_GROUP_END) {
      inGroup = 0;
      continue;
    }
    group[inGroup++] = points[k];
    if (inGroup < kTetrahedronPoints) continue;
    inGroup = 0;
    ConstructionStep step;
    NewConstructionStep(step, code, group[0], group[1], group[2], group[3]);
    if (RunRoundStep(step, needs, true) != 0) return;
  }
}

void TKestRMWin::CmCircumscribedSphere() { TetrahedronSpheres(false); }
void TKestRMWin::CmSphereInTetrahedron() { TetrahedronSpheres(true); }

int TKestRMWin::FirstCone() const {
  const SpaceFigure& figure = Space();
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    if (s.exists != 0 && s.kind == ROUND_CONE) return i;
  }
  return -1;
}

void TKestRMWin::ProposedCone(std::string& base, std::string& apex, std::string& radius) const {
  const int cone = FirstCone();
  if (cone < 0) {
    base = LabelOfPoint(0);
    apex = LabelOfPoint(1);
    radius = "1";
    return;
  }
  const RoundSurface& s = Space().RoundSurfaceAt(cone);
  base = LabelOfPoint(s.points[0]);
  apex = LabelOfPoint(s.points[1]);
  FormatMeasure(s.r[0], radius);
}

void TKestRMWin::CmSphereInCone() {
  std::string texts[3];
  ProposedCone(texts[0], texts[2], texts[1]);
  RunRoundConstruction(kSphereInCone, texts);
}

void TKestRMWin::CmDandelinSphere() {
  std::string texts[4] = {"ABC"};
  ProposedCone(texts[3], texts[1], texts[2]);
  RunRoundConstruction(kDandelinSphere, texts);
}

// Packings of equal spheres: k layers (or spheres along an edge of the cube), c spheres, each with its centre and
// a point on it.

void TKestRMWin::SpherePacking(const TypedConstruction& row) {
  RunTypedConstruction(*this, row, [this](const ConstructionStep& step) {
    StepNeeds needs = Needs(step.operands[1], 0, step.operands[2], ERR_TOO_BIG);
    needs.surfacesFull = ERR_TOO_BIG;
    return RunRoundStep(step, needs, false);
  });
}

void TKestRMWin::CmPackingSquarePyramid() { SpherePacking(SpaceTypedRows::kSquarePyramidPacking); }
void TKestRMWin::CmPackingTriangularPyramid() { SpherePacking(SpaceTypedRows::kTriangularPyramidPacking); }
void TKestRMWin::CmPackingCube() { SpherePacking(SpaceTypedRows::kCubePacking); }

// Circles and points on a sphere: the modeless inputs, proposing the first sphere's centre and pole.

void TKestRMWin::ProposedSphere(std::string& centre, std::string& pole) const {
  const SpaceFigure& figure = Space();
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    if (s.exists == 0 || s.kind != ROUND_SPHERE) continue;
    centre = LabelOfPoint(s.points[0]);
    pole = LabelOfPoint(s.points[1]);
    return;
  }
  const int n = Points().LastPoint();
  centre = LabelOfPoint(n);
  pole = LabelOfPoint(n - 1);
}

void TKestRMWin::CmSphereParallel() {
  std::string centre, pole;
  ProposedSphere(centre, pole);
  ShowInputDialog(InputDialogId::Latitude, {centre, pole, "43.0"});
}

void TKestRMWin::CmSphereMeridian() {
  std::string centre, pole;
  ProposedSphere(centre, pole);
  ShowInputDialog(InputDialogId::Meridian, {centre, pole, LabelOfPoint(0), "-71.0"});
}

void TKestRMWin::CmLatitudeLongitudePoint() {
  std::string centre, pole;
  ProposedSphere(centre, pole);
  ShowInputDialog(InputDialogId::LatitudeLongitudePoint, {centre, pole, LabelOfPoint(0), "43.0", "-71.0"});
}

void TKestRMWin::CmSphereGreatCircle() {
  const int n = Points().LastPoint();
  ShowInputDialog(InputDialogId::GreatCircle, {LabelOfPoint(n), LabelOfPoint(n - 1), LabelOfPoint(n - 2)});
}

// The modeless dialogs, each made once.

namespace {

// A dialog listing the round surfaces: made on first use, its lists filled anew from the figure, shown.
template <typename Dialog>
void ShowRefilled(std::unique_ptr<Dialog>& kept, TKestRMWin& window) {
  if (DialogOnFirstUse(kept, window) == nullptr) return;
  kept->Refill();
  kept->ShowDialog();
}

template <typename Dialog>
void RefillIfMade(const std::unique_ptr<Dialog>& kept) {
  if (kept != nullptr && kept->IsCreated()) kept->Refill();
}

}  // namespace

void TKestRMWin::CmSphereDialog() { ShowDialogOnFirstUse(sphereDialog_, *this); }

void TKestRMWin::CmIntersectLineSurface() { ShowRefilled(segmentDialog_, *this); }

void TKestRMWin::CmSurfaceIntersections() { ShowRefilled(surfaceDialog_, *this); }

void TKestRMWin::CmEditCurvedSurfaces() { ShowRefilled(curvesDialog_, *this); }

void TKestRMWin::RefreshRoundSurfaceDialogs() {
  RefillIfMade(segmentDialog_);
  RefillIfMade(surfaceDialog_);
  RefillIfMade(curvesDialog_);
}

StepCode TKestRMWin::MakeSegmentSurfaceIntersection(const std::string& text, int a, int b, int surface) {
  if (surface < 0 || surface > Space().LastRoundSurface()) return 0;
  const RoundSurface& s = Space().RoundSurfaceAt(surface);
  StepCode code = 0;
  if (s.kind == ROUND_DISK) code = STEP_LINE_DISK_INTERSECTION;
  if (s.kind == ROUND_SPHERE) code = STEP_LINE_SPHERE_INTERSECTION;
  if (IsMantleKind(s.kind)) code = STEP_LINE_SURFACE_INTERSECTION;
  if (code == 0) return 0;
  ConstructionStep step;
  NewConstructionStep(step, code, static_cast<short>(a), static_cast<short>(b), s.points[0], s.points[1], s.points[2],
                      s.points[3]);
  if (code == STEP_LINE_DISK_INTERSECTION) step.operands[5] = s.kind;
  if (code == STEP_LINE_SURFACE_INTERSECTION) step.operands[6] = s.kind;
  step.operands[9] = static_cast<short>(RoundSurfaceId(s));
  SetStepTextPiece(step, 0, text.substr(0, STEP_TEXT_PIECE_LENGTH));
  // Only a step whose executor found the points is kept; a failure shows its message and leaves nothing.
  const int points = code == STEP_LINE_DISK_INTERSECTION ? 1 : 2;
  if (RunRoundStep(step, Needs(points, 0, 0), true) != 0) return 0;
  return code;
}

void TKestRMWin::RemoveDoneStep(int index) {
  StepList steps = History().DoneList();
  if (index < 0 || index >= static_cast<int>(steps.size())) return;
  steps.erase(steps.begin() + index);
  History().ReplaceDoneList(std::move(steps));
  SetModified();
  RebuildAndRepaint();
  RefreshRoundSurfaceDialogs();
}

void TKestRMWin::RefreshDialogs() {
  TKestQWin::RefreshDialogs();
  RefreshRoundSurfaceDialogs();
  RefreshTangentDialogs();
}

void TKestRMWin::DestroyRoundSurfaceDialogs() {
  DestroyKeptDialogs(sphereDialog_, segmentDialog_, surfaceDialog_, curvesDialog_);
}
