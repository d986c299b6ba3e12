// The text windows of the figure window and the history listing.
#include "figwin/TKest10Win.h"

#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "figure/ConstructionHistory.h"
#include "figure/HistoryText.h"
#include "figwin/PointScreenHelpers.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

#include <optional>

namespace {

// The font slot of the text windows.
constexpr int32_t kTextWindowFontSlot = 2;

std::string TextFileName(StringId word) { return ResourceStringOrEmpty(word) + std::string(".txt"); }

void AppendHeading(std::string& text, StringId heading) {
  text += ResourceStringOrEmpty(heading);
  text += ":";
  text += kLineEnd;
}

// A section of the history listing: nothing for no items; else the heading, a line for each item the listing still
// has room for (none for an item `line` passes over with nullopt) and an empty line.
template <typename Items, typename Line>
void AppendSection(std::string& text, StringId heading, const Items& items, Line line) {
  if (items.empty()) return;
  AppendHeading(text, heading);
  for (const auto& item : items) {
    if (text.size() >= HISTORY_TEXT_LIMIT) break;
    if (const std::optional<std::string> itemLine = line(item)) text += *itemLine + kLineEnd;
  }
  text += kLineEnd;
}

}  // namespace

void TKest10Win::SetupWindow() {
  TKest09Win::SetupWindow();
  const auto make = [this](StringId word) {
    const std::string title = ResourceStringOrEmpty(word);
    TTextWin* window = Adopt(std::make_unique<TTextWin>(this, title, TextFileName(word), "", kTextWindowFontSlot));
    window->Create();
    window->HideWindow();
    return window;
  };
  historyWindow_ = make(STR_HISTORY_WINDOW);
  dataWindow_ = make(STR_DATA_WINDOW);
  linesWindow_ = make(STR_LINES_WORD);
  circlesWindow_ = make(STR_CIRCLES_WORD);
  pointsWindow_ = make(STR_POINTS_WORD);
  ResetGraphState();
}

void TKest10Win::CleanupWindow() {
  // A slow replay ends with its window: the figure is made whole and the timer stops.
  if (slowReplay_) {
    Figure().FinishReplay();
    slowReplay_ = false;
    KillTimer(kSlowReplayTimerId);
    EndCollectingKeys();
  }
  DestroyInputDialogs();
  TKest09Win::CleanupWindow();
}

void TKest10Win::ShowInTextWindow(TTextWin* window, const std::string& caption, const std::string& text) {
  if (window == nullptr) return;
  window->SetTitle(caption);
  window->SetStoredText(text);
  window->ShowTextBuffer();
  window->ShowWindow();
}

std::string TKest10Win::HistoryListing() {
  std::string text = Figure().Title();
  text += kLineEnd;
  text += kLineEnd;
  Figure().RebuildFigure(&text);
  text += kLineEnd;
  text += kLineEnd;
  AppendHeading(text, STR_PARAMETER_VALUES);
  const AnimationParameters& parameters = Evaluator().Parameters();
  for (int p = 0; p < ANIMATION_PARAMETER_COUNT; ++p) {
    std::string value;
    FormatMeasure(parameters.Value(p), value);
    if (p < PARAM_TIME) {
      text += std::string(" ") + AnimationParameterName(p) + " = " + value;
    } else {
      text += std::string(AnimationParameterName(p)) + " = " + value;
    }
    text += kLineEnd;
  }
  text += kLineEnd;
  AppendSection(text, STR_USER_FUNCTIONS_HEADING, Evaluator().Functions().All(),
                [](const UserFunction& f) -> std::optional<std::string> { return f.name + "(X) = " + f.body; });
  AppendSection(text, STR_TRACES_HEADING, Traces(),
                [this](const TraceNode& node) -> std::optional<std::string> { return DescribeTrace(node, Points()); });
  AppendSection(text, STR_CURRENT_MEASURE, ValueTexts(), [this](const TextItem& item) -> std::optional<std::string> {
    if (item.visible == 0) return std::nullopt;
    return item.text + Evaluator().FormatExpressionValue(item.text);
  });
  // The window holds what its capacity allows: the last lines go rather than any line being cut short.
  if (text.size() > TTextWin::kTextCapacity) {
    const std::size_t end = text.rfind(kLineEnd, TTextWin::kTextCapacity - 2);
    text.resize(end == std::string::npos ? 0 : end + 2);
  }
  return text;
}

void TKest10Win::ListHistory() {
  if (!CheckPermission(HISTORY_PERMISSION_MASK)) return;
  const std::string text = HistoryListing();
  const std::string caption = std::string(ResourceStringOrEmpty(STR_HISTORY_WINDOW)) + " " +
                              ResourceStringOrEmpty(STR_OF) + " " + DocumentTitle();
  ShowInTextWindow(historyWindow_, caption, text);
}

void TKest10Win::FigureMovedByMouse(int point, bool reviewTraces) {
  ProjectAllPoints(-1);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  // The points of the temporary trace leave their trail, the linked graph its point, the data window a row.
  RecordTrailPoints();
  RecordLinkedGraphPoint();
  AfterParameterStep();
  RequestDataRow();
  RepaintNow(point);
  if (reviewTraces) FitLinkedGraphAxes();
}

void TKest10Win::EditLabelOrTextAt(DevicePoint mouse) {
  const int relabelled = ::RelabelPointAt(FigurePointLayer(), Figure(), mouse);
  if (relabelled != -1) {
    if (relabelled == 0) {
      InvalidateLayer(kOverlayLayer);
      RepaintNow();
    }
    return;
  }
  ValueTextLayer texts = MeasureTextLayer();
  // A measure text under the mouse is asked for its anchor (a cancelled question ends the click there); elsewhere
  // a free text is edited or placed.
  if (::FindTextAt(texts, mouse)) {
    if (!::EditTextAnchorAt(texts, Points(), mouse)) return;
    InvalidateLayer(kOverlayLayer);
    RepaintNow();
    return;
  }
  if (EditTextAt(mouse)) RepaintNow();
}
