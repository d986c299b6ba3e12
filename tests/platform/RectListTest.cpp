// The area a repaint copies and shows: every pixel of every rectangle added stays covered, the rectangles it gives
// are a screen region as it stands (band by band, left to right, none overlapping or touching), a slanted line
// costs a strip along it, and no file of rectangles makes it grow without bound.
#include "platform/RectList.h"

#include <gtest/gtest.h>

#include <random>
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

int BandOf(int y) { return (y >= 0 ? y : y - RectList::kBandRows + 1) / RectList::kBandRows; }

// What a region made straight from the rectangles needs: each rectangle inside one band, sorted by rows and then
// columns, those of a band on the same rows, none overlapping or touching another on the same rows.
::testing::AssertionResult IsRegion(const RectList& list) {
  std::size_t count = 0;
  const DeviceRect* last = nullptr;
  DeviceRect previous;
  for (const DeviceRect& r : list) {
    ++count;
    if (IsEmptyRect(r)) return ::testing::AssertionFailure() << "an empty rectangle";
    if (!list.IsBox() && BandOf(r.top) != BandOf(r.bottom - 1)) {
      return ::testing::AssertionFailure() << "a rectangle over two bands at row " << r.top;
    }
    if (last != nullptr) {
      const bool sameRows = r.top == previous.top && r.bottom == previous.bottom;
      if (sameRows && r.left <= previous.right) return ::testing::AssertionFailure() << "touching at row " << r.top;
      if (!sameRows && r.top < previous.bottom) return ::testing::AssertionFailure() << "rows overlap at " << r.top;
    }
    previous = r;
    last = &previous;
  }
  if (count != list.Size()) return ::testing::AssertionFailure() << "Size() " << list.Size() << " of " << count;
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(RectListTest, EveryPixelAddedIsCoveredByARegion) {
  struct Case {
    std::string name;
    std::vector<DeviceRect> added;
    std::vector<DeviceRect> expected;  // none: only the cover and the region are checked
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"an empty rectangle is nothing", {{5, 5, 5, 9}, {3, 8, 9, 8}}, {}},
      {"one inside a band", {{1, 2, 30, 7}}, {{1, 2, 30, 7}}},
      {"one over three bands", {{1, 6, 30, 20}}, {{1, 6, 30, 8}, {1, 8, 30, 16}, {1, 16, 30, 20}}},
      {"one inside another", {{0, 0, 50, 8}, {10, 2, 20, 5}}, {{0, 0, 50, 8}}},
      {"close ones joined", {{0, 0, 10, 8}, {20, 0, 30, 8}}, {{0, 0, 30, 8}}},
      {"those apart kept apart", {{0, 0, 10, 8}, {40, 0, 50, 8}}, {{0, 0, 10, 8}, {40, 0, 50, 8}}},
      {"a band's rows grow to what it holds", {{0, 1, 10, 3}, {40, 5, 50, 6}}, {{0, 1, 10, 6}, {40, 1, 50, 6}}},
      {"above the picture", {{-5, -11, 5, -1}}, {{-5, -11, 5, -8}, {-5, -8, 5, -1}}},
      {"a joined span takes in those it reaches", {{0, 0, 10, 8}, {40, 0, 50, 8}, {80, 0, 90, 8}, {5, 0, 85, 8}},
       {{0, 0, 90, 8}}},
      {"touching rows of two bands", {{0, 0, 10, 16}, {0, 8, 10, 24}}, {{0, 0, 10, 8}, {0, 8, 10, 16}, {0, 16, 10, 24}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectList list;
    for (const DeviceRect& r : c.added) list.Add(r);
    std::vector<DeviceRect> got(list.begin(), list.end());
    EXPECT_EQ(got, c.expected);
    DeviceRect bounds;
    for (const DeviceRect& r : c.added) bounds = IsEmptyRect(r) ? bounds : RectUnion(bounds, r);
    EXPECT_EQ(list.Bounds(), bounds);
    EXPECT_EQ(list.IsEmpty(), c.expected.empty());
    EXPECT_EQ(Uncovered(list, c.added), 0);
    EXPECT_TRUE(IsRegion(list));
  }
}

TEST(RectListTest, RandomRectanglesStayCoveredAndARegionHowEverManyComeIntoABand) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> at(-20, 300);
    std::uniform_int_distribution<int> side(1, 12);
    std::vector<DeviceRect> added;
    RectList list;
    for (int k = 0; k < 120; ++k) {
      const int x = at(random);
      const int y = at(random) / 4;
      added.push_back({x, y, x + side(random), y + side(random)});
      list.Add(added.back());
    }
    EXPECT_EQ(Uncovered(list, added), 0);
    EXPECT_TRUE(IsRegion(list));
    RectList again;
    again.Add(list);
    EXPECT_EQ(Uncovered(again, added), 0);
    EXPECT_TRUE(IsRegion(again));
    for (const DeviceRect& r : list) {
      EXPECT_LE(std::count_if(list.begin(), list.end(), [&](const DeviceRect& o) { return o.top == r.top; }),
                static_cast<long>(RectList::kMostSpans));
    }
  }
}

TEST(RectListTest, ASlantedLineInBandsCostsAStripAlongIt) {
  // A diagonal 400 pixels long, added as each band's piece of it, three pixels wide.
  RectList list;
  for (int top = 0; top < 400; top += RectList::kBandRows) list.Add({top - 1, top, top + RectList::kBandRows + 2, top + RectList::kBandRows});
  EXPECT_EQ(list.Bounds(), (DeviceRect{-1, 0, 402, 400}));
  EXPECT_LT(list.PixelsCovered(), 400 * 16);
  EXPECT_TRUE(IsRegion(list));
}

TEST(RectListTest, AnAreaTooTallForBandsIsItsBox) {
  RectList list;
  list.Add({0, 0, 10, 10});
  list.Add({0, 1 << 28, 10, (1 << 28) + 4});  // far below: more bands than a list holds
  EXPECT_TRUE(list.IsBox());
  ASSERT_EQ(list.Size(), 1u);
  EXPECT_EQ(*list.begin(), (DeviceRect{0, 0, 10, (1 << 28) + 4}));
  list.Add({-5, 3, 2, 4});
  EXPECT_EQ(*list.begin(), (DeviceRect{-5, 0, 10, (1 << 28) + 4}));
  RectList huge(DeviceRect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30});
  EXPECT_EQ(huge.Size(), 1u);
  EXPECT_EQ(huge.InPicture(100, 50).Bounds(), (DeviceRect{0, 0, 100, 50}));
  EXPECT_FALSE(huge.InPicture(100, 50).IsBox());
}

TEST(RectListTest, InAPictureAndMoved) {
  RectList list;
  list.Add({-20, -5, 10, 6});
  list.Add({90, 40, 130, 48});
  list.Add({200, 200, 220, 220});  // wholly outside
  const RectList in = list.InPicture(100, 50);
  const std::vector<DeviceRect> inside(in.begin(), in.end());
  EXPECT_EQ(inside, (std::vector<DeviceRect>{{0, 0, 10, 6}, {90, 40, 100, 48}}));
  EXPECT_EQ(in.Bounds(), (DeviceRect{0, 0, 100, 48}));
  const RectList moved = in.Moved(5, 8);
  const std::vector<DeviceRect> movedRects(moved.begin(), moved.end());
  EXPECT_EQ(movedRects, (std::vector<DeviceRect>{{5, 8, 15, 14}, {95, 48, 105, 56}}));
  EXPECT_EQ(moved.Bounds(), (DeviceRect{5, 8, 105, 56}));
  // Moved by rows that are not whole bands: each rectangle falls into the bands it now crosses.
  EXPECT_EQ(Uncovered(in.Moved(0, 3), {{0, 3, 10, 9}, {90, 43, 100, 51}}), 0);
  EXPECT_TRUE(IsRegion(in.Moved(0, 3)));
  EXPECT_TRUE(RectList().InPicture(100, 50).IsEmpty());
}

// A list cut to a picture holds the same rectangles as one made of its rectangles each cut to the picture: lists of
// strips along slanted lines and rings that reach out of the picture on every side.
TEST(RectListTest, CutToAPictureItIsItsRectanglesCut) {
  std::mt19937 random(7);
  const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 50; ++trial) {
    SCOPED_TRACE(trial);
    RectList list;
    for (int k = uniform(1, 30); k > 0; --k) {
      const int left = uniform(-60, 150);
      const int top = uniform(-40, 90);
      list.Add({left, top, left + uniform(1, 40), top + uniform(1, 20)});
    }
    RectList expected;
    for (const DeviceRect& rect : list) expected.Add(RectInPicture(rect, 100, 50));
    const RectList in = list.InPicture(100, 50);
    EXPECT_EQ(std::vector<DeviceRect>(in.begin(), in.end()), std::vector<DeviceRect>(expected.begin(), expected.end()));
    EXPECT_EQ(in.Bounds(), expected.Bounds());
    EXPECT_EQ(in.Size(), expected.Size());
    EXPECT_TRUE(IsRegion(in));
  }
}
