// A spherical figure on the Qt back end (offscreen): the sphere's disk with its rim, a great-circle arc, a whole
// great circle with its hidden half left out, a circle and a filled spherical triangle, the labelled points; the
// window's picture matches its reference image. The same figure turned so that the triangle sits across the rim
// fills only its visible part. The SVG export of the figure, drawn by a reader nobody here wrote (rsvg-convert),
// shows the screen's picture: from the default eye and from an eye that puts the triangle across the rim.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "sphere/TKestSMWin.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/gui/ModalAnswers.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/QtPlaneWindowTest.h"
#include "tests/support/ReferenceImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Reference(const std::string& name) {
  return std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/" + name;
}

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

int ColourDistance(ColorRef a, ColorRef b) {
  return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
}

// One picture as colours: the window's own, or a PNG another program drew.
class Picture {
 public:
  explicit Picture(const Bitmap& bitmap) : width_(bitmap.Width()), height_(bitmap.Height()) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) pixels_.push_back(bitmap.Pixel(x, y));
    }
  }
  explicit Picture(const QImage& image) : width_(image.width()), height_(image.height()) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const QColor c = image.pixelColor(x, y);
        pixels_.push_back(MakeRgb(c.red(), c.green(), c.blue()));
      }
    }
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  ColorRef At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  int width_;
  int height_;
  std::vector<ColorRef> pixels_;
};

// Which of the listed colours a pixel shows: the nearest one (a smoothed pixel goes to the colour that covers
// most of it).
size_t NearestColour(ColorRef pixel, const std::vector<ColorRef>& colours) {
  size_t best = 0;
  for (size_t k = 1; k < colours.size(); ++k) {
    if (ColourDistance(pixel, colours[k]) < ColourDistance(pixel, colours[best])) best = k;
  }
  return best;
}

// Whether `picture` shows colour `index` of `colours` within `reach` pixels of (x, y) (across or along).
bool ShowsNear(const Picture& picture, const std::vector<ColorRef>& colours, size_t index, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (picture.Inside(x + dx, y + dy) && NearestColour(picture.At(x + dx, y + dy), colours) == index) return true;
    }
  }
  return false;
}

// How the pixels of one ink in `from` are matched in `to`.
struct InkMatch {
  int pixels = 0;   // pixels of the ink in `from`
  int partly = 0;   // without the ink near them in `to`, where another drawn colour meets the ink in both
  int lonely = 0;   // without the ink near them in `to`, and nothing else drawn that explains it
  std::string where;
};

// The pixels of `from` that show the ink `ink` of `colours` and the pixel of that ink in `to` within `reach`.
// Where the ink meets another drawn colour (colours from `firstDrawn` on: a fill, another ink) in both pictures
// (a curve crossing another, a fill closed along the rim), which of the two lies on top of a pixel is a matter of
// rounding: such pixels are counted apart.
InkMatch MatchInk(const Picture& from, const Picture& to, const std::vector<ColorRef>& colours, size_t firstDrawn,
                  size_t ink, int reach) {
  InkMatch match;
  std::ostringstream out;
  for (int y = 0; y < from.Height(); ++y) {
    for (int x = 0; x < from.Width(); ++x) {
      if (NearestColour(from.At(x, y), colours) != ink) continue;
      ++match.pixels;
      if (ShowsNear(to, colours, ink, x, y, reach)) continue;
      bool met = false;
      for (size_t other = firstDrawn; other < colours.size() && !met; ++other) {
        met = other != ink && ShowsNear(from, colours, other, x, y, reach) && ShowsNear(to, colours, other, x, y, reach);
      }
      if (met) {
        ++match.partly;
        continue;
      }
      if (++match.lonely <= 8) out << " (" << x << "," << y << ")";
    }
  }
  match.where = out.str();
  return match;
}

class SphereFigureOnScreen : public QtBackendTest {
 protected:
  ~SphereFigureOnScreen() override {
    if (window_ == nullptr) return;
    window_->Destroy();
    QtPlaneWindowTest::ServePostedEvents();
    window_.reset();
  }

  TKestSMWin& Open() {
    window_ = std::make_unique<TKestSMWin>(nullptr, "sfera");
    window_->readSettings = false;
    EXPECT_TRUE(window_->Create());
    window_->SetFrame({40, 40, 420, 420});
    window_->Show();
    QtPlaneWindowTest::ServePostedEvents();
    window_->RestoreDefaultView();
    return *window_;
  }
  void Point(const Point3& p) {
    window_->Sphere().SetPosition(window_->Points().LastPoint() + 1, Unit(p));
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1);
    ASSERT_EQ(window_->ExecuteStep(step), 0);
  }
  void Step(StepCode code, std::initializer_list<short> operands) {
    ConstructionStep step;
    NewConstructionStep(step, code);
    int k = 0;
    for (short value : operands) step.operands[k++] = value;
    ASSERT_EQ(window_->ExecuteStep(step), 0);
  }
  void Repaint() {
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->Invalidate();
    window_->PaintPicture();
    QtPlaneWindowTest::ServePostedEvents();
  }
  // A white background, black points and labels, the sphere's face in light grey under a black rim, so that the
  // disk shows; the points A, B, C, D, the sides of ABC in the default pen (black, thin, solid), the great circle
  // through A and D red and two pixels wide, the circle about D through B blue (a pen's colour, width and style
  // are stored less one), and the triangle ABC filled in the colour given.
  void ColouredFigure(int16_t fillColour) {
    window_->ColorSlotAt(0).index = 1;
    window_->ColorSlotAt(1).index = 0;
    window_->ColorSlotAt(TKestSWin::kFaceColourSlot).index = 18;
    window_->ColorSlotAt(TKestSWin::kRimColourSlot).index = 0;
    Point({0.6L, 0.8L, 0.1L});   // A
    Point({0.9L, 0.3L, 0.4L});   // B
    Point({0.3L, 0.6L, 0.75L});  // C
    Point({1, -0.2L, 0.5L});     // D
    Step(STEP_SEGMENTS, {0, 1, -1, -1, -1, -1});
    Step(STEP_SEGMENTS, {1, 2, -1, -1, -1, -1});
    Step(STEP_SEGMENTS, {2, 0, -1, -1, -1, -1});
    Step(STEP_LINES, {0, 3, -1, 3, 1, -1});
    Step(STEP_CIRCLE_CENTRE_POINT, {3, 1, -1, 5, -1, -1});
    FillPolygon fill;
    fill.points[0] = 0;
    fill.points[1] = 1;
    fill.points[2] = 2;
    fill.points[3] = -1;
    fill.color = fillColour;
    window_->Fills().push_back(fill);
  }
  ColorRef PixelAt(const Point3& p) const {
    int32_t x = 0;
    int32_t y = 0;
    window_->ProjectToPixel(p, x, y);
    return window_->Picture().Pixel(x, y);
  }

  std::unique_ptr<TKestSMWin> window_;
};

TEST_F(SphereFigureOnScreen, ArcsCirclesAndAFillOnTheSphereMatchTheReference) {
  TKestSMWin& window = Open();
  ColouredFigure(4);
  Repaint();
  // Inside the triangle: the fill's colour; far outside the sphere: the background.
  EXPECT_EQ(PixelAt(Unit({0.6L, 0.57L, 0.42L})), PaletteColor(4));
  EXPECT_EQ(window.Picture().Pixel(3, 3), PaletteColor(1));
  EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(window.Picture()),
                                                  Reference("sphere-figure.png"), QUELMAR_BUILD_DIR, "sphere-figure"),
            "");
}

// The exported SVG, rastered by rsvg-convert, against the window's picture, in two ways:
// - Plain areas (the background, the sphere's face, the fill: every pixel whose 7 x 7 neighbourhood on the screen
//   is one colour) have the screen's colour in the file, within 24 of the 765 of the three channels together
//   (the reader's rounding of the colour, nothing more).
// - Ink (the black rim, sides and labels, the red great circle, the blue circle): every pixel of an ink on the
//   screen has a pixel of the same ink within 2 pixels in the file, and the other way round. The screen draws
//   curves unsmoothed on whole pixels; the file keeps their exact place and the reader smooths them over a
//   pixel either side, a smoothed pixel counting as the colour nearest it: half a pixel of rounding plus a pixel
//   of smoothing is under 2. A missing or misplaced curve, a fill edge off its side or a fill leaking past the
//   rim leaves runs of ink farther than that.
TEST_F(SphereFigureOnScreen, TheSvgExportShowsTheScreensPicture) {
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  TKestSMWin& window = Open();
  constexpr int kFill = 3;  // yellow, a colour no curve has
  ColouredFigure(kFill);
  const std::vector<ColorRef> colours = {PaletteColor(1),  PaletteColor(18), PaletteColor(kFill),
                                         PaletteColor(0),  PaletteColor(4),  PaletteColor(6)};
  const std::vector<std::string> inkNames = {"", "", "", "black", "red", "blue"};
  // The default eye, then an eye that sees the middle of the triangle on the rim.
  const Point3 middle = Unit({0.6L, 0.57L, 0.42L});
  const Real distance = std::sqrt(6 * 6 + 8 * 8 + 5 * 5);
  const Point3 up = Unit(Point3{0, 0, 1} - middle * middle.z);
  const Point3 acrossTheRim = (middle * (1 / distance) + up * std::sqrt(1 - 1 / (distance * distance))) * distance;
  for (const int view : {0, 1}) {
    SCOPED_TRACE(view == 0 ? "default eye" : "triangle across the rim");
    if (view == 1) ASSERT_EQ(window.SetEyePoint(acrossTheRim), 0);
    Repaint();
    const Picture screen(window.Picture());
    // The fill shows in both views (across the rim, its near part).
    int filled = 0;
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) filled += screen.At(x, y) == PaletteColor(kFill) ? 1 : 0;
    }
    EXPECT_GT(filled, 200);
    const std::string name = "sphere-svg-against-screen-" + std::to_string(view);
    const std::string path = folders_.Dir().File(name + ".svg");
    WhenFileDialog(path);
    WhenModal("SVG postavke", [](QWidget* dialog) { Press(dialog, 1); });
    WhenModal("uspjeh", [](QWidget* box) { PressOkOfMessageBox(box); });
    window.ExecuteCommand(CM_SVG_FILE);
    QtPlaneWindowTest::ServePostedEvents();
    ASSERT_TRUE(std::filesystem::exists(path)) << "the export wrote no file";
    const std::filesystem::path kept = export_check::WriteExport(name + ".svg", export_check::ReadText(path));
    const std::filesystem::path png = export_check::ExportFolder() / (name + ".png");
    const std::filesystem::path log = export_check::ExportFolder() / (name + ".log");
    ASSERT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + kept.string() + "'", log))
        << export_check::ReadText(log);
    reference_image::ToImage(window.Picture())
        .save(QString::fromStdString((export_check::ExportFolder() / (name + ".screen.png")).string()));
    const Picture file{QImage(QString::fromStdString(png.string()))};
    ASSERT_EQ(file.Width(), screen.Width());
    ASSERT_EQ(file.Height(), screen.Height());

    int plain = 0;
    int off = 0;
    std::ostringstream offAt;
    for (int y = 3; y + 3 < screen.Height(); ++y) {
      for (int x = 3; x + 3 < screen.Width(); ++x) {
        const ColorRef shown = screen.At(x, y);
        bool same = true;
        for (int dy = -3; dy <= 3 && same; ++dy) {
          for (int dx = -3; dx <= 3 && same; ++dx) same = screen.At(x + dx, y + dy) == shown;
        }
        if (!same) continue;
        ++plain;
        if (ColourDistance(file.At(x, y), shown) <= 24) continue;
        if (++off <= 8) offAt << " (" << x << "," << y << ")";
      }
    }
    EXPECT_GT(plain, screen.Width() * screen.Height() / 2);
    EXPECT_EQ(off, 0) << "plain pixels of another colour in the file:" << offAt.str();
    for (size_t ink = 3; ink < colours.size(); ++ink) {
      SCOPED_TRACE(inkNames[ink]);
      for (const bool fromScreen : {true, false}) {
        const InkMatch match = fromScreen ? MatchInk(screen, file, colours, 2, ink, 2)
                                          : MatchInk(file, screen, colours, 2, ink, 2);
        const char* side = fromScreen ? "on the screen only:" : "in the file only:";
        EXPECT_GT(match.pixels, 100);
        EXPECT_EQ(match.lonely, 0) << side << match.where;
        // Where curves meet, not along them.
        EXPECT_LE(match.partly, match.pixels / 20) << side << " " << match.partly << " of " << match.pixels;
      }
    }
  }
}

}  // namespace
