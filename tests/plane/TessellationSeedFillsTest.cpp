// The fills of the hyperbolic tessellation seed: every second triangle of the fan, and after a generation the
// images of the filled triangles under the turns about the first ring's vertices, each once; the window keeps them
// at the head of its fill list through a replay, an undo and redo, and a saved and reopened document.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "commands/TFillDlg.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "resources/CommandIds.h"
#include "tests/plane/ModelWindows.h"

namespace {

using C = std::complex<double>;
using Corners = std::vector<C>;

// The (7, 3, 2) triangle is right-angled at its r-vertex: from the 7-vertex the 3-vertex lies at the distance of
// cosh cot(pi/7) cot(pi/3), the r-vertex at cosh cos(pi/3) / sin(pi/7); a disk point at distance d lies at tanh(d/2).
const double kPi = 3.14159265358979323846;
const double kToQ = std::tanh(std::acosh(1 / std::tan(kPi / 7) / std::tan(kPi / 3)) / 2);
const double kToR = std::tanh(std::acosh(std::cos(kPi / 3) / std::sin(kPi / 7)) / 2);

// The turn of the disk about c by the angle: the Moebius map that takes c to 0, the rotation, and back.
C TurnAbout(C c, double angle, C z) {
  const C atCentre = (z - c) / (1.0 - std::conj(c) * z);
  const C turned = std::polar(1.0, angle) * atCentre;
  return (turned + c) / (1.0 + std::conj(c) * turned);
}

bool SameCorners(const Corners& a, const Corners& b) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::abs(a[k] - b[k]) > 1e-9) return false;
  }
  return true;
}

// The filled triangles of the (7, 3, 2) seed after one generation, worked out from the fan: the fan's triangle
// k is (centre, q_k, r_k); the half turn about r_k and the two thirds of a turn about q_k carry it onto the other
// filled triangles at those vertices. Listed once each, in the order of their corners (p, q, r).
std::vector<Corners> ExpectedFills() {
  const double a = kPi / 7;
  std::vector<Corners> fan;
  for (int k = 0; k < 7; ++k) fan.push_back({0.0, std::polar(kToQ, 2 * a * k), std::polar(kToR, 2 * a * k + a)});
  std::vector<Corners> all = fan;
  const auto add = [&all](const Corners& t) {
    for (const Corners& known : all) {
      if (SameCorners(known, t)) return;
    }
    all.push_back(t);
  };
  for (const Corners& t : fan) {
    for (const auto& [centre, angle] : {std::pair{t[2], kPi}, std::pair{t[1], 2 * kPi / 3}, std::pair{t[1], -2 * kPi / 3}}) {
      Corners image;
      for (C z : t) image.push_back(TurnAbout(centre, angle, z));
      add(image);
    }
  }
  return all;
}

class TessellationSeedFills : public ModelWindowsTest {
 protected:
  static short Seed(TKestEWin& w, short generations) {
    return w.ExecuteStep(MakeFigureStep(STEP_HYPERBOLIC_TILING_SEED, {7, 3, 2, generations}, {"{7,3,2}"}));
  }
  static Corners CornersOf(TKestEWin& w, const FillPolygon& fill) {
    Corners corners;
    for (int k = 0; k < FillVertexCount(fill); ++k) {
      const Point2 p = w.Figure().Plane(fill.points[k]);
      corners.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    return corners;
  }
  static std::vector<std::vector<int16_t>> Vertices(const std::vector<FillPolygon>& fills) {
    std::vector<std::vector<int16_t>> lists;
    for (const FillPolygon& f : fills) lists.emplace_back(f.points, f.points + FillVertexCount(f));
    return lists;
  }
};

// Without a generation the fan's seven triangles from the centre through a 3-vertex to the r-vertex after it are
// filled, in the window's fill colour, at the head of its fill list.
TEST_F(TessellationSeedFills, EverySecondTriangleOfTheFanIsFilled) {
  TKestEWin& w = Open(kDisk);
  w.ColorSlotAt(FILL_COLOUR_SLOT).index = 7;
  ASSERT_EQ(Seed(w, 0), 0);
  const std::vector<FillPolygon>& fills = w.Fills();
  ASSERT_EQ(fills.size(), 7u);
  w.PrepareFillPaint();
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Vertices(fills)[static_cast<std::size_t>(k)], (std::vector<int16_t>{0, static_cast<int16_t>(2 * k + 1),
                                                                                  static_cast<int16_t>(2 * k + 2)}));
    EXPECT_EQ(fills[static_cast<std::size_t>(k)].color, 7);
    EXPECT_EQ(fills[static_cast<std::size_t>(k)].ordinal, k);
    EXPECT_TRUE(w.FillPaintable(fills[static_cast<std::size_t>(k)]));
  }
}

// After one generation: the fan's 7, one half turn of each about its r-vertex (7 more), two turns of each about its
// 3-vertex (14 more), of which the 7 that the half turns already gave are not made again: 21, each a triangle of the
// figure with its corners where the maps of the disk put them, all turning the same way.
TEST_F(TessellationSeedFills, OneGenerationFillsTheImagesOnce) {
  const std::vector<Corners> expected = ExpectedFills();
  ASSERT_EQ(expected.size(), 21u);
  TKestEWin& w = Open(kDisk);
  ASSERT_EQ(Seed(w, 1), 0);
  const std::vector<FillPolygon>& fills = w.Fills();
  ASSERT_EQ(fills.size(), expected.size());
  std::vector<bool> found(expected.size(), false);
  for (const FillPolygon& fill : fills) {
    const Corners corners = CornersOf(w, fill);
    ASSERT_EQ(corners.size(), 3u);
    std::size_t match = expected.size();
    for (std::size_t e = 0; e < expected.size(); ++e) {
      if (SameCorners(expected[e], corners)) match = e;
    }
    ASSERT_LT(match, expected.size()) << corners[0] << corners[1] << corners[2];
    EXPECT_FALSE(found[match]) << "filled twice: " << match;
    found[match] = true;
    const C u = corners[1] - corners[0];
    const C v = corners[2] - corners[0];
    EXPECT_GT(u.real() * v.imag() - u.imag() * v.real(), 0);
  }
}

// A replay, an undo and redo and a reopened document keep the fills as the first run left them.
TEST_F(TessellationSeedFills, TheFillsStayThroughReplayUndoAndReload) {
  TKest2Win& w = ShownWindow(1);
  w.SetDefaultHyperbolicView();
  ASSERT_EQ(Seed(w, 1), 0);
  Free(w, {0.1L, 0.05L});
  const auto before = Vertices(w.Fills());
  ASSERT_EQ(before.size(), 21u);
  w.Figure().RebuildFigure(nullptr);
  EXPECT_EQ(Vertices(w.Fills()), before);
  ASSERT_TRUE(w.HandleCommand(CM_UNDO));
  ASSERT_TRUE(w.HandleCommand(CM_REDO));
  EXPECT_EQ(Vertices(w.Fills()), before);
  w.PrepareFillPaint();
  for (const FillPolygon& fill : w.Fills()) EXPECT_TRUE(w.FillPaintable(fill));

  const std::string path = Save(w, "oplocenje.qlh");
  TKest2Win& reopened = ShownWindow(1);
  reopened.SetDocumentPath(path, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  EXPECT_EQ(Vertices(reopened.Fills()), before);
  for (std::size_t k = 0; k < before.size(); ++k) {
    ExpectNear(P(reopened, reopened.Fills()[k].points[1]), P(w, w.Fills()[k].points[1]), 0);
  }
}

}  // namespace
