/*
 * Keeps one program-wide opener in a function-local static, built on first use; while it is empty,
 * opening reports false.
 */
#include "commands/SolidOverPlaneBase.h"

#include <utility>

namespace {

PlaneBaseSolidOpener& Opener() {
  static PlaneBaseSolidOpener opener;
  return opener;
}

}  // namespace

void SetPlaneBaseSolidOpener(PlaneBaseSolidOpener opener) { Opener() = std::move(opener); }

bool OpenPlaneBaseSolid(Window& from, const PlaneBaseSolid& solid) {
  return Opener() != nullptr && Opener()(from, solid);
}
