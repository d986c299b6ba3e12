// Files named on the command line, dropped, handed over or chosen in the file dialog that cannot be read as
// documents: the user is told which file and why, and no empty window opens in their place.
#include "FrameFixture.h"

#include "base/Paths.h"
#include "shell/MessageBoxes.h"
#include "base/StatusCodes.h"
#include "resources/CommandIds.h"

#include <filesystem>


class UnreadableFileTest : public FrameTest {
 protected:
  std::string File(const std::string& name) const { return folders_.Dir().File(name); }
  size_t Boxes() const { return backend_.MessageBoxes().size(); }
};

TEST_F(UnreadableFileTest, AFileThatCannotBeReadIsReportedAndOpensNoWindow) {
  const std::vector<uint8_t> good = EmptyPlaneDocument();
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 400);
  std::vector<uint8_t> random(5000);
  for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<uint8_t>((i * 7919 + 13) >> 3);
  std::vector<uint8_t> junkAfter = good;
  junkAfter.resize(good.size() + (3 << 20), 0x5A);  // a valid start, then megabytes that no block reads
  std::vector<uint8_t> oneByteAfter = good;
  oneByteAfter.push_back(0);

  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;  // empty with `folder` false: the file is missing
    bool folder;
    bool empty;
  };
  const std::vector<Row> rows = {
      {"missing", {}, false, false},
      {"a folder", {}, true, false},
      {"empty", {}, false, true},
      {"truncated", truncated, false, false},
      {"random bytes", random, false, false},
      {"megabytes after a valid document", junkAfter, false, false},
      {"one byte after a valid document", oneByteAfter, false, false},
  };
  TKestFrame& frame = StartFrame();
  int round = 0;
  for (const Row& row : rows) {
    const std::string path = File("lik" + std::to_string(++round) + ".ql2");
    if (row.folder) std::filesystem::create_directory(path);
    if (row.empty || !row.bytes.empty()) WriteTestFile(FileTitleOf(path), row.bytes);
    const size_t boxes = Boxes();
    frame.OpenDocumentByExtension(path);
    backend_.ProcessEvents();
    EXPECT_TRUE(DocumentTitles().empty()) << row.name;
    ASSERT_EQ(Boxes(), boxes + 1) << row.name;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku\n" + path) << row.name;
    EXPECT_EQ(backend_.MessageBoxes().back().caption, "hmm ...") << row.name;
  }
  // No number was used up by the refused files.
  EXPECT_EQ(frame.WindowCount(TKestFrame::kPlane), 0);
  const std::string valid = WriteTestFile("dobar.ql2", good);
  frame.OpenDocumentByExtension(valid);
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"dobar.ql2"}));
}

TEST_F(UnreadableFileTest, EveryWayInReportsTheFile) {
  const std::string missing = File("nema.ql2");
  StartupFileName = missing;
  TKestFrame& frame = StartFrame();
  ASSERT_EQ(Boxes(), 1u);
  frame.OnDropFiles({missing, File("nema.qlh")});
  EXPECT_EQ(Boxes(), 3u);
  frame.HandleInstanceMessage(missing);
  EXPECT_EQ(Boxes(), 4u);
  backend_.ProcessEvents();
  EXPECT_TRUE(DocumentTitles().empty());
  const std::vector<std::string> named = {missing, missing, File("nema.qlh"), missing};
  for (size_t i = 0; i < named.size() && i < Boxes(); ++i) {
    EXPECT_EQ(backend_.MessageBoxes()[i].text, "ne mogu otvoriti datoteku\n" + named[i]);
  }
}

// "Datoteka > Otvori" in a window: the file chosen names itself in the message, and the window keeps its figure.
TEST_F(UnreadableFileTest, TheFileDialogsChoiceIsNamed) {
  const std::string broken = WriteTestFile("pokvaren.ql2", {1, 2, 3});
  TKestFrame& frame = StartFrame();
  ASSERT_TRUE(frame.ExecuteCommand(CM_NEW_2D_WINDOW));
  Window& window = *frame.Children().back();
  const std::string title = window.Title();
  backend_.QueueFileDialogAnswer(broken);
  ASSERT_TRUE(window.ExecuteCommand(CM_OPEN));
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "ne mogu otvoriti datoteku\n" + broken);
  EXPECT_EQ(window.Title(), title);
}

TEST_F(UnreadableFileTest, ANewerFormatSaysSo) {
  std::vector<uint8_t> newer = EmptyPlaneDocument();
  newer[4] = static_cast<uint8_t>(TKest2Win::kFormatVersion + 1);  // the version follows the 4-byte kind
  const std::string path = WriteTestFile("novi.ql2", newer);
  TKestFrame& frame = StartFrame();
  frame.OpenDocumentByExtension(path);
  backend_.ProcessEvents();
  EXPECT_TRUE(DocumentTitles().empty());
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, StatusText(ERR_INCOMPATIBLE_VERSION) + "\n" + path);
}
