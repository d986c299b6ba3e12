#pragma once
// Plane and hyperbolic document windows on the headless back end, made by a test and destroyed with it, with the
// program's folders private to the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

class PlaneWindowsTest : public ::testing::Test {
 protected:
  PlaneWindowsTest() { SetCurrentBackend(&backend_); }
  ~PlaneWindowsTest() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    for (auto& w : halfPlaneWindows_) w->Destroy();
    halfPlaneWindows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& NewWindow(int hyperbolic = 0) {
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic));
    windows_.back()->Create();
    return *windows_.back();
  }

  // A window of the kind W (a plane document window or a test's subclass) whose drawing area is 400 by 400
  // pixels, on the world from -5 to 5 both ways.
  template <class W = TKest2Win>
  W& ShownWindow(int hyperbolic = 0) {
    auto window = std::make_unique<W>(nullptr, "lik", hyperbolic);
    W& shown = *window;
    windows_.push_back(std::move(window));
    shown.Create();
    shown.SetFrame({0, 0, 400, 400});
    // The frame holds the caption and the menu bar too.
    shown.SetFrame({0, 0, 400, 800 - shown.ClientSize().height});
    shown.Show();
    shown.PaintPicture();
    shown.GetView().SetViewCentre(0, 0, 5);
    shown.RecomputeView();
    return shown;
  }

  // A hyperbolic window of the upper half-plane, 400 by 400 pixels, on its model's default view.
  TKestEWin& ShownHalfPlaneWindow() {
    halfPlaneWindows_.push_back(std::make_unique<TKestEWin>(nullptr, "lik", 1, 1));
    TKestEWin& shown = *halfPlaneWindows_.back();
    shown.Create();
    shown.SetFrame({0, 0, 400, 400});
    shown.Show();
    shown.SetDefaultHyperbolicView();
    return shown;
  }

  // Saves the window's document under `name` in the test's folder; the path.
  std::string Save(TKest2Win& window, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    window.SetDocumentPath(path, true);
    EXPECT_TRUE(window.WriteDocument());
    return path;
  }

  // The window's document saved under `name` and read into a new window.
  TKest2Win& SavedAndRead(TKest2Win& window, const std::string& name) {
    const std::string path = Save(window, name);
    TKest2Win& read = NewWindow();
    read.SetDocumentPath(path, true);
    EXPECT_EQ(read.ReadDocument(), 0);
    return read;
  }

  std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKest2Win>> windows_;
  std::vector<std::unique_ptr<TKestEWin>> halfPlaneWindows_;
};

// The texts drawn on a recording surface, in drawing order.
inline std::vector<std::string> TextsDrawn(const RecordingDeviceContext& dc) {
  std::vector<std::string> texts;
  for (const DrawRecord& r : dc.RecordsOf(DrawKind::Text)) texts.push_back(r.text);
  return texts;
}
