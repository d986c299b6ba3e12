#pragma once
// A plane document window (the shared figure-window layer with the plane figure on it) on the headless back end,
// 400 by 400 pixels on the world from -5 to 5, made by the test and destroyed with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Resources.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

class FigureWindowTest : public ::testing::Test {
 protected:
  FigureWindowTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKest2Win>(nullptr, "lik", 0);
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    window_->PaintPicture();
    window_->GetView().SetViewCentre(0, 0, 5);
    window_->RecomputeView();
  }
  ~FigureWindowTest() override {
    if (window_->IsCreated()) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& Window() { return *window_; }

  // The triangle ABC of sides 3, 4, 5 and then `more` segments joining its vertices in turn: 1 + more steps.
  void BuildTriangleAndSegments(int more) {
    ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
    for (int k = 0; k < more; ++k) {
      const short a = static_cast<short>(k % 3);
      const short b = static_cast<short>((k + 1) % 3);
      ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0})), 0);
    }
  }

  void Key(int key, uint8_t modifiers = 0, int character = 0) {
    backend_.PressKey(*window_, key, modifiers, character);
    backend_.ProcessEvents();
  }
  // A letter or the space bar as the keyboard sends it.
  void Type(char c) {
    const int key = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    Key(key, 0, c);
  }
  // Lets the window's timers tick.
  void Tick(int ms = 30) {
    backend_.AdvanceClock(ms);
    backend_.ProcessEvents();
  }

  // How many message boxes were shown so far.
  std::size_t Boxes() const { return backend_.MessageBoxes().size(); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKest2Win> window_;
};
