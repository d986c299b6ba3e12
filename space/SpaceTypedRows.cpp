/*
 * Describes space constructions whose data are typed as constant rows: each row gives a step code,
 * the fields in typing order with the place in the step each one fills, and, where needed, a
 * dialog, fixed operands, a variant and a completion. The completions work on a step whose typed
 * operands are already filled in: they check ranges and capacities, then write the derived counts
 * and reals into further operands and reals of the same step. They return 0 or an error code, and
 * a refusal can come after part of the step has been written. Small constexpr builders make the
 * rows that differ only in code or variant, and one function hands out pointers to the whole set.
 */
#include "space/SpaceTypedRows.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

namespace SpaceTypedRows {

namespace {

// A field with no proposed text whose typed label fills one point operand; the number is the
// operand's index, not the field's place in the row.
constexpr TypedField Label(int operand) { return {{}, ToPoint(operand)}; }
constexpr TypedField Value(int piece) { return {{}, ToPiece(piece)}; }
// The transformation dialogs' fields hold 40 characters.
constexpr std::size_t kTransformFieldBuffer = 41;

// The n-gon's count, and the cosine and sines its executor turns by.
short CompleteRegularPolygon(BaseFigure& /*figure*/, const std::string* /*texts*/, ConstructionStep& step) {
  // The range check comes before the divisions, so a count of 0 never reaches them. For n = 6 the
  // reals become 0.5, 0.866 and 0.5: cosine and sine of the 60 degree turn, then the sine of half
  // that turn, which is half the edge divided by the circumscribed radius.
  const int n = step.operands[0];
  if (n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES) return ERR_OUT_OF_RANGE;
  step.reals[0] = std::cos(2 * PI / n);
  step.reals[1] = std::sin(2 * PI / n);
  step.reals[2] = std::sin(PI / n);
  return 0;
}

// Bounds the local arrays here and matches the five side count fields of kVertexConfiguration;
// raising it needs more fields there and more operands after the first. Six faces can never make a
// corner, since even six triangles fill 360 degrees.
constexpr int kMostVertexFaces = 5;

// The first k side counts, the corner they make, their order from the face after the largest, the count of new
// points and the radius of the vertex figure.
short CompleteVertexConfiguration(BaseFigure& figure, const std::string* texts, ConstructionStep& step) {
  // k is checked before anything is indexed with it, because it bounds both the arrays and the
  // texts read.
  const int k = step.operands[0];
  if (k < 3 || k > kMostVertexFaces) return ERR_OUT_OF_RANGE;
  int sides[kMostVertexFaces] = {0, 0, 0, 0, 0};
  // Text 0 is the count k itself, so side i is text 1 + i. The fields after the first k are not
  // read, whatever they contain.
  for (int i = 0; i < k; ++i) {
    if (const short status = ReadTypedWhole(figure.Evaluator(), texts[1 + i], sides[i]); status != 0) return status;
    if (sides[i] < SOLID_MIN_SIDES || sides[i] > SOLID_MAX_SIDES) return ERR_OUT_OF_RANGE;
  }
  // s is the sum of the reciprocals of the side counts, which stands for the angles: a regular
  // n-gon has a corner of 180 - 360 / n degrees, so k faces add up to 180 k - 360 s.
  Real s = 0;
  int largest = 0;
  int points = 1;
  for (int i = 0; i < k; ++i) {
    s += 1.0L / sides[i];
    // The strict comparison keeps the first of several equally large faces, which settles where
    // the stored order starts.
    if (sides[i] > sides[largest]) largest = i;
    // Starting from 1 for the common vertex, each face adds its corners less that vertex and less
    // one neighbour shared with the next face. Three squares give 1 + 2 + 2 + 2 = 7 points.
    points += sides[i] - 2;
  }
  // The angles at the vertex must leave room for a corner (not flat) and let the faces close around it.
  if (!(1 + s >= k / 2.0L + 1e-13L) || 1 + s + 1e-13L > k / 2.0L + 2.0L / sides[largest]) {
    // The first test wants an angle sum below 360 degrees: 4,4,4,4 has s = 1, so 2 against 2, and
    // is refused as flat. The second wants the largest angle below the sum of the others: 3,3,6
    // gives 1.8333 on both sides, because 60 + 60 only equals 120. The 1e-13 margins make such
    // borderline cases fail despite rounding.
    return ERR_CONTRADICTORY_DATA;
  }
  // Turning the list cyclically keeps the neighbours of every face and puts the largest last:
  // 4,6,3 is stored as 3,4,6. Only operands 1 to k are written.
  int ordered[kMostVertexFaces] = {0, 0, 0, 0, 0};
  for (int i = 0; i < k; ++i) {
    ordered[i] = sides[(largest + 1 + i) % k];
    step.operands[1 + i] = static_cast<short>(ordered[i]);
  }
  step.operands[10] = static_cast<short>(points);
  step.reals[0] = VertexFigureRadius(k, ordered);
  return 0;
}

// The layers, and the points and faces they make; more than the tables could ever take is too big.
short CompleteCubePyramid(BaseFigure& /*figure*/, const std::string* /*texts*/, ConstructionStep& step) {
  // The limit of 100 stands first in the condition so that the count functions are not called for
  // larger n, and the capacity tests come before the counts are narrowed to short.
  const int n = step.operands[0];
  if (n < 1) return ERR_NOTHING_TO_DO;
  if (n > 100 || CubePyramidPoints(n) > POINT_CAPACITY || CubePyramidFaces(n) > FACE_CAPACITY) return ERR_TOO_BIG;
  step.operands[1] = static_cast<short>(CubePyramidPoints(n));
  step.operands[2] = static_cast<short>(CubePyramidFaces(n));
  return 0;
}

// The layers, and the points (a centre and a point on each sphere) and spheres they make.
template <StepCode code>
short CompletePacking(BaseFigure& /*figure*/, const std::string* /*texts*/, ConstructionStep& step) {
  constexpr int kFewestLayers = 2;
  // Widened to 64 bits before multiplying, since the capacity test comes after the product: 2000
  // layers would make 8,000,000,000 spheres, too many for 32 bits.
  const int64_t k = step.operands[0];
  if (k < kFewestLayers) return ERR_NOTHING_TO_DO;
  // The cube's count is the default and the two pyramids replace it. For 3 layers the cube has 27
  // spheres, the square pyramid 3 * 4 * 7 / 6 = 14 and the triangular one 3 * 4 * 5 / 6 = 10. Both
  // divisions by 6 are exact.
  int64_t spheres = k * k * k;
  if (code == STEP_SPHERES_SQUARE_PYRAMID) spheres = k * (k + 1) * (2 * k + 1) / 6;
  if (code == STEP_SPHERES_TRIANGULAR_PYRAMID) spheres = k * (k + 1) * (k + 2) / 6;
  if (2 * spheres > POINT_CAPACITY || spheres > ROUND_SURFACE_CAPACITY) return ERR_TOO_BIG;
  step.operands[1] = static_cast<short>(2 * spheres);
  step.operands[2] = static_cast<short>(spheres);
  return 0;
}

// The zones and lunes, and the points and faces they make.
short CompleteSphereApproximation(BaseFigure& /*figure*/, const std::string* /*texts*/, ConstructionStep& step) {
  const int zones = step.operands[1];
  const int lunes = step.operands[2];
  // Each factor is bounded on its own before the product is formed in the next check.
  if (zones <= 1 || lunes <= 2 || zones > LAST_FACE_SLOT || lunes > LAST_FACE_SLOT) return ERR_OUT_OF_RANGE;
  if (zones * lunes > FACE_CAPACITY) return ERR_OUT_OF_RANGE;
  // The zones are parted by zones - 1 circles with one point per lune, and the two poles are
  // added: 4 zones and 6 lunes give 3 * 6 + 2 = 20 points and 24 faces.
  step.operands[5] = static_cast<short>((zones - 1) * lunes + 2);
  step.operands[6] = static_cast<short>(zones * lunes);
  return 0;
}

// The side count of a prism or pyramid.
short CompleteSides(BaseFigure& /*figure*/, const std::string* /*texts*/, ConstructionStep& step) {
  // Only checks, deriving nothing. A bad count is answered with ERR_DOMAIN_EXHAUSTED here, whereas
  // the other side count checks return ERR_OUT_OF_RANGE.
  const int n = step.operands[0];
  return n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES ? ERR_DOMAIN_EXHAUSTED : short{0};
}

constexpr TypedField Whole(int operand) { return {{}, ToWhole(operand)}; }

// The library's side number: digits alone (blanks before and after them allowed), 3..24.
short CompleteLibraryPrism(BaseFigure& /*figure*/, const std::string* texts, ConstructionStep& step) {
  const std::string& text = texts[1];
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  while (end != nullptr && *end == ' ') ++end;
  // An empty text leaves end at the start. Blanks alone move end to the terminator but leave n at
  // 0, which the range refuses. In "5.5" or "6a" end stops at the first foreign character.
  if (end == text.c_str() || end == nullptr || *end != '\0' || n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES) {
    return ERR_OUT_OF_RANGE;
  }
  step.operands[0] = static_cast<short>(n);
  // The text of the first field, which the row already sends to piece 0, is repeated as piece 1.
  SetStepTextPiece(step, 1, texts[0]);
  // The height of the uniform antiprism of unit edge.
  const Real c = 2 * std::cos(PI / (2 * n));
  // For n = 3, c squared is 3 and the height is the root of 2/3, about 0.816, the distance between
  // opposite faces of a unit octahedron. From 3 sides on, c squared is at least 3, so the root is
  // real. The value is stored for the library prism too, as both rows share this completion.
  step.reals[0] = std::sqrt(1 - 1 / (c * c));
  return 0;
}

// The equation's length, and the vertex of the side to discard (whether or not it exists).
short CompleteCutByEquation(BaseFigure& figure, const std::string* texts, ConstructionStep& step) {
  constexpr std::size_t kLongestEquation = 80;
  std::size_t length = 0;
  // Each of the four texts counts one character more than it holds, so together they may have at
  // most 76 characters.
  for (int k = 0; k < 4; ++k) length += texts[k].size() + 1;
  if (length > kLongestEquation) return ERR_TEXT_TOO_LONG;
  step.operands[3] = static_cast<short>(figure.Points().FindPointByLabel(texts[4]));
  return 0;
}

// One field that fills count consecutive point operands from first on; kCutParallelToLines thus
// uses operand 0, then 1 and 2, then 3 and 4.
constexpr TypedField Points(int first, int count) { return {{}, ToPoints(first, count)}; }

constexpr TypedConstruction LibraryPrism(StepCode code) {
  return {.code = code,
          .fields = {Value(0), {{}, ToCompletion()}},
          .fixed = {{1, 1}},
          .complete = CompleteLibraryPrism};
}

constexpr TypedConstruction Sided(StepCode code, unsigned char variant = 0, FixedOperand fixed = {}) {
  return {.code = code,
          .fields = {Whole(0), Value(0), Value(1)},
          .fixed = {fixed},
          .variant = variant,
          .complete = CompleteSides};
}

constexpr TypedConstruction RandomSided(unsigned char variant) {
  return {.code = STEP_RANDOM_PRISM, .fields = {Whole(0)}, .variant = variant, .complete = CompleteSides};
}

// The step code is a template parameter because it also selects the instance of the completion,
// which takes its sphere formula from it and not from the step.
template <StepCode code>
constexpr TypedConstruction Packing() {
  return {.code = code,
          .dialog = "SPHLATT",
          .fields = {{Proposed("3"), ToWhole(0)}, {Proposed("1.00"), ToPiece(0)}},
          .complete = CompletePacking<code>};
}

constexpr TypedField Edge(const char* proposed) { return {Proposed(proposed), ToJoinedText()}; }
// The text goes to the completion alone, because whether a side count is used at all depends on
// the number typed in the first field.
constexpr TypedField SideCount() { return {Proposed("3"), ToCompletion()}; }

}  // namespace

const TypedConstruction kCuboid{.code = STEP_CUBOID,
                                .dialog = "BLOCK",
                                .fields = {{Proposed("3.0"), ToPiece(0)},
                                           {Proposed("2.0"), ToPiece(1)},
                                           {Proposed("6.0"), ToPiece(2)}}};
const TypedConstruction kGreatCircle{.code = STEP_GREAT_CIRCLE, .fields = {Label(0), Label(1), Label(2)}};
// The fields are typed in a different order from the operands: the second label goes to operand 2
// and the third to operand 1.
const TypedConstruction kMeridian{.code = STEP_MERIDIAN, .fields = {Label(0), Label(2), Label(1), Value(0)}};
const TypedConstruction kLatitudeCircle{.code = STEP_LATITUDE_CIRCLE, .fields = {Label(0), Label(1), Value(0)}};
const TypedConstruction kPointByLatLong{.code = STEP_POINT_LATITUDE_LONGITUDE,
                                        .fields = {Label(0), Label(2), Label(1), Value(0), Value(1)}};
// This row and the next share a step code; the fixed pair, {2, 1} here and {2, 0} there, tells a
// typed radius from a sphere through a point.
const TypedConstruction kSphereOfTypedRadius{.code = STEP_SPHERE_CENTRE_RADIUS,
                                             .fields = {Label(0), Value(0)},
                                             .fixed = {{2, 1}}};
const TypedConstruction kSphereThroughPoint{.code = STEP_SPHERE_CENTRE_RADIUS,
                                            .fields = {Label(0), Value(0), Label(1)},
                                            .fixed = {{2, 0}}};

const TypedConstruction kStretch{
    .code = STEP_DILATE_3D,
    .dialog = "DIL3D",
    .length = kTransformFieldBuffer,
    .fields = {{{}, ToPiece(1)}, {SlotLabelFromLast(0), ToPoint(0)}, {Proposed("0.50"), ToPiece(0)}}};
const TypedConstruction kTranslation{
    .code = STEP_TRANSLATION_3D,
    .dialog = "VECBOX",
    .length = kTransformFieldBuffer,
    .fields = {{Proposed("1.0"), ToPiece(0)}, {FirstLabels(2), ToPoints(0, 2)}, {{}, ToPiece(1)}}};
const TypedConstruction kTranslationAlongNormal{
    .code = STEP_TRANSLATE_ALONG_NORMAL,
    .dialog = "NORMAL",
    .length = kTransformFieldBuffer,
    .fields = {{FirstLabels(3), ToPoints(0, 3)}, {Proposed("1.0"), ToPiece(0)}, {{}, ToPiece(1)}}};

const TypedConstruction kRegularPolygon{.code = STEP_REGULAR_POLYGON_3D,
                                        .dialog = "REGPOLY",
                                        .fields = {{{}, ToWhole(0)}, {Proposed("1.0"), ToPiece(0)}},
                                        .complete = CompleteRegularPolygon};
// Six edges of at most 19 characters and their commas fit the step's 120 characters.
const TypedConstruction kTetrahedron{
    .code = STEP_TETRAHEDRON,
    .dialog = "GENTET",
    .length = STEP_TEXT_MAX_LENGTH / 6,
    .fields = {Edge("1.0"), Edge("1.0"), Edge("1.0"), Edge("1.0"), Edge("1.0"), Edge("1.0")}};
// The order of the fields matters: the completion finds the side counts at texts 1 to 5, right
// after the count.
const TypedConstruction kVertexConfiguration{.code = STEP_VERTEX_CONFIGURATION_SOLID,
                                             .dialog = "ONEV",
                                             .fields = {{Proposed("5"), ToWhole(0)},
                                                        SideCount(),
                                                        SideCount(),
                                                        SideCount(),
                                                        SideCount(),
                                                        SideCount(),
                                                        {Proposed("1.00"), ToPiece(0)}},
                                             .complete = CompleteVertexConfiguration};
const TypedConstruction kCubePyramid{.code = STEP_CUBE_PYRAMID,
                                     .dialog = "CUBEPYR",
                                     .fields = {{Proposed("3"), ToWhole(0)}, {Proposed("1.00"), ToPiece(0)}},
                                     .complete = CompleteCubePyramid};
const TypedConstruction kSquarePyramidPacking = Packing<STEP_SPHERES_SQUARE_PYRAMID>();
const TypedConstruction kTriangularPyramidPacking = Packing<STEP_SPHERES_TRIANGULAR_PYRAMID>();
const TypedConstruction kCubePacking = Packing<STEP_SPHERES_CUBE>();

// The typed counts take operands 1 and 2 and the fixed pairs name 0, 3 and 4, which leaves 5 and 6
// for the totals that the completion writes.
const TypedConstruction kSphereApproximation{.code = STEP_SPHERE_APPROXIMATION,
                                             .fields = {Whole(1), Whole(2), Value(0)},
                                             .fixed = {{0, 1}, {3, 0}, {4, 1}},
                                             .complete = CompleteSphereApproximation};
const TypedConstruction kPrism = Sided(STEP_PRISM);
const TypedConstruction kPyramid = Sided(STEP_PYRAMID);
// The three pyramid rows share one step code: this one differs by its variant, the next by a fixed
// operand.
const TypedConstruction kPyramidByLateralEdge = Sided(STEP_PYRAMID, 1);
const TypedConstruction kPyramidBySlantHeight = Sided(STEP_PYRAMID, 0, {1, 1});
const TypedConstruction kAntiprism = Sided(STEP_ANTIPRISM);
const TypedConstruction kRandomPrism = RandomSided(0);
const TypedConstruction kRandomPyramid = RandomSided(1);

const TypedConstruction kLibraryPolyhedron{.code = STEP_LIBRARY_TETRAHEDRON, .fields = {Value(0)}};
const TypedConstruction kLibraryPrism = LibraryPrism(STEP_PRISM);
const TypedConstruction kLibraryAntiprism = LibraryPrism(STEP_ANTIPRISM);

// The completion relies on this order: texts 0 to 3 are measured together as the equation, and
// text 4 is the label it looks up.
const TypedConstruction kCutByEquation{.code = STEP_CUT_BY_PLANE,
                                       .fields = {{{}, ToJoinedText()},
                                                  {{}, ToJoinedText()},
                                                  {{}, ToJoinedText()},
                                                  {{}, ToJoinedText()},
                                                  {{}, ToCompletion()}},
                                       .complete = CompleteCutByEquation};
// Has the same step code as the typed equation above, so variant 1 is what separates them. The two
// rows below use STEP_CUT_BY_EQUATION although their fields are points.
const TypedConstruction kCutThroughPoints{
    .code = STEP_CUT_BY_PLANE, .fields = {Points(0, 3)}, .variant = 1, .refused = ERR_NOT_FOUND};
const TypedConstruction kCutPerpendicularToLine{
    .code = STEP_CUT_BY_EQUATION, .fields = {Points(0, 1), Points(1, 2)}, .refused = ERR_NOT_FOUND};
const TypedConstruction kCutParallelToLines{.code = STEP_CUT_BY_EQUATION,
                                            .fields = {Points(0, 1), Points(1, 2), Points(3, 2)},
                                            .variant = 1,
                                            .refused = ERR_NOT_FOUND};

// The array is static because the returned span does not own it. A new row has to be added here by
// hand, or callers that go through this list will not meet it.
std::span<const TypedConstruction* const> All() {
  static const TypedConstruction* const kRows[] = {
      &kCuboid,         &kGreatCircle,         &kMeridian,           &kLatitudeCircle, &kPointByLatLong,
      &kSphereOfTypedRadius, &kSphereThroughPoint, &kStretch, &kTranslation,    &kTranslationAlongNormal,
      &kRegularPolygon, &kTetrahedron,         &kVertexConfiguration, &kCubePyramid,
      &kSquarePyramidPacking, &kTriangularPyramidPacking, &kCubePacking, &kSphereApproximation,
      &kPrism, &kPyramid, &kPyramidByLateralEdge, &kPyramidBySlantHeight, &kAntiprism, &kRandomPrism,
      &kRandomPyramid, &kLibraryPolyhedron, &kLibraryPrism, &kLibraryAntiprism, &kCutByEquation,
      &kCutThroughPoints, &kCutPerpendicularToLine, &kCutParallelToLines};
  return kRows;
}

}  // namespace SpaceTypedRows
