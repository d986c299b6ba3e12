// The whole-polygon commands of the figure windows: regular and star polygons, the regular polygon of a given
// side or angle, the quadrilaterals from two sides and the angle between them, and the regular polygons glued on
// segments. Each builds one step and runs it as a creating command (first run on: the figure's first place is
// drawn only then).
#include <cmath>
#include <cstddef>
#include <string>

#include "base/StatusCodes.h"
#include "commands/PolygonDialogs.h"
#include "commands/SharedTypedRows.h"
#include "commands/TKest11Win.h"
#include "figure/ObjectLookup.h"
#include "shell/TGenDlg.h"

namespace {

constexpr std::size_t kPolygonTextLength = 40;
constexpr int kPolygonPen = 3;
// Points and segments a polygon may take: the last point slot and the last segment index.
constexpr int kLastSegmentIndex = 9000;

// The count typed into a polygon dialog: a whole number (an expression of one is accepted), else 1.
short ReadCount(ExpressionEvaluator& evaluator, const std::string& text, int& n) {
  Real value = 0;
  if (evaluator.EvaluateNumber(std::string_view(text), value) != 0 || !std::isfinite(value) ||
      std::fabs(value - std::round(value)) > 1e-9L || std::fabs(value) > 32767) {
    return ERR_UNINTELLIGIBLE;
  }
  n = static_cast<int>(std::lround(value));
  return 0;
}

// The checks that every polygon dialog makes on its count of vertices, in the order the messages take: too few
// or too many sides for the segment table (17), then no room for the points (2).
short CheckPolygonCount(const TKest11Win& window, int n) {
  const int segments = window.Figure().Objects().segments.Last();
  if (n < 3 || n + segments > kLastSegmentIndex) return ERR_OUT_OF_RANGE;
  if (n + window.Points().LastPoint() >= LAST_POINT_SLOT + 1) return ERR_NOT_FOUND;
  return 0;
}

}  // namespace

short TKest11Win::RunPolygonStep(short status, int n, int second, unsigned char variant, const std::string& side,
                                 const std::string& angle) {
  if (status != 0) {
    ErrorBox(status);
    return status;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_REGULAR_POLYGON, static_cast<short>(n), static_cast<short>(second));
  StoreStepPen(step, kPolygonPen, Figure().CurrentPen());
  SetStepTextPiece(step, 0, side);
  SetStepTextPiece(step, 1, angle);
  step.variant = variant;
  return RunCreatingStep(step);
}

short TKest11Win::ConstructRegularPolygon() {
  const int offered = 5 + static_cast<int>(Figure().Random().RandomReal(0, 3));
  std::string count = std::to_string(offered);
  std::string side = "1.0";
  TGenDlg dialog(this, DialogName{"REGPOLY"}, kPolygonTextLength, {&count, &side});
  if (dialog.Execute() != kIdOk) return 0;
  int n = 0;
  short status = ReadCount(Evaluator(), count, n);
  if (status == 0) status = CheckPolygonCount(*this, n);
  return RunPolygonStep(status, n, -1, 0, side, "");
}

short TKest11Win::ConstructStarPolygon() {
  const int offered = 5 + 2 * static_cast<int>(Figure().Random().RandomReal(0, 3));
  std::string count = std::to_string(offered);
  std::string skip = "2";
  std::string side = "1.0";
  TGenDlg dialog(this, DialogName{"STARPOLY"}, kPolygonTextLength, {&count, &skip, &side});
  if (dialog.Execute() != kIdOk) return 0;
  int n = 0;
  int k = 0;
  short status = ReadCount(Evaluator(), count, n);
  if (status == 0) status = ReadCount(Evaluator(), skip, k);
  // Joining every k-th vertex needs 1 <= k < n.
  if (status == 0 && (k < 1 || n < k + 1)) status = ERR_OUT_OF_RANGE;
  if (status == 0) status = CheckPolygonCount(*this, n);
  return RunPolygonStep(status, n, k, 1, side, "");
}

short TKest11Win::ConstructRegularPolygonBySideOrAngle() {
  const int r = static_cast<int>(Figure().Random().RandomReal(0, 3));
  // Flag test kept: on the sphere the proposal in the middle is the square, whose angle text is spherical.
  const int offered = SphericalFlag() && r == 1 ? 4 : 5 + r;
  std::string count = std::to_string(offered);
  std::string side = "0.6";
  std::string angle = RegularPolygonAngleText(offered, SphericalFlag());
  THRegPolyDlg dialog(this, count, side, angle);
  const int choice = dialog.Execute() == kIdOk ? dialog.Choice() : 0;
  if (choice == 0) return 0;
  int n = 0;
  short status = ReadCount(Evaluator(), count, n);
  if (status == 0) status = CheckPolygonCount(*this, n);
  return RunPolygonStep(status, n, choice, 0, side, angle);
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
