// The Qt surface remembers what its painter was given and sets only what changed; a scene drawn on one surface
// must therefore give exactly the pixels of the same steps drawn each on a surface of its own, where nothing is
// remembered. Each step sets the whole state it draws with, so a state remembered wrongly (a pen not set again
// after a text, a clip kept after a restore, a raster operation left by a pixel) shows as a changed pixel.
#include "platform/qt/QtPainterDeviceContext.h"
#include "tests/support/QtBackendTest.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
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

// Lines given to the surface in one call are, pixel for pixel, the same lines drawn one by one with MoveTo and
// LineTo: thin and wide pens, dotted and dashed ones over an opaque background and a transparent one, xor, lines of
// no length, the chords of circles large and small, lines that cross, chains of lines that turn back or go round
// over themselves, and lines that leave the picture; the current position ends at the last line's end.
TEST_F(QtPainterState, LinesInOneCallAreTheLinesDrawnOneByOne) {
  std::vector<DeviceLine> lines;
  // Circles drawn as chords, each starting where the one before ended: of 40 pixels in short chords, then smaller
  // and smaller ones in fewer chords, down to a few pixels.
  struct Circle {
    int cx, cy, radius, chords;
  };
  const Circle circles[] = {{60, 60, 40, 90}, {60, 60, 50, 9}, {60, 60, 25, 24}, {30, 90, 9, 12}, {90, 30, 4, 8}, {100, 100, 2, 8},
                            {15, 15, 6, 5}};
  for (const Circle& c : circles) {
    const double step = 6.283185307179586 / c.chords;
    for (int k = 0; k < c.chords; ++k) {
      const auto at = [&](int i) {
        return DevicePoint{c.cx + static_cast<int>(std::lround(c.radius * std::cos(i * step))),
                           c.cy - static_cast<int>(std::lround(c.radius * std::sin(i * step)))};
      };
      lines.push_back({at(k), at(k + 1)});
    }
  }
  const DeviceLine others[] = {{{5, 5}, {114, 9}},   {{10, 110}, {12, 3}},  {{30, 30}, {30, 30}},
                               {{-20, 50}, {140, 70}}, {{100, 130}, {90, -15}}, {{7, 100}, {110, 100}},
                               {{50, 20}, {51, 21}},   {{20, 90}, {90, 20}}};
  lines.insert(lines.end(), std::begin(others), std::end(others));
  // Chains that turn back over themselves, or cross themselves further on.
  const DeviceLine chains[] = {{{10, 60}, {50, 62}},  {{50, 62}, {12, 64}},  {{70, 10}, {110, 50}},
                               {{110, 50}, {110, 12}}, {{110, 12}, {72, 48}}, {{72, 48}, {72, 60}}};
  lines.insert(lines.end(), std::begin(chains), std::end(chains));
  // And one that goes round more than once without turning back, crossing its first lines.
  for (int k = 0; k < 7; ++k) {
    const auto at = [](int i) {
      return DevicePoint{60 + static_cast<int>(std::lround(35 * std::cos(i * 1.31))),
                         60 - static_cast<int>(std::lround(35 * std::sin(i * 1.31)))};
    };
    lines.push_back({at(k), at(k + 1)});
  }
  struct Case {
    std::string name;
    DevicePen pen;
    RasterOp op;
    BackgroundMode background = BackgroundMode::Opaque;
  };
  const Case cases[] = {
      {"thin", DevicePen::Solid(MakeRgb(200, 0, 0)), RasterOp::Copy},
      {"one pixel", DevicePen::Solid(MakeRgb(0, 90, 0), 1), RasterOp::Copy},
      {"dotted", {PenStyle::Dot, 1, MakeRgb(0, 0, 200)}, RasterOp::Copy},
      {"dash-dot", {PenStyle::DashDot, 0, MakeRgb(0, 0, 0)}, RasterOp::Copy},
      {"dashed, transparent", {PenStyle::Dash, 1, MakeRgb(0, 120, 120)}, RasterOp::Copy, BackgroundMode::Transparent},
      {"dash-dot-dot, transparent", {PenStyle::DashDotDot, 0, MakeRgb(90, 0, 0)}, RasterOp::Copy,
       BackgroundMode::Transparent},
      {"dotted xor", {PenStyle::Dot, 1, MakeRgb(255, 255, 255)}, RasterOp::Xor},
      {"thin xor", DevicePen::Solid(MakeRgb(255, 255, 255)), RasterOp::Xor},
      {"wide", DevicePen::Solid(MakeRgb(10, 120, 200), 3), RasterOp::Copy},
      {"wide xor", DevicePen::Solid(MakeRgb(255, 200, 0), 5), RasterOp::Xor},
      {"wide not-xor", DevicePen::Solid(MakeRgb(0, 200, 90), 2), RasterOp::NotXor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap together(120, 120);
    together.Fill(MakeRgb(220, 220, 200));
    Bitmap apart = together;
    const Bitmap blank = together;
    DevicePoint endTogether;
    const auto prepare = [&c](DeviceContext& dc) {
      dc.SetPen(c.pen);
      dc.SetRasterOp(c.op);
      dc.SetBackgroundMode(c.background);
      dc.SetBackgroundColor(MakeRgb(250, 240, 0));
    };
    {
      std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(together);
      prepare(*dc);
      dc->Lines(lines);
      endTogether = dc->CurrentPosition();
    }
    {
      std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(apart);
      prepare(*dc);
      for (const DeviceLine& line : lines) {
        dc->MoveTo(line.from.x, line.from.y);
        dc->LineTo(line.to.x, line.to.y);
      }
    }
    EXPECT_NE(together, blank) << "nothing was drawn";
    int differing = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 120; ++x) differing += together.Pixel(x, y) != apart.Pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(endTogether, lines.back().to);
  }
}

// The pixels of the picture that differ from the image Qt's own painter drew; counts its dark pixels too.
int DifferingPixels(const Bitmap& picture, const QImage& expected, int* dark = nullptr) {
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb want = expected.pixel(x, y);
      if (dark != nullptr && qRed(want) + qGreen(want) + qBlue(want) < 384) ++*dark;
      differing += picture.Pixel(x, y) != MakeRgb(qRed(want), qGreen(want), qBlue(want)) ? 1 : 0;
    }
  }
  return differing;
}

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void AliasedPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// Texts are Qt's own drawing of them in the substituted fonts, with the top at the reference point (the default
// alignment), drawn again and again at places odd and even, near the edges and partly outside, some over an
// opaque box in the background colour; the width the surface reports is Qt's advance.
TEST_F(QtPainterState, TextsAreQtsDrawingWhereverTheyStand) {
  struct Row {
    const char* face;
    int height;
    int weight;
    bool italic;
    std::string words;
  };
  const Row rows[] = {
      {"Times New Roman", -16, 700, false, "ABC\x9a\xe8"},  // "ABCšč" in code page 1250
      {"Arial", -13, 400, false, "P_12'"},
      {"Courier New", -15, 400, true, "fjy(Q)"},
      {"Symbol", -18, 400, false, "abgp"},
      {"Arial", -9, 400, false, "x"},
  };
  const std::vector<QPoint> places{{7, 9}, {8, 10}, {50, 3}, {-4, 30}, {150, 45}, {3, -6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.face);
    LogFontRecord record;
    record.height = row.height;
    record.weight = row.weight;
    record.italic = row.italic ? 1 : 0;
    record.SetFaceName(row.face);
    const ColorRef colours[] = {MakeRgb(0, 0, 0), MakeRgb(0, 0, 160)};
    const ColorRef kBox = MakeRgb(200, 240, 200);
    Bitmap picture(160, 60);
    {
      std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(picture);
      dc->SetFont(record);
      dc->SetBackgroundMode(BackgroundMode::Transparent);
      dc->SetBackgroundColor(kBox);
      for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < places.size(); ++k) {
          dc->SetTextColor(colours[k % 2]);
          dc->SetBackgroundMode(k % 3 == 1 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
          dc->TextOut(places[k].x(), places[k].y(), row.words);
        }
      }
      EXPECT_EQ(dc->TextExtent(row.words).width,
                QFontMetrics(QtFontFor(record)).horizontalAdvance(QtTextFor(record, row.words)));
    }
    QImage expected = WhiteImage(160, 60);
    {
      QPainter painter;
      AliasedPainter(painter, expected);
      const QFont font = QtFontFor(record);
      painter.setFont(font);
      const QFontMetrics metrics(font);
      const int ascent = metrics.ascent();
      for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < places.size(); ++k) {
          if (k % 3 == 1) {  // an opaque text: its cell in the background colour first
            painter.fillRect(QRect(places[k], QSize(metrics.horizontalAdvance(QtTextFor(record, row.words)),
                                                    metrics.height())),
                             QColor(RedOf(kBox), GreenOf(kBox), BlueOf(kBox)));
          }
          const ColorRef c = colours[k % 2];
          painter.setPen(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
          painter.drawText(places[k] + QPoint(0, ascent), QtTextFor(record, row.words));
        }
      }
    }
    int dark = 0;
    EXPECT_EQ(DifferingPixels(picture, expected, &dark), 0);
    EXPECT_GT(dark, 10) << "Qt drew no text";
  }
}

// Ellipses (the point markers among them) are Qt's own drawing of them, whatever their pen and brush, wherever
// they stand, partly outside the picture too.
TEST_F(QtPainterState, EllipsesAreQtsDrawingWhereverTheyStand) {
  struct Row {
    const char* name;
    DevicePen pen;
    DeviceBrush brush;
    int size;
    BackgroundMode mode;
  };
  const BackgroundMode opaque = BackgroundMode::Opaque;
  const BackgroundMode transparent = BackgroundMode::Transparent;
  const Row rows[] = {
      {"small disc, thin pen", DevicePen::Solid(MakeRgb(0, 0, 0)), DeviceBrush::Solid(MakeRgb(0, 0, 0)), 7, opaque},
      {"small disc, thin pen, transparent", DevicePen::Solid(MakeRgb(0, 0, 0)), DeviceBrush::Solid(MakeRgb(0, 0, 0)),
       7, transparent},
      {"disc with a wide pen", DevicePen::Solid(MakeRgb(0, 0, 0), 2), DeviceBrush::Solid(MakeRgb(230, 0, 0)), 7,
       opaque},
      {"disc with a wide pen, transparent", DevicePen::Solid(MakeRgb(0, 0, 0), 2),
       DeviceBrush::Solid(MakeRgb(230, 0, 0)), 7, transparent},
      {"ring, wider pen", DevicePen::Solid(MakeRgb(0, 90, 0), 3), DeviceBrush::Null(), 20, opaque},
      {"disc without a pen", DevicePen::Null(), DeviceBrush::Solid(MakeRgb(0, 0, 200)), 10, transparent},
      {"even size", DevicePen::Solid(MakeRgb(60, 60, 60), 2), DeviceBrush::Solid(MakeRgb(250, 250, 0)), 8, opaque},
      {"dashed ring, drawn as a shape", DevicePen{PenStyle::Dash, 0, MakeRgb(0, 0, 0)}, DeviceBrush::Null(), 40,
       opaque},
      {"hatched, drawn as a shape", DevicePen::Solid(0), DeviceBrush::Hatched(MakeRgb(0, 0, 0), HatchStyle::Cross),
       30, opaque},
  };
  const std::vector<QPoint> places{{10, 10}, {11, 13}, {40, 7}, {-3, 30}, {95, 50}, {60, -4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap picture(100, 60);
    {
      std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(picture);
      dc->SetPen(row.pen);
      dc->SetBrush(row.brush);
      dc->SetBackgroundMode(row.mode);
      dc->SetBackgroundColor(MakeRgb(255, 255, 255));
      for (int round = 0; round < 2; ++round) {
        for (const QPoint& at : places) dc->Ellipse({at.x(), at.y(), at.x() + row.size, at.y() + row.size});
      }
    }
    QImage expected = WhiteImage(100, 60);
    {
      QPainter painter;
      AliasedPainter(painter, expected);
      QPen pen(QColor(RedOf(row.pen.color), GreenOf(row.pen.color), BlueOf(row.pen.color)));
      pen.setStyle(row.pen.style == PenStyle::Null ? Qt::NoPen
                                                   : (row.pen.style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine));
      pen.setWidth(row.pen.width <= 1 ? 0 : row.pen.width);
      pen.setCapStyle(row.pen.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      painter.setPen(pen);
      // An opaque white background fills the gaps of dashes and hatches (and Qt draws outlines differently).
      painter.setBackgroundMode(row.mode == opaque ? Qt::OpaqueMode : Qt::TransparentMode);
      painter.setBackground(QBrush(Qt::white));
      const QColor fill(RedOf(row.brush.color), GreenOf(row.brush.color), BlueOf(row.brush.color));
      painter.setBrush(row.brush.style == BrushStyle::Null
                           ? QBrush(Qt::NoBrush)
                           : (row.brush.style == BrushStyle::Hatched ? QBrush(fill, Qt::CrossPattern) : QBrush(fill)));
      for (int round = 0; round < 2; ++round) {
        for (const QPoint& at : places) painter.drawEllipse(QRect(at.x(), at.y(), row.size - 1, row.size - 1));
      }
    }
    int dark = 0;
    EXPECT_EQ(DifferingPixels(picture, expected, &dark), 0);
    EXPECT_GT(dark, 0);
  }
}

}  // namespace
