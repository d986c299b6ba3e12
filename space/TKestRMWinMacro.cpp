// The macro window of a space document window: a space document window of its own, in which the macro figure is
// built or loaded and applied to the window that opened it.
#include <memory>

#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/TKestRMWin.h"

TMacWin* TKestRMWin::OpenMacroWindow() {
  if (IsMacroWindow()) return nullptr;
  return ShowMacroWindow(std::make_unique<TKestRMWin>(MacroWindowOwner(), ResourceStringOrEmpty(STR_MACRO)), {});
}
