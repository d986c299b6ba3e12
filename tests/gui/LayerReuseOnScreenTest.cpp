// Repainting a layer that keeps what did not change (LayerReuse) on the Qt back end (offscreen): after every
// change the layer is, pixel for pixel, what one whole paint of the same primitives over the same base gives,
// and the kept pictures were really used. First a scripted paint of lines, with the changing one at the start, in
// the middle or at the end, xor lines after it, lines that come and go; then a plane window whose free point is
// dragged over the rest of its figure, with fills in each fill mode, and figures of arcs, conics, hyperbolic
// lines and circles and labelled points that come and go, against the window's paint done whole.
#include "draw/LayerReuse.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "plane/model/Conics.h"
#include "plane/TKest2Win.h"
#include "platform/qt/QtWindow.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowPictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// One line of the scripted paint, in world units of a view of -5..5 on 200 by 200 pixels.
struct ScriptLine {
  Point2 from;
  Point2 to;
  ColorRef colour = 0;
  int width = 1;
  RasterOp op = RasterOp::Copy;
};

void PaintScript(Canvas& canvas, const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    canvas.SetPen({DevicePen::Solid(line.colour, line.width), PenSpec{0, 0, 0}});
    canvas.SetRasterOp(line.op);
    canvas.Line(line.from, line.to);
  }
}

// A grey base with a dark square, so that neither black nor white is the base's colour everywhere.
Bitmap ScriptBase() {
  Bitmap base(200, 200);
  base.Fill(0xC0C0C0);
  for (int y = 60; y < 120; ++y) {
    for (int x = 40; x < 100; ++x) base.SetPixel(x, y, 0x203040);
  }
  return base;
}

// A view of -5..5 on 200 by 200 pixels and a maker of Qt contexts on pictures.
struct ScriptedView {
  explicit ScriptedView(Backend& backend) : maker(backend.CreateBitmapContext(host)) {
    view.SetPicture(200, 200);
    view.Recompute();
  }
  View view;
  Bitmap host{200, 200};
  std::unique_ptr<DeviceContext> maker;
};

// A band 20 rows high across a base, from row `top`, in one colour: a new base for a layer over it.
void PaintBaseBand(Bitmap& base, int top, ColorRef colour) {
  for (int y = top; y < top + 20; ++y) {
    for (int x = 0; x < base.Width(); ++x) base.SetPixel(x, y, colour);
  }
}

Bitmap PaintWhole(DeviceContext& maker, const Bitmap& base, const View& view,
                  const std::function<void(Canvas&)>& paint) {
  Bitmap picture = base;
  std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(picture);
  {
    DeviceCanvas canvas(*dc, view);
    paint(canvas);
  }
  dc.reset();
  return picture;
}

// A layer of six static lines and one that moves, over the scripted base, repainted through one LayerReuse; every
// repaint is checked against the whole paint.
class ScriptedLayer {
 public:
  explicit ScriptedLayer(Backend& backend) : maker_(backend.CreateBitmapContext(host_)) {
    view_.SetPicture(200, 200);
    view_.Recompute();
  }
  Bitmap& Base() { return base_; }
  Bitmap& Layer() { return layer_; }
  const LayerReuse::Report& Repaint(uint64_t baseVersion, Real moved) {
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 6; ++k) lines.push_back({{-4.0L + k, -5}, {4.0L - k, 5}, MakeRgb(0, 0, 90), 2});
    lines.push_back({{-4, -4 + moved}, {4, 3}, MakeRgb(255, 0, 0), 3});
    const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
    reuse_.Paint(*maker_, base_, baseVersion, layer_, view_, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer_, PaintWhole(*maker_, base_, view_, paint)), 0);
    return reuse_.LastPaint();
  }

 private:
  View view_;
  Bitmap base_ = ScriptBase();
  Bitmap host_{200, 200};
  std::unique_ptr<DeviceContext> maker_;
  LayerReuse reuse_;
  Bitmap layer_{200, 200};
};

}  // namespace

using LayerReuseOnScreen = QtBackendTest;

TEST_F(LayerReuseOnScreen, ALayerRepaintedFromKeptPartsIsTheWholePaint) {
  View view;
  view.SetPicture(200, 200);
  view.Recompute();
  const Bitmap base = ScriptBase();
  Bitmap host(200, 200);
  std::unique_ptr<DeviceContext> maker = backend_.CreateBitmapContext(host);

  // Static lines crossing the whole picture in several colours and widths; `at` is where the moving line goes
  // among them.
  const auto staticLines = [] {
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 80; ++k) {
      const Real c = -4.5L + 0.1125L * k;
      lines.push_back({{c, -5}, {-c, 5}, MakeRgb(static_cast<uint8_t>(3 * k), 0, 200), 1 + k % 4});
    }
    return lines;
  };
  struct Case {
    std::string name;
    int at;             // the moving line's place among the static ones
    bool xorAfter;      // an xor line right after the moving one, and another at the very end
    bool comesAndGoes;  // a second moving line drawn only in every other frame
    int secondAt;       // a second moving line further on (-1: none), with a run of static ones between
    bool sameColour = false;  // kept lines after the moving one in its colour, crossing it
  };
  const Case cases[] = {
      {"moving line first", 0, false, false, -1},
      {"moving line in the middle", 40, false, false, -1},
      {"moving line last", 80, false, false, -1},
      {"xor lines after the moving one", 3, true, false, -1},
      {"a line that comes and goes", 5, false, true, -1},
      {"xor lines and one that comes and goes", 4, true, true, -1},
      {"two moving lines with a run between", 5, false, false, 60},
      {"two moving lines, the second last", 0, false, false, 80},
      {"two moving lines and xor lines", 2, true, false, 70},
      {"kept lines in the moving line's colour over it", 0, false, false, -1, true},
      {"kept lines in the moving line's colour, a run between", 5, false, false, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerReuse reuse;
    Bitmap layer(200, 200);
    bool reusedOnce = false;
    for (int frame = 0; frame < 8; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      std::vector<ScriptLine> lines = staticLines();
      const Real t = 0.6L * frame;
      const ScriptLine moving{{-4 + t, -3}, {3 - t, 4}, MakeRgb(230, 40, 0), 3};
      // Pixels a kept line puts down in the colour that was there already are still its own.
      if (c.sameColour) {
        for (int k = 20; k < 80; k += 7) lines[static_cast<std::size_t>(k)].colour = moving.colour;
      }
      std::vector<ScriptLine> inserted{moving};
      if (c.xorAfter) inserted.push_back({{-5, 0}, {5, 0.5L}, 0xFFFFFF, 2, RasterOp::Xor});
      if (c.comesAndGoes && frame % 2 == 1) inserted.push_back({{-2, -4}, {-2 + t, 4}, MakeRgb(0, 160, 0), 2});
      const ScriptLine second{{-1, 4 - t}, {4, -2 + t}, MakeRgb(250, 0, 250), 2};
      if (c.secondAt >= 0) lines.insert(lines.begin() + c.secondAt, second);
      lines.insert(lines.begin() + c.at, inserted.begin(), inserted.end());
      if (c.xorAfter) lines.push_back({{0, -5}, {0.3L, 5}, MakeRgb(255, 255, 0), 1, RasterOp::Xor});
      const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };

      reuse.Paint(*maker, base, 1, layer, view, 0, nullptr, paint);
      EXPECT_EQ(DifferentPixels(layer, PaintWhole(*maker, base, view, paint)), 0);
      const LayerReuse::Report& report = reuse.LastPaint();
      EXPECT_EQ(report.primitives, lines.size());
      if (report.reused) {
        reusedOnce = true;
        EXPECT_LT(report.drawn, report.primitives);
      }
    }
    EXPECT_TRUE(reusedOnce);
  }
}

// Kept runs of every kind of primitive, each drawn on a few rows only, some partly beyond the picture's edges:
// a kept run is taken from the rows its primitives may draw on, so a primitive that reaches beyond the rows
// reckoned for it (a wide pen's round ends, a turned text, a marker's cross) would lose pixels in later frames.
TEST_F(LayerReuseOnScreen, KeptRunsOfEveryKindOfPrimitiveKeepAllTheirPixels) {
  View view;
  view.SetPicture(200, 200);
  view.Recompute();
  const Bitmap base = ScriptBase();
  Bitmap host(200, 200);
  std::unique_ptr<DeviceContext> maker = backend_.CreateBitmapContext(host);

  // One world unit is 20 pixels; x and y from -5 to 5.
  const auto keptPrimitives = [](Canvas& canvas, Real x, Real y, int k) {
    const ColorRef colour = MakeRgb(static_cast<uint8_t>(40 * k), 20, static_cast<uint8_t>(250 - 30 * k));
    canvas.SetBrush({DeviceBrush::Solid(MakeRgb(0, static_cast<uint8_t>(90 + 20 * k), 60)), -1, 0});
    canvas.SetPen({DevicePen::Solid(colour, 9), PenSpec{0, 0, 0}});
    canvas.Line({x, y}, {x + 0.2L, y});  // almost a point: the round ends make it 9 rows high
    canvas.SetPen({DevicePen::Solid(colour, 3), PenSpec{0, 0, 0}});
    canvas.Arc({x + 1, y}, {x + 1.6L, y}, {x + 1, y + 0.6L}, 1.5L * 3.14159265L);
    canvas.Arrowhead({x + 2, y}, {0, 1}, 0.5L, k % 2 == 0, 0.5L);
    canvas.Marker({x + 2.5L, y}, static_cast<MarkerShape>(k % 4), 4);
    canvas.Marker({x + 2.9L, y}, MarkerShape::GridDot, 2, 5);
    const Point2 triangle[] = {{x + 3, y - 0.3L}, {x + 3.6L, y - 0.3L}, {x + 3.3L, y + 0.4L}};
    canvas.FillPolygon(triangle, false);
    canvas.FillDisc({x + 4, y}, 0.3L, {x + 4.3L, y}, {}, false);
    CanvasText upright;
    upright.text = "\xC8vor \x8Eg";
    upright.at = {static_cast<int>(std::lround((x + 10) * 20)), static_cast<int>(std::lround((5 - y) * 20))};
    upright.font.height = -13;
    upright.font.charSet = 238;
    upright.colour = colour;
    upright.box = k % 2 == 0 ? TextBox::Filled : TextBox::None;
    upright.boxColour = MakeRgb(255, 255, 160);
    canvas.Text(upright);
    CanvasText turned = upright;
    turned.text = "okrenuti tekst";
    turned.font.escapement = k % 2 == 0 ? 900 : 2700;
    turned.box = TextBox::None;
    turned.at.x += 30;
    canvas.Text(turned);
  };
  LayerReuse reuse;
  Bitmap layer(200, 200);
  int reused = 0;
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Real t = 0.7L * frame;
    const auto paint = [&](Canvas& canvas) {
      canvas.SetPen({DevicePen::Solid(MakeRgb(230, 40, 0), 3), PenSpec{0, 0, 0}});
      canvas.Line({-4 + t, -5}, {4 - t, 5});
      // A run between the two moving lines (rows near the top and the bottom edge, partly beyond them) ...
      keptPrimitives(canvas, -5.2L, 4.9L, 0);
      keptPrimitives(canvas, -4.8L, 1.5L, 1);
      keptPrimitives(canvas, -5.1L, -4.9L, 2);
      keptPrimitives(canvas, -1, 0.5L, 3);
      canvas.SetPen({DevicePen::Solid(MakeRgb(0, 200, 230), 2), PenSpec{0, 0, 0}});
      canvas.Line({-5, 3 - t}, {5, -3 + t});
      // ... and the last primitives kept as the end.
      keptPrimitives(canvas, -2.5L, -1.5L, 4);
      keptPrimitives(canvas, -3.5L, 3, 5);
    };
    reuse.Paint(*maker, base, 1, layer, view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*maker, base, view, paint)), 0);
    if (reuse.LastPaint().reused) {
      ++reused;
      // The two moving lines, and a few primitives before the kept end that are drawn in any case.
      EXPECT_LE(reuse.LastPaint().drawn, 6u);
    }
  }
  EXPECT_GE(reused, 4);
}

TEST_F(LayerReuseOnScreen, KeptPartsAreDroppedWhenTheBaseOrTheViewChanges) {
  View view;
  view.SetPicture(200, 200);
  view.Recompute();
  Bitmap base = ScriptBase();
  Bitmap host(200, 200);
  std::unique_ptr<DeviceContext> maker = backend_.CreateBitmapContext(host);
  LayerReuse reuse;
  Bitmap layer(200, 200);
  uint64_t baseVersion = 1;
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The static lines come first here, so the kept start (the base with them) is what must follow the base.
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 8; ++k) lines.push_back({{-4.0L + k, -5}, {4.0L - k, 5}, MakeRgb(0, 0, 0), 2});
    lines.push_back({{-4, -4 + 0.5L * frame}, {4, 4}, MakeRgb(255, 0, 0), 2});
    if (frame == 4) {
      // A new base picture (as when the background is painted anew).
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) base.SetPixel(x, y, 0x00FF00);
      }
      ++baseVersion;
    }
    if (frame == 6) view.PanView(0.7L, 0);
    const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
    reuse.Paint(*maker, base, baseVersion, layer, view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*maker, base, view, paint)), 0);
    // A paint this small is not kept in pieces: parts are kept when the same part changed twice in a row and
    // used from the next paint on; a new base or view drops them (frames 4 and 6), and they are kept again once
    // the same part changed twice more.
    const bool reused[] = {false, false, false, true, false, false, false, false, false, true};
    EXPECT_EQ(reuse.LastPaint().reused, reused[frame]);
  }
}

// A layer over a base that changes from paint to paint (the overlay while the figure changes) with the same
// primitives: every paint shows the new base, never a kept picture of an old one; once the base stays, the whole
// layer is kept and a repaint draws nothing; a changed primitive shows at once, and so does a base that changes
// under primitives that stay.
TEST_F(LayerReuseOnScreen, ALayerOverAChangingBaseShowsEveryBaseAndIsKeptOnceTheBaseStays) {
  ScriptedLayer layer(backend_);
  struct Frame {
    bool newBase;
    bool lineMoved;
    bool reused;
  };
  const Frame frames[] = {
      {true, false, false},  {true, false, false},  {true, false, false}, {true, false, false},
      {false, false, false}, {false, false, true},  {false, false, true}, {false, true, false},
      {true, false, false},  {false, false, false}, {false, false, true}, {true, false, false},
  };
  uint64_t baseVersion = 1;
  Real moved = 0;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frames[frame].newBase) {
      // A band across the base in a colour of its own each time.
      PaintBaseBand(layer.Base(), 150,
                    MakeRgb(static_cast<uint8_t>(20 * frame), 200, static_cast<uint8_t>(250 - 20 * frame)));
      ++baseVersion;
    }
    if (frames[frame].lineMoved) moved += 0.8L;
    const LayerReuse::Report& report = layer.Repaint(baseVersion, moved);
    EXPECT_EQ(report.reused, frames[frame].reused);
    if (report.reused) EXPECT_EQ(report.drawn, 0u);
  }
}

// Forty lines that stay, then lines of each frame's own, then lines that stay again, repainted through one
// LayerReuse: every paint is the whole paint, and runs kept are put down. Over a base that changes every paint
// (the overlay's), a run that reaches the end of a paint whose last primitive changed is kept all the same, and the
// same lines over a new base are then the run put down, nothing drawn. When the lines between grow by two while
// the parts around them stay, the paint that expected the last paint's change must not keep, as its last
// primitives, the two that came and the last ones less two.
TEST_F(LayerReuseOnScreen, RunsKeptAroundAChangeInTheNumberOfPrimitivesAreTheirOwnPixels) {
  ScriptedView scripted(backend_);
  const View& view = scripted.view;
  DeviceContext& maker = *scripted.maker;
  struct Frame {
    int between;  // the frame's own lines after the first forty
    int drawn;    // the most primitives the paint may draw (-1: not checked): the frame's own lines, and a few
                  // before the kept end that are drawn in any case
  };
  struct Case {
    std::string name;
    bool newBases;  // a new base every paint
    int first;      // lines that stay before the frame's own
    int last;       // lines that stay after them
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"a run ends the paint, over a changing base", true, 40, 0, {{10, -1}, {20, -1}, {0, -1}, {0, 0}, {6, 6}}},
      {"the lines between grow", false, 32, 48, {{3, -1}, {3, -1}, {5, -1}, {5, 9}, {7, 11}, {7, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap base = ScriptBase();
    LayerReuse reuse;
    Bitmap layer(200, 200);
    uint64_t baseVersion = 1;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      if (c.newBases) {
        PaintBaseBand(base, 150, MakeRgb(static_cast<uint8_t>(30 * frame), 180, 90));
        ++baseVersion;
      }
      std::vector<ScriptLine> lines;
      for (int k = 0; k < c.first; ++k) {
        const Real x = -4.5L + 0.225L * k;
        lines.push_back({{x, -5}, {-x, 5}, MakeRgb(static_cast<uint8_t>(6 * k), 0, 200), 1 + k % 3});
      }
      for (int k = 0; k < c.frames[frame].between; ++k) {
        const Real y = -4.5L + 0.4L * k + 0.1L * static_cast<Real>(frame);
        lines.push_back({{-5, y}, {5, -y}, MakeRgb(250, static_cast<uint8_t>(40 * frame), 0), 2});
      }
      for (int k = 0; k < c.last; ++k) {
        const Real y = -4.7L + 0.23L * k;
        lines.push_back({{-5, y}, {5, y + 0.5L}, MakeRgb(0, static_cast<uint8_t>(6 * k), 60), 1 + k % 2});
      }
      const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
      reuse.Paint(maker, base, baseVersion, layer, view, 0, nullptr, paint);
      EXPECT_EQ(DifferentPixels(layer, PaintWhole(maker, base, view, paint)), 0);
      if (c.frames[frame].drawn >= 0) {
        EXPECT_LE(reuse.LastPaint().drawn, static_cast<std::size_t>(c.frames[frame].drawn));
      }
    }
  }
}

// Long runs of random frames through one LayerReuse, each checked against the whole paint of the same lines over
// the same base: a line dragged frame after frame (now and then another one), lines that come and go in blocks
// anywhere, several lines changed at once, a new base, xor lines among them, and frames with nothing changed. The
// sequences reach the combinations of kept starts, runs, ends and pieces that scripted cases miss (a paint whose
// number of primitives changes while the change it expected stays the same, say). A failure names the seed and the
// frame.
TEST_F(LayerReuseOnScreen, RandomSequencesOfFramesAreEachTheWholePaint) {
  ScriptedView scripted(backend_);
  // A second view, the first moved by a few pixels: a pan and back.
  View panned = scripted.view;
  panned.PanView(3 * panned.UnitsPerPixel().x, 0);
  DeviceContext& maker = *scripted.maker;
  struct Case {
    unsigned seed;
    int lines;        // lines at the start
    int frames;
    int newBases;     // the share of frames, in percent, that come with a new base
    int newViews = 0;  // the share of frames, in percent, painted on the other view
  };
  const Case cases[] = {{9, 50, 150, 50},      {14, 36, 150, 30},     {16, 50, 150, 80}, {17, 60, 150, 90},
                        {2, 90, 150, 10},      {3, 140, 120, 30},     {4, 300, 50, 10},  {7, 60, 150, 0},
                        {105, 40, 150, 0, 18}, {120, 40, 150, 0, 10}, {127, 80, 150, 20, 34}};
  for (const Case& c : cases) {
    bool onPanned = false;
    std::mt19937 random(c.seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto coordinate = [&uniform] { return static_cast<Real>(uniform(-500, 500)) / 100; };
    const auto randomLine = [&] {
      ScriptLine line{{coordinate(), coordinate()}, {coordinate(), coordinate()},
                      MakeRgb(static_cast<uint8_t>(uniform(0, 255)), static_cast<uint8_t>(uniform(0, 255)),
                              static_cast<uint8_t>(uniform(0, 255))),
                      uniform(1, 4)};
      if (uniform(0, 19) == 0) line.op = RasterOp::Xor;
      return line;
    };
    std::vector<ScriptLine> lines;
    for (int k = 0; k < c.lines; ++k) lines.push_back(randomLine());
    Bitmap base = ScriptBase();
    uint64_t baseVersion = 1;
    LayerReuse reuse;
    Bitmap layer(200, 200);
    std::size_t dragged = 0;
    std::size_t changedAtEnd = 0;  // the last lines, all changed by the frame before
    int wrongFrames = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      const int roll = uniform(0, 99);
      const std::size_t endChangedBefore = changedAtEnd;
      changedAtEnd = 0;
      const auto at = [&](std::size_t room) { return static_cast<std::size_t>(uniform(0, static_cast<int>(room))); };
      const auto insert = [&](std::size_t where, int count) {
        for (int k = 0; k < count; ++k) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where), randomLine());
      };
      const auto erase = [&](std::size_t where, std::size_t count) {
        count = std::min(count, lines.size() - std::min(lines.size(), where));
        // (Never below half the lines the case starts with.)
        count = std::min(count, lines.size() - std::min(lines.size(), static_cast<std::size_t>(c.lines / 2)));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(where),
                    lines.begin() + static_cast<std::ptrdiff_t>(where + count));
      };
      if (dragged >= lines.size() || uniform(0, 9) == 0) dragged = at(lines.size() - 1);
      if (roll < 40) {
        lines[dragged].to.x += static_cast<Real>(uniform(-20, 20)) / 100;
        lines[dragged].to.y += static_cast<Real>(uniform(-20, 20)) / 100;
      } else if (roll < 48) {
        insert(at(lines.size()), uniform(1, 5));
      } else if (roll < 55) {
        // Beside the dragged line as it moves, as a label that appears while a point is dragged.
        lines[dragged].from.x += static_cast<Real>(uniform(-20, 20)) / 100;
        insert(dragged + 1, uniform(1, 2));
      } else if (roll < 63) {
        erase(at(lines.size() - 5), static_cast<std::size_t>(uniform(1, 5)));
      } else if (roll < 68) {
        // The last lines go: those that changed last at the end, or any.
        const std::size_t count = endChangedBefore > 0 ? endChangedBefore : static_cast<std::size_t>(uniform(1, 20));
        erase(lines.size() - std::min(count, lines.size()), count);
      } else if (roll < 73) {
        changedAtEnd = std::min(static_cast<std::size_t>(uniform(1, 40)), lines.size() - 1);
        for (std::size_t k = lines.size() - changedAtEnd; k < lines.size(); ++k) lines[k] = randomLine();
      } else if (roll < 78) {
        for (int k = uniform(1, 3); k > 0; --k) lines[at(lines.size() - 1)] = randomLine();
      }
      if (uniform(0, 99) < c.newBases) {
        const int top = uniform(0, 180);
        PaintBaseBand(base, top, MakeRgb(static_cast<uint8_t>(uniform(0, 255)), 100, static_cast<uint8_t>(frame)));
        ++baseVersion;
      }
      if (c.newViews > 0 && uniform(0, 99) < c.newViews) onPanned = !onPanned;
      const View& view = onPanned ? panned : scripted.view;
      const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
      reuse.Paint(maker, base, baseVersion, layer, view, 0, nullptr, paint);
      const int wrong = DifferentPixels(layer, PaintWhole(maker, base, view, paint));
      if (wrong != 0 && ++wrongFrames <= 3) {
        ADD_FAILURE() << "seed " << c.seed << ", frame " << frame << " (roll " << roll << ", " << lines.size()
                      << " lines): " << wrong << " pixels differ from the whole paint";
      }
    }
    EXPECT_EQ(wrongFrames, 0) << "seed " << c.seed;
  }
}

// A repaint of the same primitives over the same base leaves the layer as it is (nothing copied, nothing
// drawn) only while nobody wrote on it: a stray pixel, another picture put in the layer's place, a new base or a
// moved line each show at once.
TEST_F(LayerReuseOnScreen, ALayerLeftAsItWasIsRepaintedOnceSomethingWroteOnIt) {
  ScriptedLayer layer(backend_);
  enum class Before { Nothing, StrayPixel, LayerReplaced, NewBase, LineMoved };
  struct Frame {
    Before before;
    bool unchanged;
  };
  const Frame frames[] = {
      {Before::Nothing, false},    {Before::Nothing, false},     {Before::Nothing, true},
      {Before::Nothing, true},     {Before::StrayPixel, false},  {Before::Nothing, true},
      {Before::LayerReplaced, false}, {Before::Nothing, true},   {Before::NewBase, false},
      {Before::Nothing, false},    {Before::Nothing, true},      {Before::LineMoved, false},
      {Before::Nothing, false},    {Before::Nothing, true},
  };
  uint64_t baseVersion = 1;
  Real moved = 0;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    switch (frames[frame].before) {
      case Before::Nothing:
        break;
      case Before::StrayPixel:
        layer.Layer().SetPixel(100, 100, MakeRgb(1, 250, 3));
        break;
      case Before::LayerReplaced:
        // The same size and the same pixels but one, in a picture of its own.
        layer.Layer() = Bitmap(layer.Layer());
        layer.Layer().SetPixel(10, 190, MakeRgb(250, 1, 3));
        break;
      case Before::NewBase:
        layer.Base().Fill(MakeRgb(30, 60, 90));
        ++baseVersion;
        break;
      case Before::LineMoved:
        moved += 0.8L;
        break;
    }
    const LayerReuse::Report& report = layer.Repaint(baseVersion, moved);
    EXPECT_EQ(report.unchanged, frames[frame].unchanged);
    if (report.unchanged) EXPECT_EQ(report.drawn, 0u);
  }
}

namespace {

int RectPixels(const DeviceRect& r) { return IsEmptyRect(r) ? 0 : r.Width() * r.Height(); }

// The pixels of a picture of `width` by `height` that one rectangle of `parts` or more covers.
int PixelsInside(const RectList& parts, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool inside = false;
      for (const DeviceRect& r : parts) inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      count += inside ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

// A kept run is kept as spans of pixels, or, where it has many short spans (a dense hatching), as the whole box it
// may draw on with its pixels marked. Runs of both kinds, each in a box that grows as its primitives reach further
// (left, right, up and down), stay pixel for pixel what a whole paint gives while a line moves between and over them.
TEST_F(LayerReuseOnScreen, DenseAndSparseKeptRunsBothKeepAllTheirPixels) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  LayerReuse reuse;
  Bitmap layer(200, 200);
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Real t = 0.5L * frame;
    std::vector<ScriptLine> lines;
    lines.push_back({{-4 + t, -4}, {4 - t, 4}, MakeRgb(230, 40, 0), 3});
    // A dense hatching of short one-pixel lines two pixels apart, from the middle outwards, so that its box grows
    // on every side.
    for (int k = 0; k < 40; ++k) {
      const Real x = (k % 2 == 0 ? 1 : -1) * 0.1L * (k / 2);
      const Real reach = 1 + 0.05L * k;
      lines.push_back({{x, -reach}, {x, reach}, MakeRgb(0, static_cast<uint8_t>(5 * k), 120), 1});
    }
    // A few far-apart lines.
    for (int k = 0; k < 36; ++k) {
      const Real y = -4.5L + 0.25L * k;
      lines.push_back({{-4.8L, y}, {-4.8L + 0.05L * k, y}, MakeRgb(90, 0, static_cast<uint8_t>(7 * k)), 1});
    }
    lines.push_back({{-3, 4 - t}, {3, -4 + t}, MakeRgb(0, 200, 230), 2});
    const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
    reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
    // The second and third frames put down the pieces the first paint was kept in (the third takes the parts
    // around the moving lines on its way); from the fourth frame on, the runs between and after the moving lines
    // are put down, not drawn.
    if (frame >= 1) EXPECT_TRUE(reuse.LastPaint().reused);
    if (frame >= 3) EXPECT_LE(reuse.LastPaint().drawn, 4u);
  }
}

// A primitive of every kind that moves about, goes and comes back among static lines leaves no trace where it
// was: the layer puts back from the base only the rectangle its paints drew on, so a primitive whose pixels reach
// beyond the rectangle reckoned for it (a wide pen's ends, a turned text, a marker's cross, a text box) would
// leave pixels behind. The rectangle the repaint reports as changed holds every pixel that changed (the layer
// above and the screen copy only that) and, but for what is drawn on the device unseen, is well short of the
// whole picture.
TEST_F(LayerReuseOnScreen, WhatMovesAwayLeavesNoTraceAndTheChangedRectangleHoldsEveryChangedPixel) {
  ScriptedView scripted(backend_);
  const View& view = scripted.view;
  DeviceContext& maker = *scripted.maker;
  const Bitmap base = ScriptBase();
  const ColorRef colour = MakeRgb(200, 30, 90);
  // A turned text may draw anywhere within its length of its corner: the turned ones are short.
  const auto text = [](Real x, Real y, int escapement, TextBox box) {
    CanvasText t;
    t.text = escapement == 0 ? "\xC8vor \x8Eg" : "\xC8g";
    t.at = {static_cast<int>(std::lround((x + 5) * 20)), static_cast<int>(std::lround((5 - y) * 20))};
    t.font.height = -15;
    t.font.charSet = 238;
    t.font.escapement = escapement;
    t.colour = colour;
    t.box = box;
    t.boxColour = MakeRgb(255, 255, 160);
    return t;
  };
  struct Case {
    std::string name;
    std::function<void(Canvas&, Real, Real)> draw;
    bool toldWhere = true;  // the canvas says where it draws
  };
  const Case cases[] = {
      {"a wide line", [](Canvas& c, Real x, Real y) { c.Line({x, y}, {x + 0.1L, y}); }},
      {"an arc", [](Canvas& c, Real x, Real y) { c.Arc({x, y}, {x + 1, y}, {x, y + 1}, 4.5L); }},
      {"an open arrowhead", [](Canvas& c, Real x, Real y) { c.Arrowhead({x, y}, {1, 1}, 0.8L, false, 0.7L); }},
      {"a filled arrowhead", [](Canvas& c, Real x, Real y) { c.Arrowhead({x, y}, {-1, 0}, 0.8L, true, 0.7L); }},
      {"a disc marker", [](Canvas& c, Real x, Real y) { c.Marker({x, y}, MarkerShape::BlackDisc, 6); }},
      {"a cross marker", [](Canvas& c, Real x, Real y) { c.Marker({x, y}, MarkerShape::Cross, 7); }},
      {"a small cross marker", [](Canvas& c, Real x, Real y) { c.Marker({x, y}, MarkerShape::SmallCross, 7); }},
      {"a grid dot", [](Canvas& c, Real x, Real y) { c.Marker({x, y}, MarkerShape::GridDot, 3, 8); }},
      {"a polygon",
       [](Canvas& c, Real x, Real y) {
         const Point2 corners[] = {{x - 1, y - 0.5L}, {x + 1.2L, y - 0.2L}, {x, y + 1.1L}};
         c.FillPolygon(corners, false);
       }},
      {"a disc", [](Canvas& c, Real x, Real y) { c.FillDisc({x, y}, 0.9L, {x + 0.9L, y}, {}, false); }},
      {"a text in a box", [&](Canvas& c, Real x, Real y) { c.Text(text(x, y, 0, TextBox::Filled)); }},
      {"a turned text", [&](Canvas& c, Real x, Real y) { c.Text(text(x, y, 900, TextBox::None)); }},
      {"a text turned the other way", [&](Canvas& c, Real x, Real y) { c.Text(text(x, y, 2700, TextBox::None)); }},
      {"a drawing on the device",
       [](Canvas& c, Real x, Real y) {
         const DeviceRect box{static_cast<int>((x + 5) * 20), static_cast<int>((5 - y) * 20),
                              static_cast<int>((x + 5) * 20) + 15, static_cast<int>((5 - y) * 20) + 9};
         c.PlayOnDevice([box](DeviceContext& dc) { dc.FillRect(box, DeviceBrush::Solid(colour)); });
       },
       false},
  };
  // Where the primitive is, frame by frame; frame 3 goes without it, and it comes back where it went from.
  struct Place {
    bool shown;
    Real x;
    Real y;
  };
  const Place places[] = {{true, -2, 1},  {true, -1.9L, 1.1L}, {true, 2, -2},
                          {false, 0, 0},  {true, -2, 1},       {true, -2, 1}, {true, 3.5L, 3.5L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerReuse reuse;
    Bitmap layer(200, 200);
    for (std::size_t frame = 0; frame < std::size(places); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const Place place = places[frame];
      const auto paint = [&](Canvas& canvas) {
        // Short static lines among the places the primitive goes to.
        for (int k = 0; k < 3; ++k) {
          canvas.SetPen({DevicePen::Solid(MakeRgb(0, 0, 90), 1), PenSpec{0, 0, 0}});
          canvas.Line({-1 + 0.2L * k, -0.5L}, {-0.5L + 0.2L * k, 0.2L});
        }
        canvas.SetPen({DevicePen::Solid(colour, 7), PenSpec{0, 0, 0}});
        canvas.SetBrush({DeviceBrush::Solid(MakeRgb(20, 160, 60)), -1, 0});
        if (place.shown) c.draw(canvas, place.x, place.y);
      };
      const Bitmap before = layer;
      reuse.Paint(maker, base, 1, layer, view, 0, nullptr, paint);
      EXPECT_EQ(DifferentPixels(layer, PaintWhole(maker, base, view, paint)), 0);
      const DeviceRect changed = reuse.LastPaint().changed;
      EXPECT_EQ(ChangedPixelsOutside(before, layer, changed), 0);
      EXPECT_EQ(ChangedPixelsOutside(before, layer, reuse.LastPaint().changedParts), 0);
      if (frame > 0 && c.toldWhere) EXPECT_LT(RectPixels(changed), 200 * 200 * 7 / 8);
    }
  }
}

// A figure of slanted lines and a face moved as a whole by a few pixels and back, again and again (an edited solid), then
// further, then without one of its lines: the layer reports what it changed as rectangles along the lines, well short of
// the box round them, and copies back from the base only those: every frame is still the whole paint, and every
// pixel that changed lies in one of the rectangles.
TEST_F(LayerReuseOnScreen, AFigureMovedALittleChangesOnlyRectanglesAlongItsLines) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  struct Frame {
    Real dx;
    bool allLines;
  };
  const Frame frames[] = {{0, true},      {0.15L, true},  {0, true},      {0.15L, true},
                          {-0.4L, true}, {-0.4L, false}, {-0.25L, true}, {0, true}};
  // The face alone too, so that its own rectangles are not merged into the lines' ones.
  for (const bool withLines : {true, false}) {
    SCOPED_TRACE(withLines ? "lines and a face" : "a face alone");
    LayerReuse reuse;
    Bitmap layer(200, 200);
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const Real dx = frames[frame].dx;
      // A slanted square across the picture and a line inside it, a few pens wide.
      std::vector<ScriptLine> lines = {
          {{-4.5L + dx, 0}, {dx, 4.5L}, MakeRgb(200, 0, 0), 1}, {{dx, 4.5L}, {4.5L + dx, 0}, MakeRgb(0, 120, 0), 3},
          {{4.5L + dx, 0}, {dx, -4.5L}, MakeRgb(0, 0, 200), 1}, {{dx, -4.5L}, {-4.5L + dx, 0}, MakeRgb(90, 0, 90), 2},
          {{-2 + dx, -1}, {2 + dx, 1.2L}, MakeRgb(150, 90, 0), 5},
      };
      if (!frames[frame].allLines) lines.erase(lines.begin() + 2);
      if (!withLines) lines.clear();
      // And a narrow slanted face, filled, apart from the lines.
      const Point2 face[] = {{-3 + dx, 0.3L}, {dx, 3.3L}, {0.4L + dx, 2.9L}, {-2.6L + dx, -0.1L}};
      const auto paint = [&lines, &face](Canvas& canvas) {
        canvas.SetBrush({DeviceBrush::Solid(MakeRgb(250, 200, 60)), -1, 0});
        canvas.FillPolygon(face, false);
        PaintScript(canvas, lines);
      };
      const Bitmap before = layer;
      reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
      EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
      const LayerReuse::Report& report = reuse.LastPaint();
      EXPECT_EQ(ChangedPixelsOutside(before, layer, report.changedParts), 0);
      EXPECT_EQ(report.changedParts.Bounds(), report.changed);
      // A move of a few pixels at most: the old and the new places' rectangles overlap.
      if (frame > 0 && std::fabs(static_cast<double>(dx - frames[frame - 1].dx)) < 0.2) {
        EXPECT_GT(report.changedParts.Size(), 1u);
        EXPECT_LT(PixelsInside(report.changedParts, 200, 200), RectPixels(report.changed) * 3 / 4);
      }
    }
  }
}

// Short lines moving in the lower half among many short lines along the top, one before a long run of the kept ones
// and one after it: the frames of the drag draw only the moving lines and put the kept runs down, and what a frame
// changes is what the moving lines cover, not the whole picture nor the runs put down again where they were (each primitive drawn still tells where it draws, although the
// ones a kept run holds back need not). The first frame over kept parts gives back what the whole paint drew.
TEST_F(LayerReuseOnScreen, ADragBetweenKeptRunsChangesOnlyWhereItDrawsAndPutsRunsDown) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  LayerReuse reuse;
  Bitmap layer(200, 200);
  bool reusedOnce = false;
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 90; ++k) {
      const Real x = -4.8L + 0.1L * k;
      lines.push_back({{x, 4.8L - 0.01L * (k % 7)}, {x + 0.3L, 4.2L}, MakeRgb(static_cast<uint8_t>(2 * k), 0, 160), 1 + k % 2});
    }
    const Real t = 0.1L * frame;
    lines.insert(lines.begin() + 60, {{1 + t, -3}, {2 + t, -2.5L}, MakeRgb(0, 150, 0), 3});
    lines.insert(lines.begin() + 10, {{-3 + t, -2}, {-2 + t, -3}, MakeRgb(230, 40, 0), 2});
    const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
    const Bitmap before = layer;
    reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
    const LayerReuse::Report& report = reuse.LastPaint();
    EXPECT_EQ(ChangedPixelsOutside(before, layer, report.changedParts), 0);
    if (frame >= 3 && report.reused) {
      reusedOnce = true;
      EXPECT_LE(report.drawn, 4u);
      EXPECT_LT(PixelsInside(report.changedParts, 200, 200), 200 * 200 / 4);
      // The kept runs along the top went down where the frame before put them: they changed nothing (their 90
      // lines' strips alone are about 3,000 pixels).
      if (frame >= 4) EXPECT_LT(PixelsInside(report.changedParts, 200, 200), 2500);
    }
  }
  EXPECT_TRUE(reusedOnce);
}

// The layer over a base that changed: where the window notes the rectangle the base changed in, the layer copies
// that and what it drew, and shows the new base everywhere; a new base without a note, a note for other
// versions, and a base of another size are copied whole. The layer draws only a short line in a corner, far from
// where the base changes.
TEST_F(LayerReuseOnScreen, ALayerOverABaseThatChangedInANotedRectangleShowsTheWholeNewBase) {
  ScriptedView scripted(backend_);
  const View& view = scripted.view;
  DeviceContext& maker = *scripted.maker;
  Bitmap base = ScriptBase();
  LayerReuse reuse;
  Bitmap layer(200, 200);
  enum class Base { Same, ChangedAndNoted, ChangedNotNoted, NotedForOtherVersions, OtherSize };
  struct Frame {
    Base base;
    bool copiedWhole;
  };
  const Frame frames[] = {
      {Base::Same, true},           {Base::ChangedAndNoted, false},       {Base::ChangedAndNoted, false},
      {Base::ChangedNotNoted, true}, {Base::ChangedAndNoted, false},      {Base::NotedForOtherVersions, true},
      {Base::ChangedAndNoted, false}, {Base::Same, false},                {Base::OtherSize, true},
  };
  uint64_t baseVersion = 1;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const int k = static_cast<int>(frame);
    // A small square of the base in a colour of its own, somewhere else each time.
    const DeviceRect square{80 + 12 * k, 170 - 12 * k, 95 + 12 * k, 180 - 12 * k};
    const ColorRef colour = MakeRgb(static_cast<uint8_t>(30 * k), 220, static_cast<uint8_t>(240 - 25 * k));
    const Base change = frames[frame].base;
    if (change == Base::ChangedAndNoted || change == Base::ChangedNotNoted || change == Base::NotedForOtherVersions) {
      for (int y = square.top; y < square.bottom; ++y) {
        for (int x = square.left; x < square.right; ++x) base.SetPixel(x, y, colour);
      }
      if (change == Base::ChangedAndNoted) reuse.NoteBaseChange(baseVersion, baseVersion + 1, square);
      if (change == Base::NotedForOtherVersions) reuse.NoteBaseChange(baseVersion - 1, baseVersion + 1, square);
      ++baseVersion;
    }
    if (change == Base::OtherSize) {
      base = Bitmap(190, 200);
      base.Fill(colour);
      ++baseVersion;
    }
    // A short line that moves a little every frame, so that the layer is drawn on every time.
    const auto paint = [k](Canvas& canvas) {
      canvas.SetPen({DevicePen::Solid(MakeRgb(0, 0, 90), 2), PenSpec{0, 0, 0}});
      canvas.Line({-4.5L, 4.5L - 0.05L * k}, {-3.5L, 4});
    };
    const Bitmap before = layer;
    reuse.Paint(maker, base, baseVersion, layer, view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(maker, base, view, paint)), 0);
    const DeviceRect changed = reuse.LastPaint().changed;
    EXPECT_EQ(changed == (DeviceRect{0, 0, base.Width(), base.Height()}), frames[frame].copiedWhole);
    if (before.Width() == layer.Width()) {
      EXPECT_EQ(ChangedPixelsOutside(before, layer, changed), 0);
      EXPECT_EQ(ChangedPixelsOutside(before, layer, reuse.LastPaint().changedParts), 0);
    }
  }
}

// A paint that changes everything is kept in pieces for a drag that may follow it, but not when the paint before
// it changed everything too (a pan, a turn, a figure moved as a whole, again and again): taking pieces costs
// several times the paint. A paint that keeps part of the one before breaks the row, and a drag's first frame
// after a new view still puts down the pieces that view's paint was kept in.
TEST_F(LayerReuseOnScreen, OnlyTheFirstOfSeveralPaintsThatChangeEverythingIsKeptInPieces) {
  ScriptedView scripted(backend_);
  View& view = scripted.view;
  DeviceContext& maker = *scripted.maker;
  const Bitmap base = ScriptBase();
  LayerReuse reuse;
  Bitmap layer(200, 200);
  enum class Change { First, AllMoved, OneMoved, Pan };
  struct Frame {
    Change change;
    bool pieces;  // the paint was kept in pieces
    bool reused;  // the paint put down kept parts or pieces
  };
  const Frame frames[] = {
      {Change::First, true, false},     {Change::AllMoved, false, false}, {Change::AllMoved, false, false},
      {Change::AllMoved, false, false}, {Change::OneMoved, false, false}, {Change::OneMoved, false, false},
      {Change::OneMoved, false, true},  {Change::Pan, true, false},       {Change::OneMoved, false, true},
      {Change::Pan, true, false},       {Change::Pan, false, false},      {Change::Pan, false, false},
      {Change::AllMoved, false, false},
  };
  Real shift = 0;
  Real moved = 0;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    switch (frames[frame].change) {
      case Change::First: break;
      case Change::AllMoved: shift += 0.05L; break;
      case Change::OneMoved: moved += 0.3L; break;
      case Change::Pan: view.PanView(0.2L, 0); break;
    }
    // Many lines across the whole picture, and one more in the middle of them that moves alone.
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 120; ++k) {
      const Real c = -4.5L + 0.075L * k + shift;
      lines.push_back({{c, -5}, {-c, 5}, MakeRgb(static_cast<uint8_t>(2 * k), 0, 200), 1 + k % 3});
      if (k == 60) lines.push_back({{-4, -4 + moved}, {4, 3 - moved}, MakeRgb(255, 0, 0), 3});
    }
    const auto paint = [&lines](Canvas& canvas) { PaintScript(canvas, lines); };
    reuse.Paint(maker, base, 1, layer, view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(maker, base, view, paint)), 0);
    const LayerReuse::Report& report = reuse.LastPaint();
    EXPECT_EQ(report.piecesTaken > 0, frames[frame].pieces);
    EXPECT_EQ(report.reused, frames[frame].reused);
    if (report.reused) EXPECT_LT(report.drawn, report.primitives / 2);
  }
}

// The first frame of a drag puts down the pieces the paint at rest was kept in, checking each on its way, with no
// walk before the paint to find what changed: one call of the paint when every piece it holds back matches. A
// piece that stops matching halfway (its primitives held back so far are nowhere) makes the paint start again,
// from the base, around what that walk found changed; so does a paint that ends inside a piece. Either way the
// layer is the whole paint, an xor line drawn before the piece that broke included (drawn twice on the same
// picture it would vanish), and from the fourth frame on only what moves (and a few lines next to it) is drawn.
// The parts around the change are taken in the first frame that knows it, unless the layer leaves them to the next
// paint after a walk (PartsAfterWalk::NextPaint) or is told to hold them off (as the overlay is in a frame where
// the figure layer took its own): then one frame later, and the layer draws only what moves one frame later too.
TEST_F(LayerReuseOnScreen, PiecesCheckedOnTheWayOfTheFirstFrameNeverLoseAPrimitive) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  struct Case {
    std::string name;
    int movingAt;       // the moving line's place among the static ones, or -1
    bool xorFirst;      // an xor line before everything
    int lastDropped;    // static lines left out at the end from the first frame that moves on
    int firstFrameCalls;
  };
  // The paint at rest is kept in pieces of 32 lines, counted from the first that is not xor.
  const Case cases[] = {
      {"the moving line first in its piece", 32, false, 0, 1},
      {"the moving line first, after an xor line", 32, true, 0, 1},
      {"the moving line halfway through a piece", 40, false, 0, 2},
      {"the moving line halfway, after an xor line", 40, true, 0, 2},
      {"the paint ends inside a piece", -1, true, 20, 2},
  };
  enum class Parts { Now, NextPaintAfterWalk, HeldOffInTheSecondFrame };
  for (const Case& c : cases) {
    for (const Parts parts : {Parts::Now, Parts::NextPaintAfterWalk, Parts::HeldOffInTheSecondFrame}) {
      SCOPED_TRACE(c.name + ", parts " + std::to_string(static_cast<int>(parts)));
      LayerReuse reuse(parts == Parts::NextPaintAfterWalk ? LayerReuse::PartsAfterWalk::NextPaint
                                                          : LayerReuse::PartsAfterWalk::Now);
      Bitmap layer(200, 200);
      const bool walked = c.firstFrameCalls == 2;
      // The frame that takes the parts (a moving line's), and the first that draws only what moves.
      int partsFrame = walked ? 1 : 2;
      if (parts == Parts::NextPaintAfterWalk) partsFrame = 2;
      if (parts == Parts::HeldOffInTheSecondFrame && !walked) partsFrame = 3;
      const int keptFrame = c.movingAt >= 0 ? partsFrame + 1 : 3;
      for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Real t = 0.4L * frame;
        std::vector<ScriptLine> lines;
        if (c.xorFirst) lines.push_back({{-5, 1}, {5, 1.5L}, 0xFFFFFF, 3, RasterOp::Xor});
        const int statics = 96 - (frame > 0 ? c.lastDropped : 0);
        for (int k = 0; k < statics; ++k) {
          const Real x = -4.8L + 0.1L * k;
          lines.push_back({{x, -5}, {x + 0.5L, 5}, MakeRgb(static_cast<uint8_t>(2 * k), 60, 200), 1 + k % 2});
        }
        if (c.movingAt >= 0) {
          const ScriptLine moving{{-4, -4 + t}, {4, 3 - t}, MakeRgb(255, 0, 0), 3};
          lines.insert(lines.begin() + (c.xorFirst ? 1 : 0) + c.movingAt, moving);
        }
        int calls = 0;
        const auto paint = [&lines, &calls](Canvas& canvas) {
          ++calls;
          PaintScript(canvas, lines);
        };
        if (parts == Parts::HeldOffInTheSecondFrame && frame == 2) reuse.HoldOffParts();
        reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
        const int paintCalls = calls;
        EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
        const LayerReuse::Report& report = reuse.LastPaint();
        EXPECT_EQ(report.primitives, lines.size());
        if (frame == 1) {
          EXPECT_EQ(paintCalls, c.firstFrameCalls);
          EXPECT_TRUE(report.reused);
        }
        if (c.movingAt >= 0) EXPECT_EQ(report.tookParts, frame == partsFrame);
        if (frame >= keptFrame) {
          EXPECT_TRUE(report.reused);
          EXPECT_LE(report.drawn, 8u);
        }
      }
    }
  }
}

// The second frame of a drag takes the parts around what the first changed. Where one of two moving lines happens
// to stay put in that frame, the parts around both still hold only unchanged lines: they are kept, and the frames
// after it draw only the two lines, with no walk first and no parts taken again.
TEST_F(LayerReuseOnScreen, PartsTakenAroundTheLastChangeAreKeptWhenAFrameChangedLess) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  LayerReuse reuse;
  Bitmap layer(200, 200);
  // Each moving line is the first of a piece of 32 lines of the paint at rest, so the first frame needs no walk.
  constexpr int kFirstAt = 0;
  constexpr int kSecondAt = 64;
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    std::vector<ScriptLine> lines;
    for (int k = 0; k < 96; ++k) {
      const Real x = -4.8L + 0.1L * k;
      lines.push_back({{x, -5}, {x + 0.5L, 5}, MakeRgb(static_cast<uint8_t>(2 * k), 60, 200), 1 + k % 2});
    }
    const Real t = 0.4L * frame;
    const Real u = 0.4L * (frame == 2 ? 1 : frame);  // the second line stays put in the second frame
    lines.insert(lines.begin() + kFirstAt, {{-4, -4 + t}, {4, 3 - t}, MakeRgb(255, 0, 0), 3});
    lines.insert(lines.begin() + kSecondAt, {{-3 + u, 4}, {3, -4 + u}, MakeRgb(0, 150, 0), 2});
    int calls = 0;
    const auto paint = [&lines, &calls](Canvas& canvas) {
      ++calls;
      PaintScript(canvas, lines);
    };
    reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
    const int paintCalls = calls;
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
    const LayerReuse::Report& report = reuse.LastPaint();
    EXPECT_EQ(report.tookParts, frame == 2);
    if (frame >= 3) {
      EXPECT_EQ(paintCalls, 1);
      EXPECT_TRUE(report.reused);
      EXPECT_LE(report.drawn, 8u);
    }
  }
}

namespace {

constexpr int kSide = 360;

class DraggedPlaneWindow : public QtBackendTest {
 protected:
  void Open(int hyperbolic = 0, Real halfSide = 5) {
    window_ = std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic);
    ASSERT_TRUE(window_->Create());
    window_->SetFrame({40, 40, kSide, kSide});
    window_->Show();
    Settle();
    window_->GetView().SetViewCentre(0, 0, halfSide);
    window_->RecomputeView();
  }
  void TearDown() override {
    if (window_) window_->Destroy();
    window_.reset();
  }

  short FreePoint(Real x, Real y) {
    const short point = static_cast<short>(window_->Points().LastPoint() + 1);
    window_->Points().Arrays().plane[point] = Point2{x, y};
    ConstructionStep step = MakeFigureStep(STEP_FREE_POINT, {-1, -1, -1, 0, 0, 0});
    step.reals[0] = x;
    step.reals[1] = y;
    window_->Figure().ExecuteNewStep(step);
    return point;
  }
  void Step(StepCode code, short a, short b) {
    window_->Figure().ExecuteNewStep(MakeFigureStep(code, {a, b, -1, 0, 0, 0}));
  }
  void Step(StepCode code, std::vector<short> operands, std::vector<std::string> texts = {}) {
    window_->Figure().ExecuteNewStep(MakeFigureStep(code, std::move(operands), std::move(texts)));
  }
  // Circles about `centre` that no drag moves, enough of them for a run of kept primitives.
  void StaticCircles(short centre, Real step) {
    for (int k = 1; k <= 36; ++k) {
      Step(STEP_CIRCLE_CENTRE_RADIUS, {centre, -1, -1, 0, 0, 0}, {RealText(step * k)});
    }
  }
  static std::string RealText(Real value) { return std::to_string(static_cast<double>(value)); }

  // The window's layers painted as one paint each, without anything kept: the figure over the background, the
  // overlay over the figure.
  Bitmap WholePaint() { return WholeLayersPaint(backend_, *window_); }

  // What the screen shows of the window's picture (below its menu bar).
  Bitmap ScreenPicture() { return ScreenPictureOf(*window_); }

  std::unique_ptr<TKest2Win> window_;
};

}  // namespace

// A repaint copies to the window's picture, and shows on the screen, only the rectangle it changed: after every
// change the picture is the window's whole paint, every pixel that changed lies in the rectangle, and the screen
// shows the picture. A point moved far away leaves no trace where it was, a new point changes only the overlay
// over a figure that stays, a stray drawing on the picture (as a rubber box leaves) is painted over, a new
// background is copied whole, and a new size shows whole.
TEST_F(DraggedPlaneWindow, ARepaintCopiesAndShowsOnlyWhatItChanged) {
  Open();
  const short A = FreePoint(-3, -2);
  const short B = FreePoint(2, -1);
  const short C = FreePoint(0, 3);
  Step(STEP_SEGMENTS, A, B);
  Step(STEP_CIRCLE_CENTRE_POINT, C, A);
  window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
  window_->RepaintNow();
  Settle();
  enum class Change { MovePoint, MoveFar, NewPoint, StrayDrawing, NewBackground, Resize, Nothing };
  enum class Copied { Part, Whole, Nothing, Any };
  struct Frame {
    Change change;
    Copied copied;
  };
  const Frame frames[] = {
      {Change::MovePoint, Copied::Part},     {Change::MoveFar, Copied::Part},      {Change::MovePoint, Copied::Part},
      {Change::NewPoint, Copied::Part},      {Change::StrayDrawing, Copied::Whole}, {Change::MovePoint, Copied::Part},
      {Change::NewBackground, Copied::Whole}, {Change::MovePoint, Copied::Part},   {Change::Resize, Copied::Any},
      {Change::MovePoint, Copied::Part},     {Change::Nothing, Copied::Nothing},
  };
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    switch (frames[frame].change) {
      case Change::MovePoint:
        ASSERT_TRUE(window_->MoveFreePoint(A, {-3 + 0.2L * static_cast<Real>(frame), -2}));
        break;
      case Change::MoveFar:
        ASSERT_TRUE(window_->MoveFreePoint(A, {4, 4}));
        break;
      case Change::NewPoint:
        FreePoint(-1, 1);
        window_->InvalidateLayer(TKest10Win::kOverlayLayer);
        break;
      case Change::StrayDrawing:
        if (std::unique_ptr<DeviceContext> dc = window_->DrawingContext()) {
          dc->FillRect({20, 20, 90, 60}, DeviceBrush::Solid(MakeRgb(250, 0, 0)));
        }
        window_->ShowPicture();
        break;
      case Change::NewBackground:
        window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
        break;
      case Change::Resize:
        window_->SetFrame({40, 40, kSide + 30, kSide - 20});
        Settle();
        break;
      case Change::Nothing:
        break;
    }
    const Bitmap before = window_->Picture();
    window_->RepaintNow();
    const Bitmap& picture = window_->Picture();
    EXPECT_EQ(DifferentPixels(picture, WholePaint()), 0);
    const DeviceRect area = window_->LastPictureChange();
    const DeviceRect whole{0, 0, picture.Width(), picture.Height()};
    switch (frames[frame].copied) {
      case Copied::Part: EXPECT_TRUE(!IsEmptyRect(area) && RectPixels(area) < RectPixels(whole)); break;
      case Copied::Whole: EXPECT_EQ(area, whole); break;
      case Copied::Nothing: EXPECT_TRUE(IsEmptyRect(area)); break;
      case Copied::Any: break;
    }
    if (before.Width() == picture.Width() && before.Height() == picture.Height()) {
      EXPECT_EQ(ChangedPixelsOutside(before, picture, area), 0);
      EXPECT_EQ(ChangedPixelsOutside(before, picture, window_->LastPictureParts()), 0);
    }
    EXPECT_EQ(window_->LastPictureParts().Bounds(), area);
    EXPECT_EQ(DifferentPixels(ScreenPicture(), picture), 0);
  }
}

TEST_F(DraggedPlaneWindow, EveryFrameOfADragIsTheWholePaint) {
  enum class Order { MovingFirst, MovingBetween, MovingLast };
  struct Case {
    std::string name;
    Order order;
    int16_t fillMode;  // 901 opaque, 902 not-xor, 903 xor
    bool fillMoves;    // the first fill has the moving point for a vertex (fills are painted first)
  };
  const Case cases[] = {
      {"moving objects first, opaque fills", Order::MovingFirst, 901, true},
      {"moving objects between the others, xor fills", Order::MovingBetween, 903, true},
      {"moving objects last, not-xor fills", Order::MovingLast, 902, false},
      {"moving objects first, xor fills", Order::MovingFirst, 903, true},
      {"moving objects between the others, opaque fills that stay", Order::MovingBetween, 901, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    const short A = FreePoint(-3, -2);
    const short B = FreePoint(2, -1);
    const short C = FreePoint(0, 3);
    const short D = FreePoint(-1, 1);
    const short E = FreePoint(3, 2);
    ASSERT_EQ(window_->Points().LastPoint(), E);
    ASSERT_EQ(E, 4);
    const auto moving = [&] {
      Step(STEP_CIRCLE_CENTRE_POINT, A, B);
      Step(STEP_SEGMENTS, A, C);
      Step(STEP_SEGMENTS, A, E);
    };
    const auto firstStatic = [&] {
      Step(STEP_CIRCLE_CENTRE_POINT, C, D);
      Step(STEP_SEGMENTS, B, C);
    };
    const auto secondStatic = [&] {
      Step(STEP_SEGMENTS, D, E);
      Step(STEP_SEGMENTS, E, B);
      Step(STEP_CIRCLE_CENTRE_POINT, E, B);
    };
    if (c.order == Order::MovingFirst) moving();
    firstStatic();
    if (c.order == Order::MovingBetween) moving();
    secondStatic();
    if (c.order == Order::MovingLast) moving();
    window_->Fills().push_back(MakePointFill({c.fillMoves ? A : D, B, C}, 4));
    window_->Fills().push_back(MakePointFill({C, D, E}, 6, 3));
    window_->figureOptions.fillMode = c.fillMode;
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->RepaintNow();

    const Point2 path[] = {{-1, 0},    {0.5L, 1.5L}, {2, 2},      {1, -1},   {-0.5L, 2.5L},
                           {-3, -2},   {2.5L, 0.5L}, {0, 0.5L},   {-2, 1.5L}, {1.5L, -0.5L}};
    int reused = 0;
    std::size_t drawn = 0;
    std::size_t primitives = 0;
    for (int frame = 0; frame < 10; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      if (frame == 5) {
        // A pan in the middle of the drag: the background and the view change.
        window_->GetView().PanView(0.4L, -0.3L);
        window_->RecomputeView();
        window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
      }
      ASSERT_TRUE(window_->MoveFreePoint(A, path[frame]));
      window_->RepaintNow();
      EXPECT_EQ(DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), WholePaint()), 0);
      // The figure and the overlay take the parts around their change in different frames.
      EXPECT_FALSE(window_->FigureLayerPaint().tookParts && window_->OverlayLayerPaint().tookParts);
      if (window_->FigureLayerPaint().reused) {
        ++reused;
        drawn += window_->FigureLayerPaint().drawn;
        primitives += window_->FigureLayerPaint().primitives;
      }
    }
    // Of the frames that used kept parts, fewer primitives were drawn than painted (a line of a static object
    // may still be drawn when the number of lines before it changes).
    EXPECT_LT(drawn, primitives);
    // Parts are kept once the same objects moved twice in a row, at the start of the drag and after the pan.
    EXPECT_GE(reused, 4);
    TearDown();
  }
}

// Figures of every kind of curve, with the labels of their points, dragged by one free point: every frame is the
// window's paint done whole, and at most the first two frames that move the point are painted whole (the first
// alone when the paint at rest was kept in pieces), also when points that depend on the dragged one come and go
// (the primitives after them shift).
TEST_F(DraggedPlaneWindow, ADraggedFigureOfEveryKindIsPaintedAsFresh) {
  struct Case {
    std::string name;
    int hyperbolic;
    Real halfSide;
    std::function<void(short A, short B, short C, short D, short E)> build;
    std::vector<Point2> path;
    int leastReused;
    bool pointsComeAndGo = false;
  };
  const std::vector<Point2> path = {{-1, 0},    {0.5L, 1.5L}, {2, 2},     {1, -1},
                                    {-0.5L, 2.5L}, {-3, -2},   {2.5L, 0.5L}, {0, 0.5L}};
  const Case cases[] = {
      {"arcs", 0, 5,
       [this](short A, short B, short C, short D, short E) {
         Step(STEP_ARC_CENTRE_ENDS, {A, B, C, 0, 0, 0});
         Step(STEP_ARC_CENTRE_ANGLE, {A, D, -1, 0, 0, 0}, {"75"});
         StaticCircles(C, 0.12L);
         Step(STEP_ARC_CENTRE_ENDS, {D, E, B, 0, 0, 0});
         Step(STEP_ARC_CENTRE_ANGLE, {B, A, -1, 0, 0, 0}, {"-130"});
       },
       path, 6},
      {"conics", 0, 5,
       [this](short A, short B, short C, short D, short E) {
         ConicNode conic;
         conic.a = A;
         conic.b = B;
         conic.c = C;
         conic.colour = 5;
         conic.kind = CONIC_A_KIND;
         std::strcpy(conic.text, "0.8");
         uint8_t record[kConicNodeSize] = {};
         EncodeConicNode(conic, record);
         window_->PlaneLists().conicsA.Prepend(record);
         StaticCircles(D, 0.1L);
         conic.a = B;
         conic.b = C;
         conic.c = A;
         conic.kind = CONIC_B_FOCUS_DIRECTRIX;
         std::strcpy(conic.text, "1");
         EncodeConicNode(conic, record);
         window_->PlaneLists().conicsB.Prepend(record);
         const short F = FreePoint(1, 4);
         Conic5Node five;
         const short points[5] = {B, C, D, E, F};
         std::memcpy(five.points, points, sizeof points);
         five.colour = 6;
         uint8_t fiveRecord[CONIC5_NODE_FILE_SIZE] = {};
         EncodeConic5Node(five, fiveRecord);
         window_->PlaneLists().conicsC.Prepend(fiveRecord);
       },
       path, 7},
      {"hyperbolic lines and circles", 1, 1.07L,
       [this](short A, short B, short C, short D, short E) {
         Step(STEP_SEGMENTS, A, C);
         Step(STEP_CIRCLE_CENTRE_POINT, A, B);
         StaticCircles(D, 0.02L);
         Step(STEP_SEGMENTS, D, E);
         Step(STEP_LINES, B, A);
       },
       {{-0.1L, 0}, {0.05L, 0.15L}, {0.2L, 0.2L}, {0.1L, -0.1L}, {-0.05L, 0.25L}, {-0.3L, -0.2L}, {0.25L, 0.05L},
        {0, 0.05L}},
       7},
      {"labelled points that come and go", 0, 5,
       [this](short A, short B, short C, short D, short E) {
         const short left = FreePoint(-4.5L, 4);
         const short right = FreePoint(4.5L, 4);
         Step(STEP_SEGMENTS, left, right);
         const short segment = static_cast<short>(window_->Objects().segments.Last());
         Step(STEP_CIRCLE_CENTRE_POINT, A, B);
         const short circle = static_cast<short>(window_->Objects().circles.Last());
         StaticCircles(C, 0.11L);
         // Where the circle about the dragged point meets the line at the top: two points, or none.
         Step(STEP_LINE_CIRCLE_INTERSECTION, {left, right, A, B, segment, circle, -1});
         Step(STEP_SEGMENTS, D, E);
       },
       {{1.5L, -0.5L}, {0, 3}, {2.5L, 0}, {-1, 2.5L}, {1.7L, -1.2L}, {0.5L, 3.2L}, {2.2L, -0.6L}, {-0.5L, 3}},
       1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.hyperbolic, c.halfSide);
    const Real s = c.hyperbolic != 0 ? 0.1L : 1;
    const short A = FreePoint(-3 * s, -2 * s);
    const short B = FreePoint(2 * s, -1 * s);
    const short C = FreePoint(0, 3 * s);
    const short D = FreePoint(-1 * s, 1 * s);
    const short E = FreePoint(3 * s, 2 * s);
    c.build(A, B, C, D, E);
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->RepaintNow();
    ASSERT_EQ(DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), WholePaint()), 0);

    int reused = 0;
    std::vector<std::size_t> primitiveCounts;
    for (std::size_t frame = 0; frame < c.path.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      ASSERT_TRUE(window_->MoveFreePoint(A, c.path[frame]));
      window_->RepaintNow();
      EXPECT_EQ(DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), WholePaint()), 0);
      // The figure and the overlay take the parts around their change in different frames.
      EXPECT_FALSE(window_->FigureLayerPaint().tookParts && window_->OverlayLayerPaint().tookParts);
      if (window_->FigureLayerPaint().reused) {
        ++reused;
        EXPECT_LT(window_->FigureLayerPaint().drawn, window_->FigureLayerPaint().primitives);
      }
      primitiveCounts.push_back(window_->FigureLayerPaint().primitives + window_->OverlayLayerPaint().primitives);
    }
    EXPECT_GE(reused, c.leastReused);
    if (c.pointsComeAndGo) {
      EXPECT_NE(*std::min_element(primitiveCounts.begin(), primitiveCounts.end()),
                *std::max_element(primitiveCounts.begin(), primitiveCounts.end()));
    }
    TearDown();
  }
}

// A window repainted with nothing changed leaves its figure and overlay layers as they are, and the picture is the
// whole paint; a point moved then shows in both layers at once.
TEST_F(DraggedPlaneWindow, ARepaintWithNothingChangedLeavesTheLayersAsTheyAre) {
  Open();
  const short A = FreePoint(-3, -2);
  const short B = FreePoint(2, -1);
  const short C = FreePoint(0, 3);
  Step(STEP_CIRCLE_CENTRE_POINT, A, B);
  Step(STEP_SEGMENTS, B, C);
  window_->Fills().push_back(MakePointFill({A, B, C}, 4));
  window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
  window_->RepaintNow();
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    window_->InvalidateLayer(TKest10Win::kFigureLayer);
    window_->RepaintNow();
    EXPECT_EQ(DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), WholePaint()), 0);
  }
  EXPECT_TRUE(window_->FigureLayerPaint().unchanged);
  EXPECT_TRUE(window_->OverlayLayerPaint().unchanged);

  ASSERT_TRUE(window_->MoveFreePoint(A, {-2, 1}));
  window_->RepaintNow();
  EXPECT_FALSE(window_->FigureLayerPaint().unchanged);
  EXPECT_FALSE(window_->OverlayLayerPaint().unchanged);
  EXPECT_EQ(DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), WholePaint()), 0);
}

// Random figures of segments, lines, circles, arcs, fills and points that come and go, dragged by random free
// points (one for a while, then another) with pans, new steps and other fill modes among the frames: the overlay
// layer and the screen are the window's paint done whole after every frame. A failure names the seed and the
// frame.
TEST_F(DraggedPlaneWindow, RandomDragsOfRandomFiguresArePaintedAsFresh) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto coordinate = [&uniform] { return static_cast<Real>(uniform(-450, 450)) / 100; };
    Open();
    std::vector<short> points;
    for (int k = 0; k < 8; ++k) points.push_back(FreePoint(coordinate(), coordinate()));
    const auto anyPoint = [&] { return points[static_cast<std::size_t>(uniform(0, 7))]; };
    const auto twoPoints = [&] {
      const short a = anyPoint();
      short b = anyPoint();
      while (b == a) b = anyPoint();
      return std::pair{a, b};
    };
    const auto randomStep = [&] {
      const auto [a, b] = twoPoints();
      switch (uniform(0, 4)) {
        case 0: Step(STEP_SEGMENTS, a, b); break;
        case 1: Step(STEP_CIRCLE_CENTRE_POINT, a, b); break;
        case 2: Step(STEP_LINES, a, b); break;
        case 3: Step(STEP_ARC_CENTRE_ANGLE, {a, b, -1, 0, 0, 0}, {std::to_string(uniform(-300, 300))}); break;
        default: {
          // Where a circle about one point meets a segment: two points, one or none as the points move.
          const auto [c, d] = twoPoints();
          Step(STEP_SEGMENTS, c, d);
          const short segment = static_cast<short>(window_->Objects().segments.Last());
          Step(STEP_CIRCLE_CENTRE_POINT, a, b);
          const short circle = static_cast<short>(window_->Objects().circles.Last());
          Step(STEP_LINE_CIRCLE_INTERSECTION, {c, d, a, b, segment, circle, -1});
          break;
        }
      }
    };
    for (int k = 0; k < 12; ++k) randomStep();
    StaticCircles(anyPoint(), 0.13L);
    for (int k = 0; k < 12; ++k) randomStep();
    for (int k = 0; k < 2; ++k) {
      const auto [a, b] = twoPoints();
      short c = anyPoint();
      while (c == a || c == b) c = anyPoint();
      window_->Fills().push_back(MakePointFill({a, b, c}, static_cast<int16_t>(uniform(1, 12)), static_cast<int16_t>(uniform(0, 3))));
    }
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->RepaintNow();
    short dragged = anyPoint();
    Point2 at = window_->Points().Arrays().plane[dragged];
    int wrongFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
      const int roll = uniform(0, 99);
      if (roll < 8) {
        window_->GetView().PanView(static_cast<Real>(uniform(-40, 40)) / 100, static_cast<Real>(uniform(-40, 40)) / 100);
        window_->RecomputeView();
        window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
      } else if (roll < 14) {
        randomStep();
        window_->InvalidateLayer(TKest10Win::kFigureLayer);
      } else if (roll < 18) {
        window_->figureOptions.fillMode = static_cast<int16_t>(901 + uniform(0, 2));
        window_->InvalidateLayer(TKest10Win::kFigureLayer);
      }
      if (uniform(0, 9) == 0) {
        dragged = anyPoint();
        at = window_->Points().Arrays().plane[dragged];
      }
      at = {std::clamp(at.x + static_cast<Real>(uniform(-60, 60)) / 100, Real{-4.5}, Real{4.5}),
            std::clamp(at.y + static_cast<Real>(uniform(-60, 60)) / 100, Real{-4.5}, Real{4.5})};
      if (!window_->MoveFreePoint(dragged, at)) at = window_->Points().Arrays().plane[dragged];
      window_->RepaintNow();
      Settle();
      const Bitmap whole = WholePaint();
      const int wrong = DifferentPixels(*window_->LayerBitmap(TKest10Win::kOverlayLayer), whole) +
                        DifferentPixels(ScreenPicture(), whole);
      if (wrong != 0 && ++wrongFrames <= 3) {
        ADD_FAILURE() << "seed " << seed << ", frame " << frame << " (roll " << roll << "): " << wrong
                      << " pixels differ from the whole paint";
      }
    }
    EXPECT_EQ(wrongFrames, 0) << "seed " << seed;
    TearDown();
  }
}

// A large circle and two arcs moved a little (circles through a dragged point): the layer reports what changed as
// a ring round each, well short of the box round them, and every frame is still the whole paint, with a wide pen
// and with an arc partly outside the picture.
TEST_F(LayerReuseOnScreen, CirclesMovedALittleChangeOnlyRingsRoundThem) {
  ScriptedView scripted(backend_);
  const Bitmap base = ScriptBase();
  const Real moves[] = {0, 0.15L, 0, 0.1L, -0.3L, -0.15L};
  LayerReuse reuse;
  Bitmap layer(200, 200);
  for (std::size_t frame = 0; frame < std::size(moves); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Real dx = moves[frame];
    const auto paint = [dx](Canvas& canvas) {
      canvas.SetPen({DevicePen::Solid(MakeRgb(200, 0, 40), 1), PenSpec{0, 0, 0}});
      canvas.Arc({dx, 0}, {dx + 3.8L, 0}, {dx + 3.8L, 0}, 2 * std::numbers::pi_v<Real>);
      canvas.SetPen({DevicePen::Solid(MakeRgb(0, 90, 200), 5), PenSpec{0, 0, 0}});
      canvas.Arc({dx + 4, 4}, {dx + 1.5L, 4}, {dx + 4, 1.5L}, 4.5L);
      canvas.SetPen({DevicePen::Solid(MakeRgb(0, 140, 0), 2), PenSpec{0, 0, 0}});
      canvas.Arc({-1 + dx, -1.5L}, {-1 + dx, 0.5L}, {-1 + dx - 2, -1.5L}, std::numbers::pi_v<Real> / 2);
      // A short arc of a large circle with a wide pen, far from the circle's box.
      const Real from = 0.35L;
      const Real to = 1.05L;
      canvas.SetPen({DevicePen::Solid(MakeRgb(120, 60, 0), 7), PenSpec{0, 0, 0}});
      canvas.Arc({dx - 1, -1}, {dx - 1 + 4.5L * std::cos(from), -1 + 4.5L * std::sin(from)},
                 {dx - 1 + 4.5L * std::cos(to), -1 + 4.5L * std::sin(to)}, to - from);
    };
    const Bitmap before = layer;
    reuse.Paint(*scripted.maker, base, 1, layer, scripted.view, 0, nullptr, paint);
    EXPECT_EQ(DifferentPixels(layer, PaintWhole(*scripted.maker, base, scripted.view, paint)), 0);
    const LayerReuse::Report& report = reuse.LastPaint();
    EXPECT_EQ(ChangedPixelsOutside(before, layer, report.changedParts), 0);
    // The large circle's box is the changed box: its ring alone is about a third of it.
    if (frame > 0) EXPECT_LT(PixelsInside(report.changedParts, 200, 200), RectPixels(report.changed) * 2 / 3);
  }
}
