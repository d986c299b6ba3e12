/*
 * Measures the convex hull of the points named in a typed list and shows the result as the
 * dialog's caption. The measuring function works through the selection flags in the window's point
 * tables, then gathers the positions of the selected points, so pressing the button also changes
 * what is selected. The text passed in doubles as the result: it goes in as labels and comes back
 * as the caption.
 */
#include "space/TVolSurfDlg.h"

#include <vector>

#include "base/StatusCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/VolumeAndSurface.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/TKestQWin.h"

namespace {

// The list is read as at most 998 characters.
constexpr int kListLength = 998;
constexpr int kLeastHullPoints = 4;

}  // namespace

bool MeasureHullOfSelection(TKestQWin& window, std::string& text, bool volume) {
  PointTables& points = window.Points();
  std::string list = text;
  points.SelectPointsFromList(list);
  // Gathered in table order from the flags, so a label typed twice still gives one point, and
  // three distinct points are refused however often they are repeated.
  std::vector<Point3> chosen;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.PointExists(i) && points.Selected(i) != 0) chosen.push_back(window.Space().Position(i));
  }
  if (static_cast<int>(chosen.size()) < kLeastHullPoints) return false;
  Real measure = 0;
  VolumeAndSurface(chosen.data(), static_cast<short>(chosen.size()), measure, volume, window.Figure().Random());
  std::string number;
  window.FormatMeasure(measure, number);
  text = std::string(ResourceStringOrEmpty(volume ? STR_VOLUME : STR_SURFACE_AREA)) + " = " + number;
  return true;
}

TVolSurfDlg::TVolSurfDlg(TKestQWin& window, bool volume)
    : TSpaceToolDlg(window, DialogName{"VOLUME"}), volume_(volume) {}

void TVolSurfDlg::SetupDialog() {
  TDlg::SetupDialog();
  if (!volume_) SetTitle(ResourceStringOrEmpty(STR_SURFACE_AREA));
  SetTextLimit(VOLUME::VERTICES, kListLength);
  char labelsText[1024];
  TextBuffer labels(labelsText);
  window_.Points().ListPointLabels(labels, kLeastHullPoints);
  SetControlText(VOLUME::VERTICES, std::string(labels.View()));
}

bool TVolSurfDlg::HandleButton(ControlId id) {
  if (id != VOLUME::APPLY) return false;
  Apply();
  return true;
}

short TVolSurfDlg::Apply() {
  std::string text = ControlText(VOLUME::VERTICES).substr(0, kListLength);
  // On failure the caption keeps the previous measure, as the text is replaced only on success.
  if (!MeasureHullOfSelection(window_, text, volume_)) {
    window_.ErrorBox(ERR_UNINTELLIGIBLE);
    return ERR_UNINTELLIGIBLE;
  }
  SetTitle(text);
  return 0;
}
