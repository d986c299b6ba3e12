// The whole-polygon commands of the figure windows: regular and star polygons, the regular polygon of a given
// side or angle, the quadrilaterals from two sides and the angle between them, and the regular polygons glued on
// segments. Each builds one step and runs it as a creating command (first run on: the figure's first place is
// drawn only then); all but the glued polygons are typed constructions.
#include <cstddef>
#include <string>

#include "base/StatusCodes.h"
#include "commands/PolygonDialogs.h"
#include "commands/SharedTypedRows.h"
#include "commands/TKest11Win.h"
#include "figure/ObjectLookup.h"

short TKest11Win::ConstructRegularPolygon() {
  return RunPolygonRow(SharedTypedRows::kRegularPolygon, 5 + static_cast<int>(Figure().Random().RandomReal(0, 3)));
}

short TKest11Win::ConstructStarPolygon() {
  return RunPolygonRow(SharedTypedRows::kStarPolygon,
                       5 + 2 * static_cast<int>(Figure().Random().RandomReal(0, 3)));
}

short TKest11Win::RunPolygonRow(const TypedConstruction& row, int offered) {
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), row, texts);
  texts[0] = std::to_string(offered);
  return RunTypedConstruction(*this, row, texts, [this](const ConstructionStep& step) { return RunCreatingStep(step); });
}

short TKest11Win::ConstructRegularPolygonBySideOrAngle() {
  const int r = static_cast<int>(Figure().Random().RandomReal(0, 3));
  // Flag test kept: on the sphere the proposal in the middle is the square, whose angle text is spherical.
  const int offered = SphericalFlag() && r == 1 ? 4 : 5 + r;
  const TypedConstruction& row = SharedTypedRows::kRegularPolygonBySideOrAngle;
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), row, texts);
  texts[0] = std::to_string(offered);
  texts[2] = RegularPolygonAngleText(offered, SphericalFlag());
  return RunTypedConstruction(*this, row, texts, [this](const ConstructionStep& step) { return RunCreatingStep(step); });
}

short TKest11Win::ConstructQuadrilateralFromData(StepCode code) {
  const TypedConstruction* row = code == STEP_KITE_SAS                 ? &SharedTypedRows::kKite
                                 : code == STEP_ISOSCELES_TRAPEZOID_SAS ? &SharedTypedRows::kIsoscelesTrapezoid
                                                                        : &SharedTypedRows::kParallelogram;
  // Euclidean, hyperbolic and spherical proposals, by the kind's column; the trapezoid's legs are shorter than
  // half its base.
  constexpr const char* kSideA[] = {"5.0", "1.0", "0.6"};
  constexpr const char* kAngle[] = {"60.0", "60.0", "80.0"};
  constexpr const char* kSideB[] = {"8.0", "1.6", "0.8"};
  const auto column = static_cast<std::size_t>(KindOfFigure().proposals);
  std::string texts[kTypedFieldsMax] = {kSideA[column], kAngle[column], kSideB[column]};
  if (code == STEP_ISOSCELES_TRAPEZOID_SAS) texts[2] = "3.0";
  return RunTypedConstruction(*this, *row, texts,
                              [this](const ConstructionStep& step) { return RunCreatingStep(step); });
}

void TKest11Win::CmGlueRegularPolygon() {
  std::string line;
  if (!SuggestLineLabels(Figure(), 0, line, nullptr)) return;
  ShowInputDialog(InputDialogId::GlueRegularPolygon, {"4", line, "", "", ""});
}
