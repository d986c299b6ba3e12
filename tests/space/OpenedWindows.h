#pragma once
// Space windows that open a document the way a user does, through "Datoteka > Otvori" with the file chosen in the
// file dialog; they live until the holder goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"

class OpenedWindows {
 public:
  OpenedWindows() = default;
  OpenedWindows(const OpenedWindows&) = delete;
  OpenedWindows& operator=(const OpenedWindows&) = delete;
  ~OpenedWindows() {
    for (auto& window : windows_) window->Destroy();
  }

  // A new window with the file at path opened in it.
  TKestRMWin& Open(HeadlessBackend& backend, const std::string& path) {
    windows_.push_back(std::make_unique<TKestRMWin>(nullptr, "prostor"));
    TKestRMWin& window = *windows_.back();
    window.Create();
    window.Show();
    backend.QueueFileDialogAnswer(path);
    EXPECT_TRUE(window.ExecuteCommand(CM_OPEN));
    EXPECT_EQ(window.DocumentPath(), path);
    return window;
  }

 private:
  std::vector<std::unique_ptr<TKestRMWin>> windows_;
};
