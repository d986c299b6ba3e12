/*
 * Describes typed constructions as constant data: a row names a step code, pairs each text with
 * the place in the step it fills, and may add a check or a dialog function. Small constexpr
 * builders make the rows that differ in a few arguments only. Commands fill their proposals into
 * the texts by position and pass them with the row to RunTypedConstruction, so changing a row's
 * field order means changing those commands too.
 */
#include "commands/SharedTypedRows.h"

#include "base/StatusCodes.h"
#include "commands/PolygonDialogs.h"
#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "resources/StringIds.h"

namespace {

constexpr std::size_t kValueLength = 40;
constexpr std::size_t kLabelListLength = 41;
constexpr int kApolloniusPen = 3;

// The centroid of the region (kind 2) or of the vertices (kind 0) of the typed labels.
constexpr TypedConstruction CentroidOf(StringId caption, short kind) {
  // Both centroids share one step code; the fixed pair puts the kind into operand 0, which tells
  // them apart.
  return {.code = STEP_POLYGON_CENTROID,
          .caption = caption,
          .prompt = STR_VERTICES_PROMPT,
          .length = kLabelListLength,
          .fields = {{FirstLabels(3), ToPiece(1)}},
          .fixed = {{0, kind}}};
}

constexpr int kFromDataPen = 3;

// The polygon of three typed values (sides and angles) in this dialog.
constexpr TypedConstruction FromData(StepCode code, const char* dialog) {
  // The fields propose nothing, so the command must fill the texts in this order. For a Euclidean
  // parallelogram it gives 5.0, 60.0 and 8.0: a side, the angle, the other side.
  return {.code = code,
          .dialog = dialog,
          .length = kValueLength,
          .fields = {{{}, ToPiece(0)}, {{}, ToPiece(1)}, {{}, ToPiece(2)}},
          .penAt = kFromDataPen};
}

// The transformation by two typed points: with a multiple asked first, or the vertices first and the multiple kept.
constexpr TypedConstruction ByTwoPoints(StepCode code, bool asksMultiple, short refused) {
  constexpr TypedField kMultiple{Proposed("1.0"), ToPiece(0)};
  constexpr TypedField kPoints{FirstLabels(2), ToDistinctPoints(0, 2)};
  constexpr TypedField kVertices{{}, ToLabelsPiece(1)};
  TypedConstruction row{.code = code, .refused = refused};
  if (asksMultiple) {
    row.fields[0] = kMultiple;
    row.fields[1] = kPoints;
    row.fields[2] = kVertices;
  } else {
    row.fields[0] = kVertices;
    row.fields[1] = kPoints;
    row.fields[2] = kMultiple;
    // Only the first two texts are asked, so the multiple has to be the last field here; it keeps
    // its proposed 1.0. Each field fills the same place in the step in both layouts.
    row.asked = 2;
  }
  return row;
}

constexpr std::size_t kPolygonTextLength = 40;
constexpr int kPolygonPen = 3;
// The last segment index a polygon may reach.
constexpr int kLastSegmentIndex = 9000;

short CheckPolygonCount(BaseFigure& figure, const std::string* /*texts*/, ConstructionStep& step) {
  return SharedTypedRows::PolygonCountStatus(figure, step.operands[0]);
}

// Joining every k-th vertex needs 1 <= k < n.
short CheckStarPolygon(BaseFigure& figure, const std::string* texts, ConstructionStep& step) {
  const int n = step.operands[0];
  const int k = step.operands[1];
  // With n = 5, k = 2 passes and k = 5 is refused. With n = 2, k = 1 passes here but fails the
  // count check that follows.
  if (k < 1 || n < k + 1) return ERR_OUT_OF_RANGE;
  return CheckPolygonCount(figure, texts, step);
}

}  // namespace

namespace SharedTypedRows {

short PolygonCountStatus(const BaseFigure& figure, int n) {
  // With 8996 as the last segment index, n = 4 reaches 9000 and fits, while n = 5 is refused. This
  // test comes first, so a count too large for both tables is reported as out of range.
  if (n < 3 || n + figure.Objects().segments.Last() > kLastSegmentIndex) return ERR_OUT_OF_RANGE;
  // The last point slot itself may still be filled; only a sum beyond LAST_POINT_SLOT is refused.
  if (n + figure.Points().LastPoint() >= LAST_POINT_SLOT + 1) return ERR_NOT_FOUND;
  return 0;
}

// The older of the two newest slots is proposed for point 0 and the newest for point 1.
const TypedConstruction kApolloniusCircle{
    .code = STEP_APOLLONIUS_CIRCLE,
    .dialog = "APOLLO",
    .length = kValueLength,
    .fields = {{SlotLabelFromLast(1), ToPoint(0)}, {SlotLabelFromLast(0), ToPoint(1)}, {Proposed("2.0"), ToPiece(0)}},
    .penAt = kApolloniusPen,
    .reading = LabelReading::Typed};

const TypedConstruction kPolygonCentroid = CentroidOf(STR_POLYGON_CENTROID, 2);
const TypedConstruction kVertexCentroid = CentroidOf(STR_VERTEX_CENTROID, 0);

const TypedConstruction kTriangleAAA = FromData(STEP_TRIANGLE_AAA, "AAADATA");
const TypedConstruction kTriangleASA = FromData(STEP_TRIANGLE_ASA, "ASADATA");
const TypedConstruction kTriangleSAS = FromData(STEP_TRIANGLE_SAS, "SASDATA");
const TypedConstruction kTriangleSSS = FromData(STEP_TRIANGLE_SSS, "SSSDATA");
const TypedConstruction kTriangleHL = FromData(STEP_TRIANGLE_HL, "HLDATA");
const TypedConstruction kParallelogram = FromData(STEP_PARALLELOGRAM_SAS, "SKSDATA");
const TypedConstruction kKite = FromData(STEP_KITE_SAS, "SKSDATA");
const TypedConstruction kIsoscelesTrapezoid = FromData(STEP_ISOSCELES_TRAPEZOID_SAS, "SKSDATA");

const TypedConstruction kTranslation = ByTwoPoints(STEP_TRANSLATION, true, ERR_UNINTELLIGIBLE);
const TypedConstruction kTranslationByDistance = ByTwoPoints(STEP_TRANSLATION, false, ERR_UNINTELLIGIBLE);
const TypedConstruction kGlideReflection = ByTwoPoints(STEP_GLIDE_REFLECTION, true, ERR_CONTRADICTORY_DATA);
const TypedConstruction kGlideReflectionByDistance =
    ByTwoPoints(STEP_GLIDE_REFLECTION, false, ERR_CONTRADICTORY_DATA);
const TypedConstruction kInversion{.code = STEP_INVERSION,
                                   .dialog = "INVBOX",
                                   .fields = {{{}, ToLabelsPiece(1)}, {{}, ToDistinctPoints(0, 2)}},
                                   .refused = ERR_NOT_FOUND};

const TypedConstruction kRegularPolygon{.code = STEP_REGULAR_POLYGON,
                                        .dialog = "REGPOLY",
                                        .length = kPolygonTextLength,
                                        .fields = {{{}, ToWhole(0)}, {Proposed("1.0"), ToPiece(0)}},
                                        .penAt = kPolygonPen,
                                        .complete = CheckPolygonCount};
// Builds the same step as the plain polygon, with variant 1 to set it apart. Operand 1 holds k
// here, while the row by side or angle puts the dialog's choice there.
const TypedConstruction kStarPolygon{
    .code = STEP_REGULAR_POLYGON,
    .dialog = "STARPOLY",
    .length = kPolygonTextLength,
    .fields = {{{}, ToWhole(0)}, {Proposed("2"), ToWhole(1)}, {Proposed("1.0"), ToPiece(0)}},
    .penAt = kPolygonPen,
    .variant = 1,
    .complete = CheckStarPolygon};

// An ask function stands in place of a dialog name. The field order must match the texts that
// function works on: count, side, angle, choice.
const TypedConstruction kRegularPolygonBySideOrAngle{
    .code = STEP_REGULAR_POLYGON,
    .fields = {{{}, ToWhole(0)}, {Proposed("0.6"), ToPiece(0)}, {{}, ToPiece(1)}, {{}, ToWhole(1)}},
    .penAt = kPolygonPen,
    .complete = CheckPolygonCount,
    .ask = AskRegularPolygonBySideOrAngle};

// The centre goes to a point and not to a piece, so texts 0, 2 and 3 fill pieces 0, 1 and 2.
const TypedConstruction kRotateDilate{.code = STEP_ROTATE_DILATE,
                                      .dialog = "ROTDIL",
                                      .fields = {{{}, ToPiece(0)},
                                                 {SlotLabelFromLast(0), ToDistinctPoints(0, 1)},
                                                 {{}, ToPiece(1)},
                                                 {{}, ToLabelsPiece(2)}},
                                      .refused = kRefusedQuietly};

std::span<const TypedConstruction* const> All() {
  // The returned span does not own the pointers, so the array must be static to outlive the call.
  // A new row appears here only when it is added by hand.
  static const TypedConstruction* const kRows[] = {
      &kApolloniusCircle, &kPolygonCentroid,      &kVertexCentroid,  &kTriangleAAA,
      &kTriangleASA,      &kTriangleSAS,          &kTriangleSSS,     &kTriangleHL,
      &kParallelogram,    &kKite,                 &kIsoscelesTrapezoid, &kTranslation,
      &kTranslationByDistance, &kGlideReflection, &kGlideReflectionByDistance, &kRegularPolygon,
      &kStarPolygon,      &kRegularPolygonBySideOrAngle, &kRotateDilate};
  return kRows;
}

std::span<const TypedConstruction* const> EuclideanOnly() {
  static const TypedConstruction* const kRows[] = {&kInversion};
  return kRows;
}

}  // namespace SharedTypedRows
