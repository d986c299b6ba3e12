#include "platform/FontDialog.h"

#include "platform/Backend.h"

#include <algorithm>

bool RunFontDialog(Window* owner, FontDialogData& data) {
  FontDialogData working = data;
  if (!CurrentBackend().ShowFontDialog(owner, working)) return false;
  // Whatever size the back end's dialog lets the user type, the workbench takes no larger font than it can draw.
  ClampFontSizes(working.font);
  working.pointSizeTenths = std::clamp(working.pointSizeTenths, 0, kMaxFontPoints * 10);
  data = working;
  return true;
}
