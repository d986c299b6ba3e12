// The Voronoi window on the headless back end: its cells drawn in their sites' colours with their corners on the
// bisectors (the pixels are checked on the Qt back end, tests/gui), the right button adds and deletes sites (the limit counts the sites alive), coincident sites share
// one cell, a background picture turns the cells into outlines of the width command 150 sets, and the window's
// menu and help are the ones a user reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/Palette.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "special/voronoi/TKestVWin.h"
#include "tests/special/SpecialMenus.h"
#include "tests/special/SpecialWindowsFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"

namespace {

class VoronoiWindow : public SpecialWindowsTest {
 protected:
  // A shown window on the world from -5 to 5 both ways: 40 pixels a unit, the origin at pixel (200, 200).
  TKestVWin& Window() {
    TKestVWin& window = Shown<TKestVWin>("celije.vor");
    window.GetView().SetViewCentre(0, 0, 5);
    window.RecomputeView();
    return window;
  }

  // A right click at the pixel, delivered as the user's.
  void RightClick(TKestVWin& window, int x, int y) {
    backend_.PressMouse(window, x, y, MouseButton::Right);
    backend_.ReleaseMouse(window, x, y, MouseButton::Right);
    backend_.ProcessEvents();
  }
};

}  // namespace

TEST_F(VoronoiWindow, EachCellIsDrawnInItsSitesColourWithItsCornersOnBisectorsOrTheBorder) {
  TKestVWin& window = Window();
  const std::vector<DevicePoint> clicks{{100, 100}, {300, 120}, {210, 290}, {60, 350}, {330, 330}};
  for (const DevicePoint& at : clicks) RightClick(window, at.x, at.y);
  const std::vector<TKestVWin::Site> sites = window.Sites();
  ASSERT_EQ(sites.size(), clicks.size());

  RecordedCanvas recorded(window.GetView());
  window.PaintFigureLayer(recorded.canvas);
  const std::vector<DrawRecord> cells = recorded.dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(cells.size(), sites.size());
  const Real pixel = window.GetView().UnitsPerPixel().x;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(ColorHex(cells[i].brush.color), ColorHex(PaletteColor(static_cast<int>(i) + 1))) << i;
    for (const DevicePoint& corner : cells[i].points) {
      const bool border = corner.x <= 0 || corner.x >= 400 || corner.y <= 0 || corner.y >= 400;
      // Within a pixel of equally far from the cell's site and another site.
      const Point2 p = window.GetView().ScreenToWorld(corner);
      const auto distance = [&p](Point2 s) { return std::hypot(p.x - s.x, p.y - s.y); };
      bool onBisector = false;
      for (std::size_t j = 0; j < sites.size(); ++j) {
        if (j != i && std::fabs(distance(sites[i].place) - distance(sites[j].place)) < 2 * pixel) onBisector = true;
      }
      EXPECT_TRUE(border || onBisector) << "cell " << i << " corner " << corner.x << "," << corner.y;
    }
  }
}

TEST_F(VoronoiWindow, RightClicksAddAndDeleteSitesAndTheLimitCountsTheSitesAlive) {
  TKestVWin& window = Window();
  // 24 sites on a grid of 6 by 4.
  for (int k = 0; k < VORONOI_SITE_LIMIT; ++k) RightClick(window, 30 + 60 * (k % 6), 40 + 90 * (k / 6));
  ASSERT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT);
  for (int i = 0; i < VORONOI_SITE_LIMIT; ++i) {
    EXPECT_EQ(window.Points().LabelRecord(i).shown, 0) << "site " << i << " shows its label";
    EXPECT_EQ(window.Points().LabelRecord(i).marker, 1);
  }
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  // The 25th site is refused.
  RightClick(window, 390, 390);
  EXPECT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_DOMAIN_EXHAUSTED));

  // A click on the first site deletes it, also with 24 sites; the colours of the others move up by one.
  const Point2 secondPlace = window.Sites()[1].place;
  RightClick(window, 30, 40);
  EXPECT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT - 1);
  EXPECT_FALSE(window.Points().PointExists(0));
  EXPECT_EQ(window.Sites().front().place, secondPlace);
  EXPECT_EQ(window.Sites().front().colour, 1);

  // Its slot stays taken, yet there is room for a site again, and the new one can go too.
  RightClick(window, 390, 390);
  EXPECT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT);
  EXPECT_EQ(window.Points().LastPoint(), VORONOI_SITE_LIMIT);
  EXPECT_EQ(window.Sites().back().colour, VORONOI_SITE_LIMIT);
  RightClick(window, 390, 390);
  EXPECT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT - 1);
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);

  // Every site and every deletion is a step of the history: undoing the last one brings the site back.
  EXPECT_EQ(window.UndoRedoStep(0), 1);
  EXPECT_EQ(window.LiveSiteCount(), VORONOI_SITE_LIMIT);
}

TEST_F(VoronoiWindow, CoincidentSitesShareOneCell) {
  TKestVWin& window = Window();
  RightClick(window, 100, 200);
  RightClick(window, 300, 200);
  RightClick(window, 200, 50);
  // The third site dragged onto the first.
  ASSERT_TRUE(window.MoveFreePoint(2, window.Sites()[0].place));
  RecordedCanvas recorded(window.GetView());
  window.PaintFigureLayer(recorded.canvas);
  const std::vector<DrawRecord> cells = recorded.dc.RecordsOf(DrawKind::Polygon);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].brush.color, PaletteColor(1));
  EXPECT_EQ(cells[1].brush.color, PaletteColor(2));
}

TEST_F(VoronoiWindow, OverABackgroundPictureTheCellsAreOutlinedInTheWidthOfCommand150) {
  TKestVWin& window = Window();
  RightClick(window, 100, 200);
  RightClick(window, 300, 200);
  EXPECT_FALSE(CommandEnabled(window, CM_GRID_SCREEN_WIDTH));

  backend_.SetClipboardBitmap(Bitmap(20, 20));
  ASSERT_TRUE(window.ExecuteCommand(CM_PASTE_BACKGROUND_BITMAP));
  ASSERT_NE(window.BackgroundBitmap(), nullptr);
  ASSERT_TRUE(CommandEnabled(window, CM_GRID_SCREEN_WIDTH));
  const auto outlines = [&window] {
    RecordedCanvas recorded(window.GetView());
    window.PaintFigureLayer(recorded.canvas);
    EXPECT_TRUE(recorded.dc.RecordsOf(DrawKind::Polygon).empty());
    std::vector<int> widths;
    for (const DrawRecord& r : recorded.dc.RecordsOf(DrawKind::Polyline)) widths.push_back(r.pen.width);
    for (const DrawRecord& r : recorded.dc.RecordsOf(DrawKind::Line)) widths.push_back(r.pen.width);
    return widths;
  };
  // The device's pens are the window's, scaled for the screen.
  const auto device = [&window](int width) { return window.CreateScaledPen(0, width, PenStyle::Solid).width; };
  std::vector<int> widths = outlines();
  ASSERT_FALSE(widths.empty());
  for (int w : widths) EXPECT_EQ(w, device(2));

  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "5").Press(kOkButton));
  window.ClearModified();
  ASSERT_TRUE(window.ExecuteCommand(CM_GRID_SCREEN_WIDTH));
  EXPECT_EQ(window.OutlineWidth(), 5);
  EXPECT_TRUE(window.IsModified());
  widths = outlines();
  ASSERT_FALSE(widths.empty());
  for (int w : widths) EXPECT_EQ(w, device(5));

  // A negative width is refused and changes nothing.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "-1").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_GRID_SCREEN_WIDTH));
  EXPECT_EQ(window.OutlineWidth(), 5);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_POSITIVE));
}

TEST_F(VoronoiWindow, TheMenuOffersTheCommandsAUserReachesAndTheHelpBox) {
  TKestVWin& window = Window();
  const MenuPathCase items[] = {
      {{"Datoteka", "Otvori ..."}, CM_OPEN},
      {{"Datoteka", "Spremi"}, CM_SAVE},
      {{"Datoteka", "Spremi kao ..."}, CM_SAVE_AS},
      {{"Datoteka", "Ispis ..."}, CM_PRINT},
      {{"Datoteka", "Format ..."}, CM_PRINT_FORMAT},
      {{"Datoteka", "Odabir pisača ..."}, CM_PRINTER_SETUP},
      {{"Datoteka", "Kopiraj u međuspremnik"}, CM_COPY_TO_CLIPBOARD},
      {{"Datoteka", "S obojanom podlogom"}, CM_COLORED_BACKGROUND},
      {{"Datoteka", "Visoka razlučivost"}, CM_HIGH_RESOLUTION},
      {{"Datoteka", "Spremi kao metadatoteku ..."}, CM_SAVE_METAFILE},
      {{"Datoteka", "Veličina slike ..."}, CM_PICTURE_SIZE},
      {{"Datoteka", "Bitmapiraj u međuspremnik"}, CM_BITMAP_TO_CLIPBOARD},
      {{"Izgled", "Prozor"}, CM_RESTORE_WINDOW},
      {{"Izgled", "Zoom", "Umanji"}, CM_ZOOM_OUT},
      {{"Izgled", "Zoom", "Uvećaj"}, CM_ZOOM_IN},
      {{"Izgled", "Zoom", "Faktor ..."}, CM_ZOOM_FACTOR},
      {{"Izgled", "Miči", "Desno"}, CM_PAN_RIGHT},
      {{"Izgled", "Miči", "Lijevo"}, CM_PAN_LEFT},
      {{"Izgled", "Miči", "Gore"}, CM_PAN_UP},
      {{"Izgled", "Miči", "Dolje"}, CM_PAN_DOWN},
      {{"Izgled", "Miči", "Postotak ..."}, CM_PAN_PERCENT},
      {{"Izgled", "Posljednji prozor"}, CM_LAST_VIEW},
      {{"Izgled", "Osi"}, CM_AXES},
      {{"Uredi", "Slova da/ne"}, CM_LETTERS},
      {{"Uredi", "Oblik točke"}, CM_POINT_SHAPE},
      {{"Uredi", "Veličina zrna ..."}, CM_GRAIN_SIZE},
      {{"Uredi", "Koordinate ..."}, CM_EDIT_COORDINATES},
      {{"Razno", "Popiši točke ..."}, CM_LIST_POINTS},
      {{"Razno", "Boja podloge ..."}, CM_COLOR_SLOT0},
      {{"Pomoć"}, CM_HELP},
  };
  ExpectMenuItems(window, "VORMENU", items);
  ExpectAccelerator("VORMENU", kKeyPageDown, 0, CM_ZOOM_OUT);
  ExpectAccelerator("VORMENU", 'S', kModCtrl | kModShift, CM_SAVE_AS);

  ASSERT_TRUE(window.ExecuteCommand(CM_HELP));
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().caption), "Voronoievi dijagrami");
  const std::string help = LastBoxText(backend_);
  EXPECT_NE(help.find(",\r\n"), std::string::npos) << help;
  EXPECT_EQ(help.back(), '.');
}

// A printed page shows the cells in their colours; over a background picture, their outlines in the outline width
// and one more.
TEST_F(VoronoiWindow, PrintingDrawsTheCells) {
  TKestVWin& window = Window();
  RightClick(window, 100, 200);
  RightClick(window, 300, 200);
  RightClick(window, 200, 50);
  HeadlessBackend::PrintDialogAnswer answer;
  answer.confirm = true;
  answer.settings.printerName = "ured";
  backend_.QueuePrintDialogAnswer(answer);
  ASSERT_TRUE(window.ExecuteCommand(CM_PRINT));
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  ASSERT_EQ(backend_.PrintedJobs()[0].pages.size(), 1u);
  std::vector<ColorRef> fills;
  for (const DrawRecord& r : backend_.PrintedJobs()[0].pages[0]) {
    if (r.kind == DrawKind::Polygon) fills.push_back(r.brush.color);
  }
  EXPECT_EQ(fills, (std::vector<ColorRef>{PaletteColor(1), PaletteColor(2), PaletteColor(3)}));
}
