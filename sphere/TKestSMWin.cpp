/*
 * Hands out a plain TKestSWin as the macro window, or null when this window is itself a macro
 * window.
 */
#include "sphere/TKestSMWin.h"

#include <memory>

#include "resources/Resources.h"
#include "resources/StringIds.h"

TKestSMWin::TKestSMWin(Window* parent, const std::string& title) : TKestSWin(parent, title) {}

TMacWin* TKestSMWin::OpenMacroWindow() {
  if (IsMacroWindow()) return nullptr;
  return ShowMacroWindow(std::make_unique<TKestSWin>(MacroWindowOwner(), ResourceStringOrEmpty(STR_MACRO)), {});
}
