/*
 * Gives a typed list of points one common shown flag and marker kind. Setup fills in the whole
 * range of labels as a starting text, and the apply button leads to Apply, which parses the text,
 * writes straight into the window's label records and asks for a repaint only if at least one
 * listed point exists.
 */
#include "figwin/TLabDlg.h"

#include <string>
#include <vector>

#include "figwin/TKest10Win.h"
#include "figure/PointRecords.h"
#include "resources/ControlIds.h"

namespace {

constexpr int kLabelsLimit = 255;
constexpr int kMostPoints = 8000;

}  // namespace

TLabDlg::TLabDlg(TKest10Win& window) : TDlg(&window, DialogName{"LABHIDE"}), window_(window) {}

void TLabDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(LABHIDE::LABELS, kLabelsLimit);
  // Every point, from A to the last one's label.
  const PointTables& points = window_.Points();
  SetControlText(LABHIDE::LABELS, "A-" + points.PointLabelText(points.LastPoint()));
  SetChecked(LABHIDE::SHOW, true);
  SetChecked(LABHIDE::MARKERS.At(0), true);
}

bool TLabDlg::HandleButton(ControlId id) {
  if (id != LABHIDE::APPLY) return false;
  Apply();
  return true;
}

bool TLabDlg::Apply() {
  std::string text = ControlText(LABHIDE::LABELS).substr(0, kLabelsLimit);
  short marker = 0;
  for (short kind = 0; kind < MARKER_KIND_COUNT; ++kind) {
    if (IsChecked(LABHIDE::MARKERS.At(kind))) marker = kind;
  }
  const unsigned char shown = IsChecked(LABHIDE::SHOW) ? 1 : 0;
  PointTables& points = window_.Points();
  std::vector<short> listed(kMostPoints + 1, -1);
  // The result is used as the index of the last entry, not as a count, so a negative one skips the
  // loop and Apply returns false with nothing marked modified.
  const int last = points.ParsePointList(text, listed.data(), kMostPoints);
  bool any = false;
  for (int k = 0; k <= last; ++k) {
    const int point = listed[static_cast<std::size_t>(k)];
    if (!points.PointExists(point)) continue;
    PointLabelRecord& label = points.LabelRecord(point);
    label.shown = shown;
    label.marker = marker;
    any = true;
  }
  if (!any) return false;
  window_.SetModified();
  window_.InvalidateLayer(TKest10Win::kOverlayLayer);
  window_.Invalidate();
  return true;
}
