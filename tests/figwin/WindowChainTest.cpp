#include <gtest/gtest.h>

#include <memory>

#include "figwin/TKest09Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TempDir.h"

namespace {

// The whole chain below the window kinds makes, paints and closes a window without a screen.
TEST(FigureWindowChain, OpensPaintsAndCloses) {
  IsolatedProgramFolders folders;
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  {
    auto window = std::make_unique<TKest09Win>(nullptr, "lik");
    window->Create();
    window->Show();
    window->PaintPicture();
    EXPECT_GT(window->Picture().Width(), 0);
    EXPECT_TRUE(window->CanClose());
    window->Destroy();
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
