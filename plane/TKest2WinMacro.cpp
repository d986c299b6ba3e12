// The macro window of a plane or hyperbolic document window, and what an application carries over besides the
// steps: the conics of lists B and C.
#include "plane/TKest2Win.h"

#include <memory>
#include <utility>

#include "plane/model/MacroConics.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

TMacWin* TKest2Win::OpenMacroWindow() {
  if (IsMacroWindow()) return nullptr;
  const bool halfPlane = HalfPlaneFlag();
  auto window = std::make_unique<TKest2Win>(MacroWindowOwner(), ResourceStringOrEmpty(STR_MACRO), hyperbolic_ ? 1 : 0);
  return ShowMacroWindow(std::move(window), [halfPlane](TMacWin& made) {
    // The macro figure is drawn in the target's model.
    if (halfPlane) static_cast<TKest2Win&>(made).SwitchHyperbolicModel(true);
  });
}

void TKest2Win::CarryMacroLists(TMacWin& target) {
  auto* plane = dynamic_cast<TKestEWin*>(&target);
  if (plane == nullptr) return;
  if (CarryMacroConics(PlaneLists(), plane->PlaneLists(), Mapping()) > 0) plane->ConicListsChanged();
}
