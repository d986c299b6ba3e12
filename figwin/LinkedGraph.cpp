/*
 * Keeps the installed maker in a function-local static, so it exists from its first use, whichever
 * caller comes first.
 */
#include "figwin/LinkedGraph.h"

#include <utility>

namespace {

LinkedGraphMaker& Maker() {
  static LinkedGraphMaker maker;
  return maker;
}

}  // namespace

void SetLinkedGraphMaker(LinkedGraphMaker maker) { Maker() = std::move(maker); }

LinkedGraph* MakeLinkedGraph(TKest10Win& owner) { return Maker() != nullptr ? Maker()(owner) : nullptr; }
