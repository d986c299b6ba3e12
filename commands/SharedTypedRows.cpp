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

std::span<const TypedConstruction* const> All() {
  static const TypedConstruction* const kRows[] = {&kApolloniusCircle, &kPolygonCentroid, &kVertexCentroid};
  return kRows;
}

}  // namespace SharedTypedRows
