// The settings file of a window kind: written when the window goes, read when the next one is set up.
#include "TestDocWin.h"

#include "shell/TGenDlg.h"

namespace {

class SettingsFileTest : public DocWinTest {
 protected:
  std::string IniPath() const { return folders_.ConfigFile("test.ini"); }

  // A window whose settings differ from the built-in ones, closed so that its settings file is written.
  void WriteChangedSettings() {
    TTestDocWin& window = NewWindow();
    FontSlot slot;
    slot.pointSize = 31;
    slot.font.SetFaceName("Liberation Serif");
    window.SetFontSlot(4, slot);
    window.SetColorSlot(0, 1);
    window.Areas().b[3] = 77;
    window.Areas().d[20] = 2.5;
    window.Areas().i[0] = 9;
    window.SetLastDocumentPath("/tmp/zadnji.tst");
    window.SetFrame({40, 50, 600, 400});
    window.Destroy();
  }
};

TEST_F(SettingsFileTest, IsHeaderPlusBlockIn2059Bytes) {
  WriteChangedSettings();
  const std::vector<uint8_t> bytes = ReadFileBytes(IniPath());
  ASSERT_EQ(bytes.size(), kSettingsFileSize);
  EXPECT_EQ(I32At(bytes, 0), TTestDocWin::kKind);
  EXPECT_EQ(I32At(bytes, 4), TTestDocWin::kVersion);
  EXPECT_EQ(I32At(bytes, 8), 40);
  EXPECT_EQ(I32At(bytes, 858), 0);    // animation delay
  EXPECT_EQ(I32At(bytes, 862), 10);   // colour-cycle entries
  EXPECT_EQ(I32At(bytes, 866), 24);   // the colour cycle 24, 6, 7, 0, 10, 8, 13, 2, 14, 17
  EXPECT_EQ(I32At(bytes, 902), 17);
  EXPECT_EQ(I32At(bytes, 942 + 12), 77);  // area B[3]
  EXPECT_EQ(bytes[1782], 9);              // area I[0]
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[1803])), "/tmp/zadnji.tst");
}

TEST_F(SettingsFileTest, NextWindowOfTheKindStartsFromIt) {
  WriteChangedSettings();
  TTestDocWin& window = NewWindow();
  EXPECT_TRUE(window.SettingsRead());
  EXPECT_EQ(window.Fonts()[4].pointSize, 31);
  EXPECT_EQ(window.Fonts()[4].font.FaceName(), "Liberation Serif");
  EXPECT_EQ(window.ColorSlots()[0], 1);
  EXPECT_EQ(window.Areas().b[3], 77);
  EXPECT_EQ(window.Areas().d[20], 2.5);
  EXPECT_EQ(window.LastDocumentPath(), "/tmp/zadnji.tst");
  // The window stands where the settings file says, without the validity rule of a document load.
  EXPECT_EQ(window.Frame(), (ScreenRect{40, 50, 600, 400}));
}

TEST_F(SettingsFileTest, ALastDocumentTooLongForItsFieldIsForgottenNotCut) {
  struct Row {
    const char* name;
    size_t length;
    bool kept;
  };
  const Row rows[] = {{"fills the field but its zero", kPathFieldSize - 1, true},
                      {"one byte too long", kPathFieldSize, false},
                      {"far too long", 700, false}};
  for (const Row& row : rows) {
    const std::string path = "/tmp/" + std::string(row.length - 11, 'p') + "/a.tst";
    ASSERT_EQ(path.size(), row.length);
    TTestDocWin& window = NewWindow();
    window.SetLastDocumentPath(path);
    window.Destroy();
    EXPECT_EQ(ReadFileBytes(IniPath()).size(), kSettingsFileSize) << row.name;
    EXPECT_EQ(NewWindow().LastDocumentPath(), row.kept ? path : "") << row.name;
  }
}

// "Open last" must never open another file than the one last used: a settings file whose path fills its whole
// field is read with every other setting, and no last document.
TEST_F(SettingsFileTest, ALastDocumentFillingAll256BytesIsNotTakenForTheFileItsStartNames) {
  WriteChangedSettings();
  std::vector<uint8_t> bytes = ReadFileBytes(IniPath());
  const std::string full = "/tmp/" + std::string(kPathFieldSize - 11, 'p') + "/a.tst";
  ASSERT_EQ(full.size(), kPathFieldSize);
  std::copy(full.begin(), full.end(), bytes.begin() + static_cast<std::ptrdiff_t>(kSettingsFileSize - kPathFieldSize));
  WriteFileBytes(IniPath(), bytes);
  TTestDocWin& window = NewWindow();
  EXPECT_TRUE(window.SettingsRead());
  EXPECT_EQ(window.LastDocumentPath(), "");
  EXPECT_EQ(window.Areas().b[3], 77);
  EXPECT_EQ(window.Fonts()[4].pointSize, 31);
}

TEST_F(SettingsFileTest, WithReadSettingsOffItIsIgnoredButStillWritten) {
  WriteChangedSettings();
  windows_.push_back(std::make_unique<TTestDocWin>(nullptr, "bezimena2.tst"));
  TTestDocWin& window = *windows_.back();
  window.readSettings = false;
  window.Create();
  EXPECT_FALSE(window.SettingsRead());
  EXPECT_EQ(window.Fonts()[4].pointSize, 12);
  window.Destroy();
  const std::vector<uint8_t> bytes = ReadFileBytes(IniPath());
  ASSERT_EQ(bytes.size(), kSettingsFileSize);
  EXPECT_EQ(I32At(bytes, 80 + 16), 12);  // slot 4 as the built-in settings have it
}

TEST_F(SettingsFileTest, AFileThatIsNotWholeAndRightChangesNothing) {
  WriteChangedSettings();
  const std::vector<uint8_t> good = ReadFileBytes(IniPath());
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Row> rows;
  auto with = [&good](size_t offset, int32_t value) {
    std::vector<uint8_t> bytes = good;
    PutI32(bytes, offset, value);
    return bytes;
  };
  rows.push_back({"another kind wrote it", with(0, 625)});
  rows.push_back({"version 0", with(4, 0)});
  rows.push_back({"colour cycle of eleven", with(862, 11)});
  rows.push_back({"negative colour cycle", with(862, -1)});
  rows.push_back({"font count beyond the slots", with(60, 12)});
  rows.push_back({"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  rows.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 858)});
  rows.push_back({"empty", {}});
  for (const Row& row : rows) {
    WriteFileBytes(IniPath(), row.bytes);
    TTestDocWin window(nullptr, "bezimena9.tst");
    window.SetWriteSettings(false);
    window.Create();
    EXPECT_FALSE(window.SettingsRead()) << row.name;
    EXPECT_EQ(window.Fonts()[4].pointSize, 12) << row.name;
    EXPECT_EQ(window.ColorSlots()[0], 19) << row.name;
    EXPECT_EQ(window.Areas().b[3], 0) << row.name;
    EXPECT_EQ(window.LastDocumentPath(), "") << row.name;
    EXPECT_EQ(window.ColorCycle()[0], 24) << row.name;
    window.Destroy();
  }
}

TEST_F(SettingsFileTest, ShorterColourCycleKeepsTheRest) {
  WriteChangedSettings();
  std::vector<uint8_t> bytes = ReadFileBytes(IniPath());
  PutI32(bytes, 858, 250);  // animation delay
  PutI32(bytes, 862, 2);
  PutI32(bytes, 866, 0x00050003);  // only the low 16 bits count
  PutI32(bytes, 870, 4);
  WriteFileBytes(IniPath(), bytes);
  TTestDocWin& window = NewWindow();
  ASSERT_TRUE(window.SettingsRead());
  EXPECT_EQ(window.AnimationDelay(), 250);
  EXPECT_EQ(window.ColorCycle()[0], 3);
  EXPECT_EQ(window.ColorCycle()[1], 4);
  EXPECT_EQ(window.ColorCycle()[2], 7);
}

}  // namespace

namespace {

TEST_F(SettingsFileTest, APlacementThatIsNoRectangleIsNotTaken) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  // Edges beyond int32 would wrap in every later use of the window's rectangle (a dialog placed beside it).
  struct Row {
    const char* name;
    int32_t x, y, width, height;
  };
  const Row rows[] = {
      {"right edge beyond int32", 2000000000, 50, 2000000000, 400},
      {"bottom edge beyond int32", 40, 2000000000, 600, 2000000000},
      {"left edge below int32", -2000000000, 50, -2000000000, 400},
      {"negative width", 40, 50, -600, 400},
  };
  WriteChangedSettings();
  const std::vector<uint8_t> good = ReadFileBytes(IniPath());
  for (const Row& row : rows) {
    std::vector<uint8_t> bytes = good;
    PutI32(bytes, 8, row.x);
    PutI32(bytes, 12, row.y);
    PutI32(bytes, 16, row.width);
    PutI32(bytes, 20, row.height);
    WriteFileBytes(IniPath(), bytes);
    TTestDocWin window(nullptr, "bezimena8.tst");
    window.SetWriteSettings(false);
    window.Create();
    ASSERT_TRUE(window.SettingsRead()) << row.name;
    EXPECT_EQ(window.Fonts()[4].pointSize, 31) << row.name;  // the rest of the file is taken
    const ScreenRect frame = window.Frame();
    EXPECT_LT(frame.x, 80) << row.name;
    EXPECT_EQ(frame.width, 640) << row.name;
    std::string value = "1";
    TGenDlg dialog(&window, DialogName{"ONEINPUT"}, 10, {&value});
    EXPECT_EQ(dialog.Execute(), kIdCancel) << row.name;
    window.Destroy();
  }
}

}  // namespace

namespace {

// A file that fills all 256 bytes of the path with no terminator: its first 255 bytes would be another file's
// name, so the path is dropped (as the writer drops a path that long), and the block is still read.
TEST(IniSettingsBlock, ALastPathThatFillsItsWholeFieldIsDroppedAndTheBlockStillReads) {
  SettingsAreas areas;
  areas.b[0] = 5;
  BinWriter out;
  WriteIniSettingsBlock(out, areas, "");
  std::vector<uint8_t> bytes = out.Data();
  ASSERT_EQ(bytes.size(), kIniSettingsBlockSize);
  for (size_t i = kIniSettingsBlockSize - kPathFieldSize; i < kIniSettingsBlockSize; ++i) bytes[i] = 'p';
  BinReader in(bytes);
  SettingsAreas read;
  std::string path = "kept from before";
  ASSERT_TRUE(ReadIniSettingsBlock(in, read, path));
  EXPECT_EQ(path, "");
  EXPECT_EQ(read.b[0], 5);
  EXPECT_EQ(in.Remaining(), 0u);

  // With its zero in the last byte the path is whole: 255 bytes, kept.
  bytes.back() = 0;
  BinReader whole(bytes);
  ASSERT_TRUE(ReadIniSettingsBlock(whole, read, path));
  EXPECT_EQ(path, std::string(kPathFieldSize - 1, 'p'));
}

}  // namespace

namespace {

TEST_F(SettingsFileTest, APlacementOffTheScreenGivesTheDefaultAndTheSaveQuestionStaysSound) {
  WriteChangedSettings();
  std::vector<uint8_t> bytes = ReadFileBytes(IniPath());
  PutI32(bytes, 8, 2147483000);
  PutI32(bytes, 12, 2147483000);
  WriteFileBytes(IniPath(), bytes);
  TTestDocWin window(nullptr, "bezimena9.tst");
  window.SetWriteSettings(false);
  window.Create();
  ASSERT_TRUE(window.SettingsRead());
  EXPECT_LT(window.Frame().x, 80);
  EXPECT_EQ(window.Frame().width, 640);
  // The save question is placed beside the window; it once summed edges near the int32 limit.
  window.SetModified();
  backend_.SetStrict(false);  // the question is left unanswered on purpose: its cautious answer is cancel
  EXPECT_FALSE(window.CloseDocument());
  ASSERT_FALSE(backend_.Dialogs().empty());
  const auto& question = backend_.Dialogs().back();
  EXPECT_EQ(question.resource, "YNCMBOX");
  // Placed beside the default placement, on the screen.
  EXPECT_GE(question.frame.x, 0);
  EXPECT_LT(question.frame.x, 1280);
  window.ClearModified();
  window.Destroy();
}

}  // namespace
