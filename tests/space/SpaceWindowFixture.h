#pragma once
// A space document window on the headless back end, with what the builder and dialog tests read of it: free
// points to build on, the open modeless dialogs, the document as its bytes, and a snapshot of the tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "platform/Menu.h"
#include "resources/Resources.h"
#include "space/TKestRMWin.h"
#include "tests/space/SpaceScenes.h"
#include "tests/support/Bytes.h"
#include "tests/support/MenuPaths.h"
#include "tests/support/TempDir.h"

// The headless back end that can also keep the draw records of its bitmap contexts (a picture repainted, a surface
// drawn over it): one list per context, in the order they closed; keeping anew starts an empty collection.
class KeepingBackend : public HeadlessBackend {
 public:
  void KeepBitmapDrawings(bool keep) {
    keep_ = keep;
    drawings_.clear();
  }
  const std::vector<std::vector<DrawRecord>>& BitmapDrawings() const { return drawings_; }
  std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) override {
    if (!keep_) return HeadlessBackend::CreateBitmapContext(target);
    return std::make_unique<KeptContext>(target, drawings_);
  }

 private:
  class KeptContext final : public RecordingDeviceContext {
   public:
    KeptContext(Bitmap& target, std::vector<std::vector<DrawRecord>>& kept)
        : RecordingDeviceContext(DefaultCaps(), &target), kept_(kept) {}
    KeptContext(const KeptContext&) = delete;
    KeptContext& operator=(const KeptContext&) = delete;
    ~KeptContext() override { kept_.push_back(Records()); }

   private:
    std::vector<std::vector<DrawRecord>>& kept_;
  };
  bool keep_ = false;
  std::vector<std::vector<DrawRecord>> drawings_;
};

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

  // Free points at these positions, labelled A, B, ... in this order.
  void AddPoints(std::initializer_list<Point3> points) {
    for (const Point3& p : points) AddScenePoint(*window_, p);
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

  // The menu texts from the menu bar down to the item of the command, joined with " > ".
  std::string MenuPath(int command) const { return menu_paths::MenuPath(window_->GetMenu(), command); }

  IsolatedProgramFolders folders_;
  KeepingBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};
