#include "plane/TPoincareDlg.h"

#include <string>

#include "base/StatusCodes.h"
#include "plane/TKestEWin.h"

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
  SetTextLimit(kEdit, static_cast<int>(kLabelsLength));
  SetControlText(kEdit, last >= 1 ? points.PointLabelText(last - 1) + points.PointLabelText(last) : std::string());
}

short TPoincareDlg::Draw() {
  const int circle = PickedCurveIndex(kFirstList);
  if (circle < 0) return ERR_CHOOSE;
  const FigureObjectTables& objects = window_.Objects();
  if (circle > objects.circles.Last() || objects.circles[circle].alive == 0) return ERR_NOT_FOUND;
  std::string labels = ControlText(kEdit);
  if (labels.size() > kLabelsLength) labels.resize(kLabelsLength);
  return window_.MakePoincareLink(circle, labels);
}
