// The plane window's pyramid and prism commands (611, 612): a base polygon of the figure and an apex, or the
// shift of a top, asked for in SOLID and sent to a new space window where the solid is built.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/SolidOverPlaneBase.h"
#include "figure/TypedLabels.h"
#include "plane/TKestEWin.h"
#include "plane/TSolidDlg.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The longest text of the dialog's edits: room for the most vertices a face takes, two characters each and more.
constexpr std::size_t kSolidTextLength = 80;
constexpr std::size_t kLeastBaseVertices = 3;
constexpr std::size_t kMostBaseVertices = 24;
constexpr Real kLeastHeight = 1e-16L;
// The dialog's choices: the apex over a foot point, or moved from the first base vertex.
constexpr int kOverFoot = 1;

}  // namespace

void TKestEWin::CeExportSolid(CommandState& state) const { state.enabled = Objects().segments.Last() > 1; }

void TKestEWin::CmExportPrism() { ExportSolid(true); }

void TKestEWin::CmExportPyramid() { ExportSolid(false); }

short TKestEWin::ExportSolid(bool prism) {
  const PointTables& points = Points();
  if (points.LastPoint() < 2) return ShowStatus(ERR_UNINTELLIGIBLE);
  std::array<std::string, 5> texts = {"ABC", "2.72", points.PointLabelText(points.LastPoint()), "0.00", "0.00"};
  int choice = kOverFoot;
  TSolidDlg dialog(this, &choice, kSolidTextLength, texts);
  if (dialog.Execute() != kIdOk) return 0;
  PlaneBaseSolid solid;
  const short status = ReadSolidTexts(texts, choice, solid);
  // Whatever was wrong, the user hears one word for it.
  if (status != 0) return ShowStatus(ERR_UNINTELLIGIBLE);
  solid.prism = prism;
  solid.title = std::string(ResourceStringOrEmpty(prism ? STR_PRISM : STR_PYRAMID)) + ".ql3";
  OpenPlaneBaseSolid(*this, solid);
  return 0;
}

short TKestEWin::ReadSolidTexts(const std::array<std::string, 5>& texts, int choice, PlaneBaseSolid& solid) {
  const PointTables& points = Points();
  const std::vector<int> base = Flatten(TypedLabelGroups(points, texts[0]));
  if (base.size() < kLeastBaseVertices || base.size() > kMostBaseVertices) return ERR_OUT_OF_RANGE;
  for (int p : base) {
    if (!points.PointExists(p)) return ERR_NOT_FOUND;
  }
  const Point2 first = Figure().Plane(base[0]);
  Point2 shift{0, 0};
  if (choice == kOverFoot) {
    const std::vector<int> foot = Flatten(TypedLabelGroups(points, texts[2]));
    if (foot.empty() || !points.PointExists(foot[0])) return ERR_NOT_FOUND;
    shift = Figure().Plane(foot[0]) - first;
  }
  Real height = 0;
  if (Evaluator().EvaluateToNumber(texts[1], height) != 0 || !std::isfinite(height)) return ERR_UNINTELLIGIBLE;
  if (!(height >= kLeastHeight)) return ERR_NOT_POSITIVE;
  if (choice != kOverFoot) {
    if (Evaluator().EvaluateToNumber(texts[3], shift.x) != 0 || Evaluator().EvaluateToNumber(texts[4], shift.y) != 0 ||
        !std::isfinite(shift.x) || !std::isfinite(shift.y)) {
      return ERR_UNINTELLIGIBLE;
    }
  }
  for (int p : base) {
    solid.base.push_back(Figure().Plane(p));
    solid.labels.push_back(points.LabelRecord(p).code);
  }
  solid.apex[0] = shift.x;
  solid.apex[1] = shift.y;
  solid.apex[2] = height;
  return 0;
}
