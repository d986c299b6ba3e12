// Axes, ticks, tick labels, axis names and the three kinds of grid as a drawing window paints them on the
// recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "draw/GridLines.h"
#include "draw/TOAKWing.h"
#include "kernel/Constants.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

constexpr int16_t kBackground = 1;  // white
constexpr int16_t kAxesColour = 6;  // blue
constexpr int16_t kGridColour = 4;  // red

// A drawing window whose picture is always 200 x 200 pixels: the default view shows -5 .. 5 at 20 pixels a unit.
class TAxesWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  DeviceSize ClientPictureSize() const override { return {200, 200}; }
};

class AxesPaintingTest : public testing::Test {
 protected:
  AxesPaintingTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TAxesWin>(nullptr, "osi");
    window_->Create();
    std::array<int16_t, kColorSlotCount> slots = window_->ColorSlots();
    slots[0] = kBackground;
    slots[3] = kAxesColour;
    slots[10] = kGridColour;
    window_->SetColorSlotIndices(slots);
    window_->RecomputeView();
    window_->axes.gridFlags = 0;
  }
  ~AxesPaintingTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  std::vector<DrawRecord> LinesIn(ColorRef colour) const {
    std::vector<DrawRecord> lines;
    for (const DrawRecord& r : dc_.RecordsOf(DrawKind::Line)) {
      if (r.pen.color == colour) lines.push_back(r);
    }
    return lines;
  }
  std::vector<DrawRecord> GridLines() const { return LinesIn(PaletteColor(kGridColour)); }
  std::vector<DrawRecord> AxesLines() const { return LinesIn(PaletteColor(kAxesColour)); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const DrawRecord& r : dc_.RecordsOf(DrawKind::Text)) texts.push_back(r.text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Axes and grid through a device canvas on the recording surface, as on a screen or on paper.
  void Paint(bool paper = false) {
    DeviceCanvas canvas(dc_, window_->GetView(), paper);
    window_->DrawAxesAndGrid(canvas);
  }

  HeadlessBackend backend_;
  std::unique_ptr<TAxesWin> window_;
  RecordingDeviceContext dc_;
};

TEST_F(AxesPaintingTest, NothingIsDrawnWithAxesGridAndDotsOff) {
  window_->axes.shown = false;
  window_->axesChanged = true;
  Paint();
  EXPECT_TRUE(dc_.Records().empty());
  EXPECT_TRUE(window_->axesChanged);  // nothing was drawn, so nothing was brought up to date
}

TEST_F(AxesPaintingTest, QuadrantOneGridStartsAtTheOrigin) {
  window_->axes.shown = true;
  window_->axes.gridFlags = kGridRectangular | kGridQuadrant1;
  window_->axesChanged = true;
  Paint();
  EXPECT_FALSE(window_->axesChanged);
  const auto grid = GridLines();
  ASSERT_EQ(grid.size(), 12u);  // six horizontal and six vertical lines, index 0 to 5
  for (const DrawRecord& line : grid) {
    for (const DevicePoint& p : line.points) {
      EXPECT_GE(p.x, 100) << DescribeRecord(line);  // world x >= 0
      EXPECT_LE(p.y, 100) << DescribeRecord(line);  // world y >= 0
    }
  }
  // Both axes begin at the origin instead of the left and bottom margins.
  const auto axes = AxesLines();
  ASSERT_GE(axes.size(), 2u);
  EXPECT_EQ(axes[0].points[0], (DevicePoint{100, 100}));
  EXPECT_EQ(axes[0].pen.style, PenStyle::Solid);
}

TEST_F(AxesPaintingTest, AllQuadrantsOnScreenUseTheThinPen) {
  window_->axes.gridFlags = kGridRectangular | 15;
  window_->axes.gridScreenWidth = 1;
  window_->axes.gridPrintWidth = 3;
  window_->tickSettings.xLabelFrequency = 5;
  Paint();
  const auto grid = GridLines();
  // Lower and upper halves share the lines at index 0 (drawn once); the lines on the left and bottom edges
  // (index -5) are left out: 10 horizontal and 10 vertical lines.
  EXPECT_EQ(grid.size(), 20u);
  for (const DrawRecord& line : grid) EXPECT_EQ(line.pen.width, 1);
}

TEST_F(AxesPaintingTest, PrintingThickensEveryLabelledGridLine) {
  struct Case {
    const char* name;
    int16_t frequency;
    size_t thickVertical;
  };
  for (const Case& c : {Case{"every fifth", 5, 2}, Case{"every one", 1, 10}}) {
    SCOPED_TRACE(c.name);
    dc_.ClearRecords();
    PenOutput printer;
    printer.printing = true;
    window_->SetPenOutput(printer);
    window_->axes.gridFlags = kGridRectangular | 15;
    window_->axes.gridScreenWidth = 1;
    window_->axes.gridPrintWidth = 3;
    window_->tickSettings.xLabelFrequency = c.frequency;
    Paint();
    size_t thick = 0;
    size_t vertical = 0;
    for (const DrawRecord& line : GridLines()) {
      if (line.points[0].x != line.points[1].x) continue;
      ++vertical;
      if (line.pen.width == 3) ++thick;
    }
    EXPECT_EQ(vertical, 10u);
    EXPECT_EQ(thick, c.thickVertical);  // indices 0 and 5 with every fifth labelled
  }
}

TEST_F(AxesPaintingTest, TickLabelAtZeroIsLeftOutWhereTheOtherAxisCrosses) {
  struct Case {
    const char* name;
    int16_t kind;
    bool zeroLabelled;
  };
  for (const Case& c : {Case{"both axes", kAxesBoth, false}, Case{"x axis only", kAxesXOnly, true}}) {
    SCOPED_TRACE(c.name);
    dc_.ClearRecords();
    window_->axes.shown = true;
    window_->axes.kind = c.kind;
    window_->tickSettings.labelFlags = kXLabels;
    Paint();
    const auto texts = Texts();
    EXPECT_TRUE(Has(texts, "1.0"));
    EXPECT_TRUE(Has(texts, "-4.0"));
    EXPECT_EQ(Has(texts, "0.0"), c.zeroLabelled);
    // Labels hang below the axis, centred on their tick.
    for (const DrawRecord& r : dc_.RecordsOf(DrawKind::Text)) EXPECT_GT(r.points[0].y, 100);
  }
}

TEST_F(AxesPaintingTest, TicksCrossTheAxisOnTheDevice) {
  window_->axes.shown = true;
  window_->axes.kind = kAxesXOnly;
  window_->axes.tickLength = 10;
  window_->UpdateWorldMarkSizes();
  Paint();
  const auto lines = AxesLines();
  ASSERT_EQ(lines.size(), 1u + 11u);  // the axis and the ticks of -5 .. 5
  // A vertical tick at world x = 1: five pixels above and below the axis row, the end pixel left out.
  const DrawRecord& tick = lines[7];
  EXPECT_EQ(tick.points[0], (DevicePoint{120, 105}));
  EXPECT_EQ(tick.points[1], (DevicePoint{120, 94}));
}

TEST_F(AxesPaintingTest, PiLabelsAsFractions) {
  window_->axes.shown = true;
  window_->axes.kind = kAxesBoth;
  window_->axes.xPiLabels = true;
  window_->tickSettings.labelFlags = kXLabels;
  window_->tickSettings.interval.x = PI / 2;
  Paint();
  const auto texts = Texts();
  EXPECT_TRUE(Has(texts, "p/2"));
  EXPECT_TRUE(Has(texts, "p"));
  EXPECT_TRUE(Has(texts, "-p"));
  EXPECT_TRUE(Has(texts, "3p/2"));
  window_->axes.piCharacter = 0xB9;
  dc_.ClearRecords();
  Paint();
  EXPECT_TRUE(Has(Texts(), "\xB9/2"));
}

TEST_F(AxesPaintingTest, BorderLabelsShowWithTheAxisOffScreen) {
  window_->SetViewCentre(0, 20, 5);  // y from 15 to 25: the x axis is out of the picture
  window_->axes.shown = true;
  window_->axes.kind = kAxesXOnly;
  window_->tickSettings.labelFlags = kXLabels | kLabelsOnBorder;
  Paint();
  const auto texts = dc_.RecordsOf(DrawKind::Text);
  ASSERT_FALSE(texts.empty());
  for (const DrawRecord& r : texts) EXPECT_GT(r.points[0].y, 150) << r.text;  // standing on the bottom edge
  EXPECT_TRUE(AxesLines().empty());  // no axis and no ticks
}

TEST_F(AxesPaintingTest, AxisNamesBesideTheArrowheads) {
  window_->axes.shown = true;
  window_->axes.namesShown = true;
  Paint();
  auto names = dc_.RecordsOf(DrawKind::Text);
  ASSERT_EQ(names.size(), 2u);
  // Without arrows: x ends four pixels before the right edge, centred on the axis row; y is centred on the
  // y axis and hangs from two pixels below the top.
  const int em = std::abs(names[0].font.height);
  EXPECT_EQ(names[0].text, "x");
  EXPECT_EQ(names[0].points[0].x + em / 2, 196);
  EXPECT_EQ(names[1].text, "y");
  EXPECT_EQ(names[1].points[0].y, 2);

  dc_.ClearRecords();
  window_->axes.arrows = true;
  window_->tickSettings.labelFlags = kXLabels | kYLabels;
  Paint();
  names.clear();
  for (const DrawRecord& r : dc_.RecordsOf(DrawKind::Text)) {
    if (r.text == "x" || r.text == "y") names.push_back(r);
  }
  ASSERT_EQ(names.size(), 2u);
  // With arrows and labels on both axes the names move to the free sides: x above its axis, y right of its axis.
  EXPECT_LT(names[0].points[0].y + std::abs(names[0].font.height), 100);
  EXPECT_GT(names[1].points[0].x, 100);
}

TEST_F(AxesPaintingTest, ArrowheadsAtThePositiveEnds) {
  window_->axes.shown = true;
  window_->axes.arrows = true;
  window_->tickSettings.ticks = false;
  window_->axes.filledArrowheads = true;
  Paint();
  const auto heads = dc_.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0].points[1].y, 100);  // the x arrow's tip on the axis row, one pixel back from the end
  EXPECT_EQ(heads[1].points[1].x, 100);
  EXPECT_EQ(heads[0].brush.color, PaletteColor(kAxesColour));
}

TEST_F(AxesPaintingTest, AnOverflowingTickIndexSkipsGridAndTicksOnly) {
  window_->SetViewCentre(1e12L, 0, 5);
  window_->axes.shown = true;
  window_->axes.gridDots = true;
  window_->axes.gridFlags = kGridRectangular | kGridPolar | 15;
  window_->tickSettings.labelFlags = kXLabels;
  Paint();
  EXPECT_TRUE(GridLines().empty());
  EXPECT_TRUE(dc_.RecordsOf(DrawKind::Text).empty());
  EXPECT_EQ(AxesLines().size(), 1u);  // the x axis itself, without ticks
  EXPECT_TRUE(window_->tickSettings.ticks);  // the user's setting stays
  EXPECT_EQ(window_->axes.gridFlags, kGridRectangular | kGridPolar | 15);
}

TEST_F(AxesPaintingTest, PolarGridAroundAnOriginOutsideTheView) {
  window_->SetViewCentre(10, 10, 5);  // 5 .. 15 both ways
  window_->axes.gridFlags = kGridRectangular | kGridPolar;  // no quadrant: circles and rays only
  // On paper each circle is one device arc: radii 8 .. 21 cross the view; rays at 30 and 60 degrees run through it.
  Paint(true);
  EXPECT_EQ(dc_.RecordsOf(DrawKind::Arc).size(), 14u);
  EXPECT_TRUE(dc_.RecordsOf(DrawKind::Ellipse).empty());
  const auto rays = GridLines();
  ASSERT_EQ(rays.size(), 2u);
  for (const DrawRecord& ray : rays) {
    for (const DevicePoint& p : ray.points) {
      EXPECT_GE(p.x, 1);
      EXPECT_LE(p.x, 199);
    }
  }
  // On screen the circles are chords, those outside the picture left out: nothing runs along its edges.
  dc_.ClearRecords();
  Paint();
  EXPECT_TRUE(dc_.RecordsOf(DrawKind::Arc).empty());
  const auto chords = GridLines();
  EXPECT_GT(chords.size(), 14u);
  for (const DrawRecord& chord : chords) {
    for (const DevicePoint& p : chord.points) {
      EXPECT_TRUE(p.x >= 1 && p.x <= 199 && p.y >= 1 && p.y <= 199) << DescribeRecord(chord);
    }
  }
}

TEST_F(AxesPaintingTest, PolarGridWithTheOriginInView) {
  window_->axes.gridFlags = kGridPolar;
  window_->axes.sectorCount = 4;
  window_->axes.kind = kAxesYOnly;  // an even kind draws the ray at angle 0 too
  Paint(true);
  // Radii 1 .. 7 below the far corner's 7.07, each a whole device arc (start and end where the circle crosses
  // the x axis).
  const auto circles = dc_.RecordsOf(DrawKind::Arc);
  ASSERT_EQ(circles.size(), 7u);
  EXPECT_EQ(circles[0].points[0], (DevicePoint{80, 80}));
  EXPECT_EQ(circles[0].points[1], (DevicePoint{120, 120}));
  EXPECT_EQ(circles[0].points[2], circles[0].points[3]);
  EXPECT_GE(GridLines().size(), 4u);
}

TEST_F(AxesPaintingTest, GridDotsCoverTheView) {
  window_->axes.gridDots = true;
  window_->axes.gridDotSize = 4;
  window_->UpdateWorldMarkSizes();
  Paint();
  const auto dots = GridLines();
  EXPECT_EQ(dots.size(), 2u * 11 * 11);
  EXPECT_EQ(dots[0].points[0], (DevicePoint{-2, 200}));  // the dot at (-5, -5): a cross of half size 2
  EXPECT_EQ(dots[0].points[1], (DevicePoint{3, 200}));
}

TEST_F(AxesPaintingTest, GridInTheBackgroundColourIsDrawnInIndexZero) {
  std::array<int16_t, kColorSlotCount> slots = window_->ColorSlots();
  slots[10] = kBackground;
  window_->SetColorSlotIndices(slots);
  window_->axes.gridDots = true;
  Paint();
  EXPECT_FALSE(LinesIn(PaletteColor(0)).empty());
  EXPECT_TRUE(LinesIn(PaletteColor(kBackground)).empty());
  // The slot is not rewritten: in a hyperbolic window it is the colour of the model's area.
  EXPECT_EQ(window_->ColorSlots()[10], kBackground);
}

}  // namespace
