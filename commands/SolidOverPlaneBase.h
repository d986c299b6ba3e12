#pragma once
// A solid over a base polygon of a plane figure, handed from the plane window to a new space window. The space
// windows sit above the plane windows, so the program's frame, which knows both, installs the opener; without
// one (a program part that has no space windows) nothing opens.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/InstalledHook.h"
#include "kernel/Point.h"

class Window;

struct PlaneBaseSolid {
  bool prism = false;
  // The base vertices in order, with the labels (LabelCodes) they bear in the plane window.
  std::vector<Point2> base;
  std::vector<short> labels;
  // From the first base vertex to the apex (pyramid), or from the base to the top (prism).
  Real apex[3] = {0, 0, 0};
  // The new window's title.
  std::string title;
};

// Opens the space window of the solid beside `from` (owned by from's parent, or by `from` when it has none) and
// builds the solid in it; true when the solid was built.
using PlaneBaseSolidOpener = std::function<bool(Window& from, const PlaneBaseSolid& solid)>;
inline void SetPlaneBaseSolidOpener(PlaneBaseSolidOpener opener) {
  InstalledHook<PlaneBaseSolidOpener>() = std::move(opener);
}
// False when no opener is installed or it built nothing.
inline bool OpenPlaneBaseSolid(Window& from, const PlaneBaseSolid& solid) {
  const PlaneBaseSolidOpener& open = InstalledHook<PlaneBaseSolidOpener>();
  return open != nullptr && open(from, solid);
}
