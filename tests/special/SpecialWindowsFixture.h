#pragma once
// The special plane windows on the headless back end, made by a test and destroyed with it, with the program's
// folders private to the test.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TempDir.h"

class SpecialWindowsTest : public ::testing::Test {
 protected:
  SpecialWindowsTest() { SetCurrentBackend(&backend_); }
  ~SpecialWindowsTest() override {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) (*it)->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  // A window of kind W made with the arguments, its drawing area 400 by 400 pixels, shown and painted once.
  template <class W, class... Args>
  W& Shown(Args&&... args) {
    auto window = std::make_unique<W>(nullptr, std::forward<Args>(args)...);
    W& shown = *window;
    windows_.push_back(std::move(window));
    shown.Create();
    shown.SetFrame({0, 0, 400, 400});
    // The frame holds the caption and the menu bar too.
    shown.SetFrame({0, 0, 400, 800 - shown.ClientSize().height});
    shown.Show();
    shown.PaintPicture();
    return shown;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<Window>> windows_;
};
