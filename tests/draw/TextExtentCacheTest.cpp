// Text extents kept across paints: a canvas with the cache gives what the measuring device gives, asks the device
// once per font and text, leaves the device's font as it was, and never answers for a font, text or kind of
// device other than the one measured.
#include "draw/Canvas.h"
#include "draw/TextExtentCache.h"
#include "platform/headless/RecordingDeviceContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The recording device (extent: bytes times the character width by the em) counting what it is asked.
class CountingDevice : public RecordingDeviceContext {
 public:
  using RecordingDeviceContext::RecordingDeviceContext;
  DeviceSize TextExtent(std::string_view text) const override {
    ++asked;
    return RecordingDeviceContext::TextExtent(text);
  }
  mutable int asked = 0;
};

LogFontRecord Font(int height, int width = 0, const char* face = "Arial") {
  LogFontRecord font;
  font.height = height;
  font.width = width;
  font.SetFaceName(face);
  return font;
}

struct ExtentCase {
  const char* name;
  LogFontRecord font;
  std::string text;
  DeviceSize expected;  // bytes x character width (width, or em / 2), by the em (|height|)
};

class TextExtentCacheTest : public ::testing::Test {
 protected:
  View view_;
  CountingDevice device_;
  TextExtentCache cache_;
};

TEST_F(TextExtentCacheTest, GivesTheDevicesExtentsAndAsksOncePerFontAndText) {
  const std::vector<ExtentCase> cases = {
      {"label letter", Font(-20), "A", {10, 20}},
      {"label name", Font(-20), "A12", {30, 20}},
      {"subscript digit", Font(-12), "0", {6, 12}},
      {"same text in another face", Font(-12, 0, "Courier New"), "0", {6, 12}},
      {"fixed width font", Font(-12, 7), "0", {7, 12}},
      {"empty text", Font(-20), "", {0, 20}},
      {"text with a zero byte", Font(-20), std::string("a\0b", 3), {30, 20}},
  };
  RecordingCanvas canvas(view_, device_);
  canvas.UseExtentCache(&cache_);
  for (int round = 0; round < 3; ++round) {
    for (const ExtentCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
      EXPECT_EQ(canvas.TextExtent(c.font, c.text), c.expected);
    }
  }
  // Each case is a font and text of its own: each measured once.
  EXPECT_EQ(device_.asked, static_cast<int>(cases.size()));
  EXPECT_EQ(cache_.Size(), cases.size());
}

TEST_F(TextExtentCacheTest, LeavesTheMeasuringDevicesFontAsItWas) {
  const LogFontRecord own = Font(-9, 0, "Symbol");
  device_.SetFont(own);
  RecordingCanvas canvas(view_, device_);
  canvas.UseExtentCache(&cache_);
  EXPECT_EQ(canvas.TextExtent(Font(-30), "xy"), (DeviceSize{30, 30}));
  EXPECT_EQ(canvas.TextExtent(Font(-30), "xy"), (DeviceSize{30, 30}));
  EXPECT_EQ(device_.Font(), own);
  EXPECT_EQ(device_.TextExtent("xy"), (DeviceSize{8, 9}));
}

TEST_F(TextExtentCacheTest, ADeviceOfAnotherKindOrResolutionIsMeasuredAfresh) {
  {
    RecordingCanvas screen(view_, device_);
    screen.UseExtentCache(&cache_);
    screen.TextExtent(Font(-20), "A");
  }
  ASSERT_EQ(device_.asked, 1);
  struct Other {
    const char* name;
    DeviceCaps caps;
  };
  DeviceCaps memory = RecordingDeviceContext::DefaultCaps();
  memory.technology = DeviceTechnology::Memory;
  DeviceCaps finer = RecordingDeviceContext::DefaultCaps();
  finer.logPixelsY = 120;
  const std::vector<Other> others = {
      {"printer page", RecordingDeviceContext::PrinterCaps(300, true)},
      {"memory picture", memory},
      {"screen of another vertical resolution", finer},
  };
  for (const Other& other : others) {
    SCOPED_TRACE(other.name);
    CountingDevice device(other.caps);
    RecordingCanvas canvas(view_, device);
    canvas.UseExtentCache(&cache_);
    EXPECT_EQ(canvas.TextExtent(Font(-20), "A"), (DeviceSize{10, 20}));
    EXPECT_EQ(device.asked, 1);
  }
}

TEST_F(TextExtentCacheTest, StaysBoundedAndRightPastItsLimits) {
  RecordingCanvas canvas(view_, device_);
  canvas.UseExtentCache(&cache_);
  // More fonts than are kept: each still measured with its own height.
  for (int k = 1; k <= static_cast<int>(TextExtentCache::kMaxFonts) * 2 + 3; ++k) {
    EXPECT_EQ(canvas.TextExtent(Font(-2 * k), "ab"), (DeviceSize{2 * k, 2 * k})) << "font " << k;
  }
  EXPECT_LE(cache_.Size(), TextExtentCache::kMaxFonts);
  // More texts in one font than are kept.
  cache_.Clear();
  const std::size_t texts = TextExtentCache::kMaxTextsPerFont + 10;
  for (std::size_t k = 0; k < texts; ++k) {
    const std::string text(k % 50 + 1, static_cast<char>('a' + k % 26));
    const std::string name = text + std::to_string(k);
    ASSERT_EQ(canvas.TextExtent(Font(-10), name), (DeviceSize{static_cast<int>(name.size()) * 5, 10})) << k;
  }
  EXPECT_LE(cache_.Size(), TextExtentCache::kMaxTextsPerFont);
}

TEST_F(TextExtentCacheTest, WithoutTheCacheTheDeviceIsAskedEveryTime) {
  RecordingCanvas canvas(view_, device_);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(canvas.TextExtent(Font(-20), "A"), (DeviceSize{10, 20}));
  canvas.UseExtentCache(&cache_);
  canvas.UseExtentCache(nullptr);
  canvas.TextExtent(Font(-20), "A");
  EXPECT_EQ(device_.asked, 4);
  EXPECT_EQ(cache_.Size(), 0u);
}

}  // namespace
