// The kites-and-darts window on the Qt back end (offscreen) with the Sun of the atlas, its decorating arcs and two
// families of Ammann bars: the window's picture matches its reference image; the SVG export, drawn by a reader
// nobody here wrote (rsvg-convert), fills every tile where the screen does, in the screen's colour; and the
// PiCTeX export, typeset by TeX and rastered (pdftex, pdftoppm), draws its lines where the screen draws them. A
// user's session through Qt's menus and mouse builds, is refused, recolours, saves and reopens.
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "platform/qt/QtWindow.h"
#include "resources/CommandIds.h"
#include "special/TPenrWin.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/gui/ModalAnswers.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/ReferenceImage.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The window's menu item reached through its texts (the marked letters and the key names left out), or none.
QAction* MenuAction(QMainWindow& top, const std::vector<QString>& path) {
  QList<QAction*> actions = top.menuBar()->actions();
  for (size_t level = 0; level < path.size(); ++level) {
    QAction* found = nullptr;
    for (QAction* action : actions) {
      QString text = action->text();
      text.remove('&');
      if (text.startsWith(path[level])) {
        found = action;
        break;
      }
    }
    if (found == nullptr) return nullptr;
    if (level + 1 == path.size()) return found;
    if (found->menu() == nullptr) return nullptr;
    actions = found->menu()->actions();
  }
  return nullptr;
}

QMainWindow& TopOf(TPenrWin& window) {
  return *static_cast<QMainWindow*>(static_cast<QtWindow*>(window.Native())->Widget());
}

// Chooses the item as a user does; false when it is not there or is grayed.
bool ChooseMenu(TPenrWin& window, const std::vector<QString>& path) {
  window.UpdateCommandStates();
  ServePostedEvents();
  QAction* action = MenuAction(TopOf(window), path);
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  ServePostedEvents();
  return true;
}

// A press and release of the button at the world point, as the mouse gives them to the window's picture.
void ClickAt(TPenrWin& window, Point2 world, Qt::MouseButton button) {
  DevicePoint at;
  window.GetView().WorldToScreen(world, at);
  QMainWindow& top = TopOf(window);
  const QPointF local(at.x, at.y + top.menuBar()->height());
  const QPointF global(top.mapToGlobal(local));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(&top, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&top, &release);
  ServePostedEvents();
}

Point2 TileMiddle(const TPenrWin& window, size_t tile) {
  Point2 middle{0, 0};
  for (int16_t v : window.Tiling().Tiles()[tile].c) middle = middle + window.Tiling().Vertices()[v] * 0.25L;
  return middle;
}

ColorRef ShownAt(TPenrWin& window, Point2 world) {
  window.Invalidate();
  window.PaintPicture();
  ServePostedEvents();
  DevicePoint at;
  window.GetView().WorldToScreen(world, at);
  return window.Picture().Pixel(at.x, at.y);
}

// A user's session on the screen, mouse and menus through Qt: a tile attached by a click shows in its colour, a
// tile against the rules is refused with its message, a recoloured tile shows its new colour, and the patch saved
// and opened in a new window shows the same picture.
TEST_F(PenroseOnScreen, ClicksBuildRefuseAndRecolourAndTheSavedPatchReopensAsShown) {
  window_ = std::make_unique<TPenrWin>(nullptr, "bezimena1.kit", 0);
  window_->readSettings = false;
  ASSERT_TRUE(window_->Create());
  window_->SetFrame({40, 40, 560, 500});
  window_->Show();
  ServePostedEvents();
  TPenrWin& window = *window_;
  ASSERT_TRUE(ChooseMenu(window, {"Razno", "Atlas", "Sunce"}));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ChooseMenu(window, {"Uredi", "Poništi"}));
  const PenroseTiling& tiling = window.Tiling();
  ASSERT_EQ(tiling.Tiles().size(), 97u);

  // The boundary edges whose tile the engine takes, and one whose tile it refuses for its bars.
  const Point2 pixel = window.GetView().UnitsPerPixel();
  int taken = -1;
  int takenKind = 0;
  int refused = -1;
  int refusedKind = 0;
  for (size_t e = 0; e < tiling.Edges().size() && (taken < 0 || refused < 0); ++e) {
    const TileEdge& edge = tiling.Edges()[e];
    if (!edge.IsBoundary()) continue;
    const Point2 middle = (tiling.Vertices()[edge.start] + tiling.Vertices()[edge.end]) * 0.5L;
    if (tiling.EdgeNearPoint(middle, pixel) != static_cast<int>(e)) continue;
    for (int kind : {0, 1}) {
      PenroseTiling trial = tiling;
      trial.forcedTiling = false;
      const int16_t code = trial.AttachAtClick(middle, pixel, kind, {}).code;
      if (code == ERR_OK && taken < 0) {
        taken = static_cast<int>(e);
        takenKind = kind;
      }
      if (code == ERR_TILE_MISMATCH && refused < 0) {
        refused = static_cast<int>(e);
        refusedKind = kind;
      }
    }
  }
  ASSERT_GE(taken, 0);
  ASSERT_GE(refused, 0);
  auto middleOf = [&](int e) {
    const TileEdge& edge = tiling.Edges()[static_cast<size_t>(e)];
    return (tiling.Vertices()[edge.start] + tiling.Vertices()[edge.end]) * 0.5L;
  };
  auto button = [](int kind) { return kind == 0 ? Qt::LeftButton : Qt::RightButton; };

  // A message box answered with OK, its text kept.
  QString refusal;
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, &refusal] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    refusal = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  timer->start();
  ClickAt(window, middleOf(refused), button(refusedKind));
  EXPECT_EQ(refusal, QString::fromUtf8("nepodudarna pločica"));
  EXPECT_EQ(tiling.Tiles().size(), 97u);
  EXPECT_TRUE(ChooseMenu(window, {"Uredi", "Ponovi"})) << "a refused click keeps what can be redone";
  ASSERT_TRUE(ChooseMenu(window, {"Uredi", "Poništi"}));

  ClickAt(window, middleOf(taken), button(takenKind));
  ASSERT_EQ(tiling.Tiles().size(), 98u);
  const int16_t colour = takenKind == 0 ? 8 : 7;
  EXPECT_EQ(tiling.Tiles()[97].colour, colour);
  EXPECT_EQ(ShownAt(window, TileMiddle(window, 97)), PaletteColor(colour));
  EXPECT_FALSE(ChooseMenu(window, {"Uredi", "Ponovi"})) << "an attached tile drops what could be redone";

  ASSERT_TRUE(ChooseMenu(window, {"Tipke miša", "Boja pločice"}));
  window.ColorSlotAt(6).index = 12;  // as a click on the picker's cell sets it
  ClickAt(window, TileMiddle(window, 10), Qt::LeftButton);
  EXPECT_EQ(tiling.Tiles()[10].colour, 12);
  EXPECT_EQ(ShownAt(window, TileMiddle(window, 10)), PaletteColor(12));
  EXPECT_TRUE(window.IsModified());

  const std::string path = folders_.Dir().File("moj.kit");
  WhenFileDialog(path);
  ASSERT_TRUE(ChooseMenu(window, {"Datoteka", "Spremi kao"}));
  ASSERT_TRUE(std::filesystem::exists(path)) << "the save wrote no file";
  EXPECT_FALSE(window.IsModified());

  TPenrWin other(nullptr, "bezimena2.kit", 0);
  other.readSettings = false;
  ASSERT_TRUE(other.Create());
  other.SetFrame({40, 40, 560, 500});
  other.Show();
  ServePostedEvents();
  WhenFileDialog(path);
  ASSERT_TRUE(ChooseMenu(other, {"Datoteka", "Otvori"}));
  EXPECT_EQ(other.Tiling().Tiles(), tiling.Tiles());
  ShownAt(window, {0, 0});
  ShownAt(other, {0, 0});
  const Bitmap& shown = window.Picture();
  const Bitmap& reopened = other.Picture();
  ASSERT_EQ(reopened.Width(), shown.Width());
  ASSERT_EQ(reopened.Height(), shown.Height());
  EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + shown.Width() * shown.Height(), reopened.Data()))
      << "the reopened patch is not shown as it was saved";
  other.Destroy();
  ServePostedEvents();
}

// Which pixels of a picture carry ink, and whether some ink lies within `reach` pixels of a point.
class InkMask {
 public:
  InkMask(int width, int height) : width_(width), height_(height), ink_(static_cast<size_t>(width * height), false) {}
  void Set(int x, int y) { ink_[Index(x, y)] = true; }
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[Index(x, y)]; }
  bool Near(int x, int y, int reach) const {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (At(x + dx, y + dy)) return true;
      }
    }
    return false;
  }
  // The box of the inked pixels: left, top, right, bottom.
  std::array<int, 4> Box() const {
    std::array<int, 4> box{width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!At(x, y)) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }
  int width_;
  int height_;
  std::vector<bool> ink_;
};

// The share of `from`'s ink that has ink of `to` within `reach` pixels, `to` laid over `from` by their boxes.
double ShareCovered(const InkMask& from, const InkMask& to, int reach) {
  const std::array<int, 4> a = from.Box();
  const std::array<int, 4> b = to.Box();
  const double sx = static_cast<double>(b[2] - b[0]) / (a[2] - a[0]);
  const double sy = static_cast<double>(b[3] - b[1]) / (a[3] - a[1]);
  int inked = 0;
  int covered = 0;
  for (int y = 0; y < from.Height(); ++y) {
    for (int x = 0; x < from.Width(); ++x) {
      if (!from.At(x, y)) continue;
      ++inked;
      const int tx = static_cast<int>(std::lround(b[0] + (x - a[0]) * sx));
      const int ty = static_cast<int>(std::lround(b[1] + (y - a[1]) * sy));
      covered += to.Near(tx, ty, reach);
    }
  }
  return inked == 0 ? 0 : static_cast<double>(covered) / inked;
}

// PiCTeX draws no fills and has no colours: its lines are the screen's edges and arcs, in the same places. The
// screen's ink is every pixel that is neither the background nor a tile's fill; the typeset picture's ink is every
// dark pixel. Each lies over the other, laid by the boxes of their ink, within two pixels.
TEST_F(PenroseOnScreen, ThePictexExportDrawsItsLinesWhereTheScreenDoes) {
  for (const char* tool : {"tex", "pdftex", "pdftoppm"}) {
    if (!export_check::ToolInstalled(tool)) GTEST_SKIP() << tool << " is not installed (texlive-pictures, poppler-utils)";
  }
  TPenrWin& window = OpenSun();
  // The dotted bars are dotted differently on each output: only the edges and the arcs are compared.
  EXPECT_TRUE(window.ExecuteCommand(CM_HIDE_AMMANN_BARS));
  window.Invalidate();
  window.PaintPicture();
  ServePostedEvents();
  const std::string path = folders_.Dir().File("sunce.tex");
  WhenFileDialog(path);
  WhenModal("Postavke PiCTeXa", [](QWidget* dialog) {
    Press(dialog, 253);  // a picture TeX compiles after \input pictex
    Press(dialog, 1);
  });
  WhenModal("uspjeh", [](QWidget* box) { PressOkOfMessageBox(box); });
  window.ExecuteCommand(CM_PICTEX_FILE);
  ServePostedEvents();
  ASSERT_TRUE(std::filesystem::exists(path)) << "the export wrote no file";

  // The picture alone on a page of its own size.
  const std::string tex = export_check::ReadText(path);
  const size_t begin = tex.find("\\beginpicture");
  const size_t end = tex.find("\\endpicture");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::string picture = tex.substr(begin, end + std::string("\\endpicture").size() - begin);
  export_check::WriteExport("penrose-sun-page.tex",
                            "\\input pictex\n\\nopagenumbers\n\\pdfhorigin=0pt \\pdfvorigin=0pt\n"
                            "\\setbox0=\\hbox{" + picture + "}\n"
                            "\\pdfpagewidth=\\wd0 \\pdfpageheight=\\ht0 \\advance\\pdfpageheight by \\dp0\n"
                            "\\shipout\\box0\n\\bye\n");
  const std::filesystem::path folder = export_check::ExportFolder();
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  const std::filesystem::path log = folder / "penrose-sun-page.log";
  ASSERT_TRUE(export_check::Run("cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                                    texHome.string() + "' TEXMFCONFIG='" + texHome.string() +
                                    "' pdftex -interaction=nonstopmode -halt-on-error penrose-sun-page.tex",
                                log))
      << export_check::ReadText(log);
  const View& view = window.GetView();
  const std::string width = std::to_string(view.PictureWidth());
  const std::string height = std::to_string(view.PictureHeight());
  ASSERT_TRUE(export_check::Run("cd '" + folder.string() + "' && pdftoppm -png -singlefile -aaVector no -scale-to-x " +
                                    width + " -scale-to-y " + height + " penrose-sun-page.pdf penrose-sun-page",
                                log))
      << export_check::ReadText(log);
  const QImage typeset(QString::fromStdString((folder / "penrose-sun-page.png").string()));
  ASSERT_EQ(typeset.width(), view.PictureWidth());
  ASSERT_EQ(typeset.height(), view.PictureHeight());

  const Bitmap& screen = window.Picture();
  std::set<ColorRef> plain{screen.Pixel(0, 0)};
  for (const PlacedTile& tile : window.Tiling().Tiles()) plain.insert(PaletteColor(tile.colour));
  InkMask screenInk(screen.Width(), screen.Height());
  InkMask typesetInk(typeset.width(), typeset.height());
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (!plain.contains(screen.Pixel(x, y))) screenInk.Set(x, y);
      if (qGray(typeset.pixel(x, y)) < 160) typesetInk.Set(x, y);
    }
  }
  const double screenCovered = ShareCovered(screenInk, typesetInk, 2);
  const double typesetCovered = ShareCovered(typesetInk, screenInk, 2);
  // (The typeset picture turned upside down covers about two thirds each way.)
  EXPECT_GT(screenCovered, 0.97) << "the screen's lines the typeset picture misses";
  EXPECT_GT(typesetCovered, 0.97) << "the typeset picture's lines the screen has not";
  // The boxes of the ink differ by no more than the phantom corners that frame a PiCTeX picture.
  const std::array<int, 4> a = screenInk.Box();
  const std::array<int, 4> b = typesetInk.Box();
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 6) << i;
}

}  // namespace
