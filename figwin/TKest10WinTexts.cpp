// The text windows of the figure window and the history listing.
#include "figwin/TKest10Win.h"

#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "figure/ConstructionHistory.h"
#include "figure/HistoryText.h"
#include "figwin/PointScreenHelpers.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The font slot of the text windows.
constexpr int32_t kTextWindowFontSlot = 2;

std::string TextFileName(StringId word) { return ResourceStringOrEmpty(word) + std::string(".txt"); }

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
  text += ResourceStringOrEmpty(STR_PARAMETER_VALUES);
  text += ":";
  text += kLineEnd;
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
  const UserFunctionLibrary& functions = Evaluator().Functions();
  if (!functions.Empty()) {
    text += ResourceStringOrEmpty(STR_USER_FUNCTIONS_HEADING);
    text += ":";
    text += kLineEnd;
    for (const UserFunction& f : functions.All()) {
      if (text.size() >= HISTORY_TEXT_LIMIT) break;
      text += f.name + "(X) = " + f.body + kLineEnd;
    }
    text += kLineEnd;
  }
  if (!Traces().empty()) {
    text += ResourceStringOrEmpty(STR_TRACES_HEADING);
    text += ":";
    text += kLineEnd;
    for (const TraceNode& node : Traces()) {
      if (text.size() >= HISTORY_TEXT_LIMIT) break;
      text += DescribeTrace(node, Points()) + kLineEnd;
    }
    text += kLineEnd;
  }
  if (!ValueTexts().empty()) {
    text += ResourceStringOrEmpty(STR_CURRENT_MEASURE);
    text += ":";
    text += kLineEnd;
    for (const TextItem& item : ValueTexts()) {
      if (text.size() >= HISTORY_TEXT_LIMIT) break;
      if (item.visible == 0) continue;
      text += item.text + Evaluator().FormatExpressionValue(item.text) + kLineEnd;
    }
    text += kLineEnd;
  }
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
