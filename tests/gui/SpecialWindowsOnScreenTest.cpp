// The special plane windows on the Qt back end (offscreen), each painted into its picture and compared with its
// reference image (checked by eye when it was made): the Voronoi cells of five sites, the colour demonstration,
// a guessing example with its hint, the 3.4.6.4 tiling, the (2, 3, 7) hyperbolic tessellation, and a graph of two
// parameters with its curve and marker. The program's generator is seeded, so every run draws the same figures.
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "docwin/Palette.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "special/colours/TRGBWin.h"
#include "special/graph/TGraphWin.h"
#include "special/guessing/TKestGWin.h"
#include "special/tessellations/TKestTWin.h"
#include "special/tessellations/TKestUWin.h"
#include "special/voronoi/TKestVWin.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/ReferenceImage.h"

namespace {

std::string Reference(const std::string& name) {
  return std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/" + name + ".png";
}

// Handling one event may post others, so the queue gets a fixed five passes.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Fixture that owns the windows a test opens and tears them down itself, so a test body needs no
// cleanup for windows from Open, even when an ASSERT ends it early.
class SpecialWindowsOnScreen : public QtBackendTest {
 protected:
  // Runs before the test body, so windows that draw random numbers while being built already use
  // the fixed seed.
  SpecialWindowsOnScreen() { SeedRandom(20240611); }
  ~SpecialWindowsOnScreen() override {
    // The last window opened is destroyed first, and all are destroyed before clear() frees the
    // objects; the last Settle then handles events still queued.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) (*it)->Destroy();
    windows_.clear();
    Settle();
  }

  // The returned reference stays valid when more windows are opened, since the vector moves its
  // pointers and not the windows. EXPECT is used because ASSERT cannot return from a function with
  // a result.
  template <class W, class... Args>
  W& Open(Args&&... args) {
    auto window = std::make_unique<W>(nullptr, std::forward<Args>(args)...);
    W& shown = *window;
    windows_.push_back(std::move(window));
    // Switched off before Create, so that the picture does not depend on settings stored on the
    // machine.
    shown.readSettings = false;
    shown.SetWriteSettings(false);
    EXPECT_TRUE(shown.Create());
    shown.SetFrame({40, 40, 400, 400});
    shown.Show();
    Settle();
    return shown;
  }

  // The window's whole picture drawn anew, compared with its reference.
  void ExpectReference(TKest10Win& window, const std::string& name) {
    window.InvalidateLayer(TKest10Win::kBackgroundLayer);
    window.RepaintNow();
    Settle();
    EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(window.Picture()), Reference(name),
                                                    QUELMAR_BUILD_DIR, name),
              "");
  }

  std::vector<std::unique_ptr<TKest10Win>> windows_;
};

}  // namespace

TEST_F(SpecialWindowsOnScreen, VoronoiCells) {
  TKestVWin& window = Open<TKestVWin>("celije.vor");
  // The view comes first: sites are given in device pixels but kept at world places, so a later
  // change of view would move them in the picture.
  window.SetViewCentre(0, 0, 5);
  for (const DevicePoint at : {DevicePoint{80, 90}, DevicePoint{260, 70}, DevicePoint{190, 200},
                               DevicePoint{60, 300}, DevicePoint{300, 290}}) {
    window.AddOrDeleteSite(at);
  }
  ExpectReference(window, "special-voronoi");
}

// Every pixel a pixel and a half clear of the bisectors has the colour of its nearest site, and every site's colour
// shows: the cells split the picture exactly along the bisectors.
TEST_F(SpecialWindowsOnScreen, VoronoiCellsSplitThePictureAlongTheBisectors) {
  TKestVWin& window = Open<TKestVWin>("celije.vor");
  window.SetViewCentre(0, 0, 5);
  for (const DevicePoint at : {DevicePoint{100, 100}, DevicePoint{300, 120}, DevicePoint{210, 290},
                               DevicePoint{60, 350}, DevicePoint{330, 330}}) {
    window.AddOrDeleteSite(at);
  }
  window.InvalidateLayer(TKest10Win::kBackgroundLayer);
  window.RepaintNow();
  Settle();
  const std::vector<TKestVWin::Site> sites = window.Sites();
  ASSERT_EQ(sites.size(), 5u);
  const Bitmap& picture = window.Picture();
  const View& view = window.GetView();
  // World units per pixel, which turns the pixel margins below into world distances.
  const Real pixel = view.UnitsPerPixel().x;
  std::set<ColorRef> seen;
  int checked = 0;
  for (int y = 0; y < view.PictureHeight(); ++y) {
    for (int x = 0; x < view.PictureWidth(); ++x) {
      const Point2 p = view.ScreenToWorld({x, y});
      std::vector<Real> d;
      for (const TKestVWin::Site& site : sites) d.push_back(std::hypot(p.x - site.place.x, p.y - site.place.y));
      std::size_t first = 0;
      for (std::size_t i = 1; i < d.size(); ++i) first = d[i] < d[first] ? i : first;
      bool clear = d[first] > 8 * pixel;  // off the site's marker
      // The distance from p to the bisector of two sites is (d[i]² - d[first]²) / (2 * apart).
      // With sites (0, 0) and (10, 0) and p = (4, 3) that is (45 - 25) / 20 = 1, as the bisector x
      // = 5 requires. Skipping `first` also avoids dividing by zero.
      for (std::size_t i = 0; i < d.size() && clear; ++i) {
        if (i == first) continue;
        const Real apart = std::hypot(sites[i].place.x - sites[first].place.x, sites[i].place.y - sites[first].place.y);
        clear = (d[i] * d[i] - d[first] * d[first]) / (2 * apart) > 1.5L * pixel;
      }
      if (!clear) continue;
      ++checked;
      const ColorRef expected = PaletteColor(sites[first].colour);
      // ASSERT stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(ColorHex(picture.Pixel(x, y)), ColorHex(expected)) << "pixel " << x << "," << y;
      seen.insert(expected);
    }
  }
  // Guards against passing because nearly every pixel was skipped.
  EXPECT_GT(checked, view.PictureWidth() * view.PictureHeight() / 2);
  // Holds only if the sites' colours all differ and each cell has a checked pixel.
  EXPECT_EQ(seen.size(), sites.size());
}

TEST_F(SpecialWindowsOnScreen, ColourMixing) {
  TRGBWin& window = Open<TRGBWin>("DoZeVu demo");
  ExpectReference(window, "special-colours");
}

TEST_F(SpecialWindowsOnScreen, GuessingExampleWithItsHint) {
  TKestGWin& window = Open<TKestGWin>("guess");
  // Leaves one kind allowed before the example is drawn, so the generator cannot choose another.
  window.SetAllowedKinds({false, false, false, true, false, false});
  window.ExecuteCommand(CM_NEW_EXAMPLE);
  window.ExecuteCommand(CM_GUESS_HINT);
  ExpectReference(window, "special-guessing");
}

TEST_F(SpecialWindowsOnScreen, ClassicalTiling) {
  TKestTWin& window = Open<TKestTWin>("bezimena.ql2");
  window.ExecuteCommand(CM_TILING_3_4_6_4);
  ExpectReference(window, "special-tiling-3464");
}

TEST_F(SpecialWindowsOnScreen, HyperbolicTessellation) {
  TKestUWin& window = Open<TKestUWin>("bezimena.qlh");
  window.ColorSlotAt(TKestUWin::kFillSlot).index = 6;
  // 1/2 + 1/3 + 1/7 = 41/42 is below 1, which makes these triangle angles hyperbolic.
  window.BuildTessellation(2, 3, 7, 4);
  ExpectReference(window, "special-hyperbolic-237");
}

TEST_F(SpecialWindowsOnScreen, GraphOfTwoParameters) {
  InstallGraphWindowMaker();
  TKest2Win& owner = Open<TKest2Win>("lik.ql2", 0);
  // The second text has no real value between 0.4 and 0.6: 0.5 gives the root of -0.01.
  for (const char* text : {"#", "[SQRT]((#-0.4)*(#-0.6))"}) {
    TextItem item;
    item.text = text;
    owner.ValueTexts().push_back(item);
  }
  owner.ExecuteCommand(CM_GRAPH_WINDOW);
  auto* graph = dynamic_cast<TGraphWin*>(owner.GraphWindowOf());
  ASSERT_NE(graph, nullptr);
  // Beside the owner, whose frame ends at 440.
  graph->SetFrame({460, 40, 400, 400});
  Settle();
  graph->SetViewCentre(0.5L, 0.2L, 0.7L);
  TraceNode curve;
  InitTraceNode(curve, 1, kTraceDriverAnimationParameter, 0, 0, 0, 1, 100, 4, 2);
  // A copy: the graph window stores its state there first, so the curve set afterwards is not
  // overwritten.
  FigureGraphState state = owner.GraphStateOfFigure();
  graph->StoreGraphState(state);
  state.fields.hasCurve = 1;
  state.fields.curve = curve;
  graph->ApplyGraphState(state);
  // Set in the owner's own state, since changing the copy after ApplyGraphState would not reach
  // it.
  owner.GraphStateOfFigure().fields.markerKind = 3;
  ExpectReference(*graph, "special-graph");
  // The fixture's destructor does not reset the maker, so it is cleared here for later tests.
  SetLinkedGraphMaker(nullptr);
}
