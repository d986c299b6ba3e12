// The list of rectangles a repaint copies and shows: every pixel of every rectangle added stays covered, the
// rectangles that mostly overlap become one, those apart stay apart, and a full list grows the rectangle it
// grows least.
#include "platform/RectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Covers(const RectList& list, int x, int y) {
  for (const DeviceRect& r : list) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

// The pixels of `added` that no rectangle of the list covers.
int Uncovered(const RectList& list, const std::vector<DeviceRect>& added) {
  int count = 0;
  for (const DeviceRect& r : added) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) count += Covers(list, x, y) ? 0 : 1;
    }
  }
  return count;
}

}  // namespace

TEST(RectListTest, RectanglesThatMostlyOverlapBecomeOneAndThoseApartStayApart) {
  struct Case {
    std::string name;
    std::vector<DeviceRect> added;
    std::vector<DeviceRect> expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"an empty rectangle is nothing", {{5, 5, 5, 9}, {3, 8, 9, 8}}, {}},
      {"one", {{1, 2, 30, 40}}, {{1, 2, 30, 40}}},
      {"one inside another", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
      {"moved by three pixels", {{100, 100, 200, 150}, {103, 100, 203, 150}}, {{100, 100, 203, 150}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"far apart", {{0, 0, 10, 10}, {500, 500, 510, 510}}, {{0, 0, 10, 10}, {500, 500, 510, 510}}},
      // Two pieces of a slanted line touch at a corner: their box would be twice what they cover.
      {"corner to corner", {{0, 0, 40, 40}, {40, 40, 80, 80}}, {{0, 0, 40, 40}, {40, 40, 80, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectList list;
    for (const DeviceRect& r : c.added) list.Add(r);
    ASSERT_EQ(list.Size(), c.expected.size());
    std::size_t k = 0;
    for (const DeviceRect& r : list) EXPECT_EQ(r, c.expected[k++]);
    DeviceRect bounds;
    for (const DeviceRect& r : c.added) bounds = IsEmptyRect(r) ? bounds : RectUnion(bounds, r);
    EXPECT_EQ(list.Bounds(), bounds);
    EXPECT_EQ(list.IsEmpty(), c.expected.empty());
    EXPECT_EQ(Uncovered(list, c.added), 0);
  }
}

TEST(RectListTest, AFullListStillCoversEveryRectangleAdded) {
  // A grid of small squares apart from each other, more than the list holds, then rectangles across them.
  std::vector<DeviceRect> added;
  for (int k = 0; k < 50; ++k) {
    const int x = (k % 10) * 30;
    const int y = (k / 10) * 30;
    added.push_back({x, y, x + 6, y + 5});
  }
  added.push_back({0, 100, 290, 104});
  added.push_back({250, 0, 254, 140});
  RectList list;
  for (const DeviceRect& r : added) list.Add(r);
  EXPECT_EQ(list.Size(), RectList::kMostRects);
  EXPECT_EQ(Uncovered(list, added), 0);
  EXPECT_EQ(list.Bounds(), (DeviceRect{0, 0, 290, 140}));
  // Merging keeps the cover close: far less than the box round it all.
  EXPECT_LT(list.PixelsCovered(), 290 * 140 / 2);
  RectList again;
  again.Add(list);
  EXPECT_EQ(again.Size(), list.Size());
  EXPECT_EQ(Uncovered(again, added), 0);
}

TEST(RectListTest, InAPictureAndMoved) {
  RectList list;
  list.Add({-20, -5, 10, 10});
  list.Add({90, 40, 130, 60});
  list.Add({200, 200, 220, 220});  // wholly outside
  const RectList in = list.InPicture(100, 50);
  ASSERT_EQ(in.Size(), 2u);
  EXPECT_EQ(*in.begin(), (DeviceRect{0, 0, 10, 10}));
  EXPECT_EQ(*(in.begin() + 1), (DeviceRect{90, 40, 100, 50}));
  EXPECT_EQ(in.Bounds(), (DeviceRect{0, 0, 100, 50}));
  const RectList moved = in.Moved(5, 7);
  ASSERT_EQ(moved.Size(), 2u);
  EXPECT_EQ(*moved.begin(), (DeviceRect{5, 7, 15, 17}));
  EXPECT_EQ(moved.Bounds(), (DeviceRect{5, 7, 105, 57}));
  EXPECT_TRUE(RectList().InPicture(100, 50).IsEmpty());
}
