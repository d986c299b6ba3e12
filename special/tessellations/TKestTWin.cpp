/*
 * Builds a periodic tiling as an ordinary run of construction steps and then keeps the view over
 * the region those steps cover. A menu command looks up a ClassicalTiling, and BuildTiling
 * executes its seed step, derives the periods and the covered box, adds the tiles and copies the
 * patch by translations. Zooming and panning read periods_ and covered_ later, so both must
 * describe the figure on screen. The slant is kept apart from them and is read when a tiling is
 * built.
 */
#include "special/tessellations/TKestTWin.h"

#include <algorithm>

#include "base/Angles.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "figure/TextBuffer.h"
#include "resources/CommandIds.h"
#include "base/TextEncoding.h"
#include "docwin/StringResource.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr int kSlantWidth = 18;
constexpr int kSlantDecimals = 16;
constexpr std::size_t kSlantTextSize = 21;
constexpr Real kPanStep = 0.005L;
constexpr int kMaxFillVertices = 100;
// The view is widened by a tenth at a time while it fits, then taken back by a fifth.
constexpr Real kWidening = 1.1L;
constexpr Real kMargin = 0.8L;
constexpr short kCornerMarker = 1;

}  // namespace

TKestTWin::TKestTWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title, 0, "TESSMENU", "TESSHELP") {
  viewSteps.panStep = kPanStep;
}

CommandTable<TKestTWin> TKestTWin::Commands() {
  using Row = CommandEntry<TKestTWin>;
  static constexpr Row kTable[] = {
      Row::Range(CM_TILING_HEXAGONAL, CM_TILING_RECTANGULAR, &TKestTWin::CmTiling),
      {CM_TILING_SLANT, &TKestTWin::CmTilingSlant, nullptr},
  };
  return kTable;
}

void TKestTWin::SetupWindow() {
  TKestEWin::SetupWindow();
  // The lookup can come back null; the window then opens without a tiling.
  if (const ClassicalTiling* square = TilingOfCommand(CM_TILING_4_4_4_4)) BuildTiling(*square);
  InvalidateLayer(kBackgroundLayer);
}

// The index counts from the first command of the range, so index 0 stands for CM_TILING_HEXAGONAL
// itself.
void TKestTWin::CmTiling(int index) {
  if (const ClassicalTiling* tiling = TilingOfCommand(CM_TILING_HEXAGONAL + index)) BuildTiling(*tiling);
}

void TKestTWin::CmTilingSlant() {
  std::string text;
  // The user sees and types degrees while slant_ is in radians, hence a conversion on the way in
  // and another on the way out.
  FormatShownReal(slant_ * DEGREES_PER_RADIAN, 0, 6, text);
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_SLANT_CAPTION), ResourceStringOrEmpty(STR_DEGREES_PROMPT), &text,
                 kSlantTextSize);
  if (dialog.Execute() != kIdOk) return;
  Real degrees = 0;
  if (ParseNumber(text, degrees) != 0) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  // The tiling on screen keeps its angle; the new slant is used by the next BuildTiling.
  slant_ = degrees * RADIANS_PER_DEGREE;
}

void TKestTWin::BuildTiling(const ClassicalTiling& tiling) {
  ClearDocument();
  tilingCode_ = tiling.seed;
  // The reduced angle serves this tiling alone. slant_ keeps what was typed, so the next tiling
  // reduces it by its own rule.
  const Real slant = ReduceTilingSlant(tiling.seed, slant_);
  ConstructionStep seed;
  NewConstructionStep(seed, tiling.seed);
  std::string angle;
  // The seed step carries its angle as text, so it is written with many decimals; the short form
  // the dialog shows would turn the tiling by a slightly different angle.
  FormatReal(slant, kSlantWidth, kSlantDecimals, angle);
  SetStepTextPiece(seed, 0, angle);
  seed.variant = tiling.variant;
  if (Figure().ExecuteNewStep(seed) != 0) return;
  ComputeTilingPeriods(slant);
  // The tiles must exist before the patch is copied: every successful translation calls
  // TransformFills, and tiles added afterwards would miss it.
  for (const TilingFill& fill : tiling.fills) AddTilingFill(fill);
  ReplicateTilingPatch(tiling);
  SetDocumentPath(Cp1250ToPath(StringResource(tiling.name) + ".ql2"), false);
  UpdateCaption(false);
  FitViewInsideCoveredBox();
  PointTables& points = Points();
  points.ShowAllLabels(-1);
  const bool rectangular = tiling.seed == STEP_TILING_SEED_RECTANGULAR;
  // Points 0 to 3 of the rectangular tiling are its corners, which can be dragged, so they get a
  // visible marker. The points of the other tilings get marker 0.
  for (int i = 0; i <= points.LastPoint(); ++i) {
    points.LabelRecord(i).marker = rectangular && i < 4 ? kCornerMarker : 0;
  }
  // This follows the steps and label changes above, so that a tiling just built counts as
  // unmodified.
  ClearModified();
  RefreshMenuChecks(true);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

// The periods come from the points as they stand at the call, and the box is laid out from the
// first of them. A figure without points gets an all-zero box, which also keeps base.front() from
// being called on an empty list.
void TKestTWin::ComputeTilingPeriods(Real slant) {
  std::vector<Point2> base;
  for (int i = 0; i <= Points().LastPoint(); ++i) base.push_back(Figure().Plane(i));
  periods_ = TilingPeriods(tilingCode_, slant, base);
  covered_ = base.empty() ? WorldRect{} : ::CoveredBox(base.front(), periods_);
}

void TKestTWin::AddTilingFill(const TilingFill& fill) {
  std::string labels(fill.labels);
  short parsed[kMaxFillVertices + 1];
  const int last = Points().ParsePointList(labels, parsed, kMaxFillVertices);
  std::vector<int16_t> vertices;
  // ParsePointList gives the index of the last entry, hence the <=. Negative entries are skipped,
  // and the tile is complete once it has fill.vertices corners.
  for (int k = 0; k <= last && static_cast<int>(vertices.size()) < fill.vertices; ++k) {
    if (parsed[k] >= 0) vertices.push_back(parsed[k]);
  }
  FillPolygon polygon;
  SetFillVertices(polygon, vertices);
  polygon.color = fill.colour;
  // A new tile goes to the front of the list and shifts the others, so the fills are renumbered
  // after each insertion.
  Fills().insert(Fills().begin(), polygon);
  RenumberFills(Fills());
}

// Text piece 0 of the step is the multiple of the vector between the two points, and piece 1 lists
// the points to move. With previousImage the step moves the preceding copy instead of the
// originals.
void TKestTWin::RunTranslation(short from, short to, const std::string& points, int multiple, bool previousImage) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_TRANSLATION, from, to);
  SetStepTextPiece(step, 0, std::to_string(multiple));
  SetStepTextPiece(step, 1, points);
  step.variant = previousImage ? 1 : 0;
  // The copies share the points where they meet, and their lines look like the patch's.
  step.operands[STEP_LABEL_MODE_OPERAND] = -1;
  step.operands[STEP_COPY_PENS_OPERAND] = 1;
  if (Figure().ExecuteNewStep(step) == 0) TransformFills();
}

void TKestTWin::ReplicateTilingPatch(const ClassicalTiling& tiling) {
  const TilingStrip& first = tiling.first;
  for (int i = 0; i < first.copies; ++i) {
    // 1, -1, 2, -2, ...: the copies go alternately to both sides of the patch.
    const int multiple = (i / 2 + 1) * (i % 2 == 0 ? 1 : -1);
    RunTranslation(first.from, first.to, std::string(tiling.points), multiple, false);
  }
  char range[32];
  TextBuffer text(range);
  // The range is read after the first strip is finished, so the second strip copies the whole row
  // and not just the patch.
  Points().LabelRangeText(text);
  const std::string everything(text.View());
  const TilingStrip& second = tiling.second;
  for (int i = 0; i < second.copies; ++i) {
    // Each copy moves the one before: 1, -2, 3, -4, ... lays them at +1, -1, +2, -2, ...
    const int multiple = (i + 1) * (i % 2 == 0 ? 1 : -1);
    // Since each move starts from the copy before, the positions add up: 1, then 1 - 2 = -1, then
    // -1 + 3 = 2, then 2 - 4 = -2. The first copy has no predecessor and starts from the
    // originals.
    RunTranslation(second.from, second.to, everything, multiple, i > 0);
  }
}

void TKestTWin::FitViewInsideCoveredBox() {
  const Point2 centre{(covered_.xmin + covered_.xmax) / 2, (covered_.ymin + covered_.ymax) / 2};
  Real half = 1;
  SetViewCentre(centre.x, centre.y, half);
  RecomputeView();
  // A box too small for any view keeps the first one.
  for (int k = 0; k < 1000 && ViewInsideCoveredBox(); ++k) {
    half *= kWidening;
    SetViewCentre(centre.x, centre.y, half);
    RecomputeView();
  }
  // The loop stops at the first width that no longer fits, one widening beyond the last good one.
  // The margin therefore leaves 1.1 x 0.8 = 0.88 of the last width that fitted.
  SetViewCentre(centre.x, centre.y, half * kMargin);
  RecomputeView();
}

void TKestTWin::RecentreTilingView() {
  const Point2 centre = RecentredView(GetView().Centre(), periods_);
  SetViewCentre(centre.x, centre.y, GetView().HalfSizes().x);
  RecomputeView();
}

void TKestTWin::ZoomView(bool out) {
  // Moving the centre back by periods first gives the zoom as much room as possible. The centre
  // and width saved below belong to this recentred view, and they are what a refused zoom returns
  // to.
  RecentreTilingView();
  const Point2 centre = GetView().Centre();
  const Real half = GetView().HalfSizes().x;
  TKestEWin::ZoomView(out);
  RecomputeView();
  if (!ViewInsideCoveredBox()) {
    SetViewCentre(centre.x, centre.y, half);
    RecomputeView();
  }
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKestTWin::PanView(Real dx, Real dy) {
  RecentreTilingView();
  // The rectangular tiling's corners may have been dragged: its periods follow them.
  if (tilingCode_ == STEP_TILING_SEED_RECTANGULAR) ComputeTilingPeriods(0);
  TKestEWin::PanView(dx, dy);
  RecomputeView();
  const Point2 moved = GetView().Centre();
  const Real half = GetView().HalfSizes().x;
  // Each period is tried from the panned centre, not on top of the previous try. A shift by a
  // period shows the same pattern, so the jump is not noticed.
  for (const Point2& t : periods_) {
    if (ViewInsideCoveredBox()) break;
    SetViewCentre(moved.x + t.x, moved.y + t.y, half);
    RecomputeView();
  }
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}
