// What each output says it can do, and the forms paint code gives an element that only some outputs can draw.
#include <gtest/gtest.h>

#include <memory>

#include "draw/DeviceCanvas.h"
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

}  // namespace
