// Every command that a window offers in its menus or through its accelerators has a handler somewhere in the
// window's chain of classes, for every kind of window the frame opens.
#include "FrameFixture.h"

#include "docwin/TColWin.h"
#include "docwin/TNoteWin.h"
#include "docwin/TOAKWin.h"
#include "docwin/TTextWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "frame/FrameDocumentKinds.h"

#include <iterator>
#include <set>
#include <vector>
#include <typeinfo>

namespace {

// The window and every window below it: document windows are the frame's children, their text, help and
// notebook windows and colour pickers its grandchildren.
void CollectWindowTree(const Window& window, std::vector<const Window*>& windows) {
  windows.push_back(&window);
  for (const auto& child : window.Children()) CollectWindowTree(*child, windows);
}

std::set<int> OfferedCommands(const Window& window) {
  std::set<int> ids;
  for (int id : window.GetMenu().CommandIds()) ids.insert(id);
  if (const AcceleratorResource* keys = window.Accelerators()) {
    for (int i = 0; i < keys->count; ++i) ids.insert(keys->entries[i].command);
  }
  return ids;
}

}  // namespace

TEST_F(FrameTest, EveryOfferedCommandOfEveryWindowKindIsHandled) {
  TKestFrame& frame = StartFrame();
  const int windowCommands[] = {
      CM_NEW_2D_WINDOW,        CM_NEW_3D_WINDOW,           CM_NEW_VORONOI_WINDOW,
      CM_NEW_GUESS_WINDOW,     CM_NEW_TESSELLATION_WINDOW, CM_NEW_KITES_WINDOW,
      CM_NEW_RHOMBS_WINDOW,    CM_NEW_RGB_WINDOW,          CM_NEW_HYPERBOLIC_WINDOW,
      CM_NEW_HYPERBOLIC_TESSELLATION_WINDOW, CM_NEW_SPHERICAL_WINDOW, CM_NEW_SPHERICAL_TESSELLATION_WINDOW,
  };
  for (int command : windowCommands) ASSERT_TRUE(frame.ExecuteCommand(command)) << command;

  // A colour picker is made on first use: one for every drawing window.
  for (const auto& child : frame.Children()) {
    if (auto* drawing = dynamic_cast<TOAKWin*>(child.get()); drawing != nullptr && drawing->IsCreated()) {
      drawing->EditColorSlot(0);
    }
  }

  std::vector<const Window*> windows;
  CollectWindowTree(frame, windows);
  size_t offered = 0;
  size_t offeredBelowDocuments = 0;
  size_t textWindows = 0;
  size_t notebooks = 0;
  size_t pickers = 0;
  for (const Window* window : windows) {
    const bool grandchild = window->Parent() != nullptr && window->Parent() != &frame;
    if (dynamic_cast<const TNoteWin*>(window) != nullptr) {
      ++notebooks;
    } else if (dynamic_cast<const TTextWin*>(window) != nullptr) {
      ++textWindows;
    }
    if (dynamic_cast<const TColWin*>(window) != nullptr) ++pickers;
    for (int id : OfferedCommands(*window)) {
      ++offered;
      if (grandchild) ++offeredBelowDocuments;
      EXPECT_TRUE(window->HasCommandHandler(id))
          << typeid(*window).name() << " \"" << window->Title() << "\" offers command " << id << " without a handler";
    }
  }
  EXPECT_GT(offered, 20u);  // the frame's and the plane windows' menus at least
  // The windows below the document windows were walked: text and help windows, notebooks and colour pickers.
  EXPECT_GT(offeredBelowDocuments, 0u);
  EXPECT_GE(textWindows, 2 * std::size(windowCommands));
  EXPECT_GE(notebooks, 1u);
  EXPECT_GE(pickers, std::size(windowCommands));
}

TEST_F(FrameTest, ACommandWithoutHandlerIsSeenAsSuch) {
  TKestFrame& frame = StartFrame();
  EXPECT_TRUE(frame.HasCommandHandler(CM_EXIT));
  EXPECT_FALSE(frame.HasCommandHandler(CM_SAVE));  // a document command is not the frame's
  frame.ExecuteCommand(CM_NEW_2D_WINDOW);
  const Window* plane = frame.Children().back().get();
  EXPECT_TRUE(plane->HasCommandHandler(CM_SAVE));  // from the document base of its chain
  EXPECT_FALSE(plane->HasCommandHandler(CM_EXIT));
}

TEST(FrameDocumentKinds, EveryCounterHasItsRowAndExtensionsFindTheirKind) {
  for (int c = 0; c < TKestFrame::kCounterCount; ++c) {
    EXPECT_EQ(NumberedDocumentKindOf(static_cast<TKestFrame::Counter>(c)).counter, c);
  }
  struct Row {
    const char* extension;
    int counter;  // -1: no kind
  };
  const Row rows[] = {{".ql2", TKestFrame::kPlane},  {".QL3", TKestFrame::kSpace},   {".Vor", TKestFrame::kVoronoi},
                      {".qlh", TKestFrame::kHyperbolic}, {".KIT", TKestFrame::kKites}, {".rho", TKestFrame::kRhombs},
                      {".qls", TKestFrame::kSpherical}, {".txt", -1},                  {"ql2", -1},
                      {"", -1}};
  for (const Row& row : rows) {
    const NumberedDocumentKind* kind = NumberedDocumentKindOfExtension(row.extension);
    EXPECT_EQ(kind == nullptr ? -1 : static_cast<int>(kind->counter), row.counter) << row.extension;
  }
}
