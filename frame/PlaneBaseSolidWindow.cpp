/*
 * Registers a callback that opens a space window under the asking window's parent, or under that
 * window itself when it has none, and builds the solid there.
 */
#include "frame/PlaneBaseSolidWindow.h"

#include <memory>

#include "commands/SolidOverPlaneBase.h"
#include "space/SolidOverPlaneBase.h"
#include "space/TKestRMWin.h"

void InstallPlaneBaseSolidOpener() {
  SetPlaneBaseSolidOpener([](Window& from, const PlaneBaseSolid& solid) {
    Window& owner = from.Parent() != nullptr ? *from.Parent() : from;
    TKestRMWin* window = owner.Adopt(std::make_unique<TKestRMWin>(&owner, solid.title));
    window->Create();
    window->Show();
    return BuildSolidOverPlaneBase(*window, solid) <= 0;
  });
}
