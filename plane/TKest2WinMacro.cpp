// The macro window of a plane or hyperbolic document window, and what an application carries over besides the
// steps: the conics of lists B and C.
#include "plane/TKest2Win.h"

#include "base/Random.h"
#include "plane/MacroConics.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The macro window opens this much lower than its target per step of the random offset (0 to 4 steps).
constexpr int kMacroWindowDrop = 20;
constexpr int kDropSteps = 5;

}  // namespace

TMacWin* TKest2Win::OpenMacroWindow() {
  if (IsMacroWindow()) return nullptr;
  // The document windows' owner (the main frame) keeps the macro window too, so that it outlives this window;
  // a window of its own keeps it as a child.
  Window* owner = Parent() != nullptr ? Parent() : this;
  auto window = std::make_unique<TKest2Win>(owner, ResourceStringOrEmpty(STR_MACRO), hyperbolic_ ? 1 : 0);
  window->BecomeMacroWindowOf(*this);
  window->notebookEnabled = true;
  TKest2Win* made = owner->Adopt(std::move(window));
  if (!made->Create()) return nullptr;
  // The macro figure is drawn in the target's model.
  if (HalfPlaneFlag()) made->SwitchHyperbolicModel(true);
  made->ClearModified();
  const int drop = kMacroWindowDrop * static_cast<int>(NextRandom() % kDropSteps);
  made->SetFrame(MacroWindowFrame(Frame(), drop));
  made->UpdateMacroCaption();
  made->Show();
  return made;
}

void TKest2Win::CarryMacroLists(TMacWin& target) {
  auto* plane = dynamic_cast<TKestEWin*>(&target);
  if (plane == nullptr) return;
  if (CarryMacroConics(PlaneLists(), plane->PlaneLists(), Mapping()) > 0) plane->ConicListsChanged();
}
