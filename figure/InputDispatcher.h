#pragma once
// The input dispatcher: the generic input dialog of a construction hands its typed texts to the window's
// handler for the kind of input (InputKind 1..53). Handlers build, execute and commit a step and return 0, or a
// status whose message the dispatcher shows; the handler itself shows nothing.
#include <functional>
#include <string>

using InputKind = short;

inline constexpr InputKind INPUT_ANGLE = 1;
inline constexpr InputKind INPUT_PARALLEL = 2;
inline constexpr InputKind INPUT_PERPENDICULAR = 3;
inline constexpr InputKind INPUT_ALTITUDE = 4;
inline constexpr InputKind INPUT_RELCOORD_SEGMENT = 5;
inline constexpr InputKind INPUT_RELCOORD_TRIANGLE = 6;
inline constexpr InputKind INPUT_RELCOORD_TETRAHEDRON = 7;
inline constexpr InputKind INPUT_CIRCLE_DIVISION = 8;
inline constexpr InputKind INPUT_INTERSECTION = 9;
inline constexpr InputKind INPUT_SWAP_LABELS = 12;
inline constexpr InputKind INPUT_POINT_XY = 13;
inline constexpr InputKind INPUT_GLUE_REGULAR_POLYGON = 14;
inline constexpr InputKind INPUT_GLUE_POLYGON_EDGES = 15;
inline constexpr InputKind INPUT_REFLECTION = 16;
inline constexpr InputKind INPUT_POINT_ON_POLYGON = 18;
inline constexpr InputKind INPUT_HYPERBOLIC_PARALLEL = 19;
inline constexpr InputKind INPUT_EQUIDISTANT = 20;
inline constexpr InputKind INPUT_HOROCYCLE = 21;
inline constexpr InputKind INPUT_COMMON_PERPENDICULAR = 22;
inline constexpr InputKind INPUT_CIRCLE_RING = 23;
inline constexpr InputKind INPUT_POINT_XYZ = 31;
inline constexpr InputKind INPUT_PERPENDICULAR_TO_LINE3 = 32;
inline constexpr InputKind INPUT_PERPENDICULAR_TO_PLANE = 33;
inline constexpr InputKind INPUT_GLUE_POLYGON_TRIPLE = 34;
inline constexpr InputKind INPUT_HINGE = 35;
inline constexpr InputKind INPUT_GREAT_CIRCLE = 44;
inline constexpr InputKind INPUT_MERIDIAN = 45;
inline constexpr InputKind INPUT_LATITUDE = 46;
inline constexpr InputKind INPUT_LATLONG_POINT = 47;
inline constexpr InputKind INPUT_REGULAR_PRISM = 48;
inline constexpr InputKind INPUT_REGULAR_PYRAMID = 49;
inline constexpr InputKind INPUT_RANDOM_PRISM = 50;
inline constexpr InputKind INPUT_RANDOM_PYRAMID = 51;
inline constexpr InputKind INPUT_ANTIPRISM = 52;
inline constexpr InputKind INPUT_SPHERE_APPROXIMATION = 53;

// What the input dialog typed: up to five texts (upper-cased, at most 40 characters), the checked radio button
// (1..3, 0 when none) and an extra value (0 from the input dialog; the ring dialog passes its own).
struct InputTexts {
  std::string text[5];
  int choice = 0;
  int extra = 0;
};

// What a handler receives: the texts the table passes on (the others empty), the choice where the table passes
// it, and the kind's fixed value (the variant, pyramid or mode of the table; 0 where there is none).
struct InputArgs {
  std::string text[5];
  int choice = 0;
  int extra = 0;
  int value = 0;
};

// The window's input handlers; each default does nothing and reports success. Windows override the ones of
// their constructions.
class InputHandlers {
 public:
  virtual ~InputHandlers() = default;
  virtual short InputPointXYZ(const InputArgs&) { return 0; }
  virtual short InputPerpendicular3(const InputArgs&) { return 0; }
  virtual short InputHingePolygon(const InputArgs&) { return 0; }
  virtual short InputGluePolygon(const InputArgs&) { return 0; }
  virtual short InputGlueRegularPolygon(const InputArgs&) { return 0; }
  virtual short InputIntersection(const InputArgs&) { return 0; }
  virtual short InputReflection(const InputArgs&) { return 0; }
  virtual short InputPointXY(const InputArgs&) { return 0; }
  virtual short InputAngle(const InputArgs&) { return 0; }
  virtual short InputLineThroughPoint(const InputArgs&) { return 0; }
  virtual short InputPointOnCircleAtAngle(const InputArgs&) { return 0; }
  virtual short InputHyperbolicParallel(const InputArgs&) { return 0; }
  virtual short InputEquidistantCurve(const InputArgs&) { return 0; }
  virtual short InputHorocycle(const InputArgs&) { return 0; }
  virtual short InputCircleRing(const InputArgs&) { return 0; }
  virtual short InputCommonPerpendicular(const InputArgs&) { return 0; }
  virtual short InputGreatCircle(const InputArgs&) { return 0; }
  virtual short InputMeridian(const InputArgs&) { return 0; }
  virtual short InputLatitudeCircle(const InputArgs&) { return 0; }
  virtual short InputPointByLatLong(const InputArgs&) { return 0; }
  virtual short InputSphereApproximation(const InputArgs&) { return 0; }
  virtual short InputRegularPrismOrPyramid(const InputArgs&) { return 0; }
  virtual short InputRandomPrismOrPyramid(const InputArgs&) { return 0; }
  virtual short InputAntiprism(const InputArgs&) { return 0; }
  virtual short InputPointOnPolygon(const InputArgs&) { return 0; }
  virtual short InputPointByRelativeCoordinates(const InputArgs&) { return 0; }
  // The label swap of kind 12 (not an overridable construction in the windows; the figure supplies it).
  virtual short InputSwapLabels(const InputArgs&) { return 0; }

 protected:
  InputHandlers() = default;
  InputHandlers(const InputHandlers&) = default;
  InputHandlers& operator=(const InputHandlers&) = default;
};

// One row of the kind table.
struct InputKindEntry {
  InputKind kind;
  const char* name;
  const char* dialog;
  short (InputHandlers::*handler)(const InputArgs&);
  int texts;         // how many texts the handler receives (2 to 5)
  bool passChoice;   // the radio choice is passed on
  bool passExtra;    // the extra value is passed on
  int value;         // the kind's fixed value (variant, pyramid or mode)
};

// The row of a kind, or null for a kind without handler.
const InputKindEntry* FindInputKind(InputKind kind);

// Runs the handler of the kind. A status above 0 is shown through showMessage (with 400 + status); a negative
// status (a cancelled sub-dialog) shows nothing. True when the status is 0; a kind without handler does nothing
// and gives true.
bool DispatchInput(InputHandlers& handlers, InputKind kind, const InputTexts& input,
                   const std::function<void(int)>& showMessage);
