#include "platform/FontDialog.h"

#include "platform/Backend.h"

bool RunFontDialog(Window* owner, FontDialogData& data) {
  FontDialogData working = data;
  if (!CurrentBackend().ShowFontDialog(owner, working)) return false;
  data = working;
  return true;
}
