#include "commands/SharedTypedRows.h"

#include "figure/StepCodes.h"
#include "resources/StringIds.h"

namespace {

constexpr std::size_t kValueLength = 40;
constexpr std::size_t kLabelListLength = 41;
constexpr int kApolloniusPen = 3;

// The centroid of the region (kind 2) or of the vertices (kind 0) of the typed labels.
constexpr TypedConstruction CentroidOf(StringId caption, short kind) {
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
  return {.code = code,
          .dialog = dialog,
          .length = kValueLength,
          .fields = {{{}, ToPiece(0)}, {{}, ToPiece(1)}, {{}, ToPiece(2)}},
          .penAt = kFromDataPen};
}

}  // namespace

namespace SharedTypedRows {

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

std::span<const TypedConstruction* const> All() {
  static const TypedConstruction* const kRows[] = {&kApolloniusCircle, &kPolygonCentroid, &kVertexCentroid,
                                                   &kTriangleAAA,      &kTriangleASA,     &kTriangleSAS,
                                                   &kTriangleSSS,      &kTriangleHL,      &kParallelogram,
                                                   &kKite,             &kIsoscelesTrapezoid};
  return kRows;
}

}  // namespace SharedTypedRows
