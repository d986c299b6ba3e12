#pragma once
// A main frame on the headless back end with its own settings and runtime folders.
#include "docwin/SettingsHeader.h"
#include "plane/PlaneDocumentFile.h"
#include "plane/TKest2Win.h"
#include "base/BinaryIo.h"
#include "base/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "frame/TKestFrame.h"
#include "docwin/TOAKWin.h"
#include "frame/ProgramEntry.h"
#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseFile.h"
#include "sphere/SphereDocumentFile.h"
#include "sphere/TKestSWin.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() { SetCurrentBackend(&backend_); }
  ~FrameTest() override {
    if (frame_) frame_->Destroy();
    frame_.reset();
    SetCurrentBackend(nullptr);
  }

  TKestFrame& StartFrame(uint32_t seed = 7) {
    SeedRandom(seed);
    frame_ = std::make_unique<TKestFrame>(nullptr, "Quelmar");
    frame_->Create();
    frame_->Show();
    backend_.ProcessEvents();
    return *frame_;
  }

  // The document windows the frame has opened, in order.
  template <class W>
  std::vector<W*> WindowsOf() const {
    std::vector<W*> found;
    for (const auto& child : frame_->Children()) {
      if (auto* window = dynamic_cast<W*>(child.get()); window != nullptr && window != frame_->HiddenWindow()) {
        found.push_back(window);
      }
    }
    return found;
  }

  std::vector<std::string> DocumentTitles() const {
    std::vector<std::string> titles;
    for (const auto& child : frame_->Children()) {
      if (child->Kind() == WindowKind::Document && child.get() != static_cast<Window*>(frame_->HiddenWindow())) {
        titles.push_back(child->Title());
      }
    }
    return titles;
  }

  // A file of the bytes in the test's folder (its folders made as needed); returns its path.
  std::string WriteTestFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = folders_.Dir().File(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(WriteFileBytes(path, bytes)) << path;
    return path;
  }

  // An empty plane (kind 625) or hyperbolic (kind 441) document: the settings header, the settings of a new
  // document, no points, an empty history and the figure's empty lists.
  static std::vector<uint8_t> EmptyPlaneDocument(int32_t kind = 625) {
    SettingsHeader header;
    header.kind = kind;
    header.version = TKest2Win::kFormatVersion;
    header.placement = {40, 50, 300, 200, 0};
    BinWriter out;
    WriteSettingsHeader(out, header);
    WritePlaneDocument(out, PlaneDocument{});
    return out.Data();
  }

  // A ".qls" document with no points, texts or history.
  static std::vector<uint8_t> EmptySphereDocument() {
    SettingsHeader header;
    header.kind = SPHERE_FILE_KIND;
    header.version = SPHERE_FILE_VERSION;
    header.placement = {40, 50, 300, 200, 0};
    BinWriter out;
    WriteSettingsHeader(out, header);
    WriteSphereDocument(out, SphereDocument{});
    return out.Data();
  }

  // A ".kit" (1945) or ".rho" (1947) document of one tile, with no texts, pictures or notebook text.
  static std::vector<uint8_t> EmptyTilingDocument(int32_t kind) {
    SettingsHeader header;
    header.kind = kind;
    header.version = kTilingFormatVersion;
    header.placement = {40, 50, 300, 200, 0};
    BinWriter out;
    WriteSettingsHeader(out, header);
    TilingDocumentBody body;
    body.records = AtlasRecords(AtlasPatchFor(kind == kKitesFileKind ? 0 : 1, AtlasPatchId::WideTile));
    WriteTilingBody(out, body);
    out.I16(0);  // texts
    out.I16(0);  // pictures
    out.CountedString("");
    return out.Data();
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_{ScreenSize{1280, 1024}};
  std::unique_ptr<TKestFrame> frame_;
};
