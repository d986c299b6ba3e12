// The settings of the shared command set: the history's header, the labels and markers of all points, the size
// of the point dots, the review of the traces, the scale of the slider bars and their link to the autopilot; and
// the new document.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/StatusCodes.h"
#include "commands/TKest11Win.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TypedTextDialog.h"
#include "figure/AnimationParameters.h"
#include "shell/TGenDlg.h"

namespace {

// Each typed command edits a copy of the present value in a dialog and writes it back only after
// the dialog is accepted; the grain and slider commands also parse the reply first, so a refused
// one leaves the old value standing. The other settings change at once, without asking. Changes to
// markers, label offsets and dots then invalidate the overlay layer, while the switches that show
// as menu checks end in RefreshMenuChecks.
constexpr std::size_t kHeaderLength = 60;
constexpr std::size_t kGrainLength = 4;
constexpr std::size_t kLinkLength = 256;
constexpr std::size_t kCalibrationLength = 20;
constexpr int kLinkedParameters = 6;

// A whole typed number (blanks around it allowed); false for anything else.
bool ReadReal(const std::string& text, long double& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtold sets errno on a range error but never clears it, so a value left by an earlier call
  // would refuse a good number.
  errno = 0;
  value = std::strtold(begin, &end);
  if (end == begin || errno != 0) return false;
  while (*end == ' ') ++end;
  return *end == '\0';
}

// Takes digits with blanks around them, from 1 to 32767; a sign, a decimal point or an inner blank
// is refused, and value is then left untouched.
bool ReadPositiveInteger(const std::string& text, int& value) {
  std::size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  std::size_t last = text.size();
  while (last > k && text[last - 1] == ' ') --last;
  if (k == last) return false;
  long n = 0;
  for (std::size_t i = k; i < last; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
    // Testing after every digit keeps n at 327679 or less, so even a very long text cannot
    // overflow it.
    if (n > 32767) return false;
  }
  if (n <= 0) return false;
  value = static_cast<int>(n);
  return true;
}

}  // namespace

void TKest11Win::CmHeader() {
  std::string text = Figure().Title();
  if (!AskTypedText(this, STR_HEADER_CAPTION, STR_HEADER_PROMPT, text, kHeaderLength)) return;
  Figure().SetTitle(text);
  SetModified();
}

void TKest11Win::CmLetters() { ShowAllLabels(0); }

void TKest11Win::CmPointShape() {
  PointTables& points = Points();
  const int last = points.LastPoint();
  if (last < 0) return;
  // The last point's marker decides for all, so mixed markers become alike; the highest kind wraps
  // round to 0.
  const short next = static_cast<short>((points.LabelRecord(last).marker + 1) % MARKER_KIND_COUNT);
  for (int i = 0; i <= last; ++i) points.LabelRecord(i).marker = next;
  SetModified();
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TKest11Win::SetAllLabelOffsets(short offset) {
  PointTables& points = Points();
  // Runs over the whole table, not just up to the last point, so slots not yet in use get the
  // offset too.
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    PointLabelRecord& label = points.LabelRecord(i);
    label.offsetX = offset;
    label.offsetY = offset;
  }
  SetModified();
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TKest11Win::CmGrainSize() {
  std::string text = std::to_string(figureOptions.grainSize);
  if (!AskTypedText(this, STR_GRAIN_SIZE_CAPTION, STR_POINTS_WORD, text, kGrainLength)) return;
  int grain = 0;
  if (!ReadPositiveInteger(text, grain)) {
    ErrorBox(ERR_NOT_POSITIVE);
    return;
  }
  // The cast loses nothing, since the reader stops at 32767.
  figureOptions.grainSize = static_cast<int16_t>(grain);
  SetModified();
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TKest11Win::CmReviewTraces() {
  animationOptions.reviewTraces = !animationOptions.reviewTraces;
  SetModified();
  RefreshMenuChecks(true);
}

void TKest11Win::CmCalibrateSlider() {
  const SliderScale& scale = sliderScale;
  std::string small = std::to_string(scale.steps);
  // The dialog shows pages per range, not the stored page step: 1000 steps with a page step of 100
  // show 10. A page step of 0 would divide by zero, so the step count stands in.
  std::string medium = std::to_string(scale.pageStep > 0 ? scale.steps / scale.pageStep : scale.steps);
  TGenDlg dialog(this, DialogName{"CALIB"}, kCalibrationLength, {&small, &medium});
  if (dialog.Execute() != kIdOk) return;
  long double u = 0;
  long double m = 0;
  if (!ReadReal(small, u) || !ReadReal(medium, m) || u < 2 || u > 2147483647.0L || m < 1 || m > u) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  sliderScale.steps = static_cast<int32_t>(u);
  // Fractions are dropped from both numbers: 1000.9 and 10.5 give 1000 steps and a page step of
  // 1000 / 10 = 100.
  sliderScale.pageStep = static_cast<int32_t>(sliderScale.steps / static_cast<int32_t>(m));
  SetModified();
  // The open sliders of # $ @ & % ? take the new scale; the time slider keeps its own.
  for (int p = 0; p < kLinkedParameters; ++p) {
    if (TSlideDlg* slider = ParameterSlider(p)) slider->Recalibrate();
  }
}

void TKest11Win::CeAutopilotLink(CommandState& state) const {
  const auto& linked = animationOptions.linkedSliders;
  // One linked slider is enough for the check mark.
  state.checked = std::find(linked.begin(), linked.end(), true) != linked.end();
}

void TKest11Win::CmAutopilotLink() {
  std::string text;
  for (int p = 0; p < kLinkedParameters; ++p) {
    if (animationOptions.linkedSliders[static_cast<std::size_t>(p)]) text += AnimationParameterName(p);
  }
  if (!AskTypedText(this, STR_LINKED_SLIDERS_CAPTION, STR_LINKED_SLIDERS_PROMPT, text, kLinkLength)) return;
  for (int p = 0; p < kLinkedParameters; ++p) {
    // Only the presence of a name counts, not order or repetition; other characters are ignored,
    // and a parameter left out of the text is unlinked.
    const bool linked = text.find(AnimationParameterName(p)) != std::string::npos;
    animationOptions.linkedSliders[static_cast<std::size_t>(p)] = linked;
  }
  RefreshMenuChecks(true);
}

void TKest11Win::NewDocument() {
  // Clearing comes first, so that the view, the repaint and the menu checks below work on the
  // emptied document.
  ClearDocument();
  UseUntitledPath();
  SetDataWindowCaption();
  RestoreDefaultView();
  RepaintAllLayers();
  UpdateCaption(false);
  RefreshMenuChecks(true);
}
