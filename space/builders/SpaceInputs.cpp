/*
 * Turns the texts typed into the construction dialogs of space figures into steps and runs them
 * through the window. Dispatch finds the table entry of the input kind and calls its handler
 * through a member pointer; the entry's value tells apart constructions that share a handler. Most
 * handlers let a typed row parse the texts and then fill in operands that come from radio buttons
 * or the window, while the perpendiculars parse their labels here. Texts that cannot be read
 * return a status before any step runs. All the solids meet in RunSolid, which works out how much
 * table room they need.
 */
#include "space/SpaceInputs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "space/SpaceTypedRows.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestPSWin.h"

namespace {

// The array that receives the target points is one entry longer than this.
constexpr int kMostTargetPoints = 20;
constexpr int kPyramidLateralEdge = 2;
constexpr int kPyramidSlantHeight = 3;

// The points the texts name, one label each: 0, or ERR_NOT_FOUND for a text that names no point.
short LabelledPoints(const PointTables& points, const std::string* texts, int n, short* out) {
  // Stops at the first text that names no point; entries of out before it are already written by
  // then.
  for (int k = 0; k < n; ++k) {
    const int point = points.FindPointByLabel(texts[k]);
    if (!points.PointExists(point)) return ERR_NOT_FOUND;
    out[k] = static_cast<short>(point);
  }
  return 0;
}

// Runs a step that makes points, reprojecting the view, and shows the labels of the points it made.
short RunShowingNewLabels(TKestPSWin& window, const ConstructionStep& step, const StepNeeds& needs) {
  // Taken before the run, because new points are added after the last one and this index is then
  // the first of them.
  const int first = window.Points().LastPoint() + 1;
  const short status = window.RunCreatingStep(step, needs, AfterStep::Reproject, false);
  if (status == 0) window.ShowPointLabels(first);
  return status;
}

// Drops spaces as well as raising case, so "x x" becomes "XX". The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
std::string Upper(const std::string& text) {
  std::string upper;
  for (char c : text) {
    if (c != ' ') upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

// 1, 2 or 3 for a typed axis name, else -1.
int AxisOfText(const std::string& upper) {
  // An axis is typed as a doubled or tripled letter, so a single "X" is left to be read as a point
  // label: "yy" gives 2, "Y" gives -1.
  static const char* const kNames[3][2] = {{"XX", "XXX"}, {"YY", "YYY"}, {"ZZ", "ZZZ"}};
  for (int axis = 0; axis < 3; ++axis) {
    if (upper == kNames[axis][0] || upper == kNames[axis][1]) return axis + 1;
  }
  return -1;
}

}  // namespace

// Dispatch answers ERR_NO_EXECUTOR for a kind missing from this list even when the input table has
// an entry for it, so a new handler needs its kind added here too.
bool SpaceInputs::Handles(InputKind kind) {
  switch (kind) {
    case INPUT_PERPENDICULAR_TO_LINE3:
    case INPUT_PERPENDICULAR_TO_PLANE:
    case INPUT_GREAT_CIRCLE:
    case INPUT_MERIDIAN:
    case INPUT_LATITUDE:
    case INPUT_LATLONG_POINT:
    case INPUT_REGULAR_PRISM:
    case INPUT_REGULAR_PYRAMID:
    case INPUT_RANDOM_PRISM:
    case INPUT_RANDOM_PYRAMID:
    case INPUT_ANTIPRISM:
      return true;
    default:
      return false;
  }
}

short SpaceInputs::Dispatch(InputKind kind, const InputTexts& input) {
  const InputKindEntry* entry = FindInputKind(kind);
  if (entry == nullptr || !Handles(kind)) return ERR_NO_EXECUTOR;
  InputArgs args;
  std::copy(std::begin(input.text), std::end(input.text), std::begin(args.text));
  args.choice = input.choice;
  args.extra = input.extra;
  args.value = entry->value;
  return (this->*(entry->handler))(args);
}

short SpaceInputs::InputPerpendicular3(const InputArgs& args) {
  // The entry's value 2 means a plane, which takes three points; other values mean a line, which
  // takes two.
  const bool ontoPlane = args.value == 2;
  const PointTables& points = window_.Points();
  short P = -1;
  if (LabelledPoints(points, &args.text[1], 1, &P) != 0) return ERR_NOT_FOUND;
  const std::string target = Upper(args.text[0]);
  const int axis = AxisOfText(target);
  const int needed = ontoPlane ? 3 : 2;
  // Seeded with P so that an axis or coordinate plane, which has no points of its own, still
  // leaves existing points in the step's operands.
  short on[kMostTargetPoints + 1] = {P, P, P};
  std::string name;
  if (axis > 0) {
    name = CoordinateAxisName(axis - 1, ontoPlane ? 0 : 1);
  } else {
    std::string text = target;
    // Extra labels are accepted, but only the first two or three become operands. Those must
    // differ, or they would fix no line or plane.
    if (points.ParseExistingPoints(text, on, kMostTargetPoints) < needed) return ERR_NOT_FOUND;
    if (on[0] == on[1]) return ERR_LABEL_EXISTS;
    if (ontoPlane && (on[2] == on[0] || on[2] == on[1])) return ERR_LABEL_EXISTS;
    name = args.text[0].substr(0, STEP_TEXT_PIECE_LENGTH);
  }
  ConstructionStep step;
  // The mode is 1 to 3 for a typed axis name and -1 for a target given by points. Typing "zz"
  // gives mode 3 and the name of axis index 2.
  const short mode = static_cast<short>(axis);
  if (ontoPlane) {
    NewConstructionStep(step, STEP_FOOT_ON_PLANE, on[0], on[1], on[2], P, mode);
  } else {
    NewConstructionStep(step, STEP_FOOT_ON_LINE_3D, on[0], on[1], P, mode);
  }
  SetStepTextPiece(step, 2, name);
  return RunShowingNewLabels(window_, step, Needs(1, 1, 0));
}

short SpaceInputs::InputGreatCircle(const InputArgs& args) {
  ConstructionStep step;
  const short status = BuildTypedStep(window_.Space(), SpaceTypedRows::kGreatCircle, args.text, 0, step);
  if (status != 0) return status;
  // Radio 1 (or none) the whole circle -1, 2 the minor arc 0, 3 the major arc 1.
  step.operands[3] = static_cast<short>(std::clamp(args.choice, 1, 3) - 2);
  return window_.RunCreatingStep(step, Needs(0, 0, 1), AfterStep::Reproject, false);
}

short SpaceInputs::InputMeridian(const InputArgs& args) {
  ConstructionStep step;
  const short status = BuildTypedStep(window_.Space(), SpaceTypedRows::kMeridian, args.text, 0, step);
  if (status != 0) return status;
  return window_.RunCreatingStep(step, Needs(1, 0, 1), AfterStep::Reproject, false);
}

short SpaceInputs::InputLatitudeCircle(const InputArgs& args) {
  ConstructionStep step;
  const short status = BuildTypedStep(window_.Space(), SpaceTypedRows::kLatitudeCircle, args.text, 0, step);
  if (status != 0) return status;
  return window_.RunCreatingStep(step, Needs(1, 0, 1), AfterStep::Reproject, false);
}

short SpaceInputs::InputPointByLatLong(const InputArgs& args) {
  ConstructionStep step;
  const short status = BuildTypedStep(window_.Space(), SpaceTypedRows::kPointByLatLong, args.text, 0, step);
  if (status != 0) return status;
  return RunShowingNewLabels(window_, step, Needs(1, 0, 0));
}

// A value of 0 makes a prism whatever the radio choice; for a pyramid, any choice other than 2 or
// 3, including none, takes the plain row.
short SpaceInputs::InputRegularPrismOrPyramid(const InputArgs& args) {
  if (args.value == 0) return RunSolid(SpaceTypedRows::kPrism, args.text);
  if (args.choice == kPyramidLateralEdge) return RunSolid(SpaceTypedRows::kPyramidByLateralEdge, args.text);
  if (args.choice == kPyramidSlantHeight) return RunSolid(SpaceTypedRows::kPyramidBySlantHeight, args.text);
  return RunSolid(SpaceTypedRows::kPyramid, args.text);
}

short SpaceInputs::InputRandomPrismOrPyramid(const InputArgs& args) {
  // Radio 1 (or none) a regular base, 2 its corners turned, 3 also stretched.
  const short form = static_cast<short>(std::clamp(args.choice, 1, 3) - 1);
  return RunSolid(args.value != 0 ? SpaceTypedRows::kRandomPyramid : SpaceTypedRows::kRandomPrism, args.text, form);
}

short SpaceInputs::InputAntiprism(const InputArgs& args) { return RunSolid(SpaceTypedRows::kAntiprism, args.text); }

short SpaceInputs::RunSolid(const TypedConstruction& row, const std::string* texts, short form) {
  return RunTypedTexts(window_.Space(), row, texts, [&](const ConstructionStep& typed) {
    // The typed step is const, so the colour and form go into a copy. The form is set for random
    // solids only, because other rows may have their own use for operand 1.
    ConstructionStep step = typed;
    step.operands[3] = window_.SolidColour();
    if (step.code == STEP_RANDOM_PRISM) step.operands[1] = form;
    const int n = step.operands[0];
    const bool pyramid = step.code == STEP_PYRAMID || (step.code == STEP_RANDOM_PRISM && step.variant != 0);
    // Operand 0 is the number of base vertices n. With n = 5 a pyramid needs 6 points and 6 faces,
    // a prism 10 and 7, and an antiprism 10 and 12, as its side is made of 2n triangles.
    StepNeeds needs = pyramid ? Needs(n + 1, n + 1, 0) : Needs(2 * n, n + 2, 0);
    if (step.code == STEP_ANTIPRISM) needs = Needs(2 * n, 2 * n + 2, 0);
    return window_.RunCreatingStep(step, needs, AfterStep::FitView, false);
  });
}
