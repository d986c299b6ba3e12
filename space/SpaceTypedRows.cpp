#include "space/SpaceTypedRows.h"

#include "figure/StepCodes.h"

namespace SpaceTypedRows {

namespace {

constexpr TypedField Label(int operand) { return {{}, ToPoint(operand)}; }
constexpr TypedField Value(int piece) { return {{}, ToPiece(piece)}; }
// The transformation dialogs' fields hold 40 characters.
constexpr std::size_t kTransformFieldBuffer = 41;

}  // namespace

const TypedConstruction kCuboid{.code = STEP_CUBOID,
                                .dialog = "BLOCK",
                                .fields = {{Proposed("3.0"), ToPiece(0)},
                                           {Proposed("2.0"), ToPiece(1)},
                                           {Proposed("6.0"), ToPiece(2)}}};
const TypedConstruction kGreatCircle{.code = STEP_GREAT_CIRCLE, .fields = {Label(0), Label(1), Label(2)}};
const TypedConstruction kMeridian{.code = STEP_MERIDIAN, .fields = {Label(0), Label(2), Label(1), Value(0)}};
const TypedConstruction kLatitudeCircle{.code = STEP_LATITUDE_CIRCLE, .fields = {Label(0), Label(1), Value(0)}};
const TypedConstruction kPointByLatLong{.code = STEP_POINT_LATITUDE_LONGITUDE,
                                        .fields = {Label(0), Label(2), Label(1), Value(0), Value(1)}};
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

std::span<const TypedConstruction* const> All() {
  static const TypedConstruction* const kRows[] = {
      &kCuboid,         &kGreatCircle,         &kMeridian,           &kLatitudeCircle, &kPointByLatLong,
      &kSphereOfTypedRadius, &kSphereThroughPoint, &kStretch, &kTranslation,    &kTranslationAlongNormal};
  return kRows;
}

}  // namespace SpaceTypedRows
