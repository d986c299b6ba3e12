// A space figure on the Qt back end (offscreen): a cube's face nearest the eye filled in its colour in the coloured
// display, empty in the dotted one, where a visible edge is drawn whole and a hidden edge dotted; a cylinder shown
// as chosen by a surface dialog in red until the next repaint; the repaints of a cube moved as a whole while its
// overlay draws nothing, then a text, then nothing again.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"
#include "space/solids/PolyhedronTable.h"
#include "tests/space/SpaceScenes.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/QtPlaneWindowTest.h"
#include "tests/support/WindowPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

bool Dark(ColorRef c) { return c != kNoColor && ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) < 200; }

// The changes both frame tables make: every point moved a few pixels along x, to and fro (`turn` counts the moves),
// and a text put in the overlay or taken away.
void MoveCube(TKestRMWin& window, int& turn) {
  const Real dx = (turn++ % 2 == 0 ? 3 : -2) * window.GetView().UnitsPerPixel().x;
  for (int i = 0; i <= window.Space().Points().LastPoint(); ++i) {
    const Point3 p = window.Space().Position(i);
    window.Space().SetPosition(i, {p.x + dx, p.y, p.z});
  }
  window.ProjectAllPoints(-1);
  window.InvalidateLayer(TKest10Win::kFigureLayer);
}

void ShowText(TKestRMWin& window) {
  TextItem note;
  note.text = "kocka";
  note.leftX = window.GetView().Centre().x;
  note.topY = window.GetView().Centre().y;
  window.Texts().push_back(note);
  window.InvalidateLayer(TKest10Win::kOverlayLayer);
}

void RemoveTexts(TKestRMWin& window) {
  window.Texts().clear();
  window.InvalidateLayer(TKest10Win::kOverlayLayer);
}

// An xor box drawn on the window's picture, as a rubber band is, and shown; drawn twice it is gone.
void DrawXorBox(TKestRMWin& window, const DeviceRect& box) {
  if (std::unique_ptr<DeviceContext> dc = window.DrawingContext()) {
    dc->SetRasterOp(RasterOp::NotXor);
    dc->SetPen(DevicePen::Solid(MakeRgb(0, 0, 0)));
    dc->SetBrush(DeviceBrush::Null());
    const std::vector<DevicePoint> corners{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                           {box.left, box.bottom}, {box.left, box.top}};
    dc->Polyline(corners);
  }
  window.ShowPicture();
  QtPlaneWindowTest::ServePostedEvents();
}

class SpaceFigureOnScreen : public QtBackendTest {
 protected:
  ~SpaceFigureOnScreen() override {
    if (window_ == nullptr) return;
    window_->Destroy();
    QtPlaneWindowTest::ServePostedEvents();
    window_.reset();
  }

  TKestRMWin& Open() {
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    EXPECT_TRUE(window_->Create());
    window_->SetFrame({40, 40, 420, 420});
    window_->Show();
    QtPlaneWindowTest::ServePostedEvents();
    return *window_;
  }
  // A library cube, coloured, fitted to the view and painted.
  void OpenColouredCube() {
    TKestRMWin& window = Open();
    const PolyhedronTable* table = &kPolyhedronTables[0];
    while (LibraryFaceCount(*table) != 6 || !IsConvexLibraryCode(table->stepCode)) ++table;
    ASSERT_EQ(window.DrawLibraryPolyhedron(table->stepCode, "1", -1, table->variant, -1), 0);
    window.ExecuteCommand(CM_DISPLAY_COLORED);
    window.FitViewToFigure(0);
    window.ProjectAllPoints(-1);
    window.InvalidateLayer(TKest10Win::kBackgroundLayer);
    window.RepaintNow();
    QtPlaneWindowTest::ServePostedEvents();
  }
  void Repaint() {
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->Invalidate();
    window_->PaintPicture();
    QtPlaneWindowTest::ServePostedEvents();
  }
  DevicePoint PixelOf(const Point3& P) const {
    DevicePoint at;
    window_->GetView().WorldToScreen(window_->ProjectSpacePoint(P), at);
    return at;
  }
  ColorRef PixelAt(const Point3& P) const {
    const DevicePoint at = PixelOf(P);
    return window_->Picture().Pixel(at.x, at.y);
  }
  // The share of dark pixels along the picture of PQ, its ends left out.
  double DarkShare(const Point3& P, const Point3& Q) const {
    const DevicePoint a = PixelOf(P);
    const DevicePoint b = PixelOf(Q);
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    int dark = 0, all = 0;
    for (int k = 4; k <= steps - 4; ++k) {
      const int x = a.x + static_cast<int>(std::lround(static_cast<double>(b.x - a.x) * k / steps));
      const int y = a.y + static_cast<int>(std::lround(static_cast<double>(b.y - a.y) * k / steps));
      // One pixel either side across the line.
      const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
      bool near = false;
      for (int d = -1; d <= 1; ++d) {
        near = near || Dark(window_->Picture().Pixel(x + (steep ? d : 0), y + (steep ? 0 : d)));
      }
      dark += near ? 1 : 0;
      ++all;
    }
    return all > 0 ? static_cast<double>(dark) / all : 0;
  }

  std::unique_ptr<TKestRMWin> window_;
};

TEST_F(SpaceFigureOnScreen, ACubeFilledOrWithItsHiddenEdgesDotted) {
  TKestRMWin& window = Open();
  ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 5}, {"2"});
  cube.variant = 1;
  ASSERT_EQ(window.RunNewStep(cube), 0);
  const SpaceFigure& figure = window.Space();
  ASSERT_EQ(figure.Points().LastPoint(), 7);
  // The cube's box, and the eye off one corner of it, looking at its middle.
  Point3 low = figure.Position(0), high = figure.Position(0);
  for (int i = 1; i <= 7; ++i) {
    const Point3 P = figure.Position(i);
    low = {std::min(low.x, P.x), std::min(low.y, P.y), std::min(low.z, P.z)};
    high = {std::max(high.x, P.x), std::max(high.y, P.y), std::max(high.z, P.z)};
  }
  ASSERT_NEAR(static_cast<double>(high.x - low.x), 2, 1e-9);
  const Point3 middle = (low + high) * 0.5L;
  ASSERT_EQ(window.SetEyePoint(middle + Point3{14, 10, 8}), 0);
  window.ReprojectAndRedraw(true);
  // The face x = high.x looks at the eye; the edge from (low.x, low.y, low.z) up is hidden behind the cube; the
  // edge from (high.x, high.y, low.z) up is in front.
  const Point3 faceCentre{high.x, middle.y, middle.z};
  const Point3 hiddenFoot = low;
  const Point3 hiddenTop{low.x, low.y, high.z};
  const Point3 frontFoot{high.x, high.y, low.z};
  const Point3 frontTop = high;

  window.ExecuteCommand(CM_DISPLAY_COLORED);
  Repaint();
  EXPECT_EQ(PixelAt(faceCentre), PaletteColor(5));
  EXPECT_GT(DarkShare(frontFoot, frontTop), 0.95);
  // In the picture's corner, away from the cube: the background.
  EXPECT_EQ(window.Picture().Pixel(3, 3), PaletteColor(1));

  window.ExecuteCommand(CM_DISPLAY_HIDDEN_DOTTED);
  Repaint();
  EXPECT_EQ(PixelAt(faceCentre), PaletteColor(1));
  EXPECT_GT(DarkShare(frontFoot, frontTop), 0.95);
  const double dotted = DarkShare(hiddenFoot, hiddenTop);
  EXPECT_GT(dotted, 0.2);
  EXPECT_LT(dotted, 0.9);

  // In the coloured mode the hidden edge is covered.
  window.ExecuteCommand(CM_DISPLAY_COLORED);
  Repaint();
  EXPECT_LT(DarkShare(hiddenFoot, hiddenTop), 0.05);
}

TEST_F(SpaceFigureOnScreen, ASurfaceShownAsChosenIsRedUntilTheNextRepaint) {
  TKestRMWin& window = Open();
  AddSceneCylinder(window, {0, 0, 0}, {0, 0, 2}, 1, 6, 0);
  ASSERT_EQ(window.SetEyePoint({10, 0, 5}), 0);
  window.ExecuteCommand(CM_DISPLAY_HIDDEN_DOTTED);
  Repaint();
  // The middle of a silhouette line (x = 0.1 seen from (10, 0, 5)).
  const Point3 silhouette{0.1L, std::sqrt(0.99L), 1};
  const auto redNear = [&] {
    const DevicePoint at = PixelOf(silhouette);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (window.Picture().Pixel(at.x + dx, at.y + dy) == PaletteColor(4)) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(redNear());
  window.RedrawWithSurfaceHighlighted(0);
  QtPlaneWindowTest::ServePostedEvents();
  EXPECT_TRUE(redNear());
  window.RedrawWithSurfaceHighlighted(-1);
  QtPlaneWindowTest::ServePostedEvents();
  EXPECT_FALSE(redNear());
}

}  // namespace

// A cube whose overlay draws nothing is shown straight from the figure layer (the overlay shares it, nothing is
// copied into it); a text put in the overlay separates the two, and the overlay shares the figure layer again
// from the repaint after the one that took the text away. After every repaint the window's picture is the whole paint of its layers, every pixel
// that changed lies in the rectangle it reports, and the screen shows the picture; the overlay layer as others
// read it (a rubber box puts it back on the picture) is the whole paint too.
TEST_F(SpaceFigureOnScreen, ACubeMovedWithAnOverlayThatComesAndGoesIsRepaintedAsAWhole) {
  TKestRMWin& window = Open();
  // The library's cube: its vertices are not shown as points.
  const PolyhedronTable* table = &kPolyhedronTables[0];
  while (LibraryFaceCount(*table) != 6 || !IsConvexLibraryCode(table->stepCode)) ++table;
  ASSERT_EQ(window.DrawLibraryPolyhedron(table->stepCode, "1", -1, table->variant, -1), 0);
  window.ExecuteCommand(CM_DISPLAY_COLORED);
  window.FitViewToFigure(0);
  window.ProjectAllPoints(-1);
  window.InvalidateLayer(TKest10Win::kBackgroundLayer);
  window.RepaintNow();
  QtPlaneWindowTest::ServePostedEvents();
  ASSERT_EQ(window.OverlayLayerPaint().primitives, 0U);

  enum class Change { MoveCube, NewText, TextGone, StrayDrawing, LayerPutBack, Nothing };
  enum class Copied { Part, Whole, Nothing };
  struct Frame {
    Change change;
    bool shared;  // whether the overlay shares the figure layer afterwards
    Copied copied;
  };
  const Frame frames[] = {
      {Change::MoveCube, true, Copied::Part},      {Change::MoveCube, true, Copied::Part},
      {Change::NewText, false, Copied::Whole},     {Change::MoveCube, false, Copied::Part},
      {Change::TextGone, false, Copied::Part},     {Change::MoveCube, true, Copied::Part},
      {Change::StrayDrawing, true, Copied::Whole}, {Change::MoveCube, true, Copied::Part},
      {Change::LayerPutBack, true, Copied::Whole}, {Change::Nothing, true, Copied::Nothing},
  };
  int turn = 0;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    switch (frames[frame].change) {
      case Change::MoveCube:
        MoveCube(window, turn);
        break;
      case Change::NewText:
        ShowText(window);
        break;
      case Change::TextGone:
        RemoveTexts(window);
        break;
      case Change::StrayDrawing:
        if (std::unique_ptr<DeviceContext> dc = window.DrawingContext()) {
          dc->FillRect({20, 20, 90, 60}, DeviceBrush::Solid(MakeRgb(250, 0, 0)));
        }
        window.ShowPicture();
        break;
      case Change::LayerPutBack:
        // As a rubber box does when it goes: the overlay layer drawn over the picture.
        if (std::unique_ptr<DeviceContext> dc = window.DrawingContext()) {
          dc->FillRect({20, 20, 90, 60}, DeviceBrush::Solid(MakeRgb(250, 0, 0)));
          window.BlitPictureLayer(TKest10Win::kOverlayLayer, *dc);
        }
        window.ShowPicture();
        break;
      case Change::Nothing:
        break;
    }
    const Bitmap before = window.Picture();
    window.RepaintNow();
    QtPlaneWindowTest::ServePostedEvents();
    const Bitmap& picture = window.Picture();
    EXPECT_EQ(window.SharesLayerBelow(TKest10Win::kOverlayLayer), frames[frame].shared);
    EXPECT_EQ(DifferentPixels(picture, WholeLayersPaint(backend_, window)), 0);
    EXPECT_EQ(DifferentPixels(*window.LayerBitmap(TKest10Win::kOverlayLayer), WholeLayersPaint(backend_, window)), 0);
    const DeviceRect area = window.LastPictureChange();
    const DeviceRect whole{0, 0, picture.Width(), picture.Height()};
    switch (frames[frame].copied) {
      case Copied::Part:
        EXPECT_TRUE(!IsEmptyRect(area) && area.Width() * area.Height() < whole.Width() * whole.Height());
        break;
      case Copied::Whole: EXPECT_EQ(area, whole); break;
      case Copied::Nothing: EXPECT_TRUE(IsEmptyRect(area)); break;
    }
    EXPECT_EQ(ChangedPixelsOutside(before, picture, area), 0);
    EXPECT_EQ(DifferentPixels(ScreenPictureOf(window), picture), 0);
  }
}

// A repaint shows the top layer on the screen straight, without writing the window's picture; the picture takes
// what the layer changed only when something needs it. Frame by frame (the cube moved, a text that separates the
// overlay from the figure layer and goes again, an xor box drawn and taken back, one left on the picture, an
// expose, a new size): what the screen shows is the whole paint of the layers, and so is the picture once read.
TEST_F(SpaceFigureOnScreen, TheTopLayerShownStraightIsWhatTheScreenAndThePictureHold) {
  ASSERT_NO_FATAL_FAILURE(OpenColouredCube());
  TKestRMWin& window = *window_;
  (void)window.Picture();

  enum class Change { MoveCube, NewText, TextGone, XorBoxTakenBack, XorBoxLeft, Expose, Resize, Nothing };
  struct Frame {
    Change change;
    bool pictureKept;  // the repaint leaves the window's picture as it was
  };
  const Frame frames[] = {
      {Change::MoveCube, true},        {Change::MoveCube, true},   {Change::NewText, false},
      {Change::MoveCube, true},        {Change::XorBoxLeft, true}, {Change::MoveCube, true},
      {Change::XorBoxTakenBack, true}, {Change::Expose, true},     {Change::MoveCube, true},
      {Change::TextGone, false},       {Change::MoveCube, true},   {Change::Resize, true},
      {Change::MoveCube, true},        {Change::Nothing, true},
  };
  const auto xorBox = [&window] { DrawXorBox(window, {15, 15, 120, 80}); };
  QWidget* widget = static_cast<QtWindow*>(window.Native())->Widget();
  int turn = 0;
  for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    switch (frames[frame].change) {
      case Change::MoveCube:
        MoveCube(window, turn);
        break;
      case Change::NewText:
        ShowText(window);
        break;
      case Change::TextGone:
        RemoveTexts(window);
        break;
      case Change::XorBoxTakenBack:
        xorBox();
        xorBox();
        break;
      case Change::XorBoxLeft:
        xorBox();
        break;
      case Change::Expose:
        break;
      case Change::Resize:
        window.SetFrame({40, 40, 440, 400});
        QtPlaneWindowTest::ServePostedEvents();
        break;
      case Change::Nothing:
        break;
    }
    const uint64_t stamp = window.PictureUnderLayer().Stamp();
    window.RepaintNow();
    QtPlaneWindowTest::ServePostedEvents();
    if (frames[frame].pictureKept) EXPECT_EQ(window.PictureUnderLayer().Stamp(), stamp);
    if (frames[frame].change == Change::Expose) {
      // Qt paints the whole window again from what the window shows.
      widget->repaint();
      QtPlaneWindowTest::ServePostedEvents();
    }
    const Bitmap whole = WholeLayersPaint(backend_, window);
    // The screen first: reading the picture brings it up to date.
    EXPECT_EQ(DifferentPixels(ScreenPictureOf(window), whole), 0);
    EXPECT_EQ(DifferentPixels(window.Picture(), whole), 0);
    EXPECT_EQ(DifferentPixels(ScreenPictureOf(window), whole), 0);
  }
}

// The same changes in random order, with turns of the eye and changes of the display among them, and the picture
// read only now and then: the layer shown straight frame after frame, its changes piling up until the picture is
// read or drawn on, must leave the screen the whole paint after every frame and the picture the whole paint
// whenever it is read. A failure names the seed and the frame.
TEST_F(SpaceFigureOnScreen, RandomFramesShowTheWholePaintWhetherOrNotThePictureIsRead) {
  ASSERT_NO_FATAL_FAILURE(OpenColouredCube());
  TKestRMWin& window = *window_;
  const int displays[] = {CM_DISPLAY_COLORED, CM_DISPLAY_HIDDEN_DOTTED, CM_DISPLAY_SHADED, CM_DISPLAY_EDGES};
  const auto xorBox = [&window](int left) { DrawXorBox(window, {left, 15, left + 90, 80}); };
  QWidget* widget = static_cast<QtWindow*>(window.Native())->Widget();
  int turn = 0;
  bool texts = false;
  int wrongFrames = 0;
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int frame = 0; frame < 40; ++frame) {
      const int roll = uniform(0, 99);
      if (roll < 40) {
        MoveCube(window, turn);
      } else if (roll < 52) {
        window.TurnEye((uniform(0, 1) == 0 ? 1 : -1) * window.Camera().rotationStep);
        QtPlaneWindowTest::ServePostedEvents();
      } else if (roll < 62) {
        if (texts) {
          RemoveTexts(window);
        } else {
          ShowText(window);
        }
        texts = !texts;
      } else if (roll < 70) {
        // Drawn and taken back, or left on the picture until the next whole paint.
        const int left = uniform(5, 60);
        xorBox(left);
        if (uniform(0, 1) == 0) xorBox(left);
      } else if (roll < 76) {
        window.ExecuteCommand(displays[uniform(0, 3)]);
        QtPlaneWindowTest::ServePostedEvents();
      } else if (roll < 82) {
        widget->repaint();
        QtPlaneWindowTest::ServePostedEvents();
      } else if (roll < 86) {
        window.SetFrame({40, 40, 400 + uniform(0, 60), 380 + uniform(0, 60)});
        QtPlaneWindowTest::ServePostedEvents();
      }
      window.RepaintNow();
      QtPlaneWindowTest::ServePostedEvents();
      const Bitmap whole = WholeLayersPaint(backend_, window);
      int wrong = DifferentPixels(ScreenPictureOf(window), whole);
      if (uniform(0, 9) < 3) wrong += DifferentPixels(window.Picture(), whole);
      if (wrong != 0 && ++wrongFrames <= 3) {
        ADD_FAILURE() << "seed " << seed << ", frame " << frame << " (roll " << roll << "): " << wrong
                      << " pixels differ from the whole paint";
      }
    }
  }
  EXPECT_EQ(wrongFrames, 0);
}
