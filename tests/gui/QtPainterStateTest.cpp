// The Qt surface remembers what its painter was given and sets only what changed; a scene drawn on one surface
// must therefore give exactly the pixels of the same steps drawn each on a surface of its own, where nothing is
// remembered. Each step sets the whole state it draws with, so a state remembered wrongly (a pen not set again
// after a text, a clip kept after a restore, a raster operation left by a pixel) shows as a changed pixel.
#include "platform/qt/QtPainterDeviceContext.h"
#include "tests/gui/QtBackendTest.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class QtPainterState : public QtBackendTest {};

struct Look {
  DevicePen pen = DevicePen::Solid(0);
  DeviceBrush brush = DeviceBrush::Null();
  RasterOp op = RasterOp::Copy;
  BackgroundMode mode = BackgroundMode::Transparent;
  ColorRef background = 0xFFFFFF;
  ColorRef text = 0;
  TextAlign align;
  int fontHeight = -14;
  int escapement = 0;
  std::vector<DevicePoint> clip;  // none when empty
};

void Put(DeviceContext& dc, const Look& look) {
  dc.SetPen(look.pen);
  dc.SetBrush(look.brush);
  dc.SetRasterOp(look.op);
  dc.SetBackgroundMode(look.mode);
  dc.SetBackgroundColor(look.background);
  dc.SetTextColor(look.text);
  dc.SetTextAlign(look.align);
  LogFontRecord font;
  font.height = look.fontHeight;
  font.escapement = look.escapement;
  font.weight = 400;
  font.SetFaceName("Arial");
  dc.SetFont(font);
  if (look.clip.empty()) {
    dc.ClearClip();
  } else {
    dc.SetClipPolygon(look.clip, FillMode::Winding);
  }
}

using Step = std::function<void(DeviceContext&)>;

std::vector<Step> Scene() {
  const DevicePen red = DevicePen::Solid(MakeRgb(200, 0, 0));
  const DevicePen wideBlue = DevicePen::Solid(MakeRgb(0, 0, 200), 3);
  const DevicePen dashed{PenStyle::Dash, 0, MakeRgb(0, 120, 0)};
  const std::vector<DevicePoint> leftHalf{{0, 0}, {60, 0}, {60, 120}, {0, 120}};
  auto line = [](Look look, int x0, int y0, int x1, int y1) -> Step {
    return [=](DeviceContext& dc) {
      Put(dc, look);
      dc.MoveTo(x0, y0);
      dc.LineTo(x1, y1);
    };
  };
  auto text = [](Look look, int x, int y, std::string words) -> Step {
    return [=](DeviceContext& dc) {
      Put(dc, look);
      dc.TextOut(x, y, words);
    };
  };
  Look plain;
  plain.pen = red;
  Look wide;
  wide.pen = wideBlue;
  Look dash;
  dash.pen = dashed;
  dash.mode = BackgroundMode::Opaque;
  dash.background = MakeRgb(250, 250, 0);
  Look clipped = plain;
  clipped.clip = leftHalf;
  Look xorLook;
  xorLook.pen = DevicePen::Solid(MakeRgb(255, 255, 255));
  xorLook.op = RasterOp::Xor;
  Look filled;
  filled.pen = red;
  filled.brush = DeviceBrush::Solid(MakeRgb(0, 180, 180));
  Look hatched = filled;
  hatched.brush = DeviceBrush::Hatched(MakeRgb(90, 0, 90), HatchStyle::DiagonalCross);
  Look label;
  label.text = MakeRgb(0, 0, 150);
  Look opaqueLabel = label;
  opaqueLabel.mode = BackgroundMode::Opaque;
  opaqueLabel.background = MakeRgb(220, 255, 220);
  opaqueLabel.align = TextAlign{HorizontalAlign::Center, VerticalAlign::Baseline};
  Look turned = label;
  turned.escapement = 450;
  Look bigRight = label;
  bigRight.fontHeight = -22;
  bigRight.align = TextAlign{HorizontalAlign::Right, VerticalAlign::Bottom};
  return {
      line(plain, 5, 5, 110, 30),
      text(label, 10, 40, "A'"),
      line(plain, 5, 60, 110, 60),  // the same pen again after a text
      line(wide, 10, 70, 100, 100),
      line(dash, 5, 110, 115, 110),
      line(clipped, 0, 20, 119, 90),
      line(plain, 0, 90, 119, 20),  // the clip gone again
      [=](DeviceContext& dc) {
        Put(dc, filled);
        dc.Ellipse({20, 20, 70, 60});
        dc.Polygon(std::vector<DevicePoint>{{70, 70}, {110, 80}, {90, 115}});
      },
      [=](DeviceContext& dc) {
        Put(dc, hatched);
        dc.Rectangle({60, 5, 115, 45});
        dc.Chord({30, 60, 90, 118}, {90, 60}, {30, 118});
      },
      text(opaqueLabel, 60, 100, "P_1"),
      text(turned, 40, 110, "kut"),
      text(bigRight, 118, 118, "Wy"),
      [=](DeviceContext& dc) {
        Put(dc, plain);
        dc.SetPixel(3, 3, MakeRgb(0, 0, 255));
        dc.SetPixel(4, 3, MakeRgb(0, 0, 255));
      },
      [=](DeviceContext& dc) {
        Put(dc, xorLook);
        dc.Rectangle({15, 15, 105, 105});
      },
      [=](DeviceContext& dc) {  // a saved state with a clip, drawn in, then restored
        Put(dc, plain);
        dc.SaveState();
        dc.SetClipPolygon(std::vector<DevicePoint>{{60, 0}, {120, 0}, {120, 120}, {60, 120}}, FillMode::Winding);
        dc.SetPen(wideBlue);
        dc.MoveTo(0, 50);
        dc.LineTo(119, 52);
        dc.RestoreState();
        dc.MoveTo(0, 56);
        dc.LineTo(119, 58);
      },
      text(label, 10, 40, "A'"),
      line(plain, 5, 64, 110, 64),
  };
}

TEST_F(QtPainterState, OneSurfaceDrawsWhatFreshSurfacesDraw) {
  const std::vector<Step> scene = Scene();
  Bitmap together(120, 120);
  {
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(together);
    for (const Step& step : scene) step(*dc);
  }
  Bitmap apart(120, 120);
  for (const Step& step : scene) {
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(apart);
    step(*dc);
  }
  EXPECT_NE(together, Bitmap(120, 120)) << "the scene drew nothing";
  int differing = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) differing += together.Pixel(x, y) != apart.Pixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

// A text is Qt's own drawing of it in the substituted font, with its top at the reference point (the default
// alignment); the width the surface reports for it is Qt's advance, asked many times.
TEST_F(QtPainterState, TextIsQtsDrawingAtTheReferencePoint) {
  LogFontRecord record;
  record.height = -16;
  record.weight = 700;
  record.SetFaceName("Times New Roman");
  const std::string words = "ABC\x9a\xe8";  // "ABCšč" in code page 1250
  Bitmap picture(120, 40);
  {
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(picture);
    dc->SetFont(record);
    dc->SetTextColor(0);
    dc->SetBackgroundMode(BackgroundMode::Transparent);
    for (int k = 0; k < 3; ++k) dc->TextOut(7, 9, words);
    const QFont font = QtFontFor(record);
    EXPECT_EQ(dc->TextExtent(words).width, QFontMetrics(font).horizontalAdvance(QtTextFor(record, words)));
  }
  QImage expected(120, 40, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont font = QtFontFor(record);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int k = 0; k < 3; ++k) painter.drawText(QPoint(7, 9 + QFontMetrics(font).ascent()), QtTextFor(record, words));
  }
  int dark = 0;
  int differing = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const QRgb want = expected.pixel(x, y);
      dark += qRed(want) < 128 ? 1 : 0;
      differing += picture.Pixel(x, y) != MakeRgb(qRed(want), qGreen(want), qBlue(want)) ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 20) << "Qt drew no text";
  EXPECT_EQ(differing, 0);
}

}  // namespace
