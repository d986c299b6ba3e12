#include <gtest/gtest.h>

#include <string>

#include "tests/commands/FigureWindowFixture.h"

namespace {

// The arc dialog's builder: a label that names no point changes nothing and says so; a circle by centre and
// point is committed.
TEST_F(FigureWindowTest, CircleBuilderRefusesUnknownLabelsAndCommitsACircle) {
  BuildTriangleAndSegments(0);  // A, B, C with sides 3, 4, 5
  const std::size_t steps = Window().History().DoneList().size();
  struct Refused {
    int mode;
    const char* centre;
    const char* second;
  } refused[] = {{1, "Q", "B"}, {1, "A", "Q"}, {3, "A", "Q"}};
  for (const Refused& r : refused) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    EXPECT_EQ(Window().MakeCircleOrArc(r.mode, r.centre, r.second, "C"), 2) << r.centre << r.second;
    EXPECT_EQ(Window().History().DoneList().size(), steps);
    EXPECT_EQ(Window().Objects().circles.Last(), -1);
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  }
  EXPECT_EQ(Window().MakeCircleOrArc(1, "a", "b", ""), 0);  // labels in lower case name the points
  EXPECT_EQ(Window().History().DoneList().size(), steps + 1);
  ASSERT_EQ(Window().Objects().circles.Last(), 0);
  EXPECT_EQ(Window().Objects().circles[0].centre, Window().Points().FindPointByLabel("A"));
}

}  // namespace
