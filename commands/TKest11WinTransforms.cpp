// The transformation commands of the figure windows: rotation and stretch about a point (ROTDIL), reflection in a
// line (MIRRA), the options of the images, and the images of the fills. The steps are computed by the window
// kind's figure (the plane windows: plane/model/steps/Transformations.cpp).
#include <algorithm>
#include <limits>

#include "base/StatusCodes.h"
#include "commands/SharedTypedRows.h"
#include "commands/TConstructionDlgs.h"
#include "commands/TFillDlg.h"
#include "commands/TKest11Win.h"
#include "figure/ConstructionHistory.h"
#include "figure/ImageSteps.h"
#include "figure/ObjectLookup.h"
#include "figure/TextBuffer.h"

namespace {

// The texts of the rotation dialog are kept as the step holds them: 40 characters each.
constexpr std::size_t kLabelRangeSize = 64;

std::string LabelRange(const PointTables& points) {
  char range[kLabelRangeSize] = {};
  TextBuffer text(range);
  points.LabelRangeText(text);
  return std::string(text.View());
}

// The fingerprint of a step's place in the history: its number, kind, operands, variant and texts. A free point and
// a point at typed coordinates are both just a point there (editing the coordinates turns one into the other), and
// the label mode that a redo rewrites does not count.
uint64_t Mix(uint64_t h, uint64_t value) {
  h ^= value + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h * 0x100000001B3ULL;
}

uint64_t StepFingerprint(const ConstructionStep& step) {
  uint64_t h = Mix(0xCBF29CE484222325ULL, static_cast<uint16_t>(step.sequence));
  const bool point = step.code == STEP_FREE_POINT || step.code == STEP_POINT_FROM_COORDINATES;
  h = Mix(h, point ? 0xFFFFU : static_cast<uint16_t>(step.code));
  if (point) return h;
  const int operands = HasLabelModeOperand(step.code) ? STEP_LABEL_MODE_OPERAND : STEP_OPERAND_COUNT;
  for (int k = 0; k < operands; ++k) h = Mix(h, static_cast<uint16_t>(step.operands[k]));
  h = Mix(h, step.variant);
  for (const auto& piece : step.text) {
    for (const char c : piece) {
      if (c == 0) break;
      h = Mix(h, static_cast<unsigned char>(c));
    }
    h = Mix(h, 0);
  }
  return h;
}

// The binding of a fill whose objects the figure never made.
constexpr int32_t kBoundToNothing = std::numeric_limits<int32_t>::max();

uint64_t HistoryFingerprint(const StepList& done) {
  uint64_t h = 0;
  for (const ConstructionStep& step : done) h = Mix(h, StepFingerprint(step));
  return h;
}

// Whether every object the fill stands on exists.
bool FillObjectsExist(const BaseFigure& figure, const FillPolygon& fill) {
  const PointTables& points = figure.Points();
  if (IsCircleFill(fill)) {
    const FigureObjectTables& objects = figure.Objects();
    if (fill.circle > objects.circles.Last() || !objects.circles[fill.circle].alive) return false;
    const CircleRecord& circle = objects.circles[fill.circle];
    return circle.count > 0 && points.PointExists(circle.centre) && points.PointExists(circle.points[0]);
  }
  const int n = FillVertexCount(fill);
  if (n <= 0 || n > FILL_MAX_VERTICES) return false;
  for (int v = 0; v < n; ++v) {
    if (!points.PointExists(fill.points[v])) return false;
  }
  return true;
}

}  // namespace

TKest11Win::TKest11Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TKest11Win::~TKest11Win() = default;

void TKest11Win::BindFills() {
  std::vector<FillPolygon>& fills = Fills();
  std::vector<std::size_t> pending;
  for (std::size_t k = 0; k < fills.size(); ++k) {
    if (fills[k].boundSteps < 0) pending.push_back(k);
  }
  if (pending.empty()) return;
  BaseFigure& figure = Figure();
  // A slow replay shows part of the figure: the fills wait for the whole one.
  if (figure.ReplayUnderWay()) return;
  const StepList& done = History().DoneList();
  // The figure is replayed a step at a time: a fill belongs to the step after which all its objects exist.
  figure.BeginReplay(nullptr);
  const std::vector<std::size_t> binding = pending;
  int32_t steps = 0;
  while (!pending.empty() && figure.ReplayNextStep()) {
    ++steps;
    std::erase_if(pending, [&](std::size_t k) {
      if (!FillObjectsExist(figure, fills[k])) return false;
      fills[k].boundSteps = steps;
      return true;
    });
  }
  figure.FinishReplay();
  // A fill that names objects the figure does not make is painted on nothing.
  for (const std::size_t k : pending) fills[k].boundSteps = kBoundToNothing;
  std::vector<uint64_t> hashes{0};
  for (const ConstructionStep& step : done) hashes.push_back(Mix(hashes.back(), StepFingerprint(step)));
  for (const std::size_t k : binding) {
    const std::size_t bound = static_cast<std::size_t>(fills[k].boundSteps);
    fills[k].boundStep = bound < hashes.size() ? hashes[bound] : 0;
  }
}

void TKest11Win::PrepareFillPaint() {
  BindFills();
  const StepList& done = History().DoneList();
  prefixHashes_.assign(1, 0);
  for (const ConstructionStep& step : done) prefixHashes_.push_back(Mix(prefixHashes_.back(), StepFingerprint(step)));
}

bool TKest11Win::FillPaintable(const FillPolygon& fill) const {
  if (fill.boundSteps < 0) return true;
  const std::size_t steps = static_cast<std::size_t>(fill.boundSteps);
  return steps < prefixHashes_.size() && prefixHashes_[steps] == fill.boundStep;
}

std::string TKest11Win::DefaultVertexText() const {
  return History().FixedPrefix() >= 0 ? std::string("ABC") : LabelRange(Points());
}

short TKest11Win::RunTransformCommand(ConstructionStep& step) {
  step.operands[STEP_LABEL_MODE_OPERAND] = History().KeepLabels() ? -1 : 1;
  step.operands[STEP_COPY_PENS_OPERAND] = Figure().CopyImageProperties() ? 1 : 0;
  const short status = RunCreatingStep(step);
  if (status > 0) return status;
  TransformFills();
  NoteTransformApplied();
  InvalidateLayer(kFigureLayer);
  Invalidate();
  return 0;
}

short TKest11Win::AskRotateDilate(const std::string& angle, const std::string& ratio) {
  if (Points().LastPoint() < 0) return 0;
  const TypedConstruction& row = SharedTypedRows::kRotateDilate;
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), row, texts);
  texts[0] = angle;
  texts[2] = ratio;
  texts[3] = DefaultVertexText();
  const short status = RunTypedConstruction(*this, row, texts, [this](const ConstructionStep& built) {
    ConstructionStep step = built;
    return RunTransformCommand(step);
  });
  if (status != 0) return status == kRefusedQuietly ? 0 : status;
  transformOptions.rotationAngle = texts[0];
  transformOptions.stretchRatio = texts[2];
  return 0;
}

namespace {

// The labels of the first two existing points; empty when there are not two.
std::string FirstTwoLabels(const PointTables& points) {
  std::string labels;
  int found = 0;
  for (int i = 0; i <= points.LastPoint() && found < 2; ++i) {
    if (!points.PointExists(i)) continue;
    labels += points.PointLabelText(i);
    ++found;
  }
  return found == 2 ? labels : std::string{};
}

}  // namespace

short TKest11Win::AskMoveByTwoPoints(const TypedConstruction& row, DialogName dialog) {
  if (FirstTwoLabels(Points()).empty()) return 0;
  TypedConstruction shown = row;
  shown.dialog = dialog.name;
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), shown, texts);
  texts[shown.FieldTo(Destination::LabelsPiece)] = DefaultVertexText();
  return RunTypedConstruction(*this, shown, texts, [this](const ConstructionStep& typed) {
    ConstructionStep step = typed;
    return RunTransformCommand(step);
  });
}

short TKest11Win::AskTranslation() {
  const FigureKind& kind = KindOfFigure();
  return AskMoveByTwoPoints(kind.asksMultiple ? SharedTypedRows::kTranslation : SharedTypedRows::kTranslationByDistance,
                            kind.translation);
}

short TKest11Win::AskGlideReflection() {
  const FigureKind& kind = KindOfFigure();
  return AskMoveByTwoPoints(
      kind.asksMultiple ? SharedTypedRows::kGlideReflection : SharedTypedRows::kGlideReflectionByDistance,
      kind.glideReflection);
}

short TKest11Win::AskInversion() {
  std::string circle;
  if (!SuggestCircleLabels(Figure(), 0, circle, nullptr)) {
    ErrorBox(ERR_CIRCLE_NEEDED);
    return ERR_CIRCLE_NEEDED;
  }
  std::string texts[kTypedFieldsMax] = {DefaultVertexText(), circle};
  return RunTypedConstruction(*this, SharedTypedRows::kInversion, texts, [this](const ConstructionStep& typed) {
    ConstructionStep step = typed;
    return RunTransformCommand(step);
  });
}

void TKest11Win::CmMirror() {
  const std::string mirror = FirstTwoLabels(Points());
  if (mirror.empty()) return;
  ShowInputDialog(InputDialogId::Mirror, {mirror, DefaultVertexText(), "", "", ""});
}

bool TKest11Win::DispatchInput(InputKind kind, const InputTexts& input) {
  const std::size_t steps = History().DoneList().size();
  const bool done = TKest10Win::DispatchInput(kind, input);
  if (done && kind == INPUT_REFLECTION && History().DoneList().size() > steps) {
    TransformFills();
    NoteTransformApplied();
    FitViewToFigure(1);
    InvalidateLayer(kFigureLayer);
    Invalidate();
  }
  if (done && kind == INPUT_GLUE_POLYGON_EDGES && History().DoneList().size() > steps) {
    FitViewToFigure(1);
    InvalidateLayer(kFigureLayer);
    Invalidate();
  }
  return done;
}

void TKest11Win::CmGlueFigure() { ShowSuggestedLinesDialog(InputDialogId::GluePolygon, 2); }

void TKest11Win::CeGlueFigure(CommandState& state) const {
  state.enabled = MakesStep(STEP_ATTACH_COPY) && SuggestsLines(2);
}

void TKest11Win::TransformFills() {
  std::vector<FillPolygon>& fills = Fills();
  if (fills.empty() || !transformOptions.fillImages) return;
  PointTables& points = Points();
  const auto selected = [&points](int p) { return points.InTable(p) && points.Selected(p) != 0; };
  const std::size_t existing = fills.size();
  for (std::size_t k = 0; k < existing; ++k) {
    const FillPolygon original = fills[k];
    FillPolygon image;
    image.color = original.color;
    image.hatch = original.hatch;
    if (!IsCircleFill(original)) {
      const int n = std::min(FillVertexCount(original), FILL_MAX_VERTICES);
      if (n <= 0) continue;
      std::vector<int16_t> vertices;
      for (int v = 0; v < n; ++v) {
        const int16_t p = original.points[v];
        if (!selected(p) || points.ImageOf(p) < 0) break;
        vertices.push_back(points.ImageOf(p));
      }
      if (static_cast<int>(vertices.size()) != n) continue;
      SetFillVertices(image, vertices);
    } else {
      const int c = original.circle;
      if (c > Objects().circles.Last() || !Objects().circles[c].alive) continue;
      const CircleRecord& circle = Objects().circles[c];
      if (!selected(circle.centre) || points.ImageOf(circle.centre) < 0) continue;
      int onCircle = -1;
      for (int j = 0; j < circle.count && j < CIRCLE_POINT_SLOTS && onCircle < 0; ++j) {
        if (selected(circle.points[j]) && points.ImageOf(circle.points[j]) >= 0) onCircle = circle.points[j];
      }
      if (onCircle < 0) continue;
      const int16_t centreImage = points.ImageOf(circle.centre);
      const int16_t pointImage = points.ImageOf(static_cast<short>(onCircle));
      // A region whose circle got no image has nothing to fill (it would read as a polygon of two vertices).
      const int circleImage = FindCircle(Figure(), centreImage, pointImage);
      if (circleImage < 0) continue;
      image.circle = static_cast<int16_t>(circleImage);
      SetFillVertices(image, {centreImage, pointImage});
    }
    // The images stand on the step just committed.
    image.boundSteps = static_cast<int32_t>(History().DoneList().size());
    image.boundStep = HistoryFingerprint(History().DoneList());
    fills.push_back(image);
  }
  if (fills.size() == existing) return;
  RenumberFills(fills);
  SetModified();
  InvalidateLayer(kFigureLayer);
  RefreshFillDialog();
}

void TKest11Win::CmCopyProperties() {
  Figure().SetCopyImageProperties(!Figure().CopyImageProperties());
  SetModified();
  RefreshMenuChecks(true);
}

void TKest11Win::CmFillImage() {
  transformOptions.fillImages = !transformOptions.fillImages;
  SetModified();
  RefreshMenuChecks(true);
}

std::vector<FillPolygon> TKest11Win::FillsToStore() {
  PrepareFillPaint();
  std::vector<FillPolygon> stored = Fills();
  for (FillPolygon& fill : stored) {
    // Only a fill whose history was replaced: one waiting for a redo names dead points, which the figure as read
    // binds to nothing.
    const std::size_t steps = static_cast<std::size_t>(fill.boundSteps);
    if (fill.boundSteps < 0 || steps >= prefixHashes_.size() || prefixHashes_[steps] == fill.boundStep) continue;
    fill.circle = -1;
    SetFillVertices(fill, {});
  }
  return stored;
}
