// The kites-and-darts window on the Qt back end (offscreen) with the Sun of the atlas, its decorating arcs and two
// families of Ammann bars: the window's picture matches its reference image, and the SVG export, drawn by a
// reader nobody here wrote (rsvg-convert), fills every tile where the screen does, in the screen's colour.
#include "docwin/Palette.h"
#include "resources/CommandIds.h"
#include "special/TPenrWin.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/gui/ModalAnswers.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/ReferenceImage.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void ServePostedEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class PenroseOnScreen : public QtBackendTest {
 protected:
  ~PenroseOnScreen() override {
    if (window_) {
      window_->ClearModified();
      window_->Destroy();
      ServePostedEvents();
    }
  }

  TPenrWin& OpenSun() {
    window_ = std::make_unique<TPenrWin>(nullptr, "sunce.kit", 0);
    window_->readSettings = false;
    EXPECT_TRUE(window_->Create());
    window_->SetFrame({40, 40, 460, 460});
    window_->Show();
    ServePostedEvents();
    for (int command : {CM_PATCH_SUN, CM_CURVES, CM_AMMANN_FAMILY1, CM_AMMANN_FAMILY1 + 2}) {
      EXPECT_TRUE(window_->ExecuteCommand(command));
    }
    window_->Invalidate();
    window_->PaintPicture();
    ServePostedEvents();
    return *window_;
  }

  std::unique_ptr<TPenrWin> window_;
};

TEST_F(PenroseOnScreen, TheSunWithItsCurvesAndBarsMatchesItsReferenceImage) {
  TPenrWin& window = OpenSun();
  const Bitmap& picture = window.Picture();
  // A tile's middle shows its fill.
  const PlacedTile& tile = window.Tiling().Tiles()[60];
  Point2 centre{0, 0};
  for (int16_t v : tile.c) centre = centre + window.Tiling().Vertices()[v] * 0.25L;
  DevicePoint at;
  window.GetView().WorldToScreen(centre, at);
  EXPECT_EQ(picture.Pixel(at.x, at.y), PaletteColor(tile.colour));
  EXPECT_EQ(reference_image::CompareWithReference(
                reference_image::ToImage(picture),
                std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/penrose-sun.png", QUELMAR_BUILD_DIR,
                "penrose-sun"),
            "");
}

TEST_F(PenroseOnScreen, TheSvgExportFillsEveryTileAsTheScreenDoes) {
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  TPenrWin& window = OpenSun();
  const std::string path = folders_.Dir().File("sunce.svg");
  WhenFileDialog(path);
  WhenModal("SVG postavke", [](QWidget* dialog) { Press(dialog, 1); });
  WhenModal("uspjeh", [](QWidget* box) { PressOkOfMessageBox(box); });
  window.ExecuteCommand(CM_SVG_FILE);
  ServePostedEvents();
  ASSERT_TRUE(std::filesystem::exists(path)) << "the export wrote no file";

  const std::string svg = export_check::ReadText(path);
  const std::filesystem::path kept = export_check::WriteExport("penrose-sun-screen.svg", svg);
  const std::filesystem::path png = export_check::ExportFolder() / "penrose-sun-screen.png";
  const std::filesystem::path log = export_check::ExportFolder() / "penrose-sun-screen.log";
  ASSERT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + kept.string() + "'", log))
      << export_check::ReadText(log);
  const QImage drawn(QString::fromStdString(png.string()));
  const View& view = window.GetView();
  ASSERT_EQ(drawn.width(), view.PictureWidth());
  ASSERT_EQ(drawn.height(), view.PictureHeight());
  const Bitmap& picture = window.Picture();
  int compared = 0;
  const auto& vertices = window.Tiling().Vertices();
  for (const PlacedTile& tile : window.Tiling().Tiles()) {
    // A point on the tile's axis, clear of its arcs: near a kite's tail, near a dart's nose.
    const Point2 inside = tile.kind == 0 ? vertices[tile.c[0]] * 0.8L + vertices[tile.c[2]] * 0.2L
                                         : vertices[tile.c[3]] * 0.8L + vertices[tile.c[1]] * 0.2L;
    DevicePoint at;
    if (!view.WorldToScreen(inside, at) || !drawn.valid(at.x, at.y)) continue;
    // A bar may pass near it, which the file smooths over a pixel or two: only points the screen shows in the
    // tile's own colour three pixels round are compared.
    const ColorRef screen = picture.Pixel(at.x, at.y);
    bool plain = true;
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) plain = plain && picture.Pixel(at.x + dx, at.y + dy) == PaletteColor(tile.colour);
    }
    if (!plain) continue;
    const QColor file = drawn.pixelColor(at.x, at.y);
    EXPECT_LE(std::abs(file.red() - RedOf(screen)) + std::abs(file.green() - GreenOf(screen)) +
                  std::abs(file.blue() - BlueOf(screen)),
              24)
        << "tile at " << at.x << "," << at.y;
    ++compared;
  }
  EXPECT_GT(compared, 20);
}

}  // namespace
