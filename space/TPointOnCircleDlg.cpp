#include "space/TPointOnCircleDlg.h"

#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/TKestQWin.h"

namespace {

// The curve kind of the window's list: the circles a point can run on.
constexpr int kCirclesOnSurfaces = 2;

}  // namespace

TPointOnCircleDlg::TPointOnCircleDlg(TKestQWin& window) : TCurvPtDlg(window, kCirclesOnSurfaces), space_(window) {}

void TPointOnCircleDlg::SetupDialog() {
  TCurvPtDlg::SetupDialog();
  SetTitle(ResourceStringOrEmpty(STR_POINT_ON_CIRCLE_CAPTION));
  SetControlText(CURVE_LISTS::PROMPT, ResourceStringOrEmpty(STR_ANGLE_IN_DEGREES_PROMPT));
  SetControlText(CURVE_LISTS::EDIT, kFirstAngle);
}

short TPointOnCircleDlg::MakeFromPick(int curve, const std::string& text) {
  // The builder shows its own refusal; the dialog is left to show nothing more.
  const short status = space_.MakePointOnRoundCircle(curve, text);
  return status > 0 ? short{0} : status;
}
