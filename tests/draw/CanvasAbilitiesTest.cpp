// What each output says it can do, the forms paint code gives an element that only some outputs can draw, and how
// each output puts down a picture over a plain colour.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "draw/DeviceCanvas.h"
#include "draw/LayerReuse.h"
#include "draw/PickerCanvas.h"
#include "draw/PictexCanvas.h"
#include "draw/SvgCanvas.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

View SmallView() {
  View view;
  view.SetPicture(200, 100);
  view.Recompute();
  return view;
}

struct Outputs {
  View view = SmallView();
  RecordingDeviceContext device;
  SvgWriter svg{view};
  PictexWriter pictex{view, MeasureFormat{}, PictexSettings{}, 0};
};

TEST(CanvasAbilities, EachOutputSaysWhatItCanDo) {
  Outputs o;
  struct Row {
    const char* name;
    std::unique_ptr<Canvas> canvas;
    bool pixels;
    bool fills;
    bool fonts;
  };
  Row rows[] = {
      {"screen", std::make_unique<DeviceCanvas>(o.device, o.view), true, true, true},
      {"printer page", std::make_unique<DeviceCanvas>(o.device, o.view, true), true, true, true},
      {"svg", std::make_unique<SvgCanvas>(o.view, o.svg, o.device), false, true, true},
      {"pictex", std::make_unique<PictexCanvas>(o.view, o.pictex, o.device), false, false, false},
      // The picker finds what a device shows, so it answers as a device does.
      {"picker", std::make_unique<PickerCanvas>(o.view, o.device, Point2{0, 0}, 0.1L), true, true, true},
      // A record of every form is drawn onto any output later: it can do only what all of them can, so paint code
      // puts the alternatives into it too.
      {"recording", std::make_unique<RecordingCanvas>(o.view, o.device), false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.canvas->Can(kCanvasPixels), row.pixels);
    EXPECT_EQ(row.canvas->Can(kCanvasFills), row.fills);
    EXPECT_EQ(row.canvas->Can(kCanvasFonts), row.fonts);
    EXPECT_EQ(row.canvas->Can(kCanvasPixels | kCanvasFills), row.pixels && row.fills);
    EXPECT_TRUE(row.canvas->Can(0));
  }
}

TEST(CanvasAbilities, FormsThatCanAndCannotSplitEveryForm) {
  struct Row {
    const char* name;
    uint8_t abilities;
    uint8_t can;
  };
  const Row rows[] = {
      {"pixels", kCanvasPixels, kDeviceForm},
      {"fills", kCanvasFills, kDeviceForm | kSvgForm},
      {"fonts", kCanvasFonts, kDeviceForm | kSvgForm},
      {"pixels and fills", kCanvasPixels | kCanvasFills, kDeviceForm},
      {"nothing asked", 0, kEveryForm},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormsThatCan(row.abilities), row.can);
    EXPECT_EQ(FormsThatCannot(row.abilities), kEveryForm & ~row.can);
  }
}

TEST(CanvasAbilities, AnElementGivenTheFormsThatCanReachesOnlyThoseOutputs) {
  Outputs o;
  SvgCanvas svg(o.view, o.svg, o.device);
  PictexCanvas pictex(o.view, o.pictex, o.device);
  const std::string svgBefore = o.svg.Text();
  const std::string pictexBefore = o.pictex.Text();
  for (Canvas* canvas : {static_cast<Canvas*>(&svg), static_cast<Canvas*>(&pictex)}) {
    CanvasForms covering(*canvas, FormsThatCan(kCanvasFills));
    canvas->Line({-1, -1}, {1, 1});
  }
  EXPECT_NE(o.svg.Text(), svgBefore);
  EXPECT_EQ(o.pictex.Text(), pictexBefore);
}

// A picture of a gradient in `area` over a plain colour, put on `canvas`.
void PutGradient(Canvas& canvas, const DeviceRect& area, ColorRef plain) {
  canvas.PutPicture(area, plain, [plain, area](Bitmap& picture, const DeviceRect& part) {
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        const bool inArea = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        picture.SetPixel(x, y, inArea ? MakeRgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90) : plain);
      }
    }
  });
}

// A screen or a picture in memory gets the plain colour over the whole drawing area and then the area's pixels;
// a printer page or a metafile one picture of the whole drawing area, as it always had; the picture is the same.
TEST(CanvasPictures, ScreensGetThePlainColourAndTheAreaPagesOnePicture) {
  const View view = SmallView();
  const DeviceRect area{30, 20, 90, 70};
  const ColorRef plain = MakeRgb(200, 10, 10);
  Bitmap expected(200, 100);
  expected.Fill(plain);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) expected.SetPixel(x, y, MakeRgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90));
  }
  const struct {
    const char* name;
    DeviceTechnology technology;
    bool whole;
  } rows[] = {
      {"screen", DeviceTechnology::RasterDisplay, false},
      {"picture in memory", DeviceTechnology::Memory, false},
      {"printer page", DeviceTechnology::Printer, true},
      {"metafile", DeviceTechnology::Metafile, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DeviceCaps caps = RecordingDeviceContext::DefaultCaps();
    caps.technology = row.technology;
    Bitmap picture(200, 100);
    RecordingDeviceContext dc(caps, &picture);
    {
      DeviceCanvas canvas(dc, view);
      PutGradient(canvas, area, plain);
    }
    std::vector<DrawKind> kinds;
    for (const DrawRecord& r : dc.Records()) kinds.push_back(r.kind);
    const DrawRecord& last = dc.Records().back();
    if (row.whole) {
      EXPECT_EQ(kinds, std::vector<DrawKind>{DrawKind::Bitmap});
      EXPECT_EQ(last.points[0], (DevicePoint{0, 0}));
      EXPECT_EQ(last.points[1], (DevicePoint{200, 100}));
    } else {
      EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::FillRect, DrawKind::Bitmap}));
      EXPECT_EQ(last.points[0], (DevicePoint{area.left, area.top}));
      EXPECT_EQ(last.points[1], (DevicePoint{area.Width(), area.Height()}));
    }
    EXPECT_TRUE(std::equal(picture.Data(), picture.Data() + 200 * 100, expected.Data()));
  }
}

// A layer repainted as the area moves keeps the plain colour (the same primitive from paint to paint) and draws
// only the area, and every frame is the picture of one whole paint; an area cut by the picture's edge or empty
// covers no more than it says. What the last paint drew is given back only where the new pictures do not cover
// it, and before anything else is drawn there: a line before or after the picture, across where the last one was,
// and more pictures than are left out of that give-back, are drawn as on a fresh layer.
TEST(CanvasPictures, ALayerKeepsThePlainColourAndDrawsTheAreaWhereItMoves) {
  const View view = SmallView();
  const ColorRef plain = MakeRgb(10, 120, 200);
  const CanvasPen pen{{PenStyle::Solid, 1, MakeRgb(250, 250, 0)}, {}};
  struct Frame {
    DeviceRect area;
    int lineBefore = -1;  // a line across the layer at this row, drawn before the picture (none when negative)
    int lineAfter = -1;   // the same, drawn after it
    int copies = 1;       // the picture put down this many times, each a pixel further right
  };
  const std::vector<Frame> frames = {
      {{30, 20, 90, 70}},         {{33, 20, 93, 70}},          {{30, 20, 90, 70}},
      {{31, 21, 91, 71}},         {{150, 50, 260, 130}},       {{0, 0, 0, 0}},
      {{-20, -5, 40, 30}},        {{30, 20, 90, 70}},          {{32, 20, 92, 70}, -1, 40},
      {{29, 20, 89, 70}, -1, 45}, {{31, 22, 91, 72}, 30},      {{30, 20, 90, 70}, 35, 60},
      {{30, 20, 90, 70}, -1, -1, 12}, {{34, 20, 94, 70}, -1, -1, 12}, {{30, 20, 90, 70}},
  };
  RecordingDeviceContext maker;
  Bitmap base(200, 100);
  base.Fill(MakeRgb(0, 0, 0));
  Bitmap layer(200, 100);
  LayerReuse reuse;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const Frame& frame = frames[i];
    const auto paint = [&](Canvas& canvas) {
      const auto line = [&](int row) {
        if (row < 0) return;
        CanvasStateScope scope(canvas);
        canvas.SetPen(pen);
        canvas.Line(view.ScreenToWorld({0, row}), view.ScreenToWorld({199, row}));
      };
      line(frame.lineBefore);
      for (int k = 0; k < frame.copies; ++k) {
        const DeviceRect& a = frame.area;
        PutGradient(canvas, {a.left + k, a.top, a.right + k, a.bottom}, plain);
      }
      line(frame.lineAfter);
    };
    reuse.Paint(maker, base, 1, layer, view, 0, nullptr, paint);
    Bitmap whole = base;
    {
      RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps(), &whole);
      DeviceCanvas canvas(dc, view);
      paint(canvas);
    }
    EXPECT_TRUE(layer == whole);
    // From the fourth paint on the plain colour is kept.
    if (i >= 3 && i < 12 && frame.lineBefore < 0) {
      EXPECT_TRUE(reuse.LastPaint().reused);
      EXPECT_LE(reuse.LastPaint().drawn, frame.lineAfter < 0 ? 1u : 2u);
    }
  }
}

// A sieve is told, before each of the two primitives, the rectangle it covers (the whole drawing area, then the
// area cut to it), that it puts down whole pixels of its own, and that it puts down every pixel of its rectangle; the plain colour's fingerprint is the same from
// paint to paint while the colour is, the area's is new every time.
TEST(CanvasPictures, ASieveIsToldWhereEachPrimitiveDrawsAndWhatStaysTheSame) {
  class Sieve : public PrimitiveSieve {
   public:
    Sieve() { AskForArea(); }
    void Area(const DeviceRect& area) override {
      areas.push_back(area);
      filled = false;
    }
    void Filled() override { filled = true; }
    bool Pass(uint64_t fingerprint, bool replaces) override {
      prints.push_back(fingerprint);
      EXPECT_TRUE(replaces);
      EXPECT_TRUE(filled);
      filled = false;
      return true;
    }
    bool filled = false;
    std::vector<DeviceRect> areas;
    std::vector<uint64_t> prints;
  };
  const View view = SmallView();
  RecordingDeviceContext dc;
  Sieve sieve;
  const auto paint = [&](const DeviceRect& area, ColorRef plain) {
    DeviceCanvas canvas(dc, view);
    canvas.SetSieve(&sieve);
    PutGradient(canvas, area, plain);
  };
  paint({30, 20, 90, 70}, MakeRgb(1, 2, 3));
  paint({30, 20, 90, 70}, MakeRgb(1, 2, 3));
  paint({-20, 50, 90, 170}, MakeRgb(1, 2, 3));
  paint({30, 20, 90, 70}, MakeRgb(1, 2, 4));
  paint({300, 20, 390, 70}, MakeRgb(1, 2, 4));  // wholly outside: nothing but the plain colour
  const DeviceRect whole{0, 0, 200, 100};
  const std::vector<DeviceRect> areas = {whole, {30, 20, 90, 70}, whole, {30, 20, 90, 70}, whole, {0, 50, 90, 100},
                                         whole, {30, 20, 90, 70}, whole};
  EXPECT_EQ(sieve.areas, areas);
  ASSERT_EQ(sieve.prints.size(), 9u);
  EXPECT_EQ(sieve.prints[0], sieve.prints[2]);
  EXPECT_EQ(sieve.prints[0], sieve.prints[4]);
  EXPECT_NE(sieve.prints[0], sieve.prints[6]);
  EXPECT_EQ(sieve.prints[6], sieve.prints[8]);
  EXPECT_NE(sieve.prints[1], sieve.prints[3]);
  EXPECT_NE(sieve.prints[1], sieve.prints[0]);
}

// A text's fingerprint tells apart texts that differ in any one thing that decides their pixels, the font too,
// also in a paint of more fonts than the canvas remembers at once; the same text in the same font has the same
// fingerprint wherever it comes in the paint.
TEST(CanvasPictures, EveryTextOfAPaintHasTheFingerprintOfWhatItDraws) {
  class Sieve : public PrimitiveSieve {
   public:
    bool Pass(uint64_t fingerprint, bool /*replaces*/) override {
      prints.push_back(fingerprint);
      return false;
    }
    std::vector<uint64_t> prints;
  };
  CanvasText base;
  base.text = "A12";
  base.at = {40, 30};
  base.font.height = -14;
  base.font.weight = 400;
  base.font.SetFaceName("Arial");
  const std::function<void(CanvasText&)> changes[] = {
      [](CanvasText&) {},
      [](CanvasText& t) { t.font.height = -15; },
      [](CanvasText& t) { t.font.weight = 700; },
      [](CanvasText& t) { t.font.SetFaceName("Times"); },
      [](CanvasText& t) { t.font.italic = 1; },
      [](CanvasText& t) { t.text = "A13"; },
      [](CanvasText& t) { t.at = {41, 30}; },
      [](CanvasText& t) { t.at = {40, 31}; },
      [](CanvasText& t) { t.h = 0; },
      [](CanvasText& t) { t.v = 0; },
      [](CanvasText& t) { t.colour = MakeRgb(1, 0, 0); },
      [](CanvasText& t) { t.boxColour = MakeRgb(1, 0, 0); },
      [](CanvasText& t) { t.box = TextBox::Cells; },
      [](CanvasText& t) { t.skipBeyondOrigin = true; },
  };
  RecordingDeviceContext dc;
  Sieve sieve;
  {
    DeviceCanvas canvas(dc, SmallView());
    canvas.SetSieve(&sieve);
    // Twice over, so that each font comes back after the others.
    for (int round = 0; round < 2; ++round) {
      for (const auto& change : changes) {
        CanvasText text = base;
        change(text);
        canvas.Text(text);
      }
    }
  }
  const std::size_t n = std::size(changes);
  ASSERT_EQ(sieve.prints.size(), 2 * n);
  const std::set<uint64_t> distinct(sieve.prints.begin(), sieve.prints.begin() + static_cast<std::ptrdiff_t>(n));
  EXPECT_EQ(distinct.size(), n);
  for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(sieve.prints[k], sieve.prints[n + k]) << "change " << k;
}

}  // namespace
