/*
 * Suggests the figure's last two points and passes the picked circle and the typed labels to the
 * window. Draw checks only the circle itself; the labels go on unparsed, and the status of
 * MakePoincareLink becomes its own.
 */
#include "plane/TPoincareDlg.h"

#include <string>

#include "base/StatusCodes.h"
#include "plane/TKestEWin.h"
#include "resources/ControlIds.h"

namespace {

constexpr int kCircles = 0;
// The two labels fit in 19 characters.
constexpr std::size_t kLabelsLength = 19;

}  // namespace

TPoincareDlg::TPoincareDlg(TKestEWin& window)
    : TNonLinDlg(window, DialogName{"POINCARE"}, 1, kCircles, STEP_POINCARE_LINK) {}

void TPoincareDlg::SetupDialog() {
  TNonLinDlg::SetupDialog();
  const PointTables& points = window_.Points();
  const int last = points.LastPoint();
  SetTextLimit(CURVE_LISTS::EDIT, static_cast<int>(kLabelsLength));
  // Two points need a last index of at least 1; with fewer the field starts empty.
  SetControlText(CURVE_LISTS::EDIT, last >= 1 ? points.PointLabelText(last - 1) + points.PointLabelText(last) : std::string());
}

short TPoincareDlg::Draw() {
  const int circle = PickedCurveIndex(CURVE_LISTS::FIRST_LIST);
  if (circle < 0) return ERR_CHOOSE;
  const FigureObjectTables& objects = window_.Objects();
  // The range test comes first, so the table is not read past its last circle.
  if (circle > objects.circles.Last() || objects.circles[circle].alive == 0) return ERR_NOT_FOUND;
  std::string labels = ControlText(CURVE_LISTS::EDIT);
  if (labels.size() > kLabelsLength) labels.resize(kLabelsLength);
  return window_.MakePoincareLink(circle, labels);
}
