// The space window's text lists of its faces and round surfaces ("Razno > Popisi") and its Euler counts
// ("Razno > Euler ..."), run through the menu commands of a real space window on the headless back end.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "resources/CommandIds.h"
#include "space/model/SpaceLists.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/EditFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

// The lines of a text, each of which must end with CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "the last line is not ended";
    if (end == std::string::npos) break;
    lines.push_back(Cp1250ToUtf8(text.substr(at, end - at)));
    at = end + 2;
  }
  return lines;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ListsAndCounts : public SpaceMenuFixture {};

// A box lists six faces of four labels each, every corner in three of them; a deleted face is not listed.
TEST_F(ListsAndCounts, TheFaceListHasALinePerFace) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_LIST_FACES));
  AddBox();
  ASSERT_TRUE(CommandEnabled(*window_, CM_LIST_FACES));
  ASSERT_TRUE(window_->ExecuteCommand(CM_LIST_FACES));
  TTextWin& list = *window_->LinesWindow();
  EXPECT_TRUE(list.IsVisible());
  EXPECT_EQ(Cp1250ToUtf8(list.Title()).rfind("6 strane poliedra (", 0), 0u) << list.Title();
  EXPECT_TRUE(EndsWith(list.Title(), ")"));
  EXPECT_TRUE(EndsWith(Cp1250ToUtf8(list.DocumentPath()), "strane poliedra.txt"));
  EXPECT_FALSE(list.Edit().modified);
  EXPECT_EQ(list.Edit().text, list.StoredText());
  std::vector<std::string> lines = Lines(list.StoredText());
  ASSERT_EQ(lines.size(), 6u);
  std::map<char, int> faces;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.size(), 4u) << line;
    for (char c : line) ++faces[c];
  }
  EXPECT_EQ(faces.size(), 8u);
  for (const auto& [label, count] : faces) {
    EXPECT_GE(label, 'A');
    EXPECT_LE(label, 'H');
    EXPECT_EQ(count, 3) << label;
  }

  // The face that the faces dialog deleted (its record stays, marked gone) is left out.
  const std::string gone = lines[2];
  window_->Space().FaceAt(2).exists = 0;
  ASSERT_TRUE(window_->ExecuteCommand(CM_LIST_FACES));
  lines = Lines(list.StoredText());
  ASSERT_EQ(lines.size(), 5u);
  for (const std::string& line : lines) EXPECT_NE(line, gone);
  EXPECT_EQ(Cp1250ToUtf8(list.Title()).rfind("5 strane poliedra (", 0), 0u);
}

// A long list stops growing once it has reached 64000 characters: the line that passes the mark is the last.
TEST_F(ListsAndCounts, TheFaceListStopsAtItsLimit) {
  SpaceFigure& figure = window_->Space();
  PointTables& points = figure.Points();
  // Points of late labels have long names: faces of 24 of them make long lines.
  for (int i = 0; i < 7000; ++i) ASSERT_GE(points.AddSpacePoint({static_cast<Real>(i), 0, 0}, 0, -1), 0);
  short vertices[FACE_MAX_VERTICES];
  for (int k = 0; k < FACE_MAX_VERTICES; ++k) vertices[k] = static_cast<short>(6900 + k);
  for (int f = 0; f < 1000; ++f) ASSERT_GE(figure.AddFace(FACE_MAX_VERTICES, vertices, 1), 0);
  int count = 0;
  const std::string text = FaceListText(figure, count);
  const std::size_t line = text.find("\r\n") + 2;
  ASSERT_GT(line * 1000, kSpaceListLimit) << "the lines are too short to reach the limit";
  EXPECT_EQ(text.size(), line * static_cast<std::size_t>(count));
  EXPECT_GE(text.size(), kSpaceListLimit);
  EXPECT_LT(text.size() - line, kSpaceListLimit);
  EXPECT_LT(count, 1000);
}

// A free cylinder lists its mantle and its two caps; without round surfaces the list is not offered.
TEST_F(ListsAndCounts, TheSurfaceListHasALinePerSurface) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_LIST_SURFACES));
  backend_.QueueDialog(DialogScript("CYLI").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_CYLINDER));
  ASSERT_TRUE(CommandEnabled(*window_, CM_LIST_SURFACES));
  ASSERT_TRUE(window_->ExecuteCommand(CM_LIST_SURFACES));
  TTextWin& list = *window_->CirclesWindow();
  EXPECT_TRUE(list.IsVisible());
  EXPECT_EQ(Cp1250ToUtf8(list.Title()).rfind("3 krivulje i oble plohe (", 0), 0u) << list.Title();
  EXPECT_TRUE(EndsWith(Cp1250ToUtf8(list.DocumentPath()), "krivulje i oble plohe.txt"));
  const std::vector<std::string> lines = Lines(list.StoredText());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("valjak (os AB", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("disk", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("disk", 0), 0u) << lines[2];
  // The faces list is another window.
  EXPECT_FALSE(window_->LinesWindow()->IsVisible());
}

// V, E and F of a box, a tetrahedron, and a box with a free point joined to a corner (the segment is an edge, not
// a face).
TEST_F(ListsAndCounts, EulerCountsOfSolids) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_EULER_COUNTS));
  struct Case {
    const char* name;
    int vertices;
    int edges;
    int faces;
  };
  const Case cases[] = {{"box", 8, 12, 6}, {"tetrahedron", 4, 6, 4}, {"box, point and segment", 9, 13, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->ClearDocument();
    const std::string name = c.name;
    if (name == "tetrahedron") {
      backend_.QueueDialog(DialogScript("GENTET").Press(kOkButton));
      ASSERT_TRUE(window_->ExecuteCommand(CM_TETRAHEDRON));
    } else {
      AddBox();
    }
    if (name == "box, point and segment") {
      const short point = static_cast<short>(AddScenePoint(*window_, {20, 20, 20}));
      const short segment[2] = {0, point};
      ASSERT_GE(window_->Space().AddFace(2, segment, 1), 0);
    }
    ASSERT_TRUE(CommandEnabled(*window_, CM_EULER_COUNTS));
    const std::size_t before = backend_.MessageBoxes().size();
    ASSERT_TRUE(window_->ExecuteCommand(CM_EULER_COUNTS));
    ASSERT_EQ(backend_.MessageBoxes().size(), before + 1);
    const auto& box = backend_.MessageBoxes().back();
    EXPECT_EQ(Cp1250ToUtf8(box.caption), "Euler podaci");
    std::ostringstream expected;
    expected << c.vertices << " vrhovi\r\n" << c.edges << " bridovi\r\n" << c.faces << " strane poliedra\r\n";
    EXPECT_EQ(Cp1250ToUtf8(box.text), expected.str());
  }
}

}  // namespace
