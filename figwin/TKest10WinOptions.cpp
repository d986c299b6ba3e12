// The options of the figure window (fill mode, angles, redraw, special characters), the temporary traces with
// their trail, and the graph state of a new figure.
#include "figwin/TKest10Win.h"

#include <charconv>

#include "base/StatusCodes.h"
#include "figwin/TypedTextDialog.h"
#include "docwin/Palette.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"

namespace {

constexpr int kAnimationColourSlot = 12;
constexpr std::size_t kTemporaryTraceTextSize = 121;  // 120 characters
constexpr std::size_t kCharacterCodeSize = 11;
// The dialog lists the codes as degree sign, pi, square root, square, golden ratio; the window keeps them as
// degree sign, pi, square, square root, golden ratio.
constexpr int kDialogToSlot[5] = {0, 1, 3, 2, 4};

// A whole number 1 .. 255 and nothing else (blanks around it aside).
bool ReadCharacterCode(const std::string& text, int16_t& code) {
  std::size_t begin = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  const auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last || value < 1 || value > 255) return false;
  code = static_cast<int16_t>(value);
  return true;
}

}  // namespace

void TKest10Win::SetFillMode(int mode) {
  if (figureOptions.fillMode == mode) return;
  figureOptions.fillMode = static_cast<int16_t>(mode);
  RefreshMenuChecks(false);
  SetModified();
  if (fills_.empty()) return;
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKest10Win::CmEraseOnRedraw() {
  figureOptions.eraseOnRedraw = !figureOptions.eraseOnRedraw;
  RefreshMenuChecks(false);
}

void TKest10Win::SetAngleOptions(bool negative, bool counterclockwise) {
  negativeAngles_ = negative;
  counterclockwiseAngles_ = counterclockwise;
  if (measureResolver_) measureResolver_->angles = {negative, counterclockwise};
  RefreshMenuChecks(false);
  // The shown measures follow.
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TKest10Win::SetMeasureResolver(std::unique_ptr<FigureMeasureResolver> resolver) {
  measureResolver_ = resolver.get();
  measureResolver_->angles = {negativeAngles_, counterclockwiseAngles_};
  SetExpressionResolver(std::move(resolver));
}

void TKest10Win::CmAsciiValues() {
  std::string texts[5];
  std::vector<std::string*> buffers;
  for (int k = 0; k < 5; ++k) {
    texts[k] = std::to_string(figureOptions.specialCharacters[static_cast<std::size_t>(kDialogToSlot[k])]);
    buffers.push_back(&texts[k]);
  }
  TGenDlg dialog(this, DialogName{"ASCII"}, kCharacterCodeSize, buffers);
  if (dialog.Execute() != kIdOk) return;
  std::array<int16_t, 5> codes = figureOptions.specialCharacters;
  for (int k = 0; k < 5; ++k) {
    if (!ReadCharacterCode(texts[k], codes[static_cast<std::size_t>(kDialogToSlot[k])])) {
      ErrorBox(ERR_OUT_OF_RANGE);
      return;
    }
  }
  figureOptions.specialCharacters = codes;
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

// The trail of the temporary traces.

void TKest10Win::CmTemporaryTrace() {
  std::string labels;
  for (int k = 0; k < TEMPORARY_TRACE_POINTS && temporaryTrace_[static_cast<std::size_t>(k)] >= 0; ++k) {
    labels += Points().PointLabelText(temporaryTrace_[static_cast<std::size_t>(k)]);
  }
  if (!AskTypedText(this, STR_TEMPORARY_TRACE_CAPTION, STR_WRITE_LIST, labels, kTemporaryTraceTextSize)) return;
  ClearTrail();
  SetModified();
  temporaryTrace_.fill(-1);
  short points[TEMPORARY_TRACE_POINTS + 1];
  const int count = Points().ParseExistingPoints(labels, points, TEMPORARY_TRACE_POINTS);
  for (int k = 0; k < count; ++k) temporaryTrace_[static_cast<std::size_t>(k)] = points[k];
  InvalidateLayer(kOverlayLayer);
  Invalidate();
  RefreshMenuChecks(false);
}

void TKest10Win::RecordTrailPoints() {
  const PointLayer layer = FigurePointLayer();
  for (int16_t point : temporaryTrace_) {
    if (point < 0) break;
    DevicePoint position;
    bool inPicture = false;
    if (!PointScreenPosition(layer, point, position, inPicture) || !inPicture) continue;
    trail_.push_back({position, FigurePoints().plane != nullptr ? FigurePoints().plane[point] : Point2{}});
  }
}

void TKest10Win::PaintTrail(Canvas& canvas) {
  if (trail_.empty()) return;
  const ColorRef colour = PaletteColor(ColorSlotAt(kAnimationColourSlot).index);
  const int radius = FigurePointLayer().markerRadius;
  CanvasStateScope scope(canvas);
  canvas.SetPen({DevicePen{PenStyle::Solid, 1, colour}, PenSpec{ColorSlotAt(kAnimationColourSlot).index, 1, 0}});
  canvas.SetBrush({DeviceBrush::Solid(colour), ColorSlotAt(kAnimationColourSlot).index, 0});
  // Plane points are drawn at their world position, so every output maps them anew; a figure without plane
  // coordinates (a projected space figure) has only the screen position the point had.
  const bool plane = FigurePoints().plane != nullptr;
  for (const TrailPoint& dot : trail_) {
    canvas.Marker(plane ? dot.world : GetView().ScreenToWorld(dot.device), MarkerShape::FilledDisc, radius);
  }
}

// The graph state.

void TKest10Win::ResetGraphState() {
  graphState_ = FigureGraphState{};
  GraphState& state = graphState_.fields;
  // The graph window opens beside its figure, a little smaller.
  const WindowPlacement& figure = Placement();
  InitWindowPlacement(state.placement, figure.x + figure.width / 8, figure.y + figure.height / 8,
                      figure.width * 3 / 4, figure.height * 3 / 4, 0);
  state.gridColour = ColorSlotAt(10).index;
  state.backgroundColour = ColorSlotAt(0).index;
}
