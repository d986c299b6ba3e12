#pragma once
// A fill-layer window on the headless back end: its picture is 500 x 500 pixels showing [-5, 5] x [-5, 5] (0.02
// world units per pixel), and its figure points are a plain array the test fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "figwin/TFillWin.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/TempDir.h"

class TTestFillWin : public TFillWin {
 public:
  using TFillWin::TFillWin;
  DeviceSize ClientPictureSize() const override { return {500, 500}; }
  const FigurePointArrays* FillPointArrays() const override { return &arrays; }
  FigurePointArrays arrays;
};

class FillWindowTest : public testing::Test {
 protected:
  FillWindowTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TTestFillWin>(nullptr, "lik");
    window_->Create();
    window_->RecomputeView();
    window_->arrays.AdoptPlanePoints(std::make_unique<Point2[]>(POINT_CAPACITY), POINT_CAPACITY);
  }
  ~FillWindowTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // Point i at p, alive.
  void SetPoint(int i, Point2 p) {
    window_->arrays.PlanePoints()[i] = p;
    window_->arrays.PointAlive()[i] = 1;
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  // Opens an SVG export of the whole picture, or a PiCTeX export of the given mode (251 .. 254) 10 cm wide.
  void OpenSvg(const std::string& path) {
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(1));
    ASSERT_TRUE(window_->OpenSvgFile());
  }
  void OpenPictex(const std::string& path, int modeButton) {
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("PICTEX").Type(211, "10").Check(modeButton).Press(1));
    ASSERT_TRUE(window_->OpenPictexFile(false));
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TTestFillWin> window_;
};
