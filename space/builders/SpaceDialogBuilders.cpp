// The builders behind the space window's dialogs: spheres, the curves where round surfaces meet, the
// parallelepiped, a point on a circle, and the steps that add, divide, delete or restyle what exists. Each fills its
// step and builds it through the creating-step pattern, which refuses a step the figure does not compute yet, and
// shows its own refusals and failures.
#include <string>

#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpaceTypedRows.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestQWin.h"

namespace {

constexpr int kMostFaceTextLength = 40;
// A new face's vertex count and colour; a divided face's vertex count and its no-snapping flag.
constexpr int kCountOperand = 39;
// Operand 38 is the colour of a new face but the vertex count of a divided one, and 39 is the
// count of the former but the flag of the latter, so neither slot can be read without the step's
// code.
constexpr int kColourOperand = 38;
constexpr int kDividedCountOperand = 38;
constexpr int kNoSnapOperand = 39;

}  // namespace

// Joins the labels without a separator and leaves out points that no longer exist, so the text may
// name fewer than n points. The array must hold at least n entries.
std::string TKestQWin::LabelsOf(const short* points, int n) const {
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (Space().PointExists(points[k])) text += Points().PointLabelText(points[k]);
  }
  return text;
}

// A negative index means nothing was chosen and gives ERR_CHOOSE; an index past the table, a
// deleted surface or one of the wrong kind gives ERR_NOT_FOUND. The out pointer is written only on
// success and points into the figure's own table, so it is to be used before the step runs and may
// change that table.
short TKestQWin::ChosenSurface(int index, bool (*kindFits)(short), const RoundSurface** out) const {
  if (index < 0) return ERR_CHOOSE;
  const SpaceFigure& figure = Space();
  if (index > figure.LastRoundSurface()) return ERR_NOT_FOUND;
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  if (s.exists == 0 || !kindFits(s.kind)) return ERR_NOT_FOUND;
  *out = &s;
  return 0;
}

// Shows positive statuses only and hands the status back unchanged, which lets a builder report
// and return in one statement.
short TKestQWin::Refuse(short status) {
  if (status > 0) ShowStatus(status);
  return status;
}

short TKestQWin::MakeSphereFromCentre(const std::string& centre, const std::string& radius, const std::string& point,
                                      bool radiusTyped) {
  const std::string texts[] = {centre, radius, point};
  ConstructionStep step;
  const TypedConstruction& row =
      radiusTyped ? SpaceTypedRows::kSphereOfTypedRadius : SpaceTypedRows::kSphereThroughPoint;
  // All three texts are handed over in either mode; the row chosen above decides how they are
  // read.
  const short status = BuildTypedStep(Space(), row, texts, 0, step);
  if (status != 0) return Refuse(status);
  // A typed radius needs room for one new point besides the sphere, while a sphere through an
  // existing point needs room for the surface alone.
  return RunCreatingStep(step, Needs(radiusTyped ? 1 : 0, 0, 1), AfterStep::Reproject, true);
}

bool TKestQWin::MakeSphereSphereIntersection(int a, int b) {
  const RoundSurface* first = nullptr;
  const RoundSurface* second = nullptr;
  short status = ChosenSurface(a, IsSphereKind, &first);
  if (status == 0) status = ChosenSurface(b, IsSphereKind, &second);
  // Compared only after both choices have proved to be spheres, so choosing nothing twice gives
  // ERR_CHOOSE rather than ERR_NOTHING_TO_DO.
  if (status == 0 && a == b) status = ERR_NOTHING_TO_DO;
  // The status is nonzero here and Refuse returns it as it is, so the result is false.
  if (status != 0) return Refuse(status) == 0;
  ConstructionStep step;
  NewConstructionStep(step, STEP_SPHERE_SPHERE_INTERSECTION, first->points[0], first->points[1], second->points[0],
                      second->points[1]);
  SetStepTextPiece(step, 0, LabelsOf(first->points, 2));
  SetStepTextPiece(step, 1, LabelsOf(second->points, 2));
  return RunCreatingStep(step, Needs(2, 0, 1), AfterStep::FitView, true) == 0;
}

bool TKestQWin::MakeSphereCylinderIntersection(int a, int b) {
  const RoundSurface* ball = nullptr;
  const RoundSurface* mantle = nullptr;
  short status = ChosenSurface(a, IsSphereKind, &ball);
  if (status == 0) status = ChosenSurface(b, IsMantleKind, &mantle);
  if (status != 0) return Refuse(status) == 0;
  ConstructionStep step;
  // The points take operands 0 to 5, two from the sphere and four from the mantle, which puts the
  // kind and the two surface ids at 6, 7 and 8.
  NewConstructionStep(step, STEP_SPHERE_CYLINDER_INTERSECTION, ball->points[0], ball->points[1], mantle->points[0],
                      mantle->points[1], mantle->points[2], mantle->points[3]);
  step.operands[6] = mantle->kind;
  step.operands[7] = static_cast<short>(RoundSurfaceId(*ball));
  step.operands[8] = static_cast<short>(RoundSurfaceId(*mantle));
  SetStepTextPiece(step, 0, LabelsOf(ball->points, 2));
  std::string radius;
  FormatMeasure(mantle->r[0], radius);
  // The cut comes after the radius is appended, so when the text is too long it is the end of the
  // radius that is lost.
  SetStepTextPiece(step, 1, (LabelsOf(mantle->points, 2) + " " + radius).substr(0, STEP_TEXT_PIECE_LENGTH));
  return RunCreatingStep(step, Needs(1, 0, 1), AfterStep::FitView, true) == 0;
}

bool TKestQWin::MakeSphereDiskIntersection(int a, int b) {
  const RoundSurface* ball = nullptr;
  const RoundSurface* disk = nullptr;
  short status = ChosenSurface(a, IsSphereKind, &ball);
  if (status == 0) status = ChosenSurface(b, IsDiskKind, &disk);
  if (status != 0) return Refuse(status) == 0;
  ConstructionStep step;
  // The disk gives three points and its kind fills operand 5, so the surface ids sit at 6 and 7,
  // one slot lower than in the step for a sphere and a mantle.
  NewConstructionStep(step, STEP_SPHERE_DISK_INTERSECTION, ball->points[0], ball->points[1], disk->points[0],
                      disk->points[1], disk->points[2], disk->kind);
  step.operands[6] = static_cast<short>(RoundSurfaceId(*ball));
  step.operands[7] = static_cast<short>(RoundSurfaceId(*disk));
  step.reals[0] = ball->r[1];
  SetStepTextPiece(step, 0, LabelsOf(ball->points, 2));
  SetStepTextPiece(step, 1, LabelsOf(disk->points, 3));
  return RunCreatingStep(step, Needs(3, 0, 1), AfterStep::FitView, true) == 0;
}

// An index out of range returns false with no message. The step stores the surface's id, not its
// index in the table.
bool TKestQWin::DeleteRoundSurface(int surface) {
  if (surface < 0 || surface > Space().LastRoundSurface()) return false;
  ConstructionStep step;
  NewConstructionStep(step, STEP_DELETE_ROUND_SURFACE,
                      static_cast<short>(RoundSurfaceId(Space().RoundSurfaceAt(surface))));
  return RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true) == 0;
}

short TKestQWin::MakeParallelepiped(const std::string& point, const std::string vectors[3],
                                    const std::string pairs[3]) {
  const int O = Points().FindPointByLabel(point);
  if (!Space().PointExists(O)) return Refuse(ERR_NOT_FOUND);
  ConstructionStep step;
  NewConstructionStep(step, STEP_PARALLELEPIPED, static_cast<short>(O));
  for (int k = 0; k < 3; ++k) {
    // Exactly two labels of existing points: a third one parsed tells a longer list.
    std::string text = pairs[k];
    short ends[4] = {-1, -1, -1, -1};
    // Parsing up to three labels is what exposes a list that is too long: "ABC" gives 3 and is
    // refused, where a limit of two would have let it pass as "AB".
    if (Points().ParseExistingPoints(text, ends, 3) != 2) return Refuse(ERR_NOT_FOUND);
    // Pair k fills operands 1 + 2k and 2 + 2k: the first pair goes to 1 and 2, the last to 5 and
    // 6. Operand 0 is the starting vertex and 7 is left for the colour.
    step.operands[1 + 2 * k] = ends[0];
    step.operands[2 + 2 * k] = ends[1];
    SetStepTextPiece(step, k, vectors[k].substr(0, STEP_TEXT_PIECE_LENGTH));
  }
  step.operands[7] = SolidColour();
  // One of the eight vertices is the given point, so seven new points and six faces are needed.
  return RunCreatingStep(step, Needs(7, 6, 0), AfterStep::FitView, true);
}

short TKestQWin::MakePointOnRoundCircle(int surface, const std::string& angle) {
  const RoundSurface* circle = nullptr;
  if (const short status = ChosenSurface(surface, IsCircleLikeKind, &circle); status != 0) return Refuse(status);
  ConstructionStep step;
  // The step names the circle by its kind and its defining points.
  NewConstructionStep(step, STEP_POINT_ON_CIRCLE_3D, circle->kind, circle->points[0], circle->points[1],
                      circle->points[2], circle->points[3]);
  step.reals[0] = circle->r[1];
  SetStepTextPiece(step, 0, angle.substr(0, STEP_TEXT_PIECE_LENGTH));
  // A full point table is reported here as ERR_OUT_OF_LABELS instead of the default status.
  return RunCreatingStep(step, Needs(1, 0, 0, ERR_OUT_OF_LABELS), AfterStep::Reproject, true);
}

// A negative face adds the face typed in the text; otherwise the step carries the index of the
// face to delete. Only the adding form sets variant 1 and asks for room for a face.
short TKestQWin::AddOrDeleteFace(int face, const std::string& text) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_ADD_OR_DELETE_FACE, static_cast<short>(face));
  int faces = 0;
  if (face < 0) {
    Face typed;
    const int n = ParseFaceText(text, typed);
    if (n < FACE_MIN_VERTICES) return Refuse(ERR_NOT_FOUND);
    // The vertices start at operand 0 and overwrite the negative index put there when the step was
    // made.
    for (int k = 0; k < n; ++k) step.operands[k] = typed.vertices[k];
    step.operands[kCountOperand] = static_cast<short>(n);
    step.operands[kColourOperand] = SolidColour();
    step.variant = 1;
    faces = 1;
  }
  SetStepTextPiece(step, 0, text.substr(0, STEP_TEXT_PIECE_LENGTH));
  return RunCreatingStep(step, Needs(0, faces, 0), AfterStep::Repaint, true);
}

short TKestQWin::DivideFace(int face, bool atCentre) {
  if (face < 0 || face > Space().LastFace()) return Refuse(ERR_CHOOSE);
  const Face& divided = Space().FaceAt(face);
  const int n = divided.vertexCount;
  ConstructionStep step;
  NewConstructionStep(step, STEP_DIVIDED_FACE, static_cast<short>(face));
  step.variant = atCentre ? 1 : 0;
  // The vertices start at operand 1 because 0 keeps the face index, and the count at 38 bounds
  // them to slots 1 to 37.
  for (int k = 0; k < n; ++k) step.operands[1 + k] = divided.vertices[k];
  step.operands[kDividedCountOperand] = static_cast<short>(n);
  // New midpoints and centres snap onto existing points while the labels of images are kept.
  step.operands[kNoSnapOperand] = static_cast<short>(History().KeepLabels() ? -1 : 1);
  SetStepTextPiece(step, 0, LabelsOf(divided.vertices, n).substr(0, kMostFaceTextLength));
  // With n = 4, dividing at the centre asks for one point and four faces, and dividing at the
  // midpoints for four points and five faces, the fifth being the inner one.
  return RunCreatingStep(step, atCentre ? Needs(1, n, 0) : Needs(n, n + 1, 0), AfterStep::Reproject, true);
}

// A round surface is marked by variant 1 and named by its id in operand 9. A face is named by its
// vertices from operand 1 on, with their count in 39. In both cases operand 0 holds the index,
// which is checked against the right table before the step can run.
short TKestQWin::MakeOpaque(bool roundSurface, int index) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_OPAQUE_FACES, static_cast<short>(index));
  if (roundSurface) {
    if (index < 0 || index > Space().LastRoundSurface()) return Refuse(ERR_CHOOSE);
    step.variant = 1;
    step.operands[9] = static_cast<short>(RoundSurfaceId(Space().RoundSurfaceAt(index)));
  } else {
    if (index < 0 || index > Space().LastFace()) return Refuse(ERR_CHOOSE);
    const Face& face = Space().FaceAt(index);
    for (int k = 0; k < face.vertexCount; ++k) step.operands[1 + k] = face.vertices[k];
    step.operands[kCountOperand] = face.vertexCount;
  }
  return RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
}
