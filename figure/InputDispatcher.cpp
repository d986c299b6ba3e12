/*
 * Routes the texts of an input dialog to the handler of a construction by way of a constant table
 * with one row per supported kind. The row decides which parts of the input the handler gets to
 * see and adds a fixed value. Kinds that share a handler are told apart by that value: parallel,
 * perpendicular and altitude all reach InputLineThroughPoint, with 2, 3 and 4. A new kind
 * therefore needs a row here as well as a handler, or DispatchInput passes over it silently.
 */
#include "figure/InputDispatcher.h"

#include <array>

namespace {

using H = InputHandlers;

// kind, name, dialog, handler, texts, choice, extra, value
constexpr std::array<InputKindEntry, 35> kInputKinds = {{
    {INPUT_ANGLE, "INPUT_ANGLE", "DRANG", &H::InputAngle, 2, false, false, 0},
    {INPUT_PARALLEL, "INPUT_PARALLEL", "PARA", &H::InputLineThroughPoint, 2, false, false, 2},
    {INPUT_PERPENDICULAR, "INPUT_PERPENDICULAR", "PERP", &H::InputLineThroughPoint, 2, false, false, 3},
    {INPUT_ALTITUDE, "INPUT_ALTITUDE", "ALTI", &H::InputLineThroughPoint, 2, false, false, 4},
    {INPUT_RELCOORD_SEGMENT, "INPUT_RELCOORD_SEGMENT", "RELCOO1", &H::InputPointByRelativeCoordinates, 4, false, false,
     1},
    {INPUT_RELCOORD_TRIANGLE, "INPUT_RELCOORD_TRIANGLE", "RELCOO2", &H::InputPointByRelativeCoordinates, 4, false,
     false, 2},
    {INPUT_RELCOORD_TETRAHEDRON, "INPUT_RELCOORD_TETRAHEDRON", "RELCOO3", &H::InputPointByRelativeCoordinates, 4, false,
     false, 3},
    {INPUT_CIRCLE_DIVISION, "INPUT_CIRCLE_DIVISION", "CDIVIS", &H::InputPointOnCircleAtAngle, 2, false, false, 0},
    {INPUT_INTERSECTION, "INPUT_INTERSECTION", "INTLL", &H::InputIntersection, 2, false, false, 0},
    {INPUT_SWAP_LABELS, "INPUT_SWAP_LABELS", "SWAPBOX", &H::InputSwapLabels, 2, false, false, 0},
    {INPUT_POINT_XY, "INPUT_POINT_XY", "XYINPUT", &H::InputPointXY, 2, false, false, 0},
    {INPUT_GLUE_REGULAR_POLYGON, "INPUT_GLUE_REGULAR_POLYGON", "GLUEREG", &H::InputGlueRegularPolygon, 2, false, false,
     0},
    {INPUT_GLUE_POLYGON_EDGES, "INPUT_GLUE_POLYGON_EDGES", "GLUE2", &H::InputGluePolygon, 2, false, false, 1},
    {INPUT_REFLECTION, "INPUT_REFLECTION", "MIRRA", &H::InputReflection, 2, false, false, 0},
    {INPUT_POINT_ON_POLYGON, "INPUT_POINT_ON_POLYGON", "POLYPT", &H::InputPointOnPolygon, 2, true, false, 0},
    {INPUT_HYPERBOLIC_PARALLEL, "INPUT_HYPERBOLIC_PARALLEL", "PARA", &H::InputHyperbolicParallel, 2, false, false, 0},
    {INPUT_EQUIDISTANT, "INPUT_EQUIDISTANT", "EQUIDIST", &H::InputEquidistantCurve, 2, false, false, 0},
    {INPUT_HOROCYCLE, "INPUT_HOROCYCLE", "HOROCYC", &H::InputHorocycle, 2, false, false, 0},
    {INPUT_COMMON_PERPENDICULAR, "INPUT_COMMON_PERPENDICULAR", "COMMPERP", &H::InputCommonPerpendicular, 2, false,
     false, 0},
    {INPUT_CIRCLE_RING, "INPUT_CIRCLE_RING", "CIRRING", &H::InputCircleRing, 2, true, true, 0},
    {INPUT_POINT_XYZ, "INPUT_POINT_XYZ", "XYZINPUT", &H::InputPointXYZ, 4, true, false, 0},
    {INPUT_PERPENDICULAR_TO_LINE3, "INPUT_PERPENDICULAR_TO_LINE3", "ALTI", &H::InputPerpendicular3, 2, false, false, 1},
    {INPUT_PERPENDICULAR_TO_PLANE, "INPUT_PERPENDICULAR_TO_PLANE", "ALTIFACE", &H::InputPerpendicular3, 2, false, false,
     2},
    {INPUT_GLUE_POLYGON_TRIPLE, "INPUT_GLUE_POLYGON_TRIPLE", "GLUE3", &H::InputGluePolygon, 3, true, false, 0},
    {INPUT_HINGE, "INPUT_HINGE", "HINGE", &H::InputHingePolygon, 3, false, false, 0},
    {INPUT_GREAT_CIRCLE, "INPUT_GREAT_CIRCLE", "GREAT", &H::InputGreatCircle, 3, true, false, 0},
    {INPUT_MERIDIAN, "INPUT_MERIDIAN", "MERI", &H::InputMeridian, 4, false, false, 0},
    {INPUT_LATITUDE, "INPUT_LATITUDE", "LATI", &H::InputLatitudeCircle, 3, false, false, 0},
    {INPUT_LATLONG_POINT, "INPUT_LATLONG_POINT", "LATLONG", &H::InputPointByLatLong, 5, false, false, 0},
    {INPUT_REGULAR_PRISM, "INPUT_REGULAR_PRISM", "PRISM", &H::InputRegularPrismOrPyramid, 3, false, false, 0},
    {INPUT_REGULAR_PYRAMID, "INPUT_REGULAR_PYRAMID", "PYRAM", &H::InputRegularPrismOrPyramid, 3, true, false, 1},
    {INPUT_RANDOM_PRISM, "INPUT_RANDOM_PRISM", "RNDPRI", &H::InputRandomPrismOrPyramid, 2, false, false, 0},
    {INPUT_RANDOM_PYRAMID, "INPUT_RANDOM_PYRAMID", "RNDPYR", &H::InputRandomPrismOrPyramid, 2, false, false, 1},
    {INPUT_ANTIPRISM, "INPUT_ANTIPRISM", "ANTIP", &H::InputAntiprism, 3, false, false, 0},
    {INPUT_SPHERE_APPROXIMATION, "INPUT_SPHERE_APPROXIMATION", "SPHPOLY", &H::InputSphereApproximation, 3, true, false,
     0},
}};

}  // namespace

// Searches by the kind stored in the row, not by position, because the kinds have gaps: 10 and 11,
// for example, have no row and give null. The pointer leads into the constant table, so it stays
// valid and must not be freed.
const InputKindEntry* FindInputKind(InputKind kind) {
  for (const InputKindEntry& entry : kInputKinds) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

bool DispatchInput(InputHandlers& handlers, InputKind kind, const InputTexts& input,
                   const std::function<void(int)>& showMessage) {
  const InputKindEntry* entry = FindInputKind(kind);
  // A kind without a row counts as success, so the caller can't tell it from a handler that
  // returned 0.
  if (!entry) return true;
  InputArgs args;
  // Texts beyond the row's count stay empty even if the dialog filled them. The second bound keeps
  // the copy inside the five-element arrays, whatever count a row holds.
  for (int k = 0; k < entry->texts && k < 5; ++k) args.text[k] = input.text[k];
  // Where the row does not pass the choice on, the handler sees 0 even if a radio button was
  // checked; the extra value is treated the same way and reaches only the circle ring.
  args.choice = entry->passChoice ? input.choice : 0;
  args.extra = entry->passExtra ? input.extra : 0;
  // This is how a shared handler knows its variant: a regular prism arrives with 0 and a regular
  // pyramid with 1.
  args.value = entry->value;
  // The call through the member pointer is still virtual, so the table can name the base class
  // methods and the window's override runs.
  const short status = (handlers.*(entry->handler))(args);
  // Status 3 shows message 403. The function is tested first because calling an empty
  // std::function throws.
  if (status > 0 && showMessage) showMessage(400 + status);
  // A negative status is silent but still gives false, so a cancelled input is not taken for a
  // finished one.
  return status == 0;
}
