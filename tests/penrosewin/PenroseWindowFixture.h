#pragma once
// Penrose windows on the headless back end, driven as a user drives them: commands found by their texts in the
// window's menu, clicks at the pixels of world points, scripted dialogs and answers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/Resources.h"
#include "special/TPenrWin.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

class PenroseWindowFixture : public ::testing::Test {
 protected:
  PenroseWindowFixture() { SetCurrentBackend(&backend_); }
  ~PenroseWindowFixture() override {
    for (auto& window : windows_) {
      if (window->IsCreated()) window->Destroy();
    }
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  static const char* MenuOf(int mode) { return mode == 0 ? "KITEMENU" : "RHOMBMENU"; }

  // A new window of the mode, shown and painted. Unless asked, it starts from the built-in settings.
  TPenrWin& Open(int mode, bool readSettings = false) {
    auto window = std::make_unique<TPenrWin>(nullptr, mode == 0 ? "bezimena1.kit" : "bezimena1.rho", mode);
    window->readSettings = readSettings;
    window->Create();
    window->SetFrame({0, 0, 640, 520});
    window->Show();
    backend_.ProcessEvents();
    windows_.push_back(std::move(window));
    return *windows_.back();
  }

  // Closes the window as its close box does (no save question is expected).
  void Close(TPenrWin& window) { window.Destroy(); }

  // The command of the item reached through the texts, run as the menu runs it (the enabler asked first).
  bool RunMenu(TPenrWin& window, const std::vector<std::string>& path) {
    const int command = MenuCommand(MenuOf(window.Mode()), path);
    EXPECT_GT(command, 0) << "no such menu item";
    if (command <= 0) return false;
    window.UpdateCommandStates();
    const bool ran = window.ExecuteCommand(command);
    backend_.ProcessEvents();
    return ran;
  }

  void LoadPatch(TPenrWin& window, const std::string& name) { ASSERT_TRUE(RunMenu(window, {"Razno", "Atlas", name})); }

  static DevicePoint PixelOf(const TPenrWin& window, Point2 world) {
    const View& view = window.GetView();
    return {static_cast<int32_t>(std::lround(view.WorldToScreenXReal(world.x))),
            static_cast<int32_t>(std::lround(view.WorldToScreenYReal(world.y)))};
  }

  static Point2 EdgeMiddle(const TPenrWin& window, int edge) {
    const PenroseTiling& tiling = window.Tiling();
    const TileEdge& e = tiling.Edges()[static_cast<size_t>(edge)];
    return (tiling.Vertices()[e.start] + tiling.Vertices()[e.end]) * 0.5L;
  }

  void Click(TPenrWin& window, Point2 world, MouseButton button = MouseButton::Left) {
    const DevicePoint p = PixelOf(window, world);
    backend_.PressMouse(window, p.x, p.y, button);
    backend_.ReleaseMouse(window, p.x, p.y, button);
    backend_.ProcessEvents();
  }

  void ClickEdge(TPenrWin& window, int edge, MouseButton button = MouseButton::Left) {
    Click(window, EdgeMiddle(window, edge), button);
  }

  // What a refusal must leave as it was.
  struct Patch {
    std::vector<Point2> vertices;
    std::vector<TileEdge> edges;
    std::vector<PlacedTile> tiles;
    std::vector<TileRecord> records;
    int redoTop = 0;
    bool operator==(const Patch&) const = default;
  };
  static Patch PatchOf(const TPenrWin& window) {
    const PenroseTiling& t = window.Tiling();
    return {t.Vertices(), t.Edges(), t.Tiles(), t.Records(), t.RedoTop()};
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TPenrWin>> windows_;
};
