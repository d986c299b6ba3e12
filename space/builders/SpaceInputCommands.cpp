// The space window's commands that open the construction-input dialogs of its solids, build the random
// tetrahedron, and edit the coordinates of a point asked for by its label.
#include <string>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"
#include "space/TKestQWin.h"

namespace {

// The label typed to edit a point: at most 10 characters (the dialog keeps two for its own use).
constexpr std::size_t kLabelBuffer = 12;

}  // namespace

void TKestQWin::CmAntiprism() { ShowInputDialog(InputDialogId::Antiprism, {"7", "1.00", "2.00", "", ""}); }

void TKestQWin::CmRandomPrism() { ShowInputDialog(InputDialogId::RandomPrism, {"7", "", "", "", ""}); }

void TKestQWin::CmRandomPyramid() { ShowInputDialog(InputDialogId::RandomPyramid, {"7", "", "", "", ""}); }

void TKestQWin::CeEditCoordinates3d(CommandState& state) const { state.enabled = Points().LastPoint() >= 0; }

void TKestQWin::CmEditCoordinates3d() {
  const int last = Points().LastPoint();
  if (last < 0) return;
  std::string label = Points().PointLabelText(last);
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_EDIT_COORDINATES_CAPTION), ResourceStringOrEmpty(STR_WHICH_POINT),
                 &label, kLabelBuffer);
  if (dialog.Execute() != kIdOk) return;
  const int point = Points().FindPointByLabel(label);
  if (!Space().PointExists(point)) {
    ShowStatus(ERR_NOT_FOUND);
    return;
  }
  if (Points().Definition(point).group >= 0) {
    EditPointCoordinates(point);
    return;
  }
  // A point fixed by its construction can be edited only where typed coordinates made it.
  const short status = EditAbsolutePointCoordinates(point);
  if (status > 0) ShowStatus(status);
}
