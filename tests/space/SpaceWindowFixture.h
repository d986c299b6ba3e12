#pragma once
// A space document window on the headless back end, with what the builder and dialog tests read of it: the
// message boxes, the open modeless dialogs, the document as its bytes, and a snapshot of the tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/TextEncoding.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "space/TKestRMWin.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

class SpaceWindowFixture : public ::testing::Test {
 protected:
  SpaceWindowFixture() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
  }
  ~SpaceWindowFixture() override {
    if (window_ != nullptr) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : backend_.MessageBoxes()) texts.push_back(Cp1250ToUtf8(box.text));
    return texts;
  }
  std::string LastMessage() const {
    const std::vector<std::string> texts = Messages();
    return texts.empty() ? std::string() : texts.back();
  }

  HeadlessDialog* OpenDialog(const std::string& resource) const {
    for (HeadlessDialog* dialog : backend_.OpenDialogs()) {
      if (dialog->ResourceName() == resource) return dialog;
    }
    return nullptr;
  }

  // The document as the window writes it now.
  std::vector<uint8_t> DocumentBytes() {
    const std::string path = folders_.Dir().File("snapshot.ql3");
    window_->SetDocumentPath(path, true);
    EXPECT_TRUE(window_->WriteDocument());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  // What a dropped step must leave as it was, beside the document's bytes.
  struct Tables {
    int lastPoint = 0;
    int lastFace = 0;
    int lastSurface = 0;
    short surfaceIds = 0;
    int freeLabel = 0;
    StepList history;
    bool operator==(const Tables&) const = default;
  };
  Tables Snapshot() const {
    const SpaceFigure& figure = window_->Space();
    return {figure.Points().LastPoint(), figure.LastFace(),          figure.LastRoundSurface(),
            figure.SurfaceIdCounter(),   figure.Points().LowestFreeLabel(), window_->History().DoneList()};
  }

  bool AllPointsInView() const {
    const SpaceFigure& figure = window_->Space();
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      int32_t x = 0, y = 0;
      window_->ProjectToPixel(figure.Position(i), x, y);
      if (x < 0 || y < 0 || x >= window_->GetView().PictureWidth() || y >= window_->GetView().PictureHeight()) {
        return false;
      }
    }
    return true;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};
