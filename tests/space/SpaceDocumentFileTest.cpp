// The ".ql3" space document through the real space window on the headless back end: the layout of the file as
// tabled (offsets worked out by hand from the block sizes), saving and reopening to the same figure and the same
// bytes, every prefix and every bad count refused with the window as it was, and the version gates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"
#include "tests/support/Bytes.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

// Where the blocks start: the 858-byte settings header, then shorts (60), flags (30), view reals (200), the
// measurements dialog (8), seven parameters (280), axis lengths and eye (60), 8 reserved bytes, two macro lists
// (42 each), the title (60), the file-name field (256) and the point table.
constexpr std::size_t kShorts = 858;
constexpr std::size_t kFlags = kShorts + 60;
constexpr std::size_t kReals = kFlags + 30;
constexpr std::size_t kParameters = kReals + 200 + 8;
constexpr std::size_t kAxisLengths = kParameters + 280;
constexpr std::size_t kEye = kAxisLengths + 30;
constexpr std::size_t kMacroLists = kEye + 30 + 8;
constexpr std::size_t kTitle = kMacroLists + 84;
constexpr std::size_t kFileName = kTitle + 60;
constexpr std::size_t kPointTable = kFileName + 256;
constexpr std::size_t kVersion = 4;

std::size_t ShortAt(int k) { return kShorts + 2 * static_cast<std::size_t>(k); }
std::size_t FlagAt(int k) { return kFlags + static_cast<std::size_t>(k); }
std::size_t RealAt(int k) { return kReals + 10 * static_cast<std::size_t>(k); }

class SpaceDocumentFile : public ::testing::Test {
 protected:
  SpaceDocumentFile() { SetCurrentBackend(&backend_); }
  ~SpaceDocumentFile() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKestRMWin& NewWindow() {
    windows_.push_back(std::make_unique<TKestRMWin>(nullptr, "prostor"));
    TKestRMWin& window = *windows_.back();
    window.readSettings = false;
    window.SetWriteSettings(false);
    window.Create();
    window.SetFrame({0, 0, 400, 400});
    window.Show();
    window.PaintPicture();
    return window;
  }

  // The axes frozen at lengths of their own, a cube of edge 2 and a pentagonal prism, the eye turned, hidden
  // lines shown, a turning step of 10 degrees and a highlighted vector.
  TKestRMWin& FilledWindow() {
    TKestRMWin& window = NewWindow();
    // The axes are frozen first: the scene scale the file carries is the one the last figure change computed,
    // and the frozen axis ends belong to the scene box.
    // They are offered while the axes are shown; the file is written with the axes hidden again.
    window.ExecuteCommand(CM_AXES);
    backend_.QueueDialog(DialogScript("AXLEN").Type(AXLEN::X, "3").Type(AXLEN::Y, "4").Type(AXLEN::Z, "5").Press(kOkButton));
    EXPECT_TRUE(window.ExecuteCommand(CM_AXIS_LENGTHS));
    window.ExecuteCommand(CM_AXES);
    ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 1}, {"2"});
    cube.variant = 1;
    EXPECT_EQ(window.RunNewStep(cube), 0);
    window.ExecuteCommand(CM_PRISM);
    for (HeadlessDialog* dialog : backend_.OpenDialogs()) {
      if (dialog->ResourceName() != "PRISM") continue;
      dialog->Type(INPUT::EDITS.At(0), "5");
      dialog->Type(INPUT::EDITS.At(1), "1");
      dialog->Type(INPUT::EDITS.At(2), "2");
      dialog->Press(INPUT::DO);
    }
    window.ExecuteCommand(CM_TURN_RIGHT);
    window.ExecuteCommand(CM_TURN_UP);
    window.ExecuteCommand(CM_DISPLAY_HIDDEN_SHOWN);
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "10").Press(kOkButton));
    window.ExecuteCommand(CM_TURN_ANGLE);
    window.Highlights().push_back({0, 6, 1002, 4});
    EXPECT_EQ(window.History().DoneList().size(), 2u);
    EXPECT_EQ(window.Space().Points().LastPoint(), 17);
    return window;
  }

  std::string Save(TKestRMWin& window, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    window.SetDocumentPath(path, true);
    EXPECT_TRUE(window.WriteDocument());
    return path;
  }

  static std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  // Reads the bytes as the window's document; the window keeps its own path when the file is refused.
  int16_t Load(TKestRMWin& window, const std::vector<uint8_t>& bytes, const std::string& name = "in.ql3") {
    const std::string path = folders_.Dir().File(name);
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    const std::string own = window.DocumentPath();
    window.SetDocumentPath(path, true);
    const int16_t status = window.LoadDocument();
    if (status != 0) window.SetDocumentPath(own, true);
    return status;
  }

  // Everything a save of the window would write, with its path and modified flag.
  std::vector<uint8_t> Snapshot(TKestRMWin& window) {
    const std::string own = window.DocumentPath();
    std::vector<uint8_t> bytes = Bytes(Save(window, "snapshot.ql3"));
    window.SetDocumentPath(own, true);
    bytes.insert(bytes.end(), own.begin(), own.end());
    bytes.push_back(window.IsModified() ? 1 : 0);
    return bytes;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKestRMWin>> windows_;
};

TEST_F(SpaceDocumentFile, TheFileIsLaidOutAsTabled) {
  TKestRMWin& window = FilledWindow();
  const std::vector<uint8_t> bytes = Bytes(Save(window, "figura.ql3"));
  EXPECT_EQ(I32At(bytes, 0), 676);
  EXPECT_EQ(I32At(bytes, kVersion), 28);
  EXPECT_EQ(I16At(bytes, ShortAt(6)), 17);  // the last point
  EXPECT_EQ(I16At(bytes, ShortAt(7)), 2);   // hidden lines shown
  EXPECT_EQ(I16At(bytes, ShortAt(15)), 3);  // the parameter count
  for (int k = 18; k < 30; ++k) EXPECT_EQ(I16At(bytes, ShortAt(k)), 0) << k;
  EXPECT_EQ(U8At(bytes, FlagAt(5)), 1);  // axes frozen by hand
  EXPECT_EQ(U8At(bytes, FlagAt(16)), 0);
  EXPECT_EQ(U8At(bytes, FlagAt(20)), 0);
  EXPECT_EQ(U8At(bytes, FlagAt(21)), 1);  // no notebook
  for (int k : {7, 9, 23, 29}) EXPECT_EQ(U8At(bytes, FlagAt(k)), 1) << k;
  EXPECT_NEAR(static_cast<double>(Real80At(bytes, RealAt(4))), 10 * 3.14159265358979323846 / 180, 1e-15);
  EXPECT_TRUE(Real80BytesAt(bytes, RealAt(6), 1.01L));
  for (int k = 7; k < 20; ++k) EXPECT_TRUE(Real80BytesAt(bytes, RealAt(k), 0)) << k;
  EXPECT_TRUE(Real80BytesAt(bytes, kAxisLengths, 3));
  EXPECT_TRUE(Real80BytesAt(bytes, kAxisLengths + 10, 4));
  EXPECT_TRUE(Real80BytesAt(bytes, kAxisLengths + 20, 5));
  EXPECT_TRUE(Real80BytesAt(bytes, kEye, window.Camera().eye.x));
  EXPECT_TRUE(Real80BytesAt(bytes, kEye + 20, window.Camera().eye.z));
  EXPECT_EQ(I16At(bytes, kMacroLists), -1);
  EXPECT_EQ(I16At(bytes, kMacroLists + 42), -1);
  // The file-name field travels empty: no local path goes out with a file.
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(U8At(bytes, kFileName + i), 0) << i;
  // Point 7 (the cube's last corner) in the point table; the label map says that label 3 is point 3.
  const Point3 p7 = window.Space().Position(7);
  EXPECT_TRUE(Real80BytesAt(bytes, kPointTable + 7 * 30, p7.x));
  EXPECT_TRUE(Real80BytesAt(bytes, kPointTable + 7 * 30 + 20, p7.z));
  const std::size_t labelMap = kPointTable + 18 * 30 + 18 * 17;
  EXPECT_EQ(I16At(bytes, labelMap + 3 * 2), 3);
  // The highlighted vector is the last block: count 1, then from, to, width code, colour and a zero link.
  const std::size_t end = bytes.size();
  EXPECT_EQ(I16At(bytes, end - 14), 1);
  EXPECT_EQ(I16At(bytes, end - 12), 0);
  EXPECT_EQ(I16At(bytes, end - 10), 6);
  EXPECT_EQ(I16At(bytes, end - 8), 1002);
  EXPECT_EQ(I16At(bytes, end - 6), 4);
  EXPECT_EQ(I32At(bytes, end - 4), 0);
}

TEST_F(SpaceDocumentFile, AFigureSavedAndReopenedIsTheSameAndSavesToTheSameBytes) {
  TKestRMWin& first = FilledWindow();
  const std::vector<uint8_t> saved = Bytes(Save(first, "figura.ql3"));

  TKestRMWin& second = NewWindow();
  ASSERT_EQ(Load(second, saved), 0);
  EXPECT_FALSE(second.IsModified());
  EXPECT_EQ(second.History().DoneList().size(), 2u);
  EXPECT_EQ(second.Space().Points().LastPoint(), 17);
  EXPECT_EQ(second.Space().LastFace(), first.Space().LastFace());
  for (int i = 0; i <= 17; ++i) EXPECT_TRUE(second.Space().Position(i) == first.Space().Position(i)) << i;
  EXPECT_TRUE(second.Camera().eye == first.Camera().eye);
  EXPECT_TRUE(second.Camera().axisLengths == (Point3{3, 4, 5}));
  EXPECT_TRUE(second.Camera().axisLengthsByHand);
  EXPECT_EQ(second.Camera().rotationStep, first.Camera().rotationStep);
  EXPECT_EQ(second.RenderSettings().displayMode, DISPLAY_HIDDEN_SHOWN);
  EXPECT_TRUE(second.GetMenu().IsChecked(CM_DISPLAY_HIDDEN_SHOWN));
  ASSERT_EQ(second.Highlights().size(), 1u);
  EXPECT_EQ(second.Highlights()[0].to, 6);
  EXPECT_TRUE(second.GetView().Centre() == first.GetView().Centre());
  EXPECT_EQ(Bytes(Save(second, "wieder.ql3")), saved);
}

TEST_F(SpaceDocumentFile, AnEmptyFigureHasEmptyPointBlocksAndReadsBack) {
  TKestRMWin& first = NewWindow();
  const std::vector<uint8_t> saved = Bytes(Save(first, "prazno.ql3"));
  EXPECT_EQ(I16At(saved, ShortAt(6)), -1);
  // No point records: the history's count (0) follows the file-name field at once.
  EXPECT_EQ(I16At(saved, kPointTable), 0);
  TKestRMWin& second = NewWindow();
  ASSERT_EQ(Load(second, saved), 0);
  EXPECT_EQ(second.Space().Points().LastPoint(), -1);
  EXPECT_EQ(Bytes(Save(second, "opet.ql3")), saved);
}

TEST_F(SpaceDocumentFile, EveryPrefixIsRefusedWithTheWindowAsItWas) {
  TKestRMWin& first = FilledWindow();
  const std::vector<uint8_t> saved = Bytes(Save(first, "figura.ql3"));
  TKestRMWin& reader = FilledWindow();
  reader.ExecuteCommand(CM_DISPLAY_SHADED);
  const std::vector<uint8_t> before = Snapshot(reader);
  for (std::size_t size = 0; size < saved.size(); ++size) {
    const std::vector<uint8_t> prefix(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_EQ(Load(reader, prefix), ERR_CANNOT_OPEN) << size;
  }
  EXPECT_EQ(Snapshot(reader), before);
  std::vector<uint8_t> longer = saved;
  longer.push_back(0);
  EXPECT_EQ(Load(reader, longer), ERR_CANNOT_OPEN);
  EXPECT_EQ(Snapshot(reader), before);
}

TEST_F(SpaceDocumentFile, BadCountsAndValuesAreRefusedWithTheWindowAsItWas) {
  TKestRMWin& first = FilledWindow();
  const std::vector<uint8_t> saved = Bytes(Save(first, "figura.ql3"));
  const std::size_t labelMap = kPointTable + 18 * 30 + 18 * 17;
  struct Damage {
    const char* name;
    std::size_t offset;
    int16_t value;
    bool byte;
  };
  const Damage damages[] = {
      {"last point past the tables", ShortAt(6), 7878, false},
      {"last point below -1", ShortAt(6), -2, false},
      {"last point beyond the bytes", ShortAt(6), 7000, false},
      {"last point one short", ShortAt(6), 16, false},
      {"parameter count beyond the slots", ShortAt(15), 4, false},
      {"negative parameter count", ShortAt(15), -1, false},
      {"display mode 5", ShortAt(7), 5, false},
      {"decimals 16", ShortAt(0), 16, false},
      {"dotted colour 25", ShortAt(5), 25, false},
      {"mouse tool 119", ShortAt(1), 119, false},
      {"label map past the last point", labelMap + 4, 18, false},
      {"label map below -1", labelMap + 4, -2, false},
      {"macro point past the tables", kMacroLists, 7878, false},
      {"no highlight block said", FlagAt(20), 1, true},
      {"a notebook said", FlagAt(21), 0, true},
      {"graph state said", FlagAt(3), 0, true},
  };
  TKestRMWin& reader = NewWindow();
  const std::vector<uint8_t> before = Snapshot(reader);
  for (const Damage& d : damages) {
    std::vector<uint8_t> bad = saved;
    if (d.byte) {
      PutU8(bad, d.offset, static_cast<uint8_t>(d.value));
    } else {
      PutI16(bad, d.offset, d.value);
    }
    EXPECT_EQ(Load(reader, bad), ERR_CANNOT_OPEN) << d.name;
  }
  // Reals that are no numbers: the view's half width, the eye, a point, a parameter.
  for (std::size_t offset : {RealAt(2), kEye, kPointTable + 30, kParameters + 10}) {
    std::vector<uint8_t> bad = saved;
    for (std::size_t i = 0; i < 10; ++i) PutU8(bad, offset + i, 0xFF);
    EXPECT_EQ(Load(reader, bad), ERR_CANNOT_OPEN) << offset;
  }
  EXPECT_EQ(Snapshot(reader), before);
}

TEST_F(SpaceDocumentFile, VersionsAreGated) {
  TKestRMWin& first = FilledWindow();
  first.Space().SetSurfaceIdCounter(7);
  first.figureOptions.dataColumnWidth = 20;
  const std::vector<uint8_t> saved = Bytes(Save(first, "figura.ql3"));

  TKestRMWin& reader = NewWindow();
  const std::vector<uint8_t> before = Snapshot(reader);
  struct Gate {
    const char* name;
    int32_t version;
    int16_t status;
  };
  for (const Gate& g : {Gate{"newer", 29, ERR_INCOMPATIBLE_VERSION}, Gate{"version 0", 0, ERR_CANNOT_OPEN},
                        Gate{"negative", -1, ERR_CANNOT_OPEN}}) {
    std::vector<uint8_t> bad = saved;
    PutI32(bad, kVersion, g.version);
    EXPECT_EQ(Load(reader, bad), g.status) << g.name;
  }
  // Another kind of document with this one's extension.
  std::vector<uint8_t> spherical = saved;
  PutI32(spherical, 0, 14641);
  EXPECT_EQ(Load(reader, spherical), ERR_CANNOT_OPEN);
  EXPECT_EQ(Snapshot(reader), before);

  // Version 24 reads the same records but not the column width; version 23 has six parameter records of three
  // reals; version 22 keeps no round-surface ids either.
  const auto OlderFile = [&](int32_t version) {
    std::vector<uint8_t> old(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(kParameters));
    if (version >= 24) {
      old.insert(old.end(), saved.begin() + static_cast<std::ptrdiff_t>(kParameters),
                 saved.begin() + static_cast<std::ptrdiff_t>(kAxisLengths));
    } else {
      for (int i = 0; i < 6; ++i) {
        const auto record = saved.begin() + static_cast<std::ptrdiff_t>(kParameters + 40 * static_cast<std::size_t>(i));
        old.insert(old.end(), record, record + 30);
      }
    }
    old.insert(old.end(), saved.begin() + static_cast<std::ptrdiff_t>(kAxisLengths), saved.end());
    PutI32(old, kVersion, version);
    return old;
  };
  struct Older {
    int32_t version;
    int16_t surfaceIds;
  };
  for (const Older& o : {Older{24, 7}, Older{23, 7}, Older{22, 0}}) {
    TKestRMWin& window = NewWindow();
    window.figureOptions.dataColumnWidth = 9;
    window.Evaluator().Parameters()[0].stopAt = 42;
    window.Evaluator().Parameters()[6].stopAt = 43;
    ASSERT_EQ(Load(window, OlderFile(o.version)), 0) << o.version;
    EXPECT_EQ(window.figureOptions.dataColumnWidth, 9) << o.version;
    EXPECT_EQ(window.Space().SurfaceIdCounter(), o.surfaceIds) << o.version;
    EXPECT_EQ(window.History().DoneList().size(), 2u) << o.version;
    EXPECT_EQ(window.Evaluator().Parameters()[0].value, first.Evaluator().Parameters()[0].value) << o.version;
    if (o.version >= 24) {
      EXPECT_EQ(window.Evaluator().Parameters()[0].stopAt, first.Evaluator().Parameters()[0].stopAt);
    } else {
      EXPECT_EQ(window.Evaluator().Parameters()[0].stopAt, 42) << o.version;
    }
    // The seventh parameter is not in an older file at all.
    if (o.version < 24) {
      EXPECT_EQ(window.Evaluator().Parameters()[6].stopAt, 43) << o.version;
    }
  }
}

TEST_F(SpaceDocumentFile, LoadingReplacesTheHighlightsAndANewDocumentFreesThem) {
  TKestRMWin& first = NewWindow();
  const std::vector<uint8_t> empty = Bytes(Save(first, "prazno.ql3"));
  TKestRMWin& window = FilledWindow();
  ASSERT_EQ(window.Highlights().size(), 1u);
  ASSERT_EQ(Load(window, empty), 0);
  EXPECT_TRUE(window.Highlights().empty());
  EXPECT_TRUE(window.History().DoneList().empty());
  window.Highlights().push_back({0, 0, 1, 1});
  window.ClearDocument();
  EXPECT_TRUE(window.Highlights().empty());
}

}  // namespace
