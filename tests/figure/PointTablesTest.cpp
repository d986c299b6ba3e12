#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/PointTables.h"
#include "figure/TextBuffer.h"

namespace {

constexpr short END = LABEL_GROUP_END;
constexpr int A = 0, B = 1, C = 2, P = 15, X = 23;

class PointTablesTest : public ::testing::Test {
 protected:
  PointTablesTest() : plane(POINT_CAPACITY), space(POINT_CAPACITY), alive(POINT_CAPACITY, 7),
                      tables(PointArrays{plane.data(), space.data(), alive.data()}) {}

  int Add(Real x, Real y, int label = -1, short group = 0) { return tables.AddPlanePoint({x, y}, group, label); }

  std::string Text(void (*fill)(const PointTables&, TextBuffer&)) {
    char buffer[512];
    TextBuffer out(buffer);
    fill(tables, out);
    return out.Str();
  }

  std::vector<Point2> plane;
  std::vector<Point3> space;
  std::vector<unsigned char> alive;
  PointTables tables;
};

TEST_F(PointTablesTest, NewTablesHoldNoPoints) {
  EXPECT_EQ(tables.LastPoint(), -1);
  EXPECT_EQ(alive[0], 0);  // the alive bytes are cleared
  EXPECT_EQ(tables.LabelRecord(5).code, -1);
  EXPECT_EQ(tables.LabelRecord(5).marker, DEFAULT_MARKER_KIND);
  EXPECT_EQ(tables.LabelRecord(5).offsetX, DEFAULT_LABEL_OFFSET);
  EXPECT_EQ(tables.Visible(7877), 1);
  EXPECT_EQ(tables.LowestFreeLabel(), A);
}

TEST_F(PointTablesTest, AddTakesTheLowestFreeLabel) {
  EXPECT_EQ(Add(0, 0), A);
  EXPECT_EQ(Add(1, 0, C), C);
  EXPECT_EQ(Add(2, 0), B);
  EXPECT_EQ(tables.LastPoint(), 2);
  EXPECT_EQ(tables.PointOfLabel(C), 1);
  EXPECT_EQ(tables.Definition(1).group, 0);
  EXPECT_EQ(tables.Definition(1).references[0], -1);
  EXPECT_EQ(plane[1].x, 1);
  // A label that an alive point bears is not taken twice; neither is a value that is no label.
  EXPECT_EQ(Add(3, 0, C), 3);
  EXPECT_EQ(Add(4, 0, 9000), 4);
  EXPECT_EQ(tables.PointOfLabel(C), 1);
}

TEST_F(PointTablesTest, FullStoreRefusesAndChangesNothing) {
  tables.AddLabelledPoints(7877, 0, false, 1, 2);
  ASSERT_EQ(tables.LastPoint(), 7876);
  EXPECT_EQ(Add(5, 5), 7877);  // Z"_99, the last label
  EXPECT_EQ(tables.LastPoint(), 7877);
  EXPECT_EQ(tables.LowestFreeLabel(), -1);
  EXPECT_EQ(Add(6, 6), -1);
  EXPECT_EQ(tables.LastPoint(), 7877);
  EXPECT_EQ(plane[7877].x, 5);
  tables.AddLabelledPoints(3, 0, false, 1, 2);  // callers should check; the tables stop at the last slot
  EXPECT_EQ(tables.LastPoint(), 7877);
}

TEST_F(PointTablesTest, ShortCoordinateArrayIsRespected) {
  std::vector<Point2> small(2);
  std::vector<unsigned char> bytes(POINT_CAPACITY);
  PointArrays arrays{small.data(), nullptr, bytes.data()};
  arrays.planeCount = 2;
  PointTables penrose(arrays);
  EXPECT_EQ(penrose.AddPlanePoint({1, 1}, 0, -1), A);
  EXPECT_EQ(penrose.AddPlanePoint({2, 2}, 0, -1), B);
  EXPECT_EQ(penrose.AddPlanePoint({3, 3}, 0, -1), -1);
  EXPECT_EQ(penrose.AddSpacePoint({3, 3, 3}, 0, -1), -1);  // no space array
}

TEST_F(PointTablesTest, ParsePointListDropsUnknownLabels) {
  Add(0, 0, X);  // point 0 is X
  Add(1, 0, A);  // point 1 is A
  Add(2, 0, B);  // point 2 is B
  ASSERT_TRUE(tables.RelabelPoint(X, 0, P));  // X names no point now
  std::string text = "a x b";
  short out[9];
  EXPECT_EQ(tables.ParsePointList(text, out, 8), 3);
  EXPECT_EQ(text, "A X B");
  EXPECT_EQ(std::vector<short>(out, out + 4), (std::vector<short>{1, END, 2, END}));
  EXPECT_EQ(out[8], END);
  std::string none = "QRS";
  EXPECT_EQ(tables.ParsePointList(none, out, 8), -1);
}

TEST_F(PointTablesTest, ParseExistingPointsKeepsAlivePointsOnly) {
  for (int i = 0; i < 5; ++i) Add(i, 0);
  tables.SetAlive(2, false);  // C is a dead point that still holds its label
  std::string text = "A-E";
  short out[4];
  EXPECT_EQ(tables.ParseExistingPoints(text, out, 3), 3);
  EXPECT_EQ(std::vector<short>(out, out + 4), (std::vector<short>{0, 1, 3, -1}));
  EXPECT_EQ(tables.FindPointByLabel("c"), 2);
  EXPECT_EQ(tables.FindPointByLabel("Q, A"), -1);
  EXPECT_TRUE(tables.AllPointsExist(2, out));
  const short withDead[] = {0, 2};
  EXPECT_FALSE(tables.AllPointsExist(2, withDead));
  EXPECT_FALSE(tables.PointExists(5));
}

TEST_F(PointTablesTest, SelectionFromListOrDefault) {
  for (int i = 0; i < 4; ++i) Add(i, 0);
  tables.SetAlive(3, false);
  std::string text = "A/C-D";
  tables.SelectPointsFromList(text);
  EXPECT_EQ(tables.Selected(0), 1);
  EXPECT_EQ(tables.Selected(1), 0);
  EXPECT_EQ(tables.Selected(2), 1);
  EXPECT_EQ(tables.Selected(3), 0);  // dead
  tables.DefaultSelected(1) = 1;
  std::string empty;
  tables.SelectPointsFromList(empty);
  EXPECT_EQ(tables.Selected(0), 0);
  EXPECT_EQ(tables.Selected(1), 1);
}

TEST_F(PointTablesTest, CommonDefinitionGroup) {
  Add(0, 0, -1, 3);
  Add(1, 0, -1, 3);
  Add(2, 0, -1, 3);
  Add(3, 0, -1, 0);
  EXPECT_EQ(tables.CommonDefinitionGroup(0, 1), 3);
  EXPECT_EQ(tables.CommonDefinitionGroup(0, 1, 2), 3);
  EXPECT_EQ(tables.CommonDefinitionGroup(0, 1, 3), -1);
  EXPECT_EQ(tables.CommonDefinitionGroup(3, 3), -1);  // free points share no construction
  EXPECT_EQ(tables.CommonDefinitionGroup(0, -1), -1);
}

TEST_F(PointTablesTest, LabelTexts) {
  for (int i = 0; i < 6; ++i) Add(i, 0);
  EXPECT_EQ(tables.PointLabelText(2), "C");
  EXPECT_EQ(tables.PointLabelText(6), "");
  EXPECT_EQ(tables.PointLabelText(-1), "");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) { t.AppendRecentPointLabels(o, 5, 3); }), "BCD...");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) { t.AppendRecentPointLabels(o, 2, 2); }), "EF");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) { t.AppendRecentPointLabels(o, 0, 3); }), "");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) { t.LabelRangeText(o); }), "A-F");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) {
              const short list[] = {4, 0, -1, 3};
              t.ConcatPointLabels(list, 4, o);
            }),
            "EA");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) {
              const short list[] = {4, 0, 2, -1};
              t.JoinPointLabels(list, 4, o);
            }),
            "E A C");
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) {
              Face f;
              f.vertexCount = 4;
              f.vertices[0] = 0, f.vertices[1] = 1, f.vertices[2] = 2, f.vertices[3] = 3;
              t.AppendFaceLabels(o, f, 3);
            }),
            "ABC");
  tables.SetAlive(1, false);
  EXPECT_EQ(Text([](const PointTables& t, TextBuffer& o) { EXPECT_FALSE(t.ListPointLabels(o, 9)); }), "ACDEF");
}

TEST_F(PointTablesTest, RelabelAndSwapKeepTheMapConsistent) {
  Add(0, 0);  // A
  Add(1, 0);  // B
  ASSERT_TRUE(tables.RelabelPoint(A, 0, P));
  EXPECT_EQ(tables.PointOfLabel(A), -1);
  EXPECT_EQ(tables.PointOfLabel(P), 0);
  EXPECT_EQ(tables.LabelRecord(0).code, P);
  EXPECT_FALSE(tables.RelabelPoint(P, 0, B));      // B is borne by point 1
  EXPECT_FALSE(tables.RelabelPoint(P, 5, C));      // no point 5
  EXPECT_FALSE(tables.RelabelPoint(P, 0, 7878));   // no label
  ASSERT_TRUE(tables.SwapPointLabels(0, 1));
  EXPECT_EQ(tables.PointOfLabel(P), 1);
  EXPECT_EQ(tables.PointOfLabel(B), 0);
  EXPECT_EQ(tables.LabelRecord(0).code, B);
  EXPECT_FALSE(tables.SwapPointLabels(0, 0));
  EXPECT_FALSE(tables.SwapPointLabels(0, 2));
}

// A relabel step whose old label is not the point's own: the point's real label is freed, and the label of the
// other point named as old is left alone, so every label still names at most the point that bears it.
TEST_F(PointTablesTest, RelabelWithAStaleOldLabelFreesThePointsOwnLabel) {
  Add(0, 0);  // A
  Add(1, 0);  // B
  ASSERT_TRUE(tables.RelabelPoint(A, 1, P));
  EXPECT_EQ(tables.PointOfLabel(B), -1);
  EXPECT_EQ(tables.PointOfLabel(A), 0);
  EXPECT_EQ(tables.PointOfLabel(P), 1);
  EXPECT_EQ(tables.LabelRecord(1).code, P);
  EXPECT_EQ(tables.LowestFreeLabel(), B);
  std::string text = "B";
  short out[3];
  EXPECT_EQ(tables.ParsePointList(text, out, 2), -1);
}

TEST_F(PointTablesTest, ReplayClearKeepsThePresentation) {
  Add(0, 0);
  tables.LabelRecord(0).shown = 0;
  tables.LabelRecord(0).marker = 4;
  tables.LabelRecord(0).offsetX = -12;
  tables.ClearForReplay();
  EXPECT_EQ(tables.LastPoint(), -1);
  EXPECT_EQ(tables.PointOfLabel(A), -1);
  EXPECT_EQ(tables.LabelRecord(0).code, -1);
  EXPECT_EQ(tables.LabelRecord(0).shown, 0);
  EXPECT_EQ(tables.LabelRecord(0).marker, 4);
  EXPECT_EQ(tables.LabelRecord(0).offsetX, -12);
  tables.ResetForNewDocument();
  EXPECT_EQ(tables.LabelRecord(0).shown, 1);
  EXPECT_EQ(tables.LabelRecord(0).offsetX, DEFAULT_LABEL_OFFSET);
}

TEST_F(PointTablesTest, ShowAllLabels) {
  for (int i = 0; i < 3; ++i) Add(i, 0);
  tables.LabelRecord(2).shown = 0;
  tables.ShowAllLabels(0);  // the last label is hidden: show all
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tables.LabelRecord(i).shown, 1);
  tables.ShowAllLabels(0);  // the last label is shown: hide all
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tables.LabelRecord(i).shown, 0);
  tables.ShowAllLabels(7);
  EXPECT_EQ(tables.LabelRecord(1).shown, 1);
  tables.ShowAllLabels(-1);
  EXPECT_EQ(tables.LabelRecord(1).shown, 0);
}

TEST_F(PointTablesTest, FindPointsByPosition) {
  Add(0, 0);
  Add(1, 1);
  Add(1.05, 1);
  EXPECT_EQ(tables.FindPointNear(1.04, 1.0, 0.1), 1);  // the lowest number wins
  tables.SetAlive(1, false);
  EXPECT_EQ(tables.FindPointNear(1.04, 1.0, 0.1), 2);
  EXPECT_EQ(tables.FindPointNear(5, 5, 0.1), -1);
  EXPECT_EQ(tables.FindPointNear(0.1, 0, 0.1), -1);  // the bound is strict
  EXPECT_EQ(tables.AnchorPoint(2, {9, 9}).x, 1.05);
  EXPECT_EQ(tables.AnchorPoint(1, {9, 9}).x, 9);  // dead: the view centre

  tables.ResetForNewDocument();
  ASSERT_EQ(tables.AddSpacePoint({1, 2, 3}, 0, -1), A);
  ASSERT_EQ(tables.AddSpacePoint({1, 2, 3.5}, 0, -1), B);
  tables.SetAlive(0, false);  // dead points count here
  EXPECT_EQ(tables.FindPointNear3({1.1, 2.1, 3.1}, 0.31), 0);
  EXPECT_EQ(tables.FindPointNear3({1.1, 2.1, 3.1}, 0.29), -1);
  EXPECT_EQ(tables.FindPointNear3({1, 2, 3.45}, 0.1), 1);
}

// A plane point at (x, 0) with the label asked for (-1: the lowest free one).
int AddAt(PointTables& tables, int x, int label = -1) { return tables.AddPlanePoint({Real(x), 0}, 0, label); }

// The label a new point gets after the changes a figure makes to its tables: labels freed below the ones given
// out must be found again, whatever the tables did before.
TEST_F(PointTablesTest, LowestFreeLabelAfterLabelsAreFreedAndTaken) {
  struct Case {
    const char* name;
    void (*change)(PointTables&);
    int expected;
  };
  const Case cases[] = {
      {"labels given in order", [](PointTables& t) { for (int i = 0; i < 30; ++i) AddAt(t, i); }, 30},
      {"a label taken out of order is skipped",
       [](PointTables& t) {
         AddAt(t, 0, B);
         AddAt(t, 1);  // A
       },
       C},
      {"a relabelled point frees its old label",
       [](PointTables& t) {
         for (int i = 0; i < 20; ++i) AddAt(t, i);
         ASSERT_TRUE(t.RelabelPoint(C, 2, 500));
       },
       C},
      {"the lower of two freed labels",
       [](PointTables& t) {
         for (int i = 0; i < 20; ++i) AddAt(t, i);
         t.SetLabelMapEntry(P, -1);
         t.SetLabelMapEntry(B, -1);
       },
       B},
      {"a freed label taken again",
       [](PointTables& t) {
         for (int i = 0; i < 20; ++i) AddAt(t, i);
         t.SetLabelMapEntry(B, -1);
         AddAt(t, 20);  // takes B
       },
       20},
      {"a label of a dead point stays in use",
       [](PointTables& t) {
         for (int i = 0; i < 5; ++i) AddAt(t, i);
         t.SetAlive(1, false);
       },
       5},
      {"a replay starts from A again",
       [](PointTables& t) {
         for (int i = 0; i < 40; ++i) AddAt(t, i);
         t.ClearForReplay();
         AddAt(t, 0, X);
       },
       A},
      {"a swap keeps both labels in use",
       [](PointTables& t) {
         for (int i = 0; i < 3; ++i) AddAt(t, i);
         ASSERT_TRUE(t.SwapPointLabels(0, 2));
       },
       3},
      {"a new document after a full store",
       [](PointTables& t) {
         t.AddLabelledPoints(POINT_CAPACITY, 0, false, 1, 2);
         ASSERT_EQ(t.LowestFreeLabel(), -1);
         t.ResetForNewDocument();
       },
       A},
      {"the last label freed in a full store",
       [](PointTables& t) {
         t.AddLabelledPoints(POINT_CAPACITY, 0, false, 1, 2);
         ASSERT_EQ(t.LowestFreeLabel(), -1);
         t.SetLabelMapEntry(LAST_POINT_SLOT, -1);
       },
       LAST_POINT_SLOT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables.ResetForNewDocument();
    c.change(tables);
    EXPECT_EQ(tables.LowestFreeLabel(), c.expected);
  }
}

// Many mixed changes, each followed by the question, against a scan of every label.
TEST_F(PointTablesTest, LowestFreeLabelIsAlwaysTheFirstUnusedLabel) {
  auto scan = [this] {
    for (int code = 0; code < LABEL_CODE_COUNT; ++code) {
      if (tables.PointOfLabel(code) < 0) return code;
    }
    return -1;
  };
  unsigned state = 12345;
  auto next = [&state](int bound) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<unsigned>(bound));
  };
  for (int round = 0; round < 3000; ++round) {
    const int what = next(10);
    if (what < 5 || tables.LastPoint() < 0) {
      Add(round, 0, what == 0 ? next(200) : -1);
    } else if (what < 7) {
      tables.SetLabelMapEntry(tables.LabelRecord(next(tables.LastPoint() + 1)).code, -1);
    } else if (what < 9) {
      const int point = next(tables.LastPoint() + 1);
      tables.RelabelPoint(tables.LabelRecord(point).code, point, next(300));
    } else if (next(20) == 0) {
      tables.ClearForReplay();
    }
    ASSERT_EQ(tables.LowestFreeLabel(), scan()) << "after change " << round;
  }
}

// A deleted point frees its label for the next point and keeps its slot's records and coordinates; deleting what
// does not exist changes nothing, not even the label that a dead point's record still names.
TEST_F(PointTablesTest, DeletePointFreesTheLabelAndKeepsTheSlot) {
  for (int i = 0; i < 3; ++i) Add(i, 0, -1, 4);
  tables.LabelRecord(1).offsetX = 3;
  ASSERT_TRUE(tables.DeletePoint(1));
  EXPECT_FALSE(tables.PointExists(1));
  EXPECT_EQ(tables.PointOfLabel(B), -1);
  EXPECT_EQ(tables.LabelRecord(1).code, B);
  EXPECT_EQ(tables.LabelRecord(1).offsetX, 3);
  EXPECT_EQ(tables.Definition(1).group, 4);
  EXPECT_EQ(plane[1].x, 1);
  EXPECT_EQ(tables.LastPoint(), 2);
  EXPECT_EQ(tables.LowestFreeLabel(), B);
  EXPECT_EQ(Add(5, 0), B);  // point 3 bears B now
  for (int i : {1, 4, -1, POINT_CAPACITY}) EXPECT_FALSE(tables.DeletePoint(i)) << i;
  EXPECT_EQ(tables.PointOfLabel(B), 3);
  for (int i : {0, 2, 3}) EXPECT_TRUE(tables.PointExists(i)) << i;
}

}  // namespace
