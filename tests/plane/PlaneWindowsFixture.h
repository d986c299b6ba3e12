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
#include "tests/support/TempDir.h"

class PlaneWindowsTest : public ::testing::Test {
 protected:
  PlaneWindowsTest() { SetCurrentBackend(&backend_); }
  ~PlaneWindowsTest() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& NewWindow(int hyperbolic = 0) {
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic));
    windows_.back()->Create();
    return *windows_.back();
  }

  std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKest2Win>> windows_;
};
