/*
 * Turns bar moves, typed values and automatic runs into new values of one animation parameter and
 * brings the figure up to date with them. Bar moves go through TrackParameterSlider, typed values
 * and bounds through TakeValue; both rebuild the figure first and then call FigureAfterNewValue,
 * which projects, records and repaints. The value and its range live in the window's evaluator,
 * and the dialog keeps only the parameter's index. An automatic run hides the dialog and hands
 * over a callback that shows it again.
 */
#include "figwin/TSlideDlg.h"

#include <cmath>
#include <string>

#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "figwin/TKest10Win.h"
#include "figure/AnimationParameters.h"
#include "figure/StepCodes.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"

namespace {

constexpr Real kRangeTolerance = 1e-16L;
constexpr int kValueLength = 29;       // what is read of the value edit
constexpr int kStopAtLength = 119;     // of the stop-at edit
constexpr int kPointLabelLength = 19;  // of the point label edit
constexpr int kAnimationModeBackAndForth = 0;
constexpr int kAnimationModeCycle = 1;
constexpr int kAnimationModeForward = 2;
constexpr int kAnimationModeByTime = 3;

// Shorter text comes back as it is; without the size check, resize would pad it with null
// characters.
std::string Cut(std::string text, int length) {
  if (text.size() > static_cast<std::size_t>(length)) text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

TSlideDlg::TSlideDlg(TKest10Win& window, int parameter, bool full)
    : TDlg(&window, full ? DialogName{"NEWPARAM"} : DialogName{"BRITE"}),
      window_(window),
      parameter_(parameter),
      full_(full) {
  savedValue_ = Param().value;
}

AnimationParameter& TSlideDlg::Param() const { return window_.Evaluator().Parameters()[parameter_]; }

void TSlideDlg::SetupDialog() {
  TDlg::SetupDialog();
  window_.ClearTrail();
  window_.ClearLinkedGraphTrail();
  Recalibrate();
  ShowSliderValue();
  if (full_) {
    std::string stop;
    FormatReal(Param().stopAt, window_.decimals + 2, window_.decimals, stop);
    SetControlText(SLIDER::STOP_VALUE, stop);
    SetControlText(SLIDER::POINT, "A");
    UpdateUndoButton();
  }
  SetTitle(ResourceStringOrEmpty(STR_CURRENT_VALUE_OF) + std::string(AnimationParameterName(parameter_)));
}

void TSlideDlg::Recalibrate() {
  // The range is laid out before the position, because BarPosition counts in the steps set here.
  SetScrollRange(SLIDER::BAR, window_.sliderScale.steps, window_.sliderScale.pageStep);
  SetScrollPosition(SLIDER::BAR, BarPosition());
}

int TSlideDlg::BarPosition() const {
  const AnimationParameter& p = Param();
  Real range = p.upper - p.lower;
  // Avoids a division by nearly zero when the bounds coincide. Otherwise, with 200 steps and a
  // range of 0 to 10, a value of 2.5 gives position 50. A value outside the bounds gives a
  // position outside 0 to 200.
  if (std::fabs(range) < kRangeTolerance) range = 1;
  return RoundToInt(static_cast<Real>(window_.sliderScale.steps) * (p.value - p.lower) / range);
}

void TSlideDlg::ShowSliderValue() {
  std::string text;
  FormatReal(Param().value, window_.decimals + 2, window_.decimals, text);
  SetControlText(SLIDER::VALUE, text);
  SetScrollPosition(SLIDER::BAR, BarPosition());
}

void TSlideDlg::OnControlChanged(ControlId id) {
  if (id == SLIDER::BAR) TrackParameterSlider(ScrollPosition(SLIDER::BAR));
}

void TSlideDlg::OnControlLostFocus(ControlId id) {
  if (id == SLIDER::BAR) firstMove_ = true;
}

void TSlideDlg::TrackParameterSlider(int position) {
  AnimationParameter& p = Param();
  // At least one step, since the next line divides by it. With 200 steps over -1 to 1, position 50
  // gives -1 + 50 * 2 / 200 = -0.5.
  const int steps = window_.sliderScale.steps > 0 ? window_.sliderScale.steps : 1;
  p.value = p.lower + static_cast<Real>(position) * (p.upper - p.lower) / static_cast<Real>(steps);
  window_.SetModified();
  // The trails are cleared once for a series of moves, before the first new point is recorded.
  // Clearing them on each move would leave nothing but the latest point.
  if (firstMove_) {
    window_.ClearTrail();
    window_.ClearLinkedGraphTrail();
    firstMove_ = false;
  }
  window_.Figure().RebuildFigure(nullptr);
  window_.RepaintLinkedGraph();
  FigureAfterNewValue();
  std::string text;
  FormatReal(p.value, window_.decimals + 2, window_.decimals, text);
  // Only the text is written here, not the bar position as in ShowSliderValue, because the bar is
  // where the value came from.
  SetControlText(SLIDER::VALUE, text);
}

// Callers rebuild the figure before this call; nothing here replays it, so without that the old
// positions would be projected, recorded and painted.
void TSlideDlg::FigureAfterNewValue() {
  window_.ProjectAllPoints(-1);
  window_.RecordTrailPoints();
  window_.RecordLinkedGraphPoint();
  window_.AfterParameterStep();
  window_.RequestDataRow();
  // Reviewed traces are drawn anew for the new value (they lie on the background layer); others keep their shape.
  window_.InvalidateLayer(window_.ReviewsTraces() ? TKest10Win::kBackgroundLayer : TKest10Win::kFigureLayer);
  window_.RepaintNow();
}

bool TSlideDlg::TypedNumber(ControlId id, int length, Real& value) const {
  const std::string text = Cut(ControlText(id), length);
  // A successful evaluation may still yield an infinity or a NaN, which must not reach the
  // parameter.
  return window_.Evaluator().EvaluateNumber(text, value) == 0 && std::isfinite(value);
}

void TSlideDlg::TakeValue(Real value) {
  Param().value = value;
  window_.SetModified();
  window_.Figure().RebuildFigure(nullptr);
  FigureAfterNewValue();
  ShowSliderValue();
  window_.FitLinkedGraphAxes();
}

void TSlideDlg::Ok() {
  Real value = 0;
  if (!TypedNumber(SLIDER::VALUE, kValueLength, value)) {
    window_.ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  AnimationParameter& p = Param();
  // The range is widened before TakeValue, which places the bar from it. Typing 12 with a range of
  // 0 to 10 makes the upper bound 12 and puts the bar at its last step.
  if (value < p.lower) p.lower = value;
  if (value > p.upper) p.upper = value;
  TakeValue(value);
}

void TSlideDlg::SetBound(bool upper) {
  ExprValue result;
  std::string text = Cut(ControlText(SLIDER::VALUE), kValueLength);
  // Only a plain number makes a bound.
  if (window_.Evaluator().EvaluateExpression(text, result) != 0 || !std::isfinite(result.x)) return;
  const Real value = result.x;
  AnimationParameter& p = Param();
  // A bound that would cross the other is dropped without a message: with a range of 0 to 10, 12
  // is refused as the lower bound. An accepted bound also becomes the parameter's value, so the
  // bar ends up at that end.
  if (upper ? value < p.lower + kRangeTolerance : value > p.upper - kRangeTolerance) return;
  (upper ? p.upper : p.lower) = value;
  TakeValue(value);
}

// timedOrForward marks the runs that read the stop value edit and remember where they started; the
// other runs ignore both. A stop expression that fails with a positive status shows its message,
// and the run still starts, without a stop.
void TSlideDlg::RunAutomatically(int mode, bool timedOrForward) {
  AnimationParameter& p = Param();
  bool stopAt = false;
  Real stopValue = 0;
  if (timedOrForward) {
    std::string text = Cut(ControlText(SLIDER::STOP_VALUE), kStopAtLength);
    // A trailing '<' is a restart mark, not part of the expression, so it is removed before
    // evaluation. "5<" starts again from the saved value and, with the stop box checked, stops at
    // 5.
    if (!text.empty() && text.back() == '<') {
      text.pop_back();
      // Back to where the previous run started.
      p.value = savedValue_;
    }
    if (IsChecked(SLIDER::STOP_AT)) {
      ExprValue result;
      const short status = window_.Evaluator().EvaluateExpression(text, result);
      if (status > 0) {
        window_.ErrorBox(status);
      } else if (std::isfinite(result.x)) {
        stopAt = true;
        stopValue = result.x;
      }
    }
    // Saved after the possible restart, so repeated runs with '<' keep the same starting value.
    savedValue_ = p.value;
  }
  HideDialog();
  const bool started = window_.AnimateParameter(parameter_, mode, stopAt, stopValue, [this, timedOrForward] {
    AnimationParameter& q = Param();
    // A run may carry the value past the upper bound; the range follows it, so that the bar
    // position computed below stays within the steps.
    if (timedOrForward && q.upper < q.value) q.upper = q.value;
    ShowDialog();
    ShowSliderValue();
  });
  // A run that cannot start (another one runs, or the stop value is passed already) leaves the dialog where it was.
  if (!started) {
    // The '<' mark may already have put the value back, so the figure is rebuilt to match it
    // before the dialog returns.
    window_.Figure().RebuildFigure(nullptr);
    FigureAfterNewValue();
    ShowDialog();
    ShowSliderValue();
  }
}

bool TSlideDlg::HandleButton(ControlId id) {
  switch (id) {
    case SLIDER::SET_LOWER: SetBound(false); return true;
    case SLIDER::SET_UPPER: SetBound(true); return true;
    case SLIDER::BACK_AND_FORTH:
    case SLIDER::RUN: RunAutomatically(kAnimationModeBackAndForth, false); return true;
    case SLIDER::CYCLE: RunAutomatically(kAnimationModeCycle, false); return true;
    case SLIDER::FORWARD: RunAutomatically(kAnimationModeForward, true); return true;
    case SLIDER::BY_TIME: RunAutomatically(kAnimationModeByTime, true); return true;
    case SLIDER::STOP_AT: {
      // With a stop value the runs that never stop make no sense.
      const bool shown = !IsChecked(SLIDER::STOP_AT);
      ShowControl(SLIDER::BACK_AND_FORTH, shown);
      ShowControl(SLIDER::CYCLE, shown);
      return true;
    }
    case SLIDER::FREE_COPY: {
      const int point = window_.Points().FindPointByLabel(Cut(ControlText(SLIDER::POINT), kPointLabelLength));
      if (window_.Points().PointExists(point)) window_.DuplicatePoint(point);
      UpdateUndoButton();
      return true;
    }
    case SLIDER::UNDO_FREE_COPY:
      window_.UndoRedoStep(STEP_FREE_POINT);
      UpdateUndoButton();
      return true;
    default: return false;
  }
}

void TSlideDlg::UpdateUndoButton() {
  const auto& done = window_.History().DoneList();
  // Matches what the undo button can do: UndoRedoStep with this code undoes the last step only if
  // it is a free point. The empty test must come first, as back() needs an element.
  EnableControl(SLIDER::UNDO_FREE_COPY, !done.empty() && done.back().code == STEP_FREE_POINT);
}
