// The notebook's caption names the document it belongs to, however the document came in.
#include "FrameFixture.h"

#include "base/TextEncoding.h"
#include "docwin/TNoteWin.h"

namespace {

class NotebookCaptionTest : public FrameTest {
 protected:
  // An unexpected count is only recorded here, so the lookup goes through at(), which throws on an
  // empty list instead of giving a dangling reference.
  TKest2Win& OnlyPlaneWindow() {
    auto planes = WindowsOf<TKest2Win>();
    EXPECT_EQ(planes.size(), 1u);
    return *planes.at(0);
  }
};

TEST_F(NotebookCaptionTest, ADocumentNamedOnTheCommandLineGivesItsNotebookItsName) {
  // The startup name has to be set before the frame starts, since it is taken up at the first
  // paint. The folder part must not reach the caption.
  StartupFileName = WriteTestFile("moji likovi/trokut.ql2", EmptyPlaneDocument());
  StartFrame();
  TKest2Win& window = OnlyPlaneWindow();
  ASSERT_NE(window.NoteWindow(), nullptr);
  EXPECT_EQ(window.NoteWindow()->Title(), Utf8ToCp1250("bilježnica [trokut.ql2]"));
}

TEST_F(NotebookCaptionTest, TheNotebookFollowsOpeningNewAndSaveAs) {
  TKestFrame& frame = StartFrame();
  frame.OpenNumberedWindow(TKestFrame::kPlane, "");
  TKest2Win& window = OnlyPlaneWindow();
  TNoteWin& note = *window.NoteWindow();
  EXPECT_EQ(note.Title(), Utf8ToCp1250("bilježnica [bezimena1.ql2]"));
  const std::string other = WriteTestFile("kvadrat.ql2", EmptyPlaneDocument());
  // LoadDocument takes no argument, so the path is set first; the caption is compared only after
  // the load has returned 0.
  window.SetDocumentPath(other, true);
  ASSERT_EQ(window.LoadDocument(), 0);
  EXPECT_EQ(note.Title(), Utf8ToCp1250("bilježnica [kvadrat.ql2]"));
  window.SetDocumentPath(folders_.Dir().File("treci.ql2"), true);
  ASSERT_TRUE(window.SaveDocument());
  EXPECT_EQ(note.Title(), Utf8ToCp1250("bilježnica [treci.ql2]"));
}

}  // namespace
