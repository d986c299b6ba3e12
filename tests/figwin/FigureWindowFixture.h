/*
 * Gives a test a current back end and a shown, painted window at 40 pixels to the world unit, then
 * takes both down in reverse order.
 */
#pragma once
// A figure window on the headless back end, 400 by 400 pixels, showing the world from -5 to 5.
#include <gtest/gtest.h>

#include <memory>

#include "figwin/TKest09Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TempDir.h"

class FigureWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKest09Win>(nullptr, "lik");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    window_->PaintPicture();
    window_->GetView().SetViewCentre(0, 0, 5);
    window_->RecomputeView();
  }
  void TearDown() override {
    // A test may have closed the window itself, so its state is checked first.
    if (window_->IsCreated()) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKest09Win> window_;
};
