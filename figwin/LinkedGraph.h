#pragma once
// The graph window of a figure window, as the figure window sees it: the window that plots two of the figure's
// measures against each other. The figure window makes it on first use through the maker the program installs
// (the graph window lives above the figure windows), owns it as a child window and calls it when the figure
// moves, when its parameters' bounds change and before its document is saved.
#include <functional>
#include <utility>

#include "base/InstalledHook.h"

class TKest10Win;
class Window;
struct FigureGraphState;

class LinkedGraph {
 public:
  virtual ~LinkedGraph() = default;
  // The window itself.
  virtual Window& GraphWindow() = 0;
  // The figure changed or a point moved: the marker follows at once.
  virtual void RepaintGraphNow() = 0;
  // The figure moved in an animation or a drag: the current point joins the trail.
  virtual void RecordTrailPoint() = 0;
  virtual void ClearGraphTrail() = 0;
  // The bounds of animation parameter k changed: the axes of the variables that name it follow them.
  virtual void FitAxesToParameter(int parameter) = 0;
  // Takes the figure's kept graph state (texts, variables, marker, view, curve) and shows the window.
  virtual void ApplyGraphState(const FigureGraphState& state) = 0;
  // What the figure's document keeps of the graph window.
  virtual void StoreGraphState(FigureGraphState& state) const = 0;
};

// Makes the graph window of a figure window, adopted by it; null when there is none to make.
using LinkedGraphMaker = std::function<LinkedGraph*(TKest10Win& owner)>;
inline void SetLinkedGraphMaker(LinkedGraphMaker maker) { InstalledHook<LinkedGraphMaker>() = std::move(maker); }
inline LinkedGraph* MakeLinkedGraph(TKest10Win& owner) {
  const LinkedGraphMaker& make = InstalledHook<LinkedGraphMaker>();
  return make != nullptr ? make(owner) : nullptr;
}
