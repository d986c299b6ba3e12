// Round surfaces in the space picture, through the real window on the headless back end: a cylinder of radius 1
// on the axis from (0, 0, 0) to (0, 0, 2), with its two cap disks, seen from (10, 0, 5).
//
// Hand-worked: the tangents from the eye's foot (10, 0) to the unit circle touch it where x = 1 / 10, so the
// silhouette generators run up from (0.1, +/-sqrt(0.99), 0); the eye looks down on the top, so the rim of the
// base is seen where x > 0.1 (in front of the silhouette) and hidden by the mantle elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/SpaceRender.h"
#include "space/TKestRMWin.h"
#include "tests/space/DrawLog.h"
#include "tests/space/SpaceScenes.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int16_t kCylinderColour = 6;
constexpr int16_t kCylinderPen = 4;
constexpr Real kPi = 3.14159265358979323846264338327950288L;

bool Near(Point2 a, Point2 b) { return std::fabs(a.x - b.x) < 1e-9L && std::fabs(a.y - b.y) < 1e-9L; }

class SpaceRoundRender : public ::testing::Test {
 protected:
  SpaceRoundRender() { SetCurrentBackend(&backend_); }
  ~SpaceRoundRender() override {
    if (window_) window_->Destroy();
    SetCurrentBackend(nullptr);
  }

  TKestRMWin& Window() {
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    return *window_;
  }

  int AddPoint(const Point3& P) { return AddScenePoint(*window_, P); }
  void AddCylinder(const Point3& A, const Point3& B, Real radius) {
    AddSceneCylinder(*window_, A, B, radius, kCylinderColour, kCylinderPen);
  }

  std::vector<DrawCall> Paint(int16_t mode) {
    window_->SetDisplayMode(mode);
    DrawLog log(window_->GetView());
    window_->PaintFigureLayer(log);
    return log.calls;
  }

  Point2 At(const Point3& P) const { return window_->ProjectSpacePoint(P); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

TEST_F(SpaceRoundRender, HiddenLinesDottedShowTheSilhouetteAndTheBaseRimHiddenBehindTheMantle) {
  Window();
  AddCylinder({0, 0, 0}, {0, 0, 2}, 1);
  ASSERT_EQ(window_->SetEyePoint({10, 0, 5}), 0);
  std::vector<DrawCall> lines;
  for (const DrawCall& c : Paint(DISPLAY_HIDDEN_DOTTED)) {
    if (c.kind == DrawCall::Line && c.pen.color == kCylinderPen) lines.push_back(c);
  }
  // The two generators, solid, from the base to the top at x = 0.1.
  const Real y = std::sqrt(0.99L);
  int generators = 0;
  for (const DrawCall& c : lines) {
    for (const Real side : {y, -y}) {
      if (Near(c.points[0], At({0.1L, side, 0})) && Near(c.points[1], At({0.1L, side, 2}))) {
        ++generators;
        EXPECT_EQ(c.pen.style, 0);
      }
    }
  }
  EXPECT_EQ(generators, 2);
  // The base rim, sampled from -pi/2 in 101 steps at (sin t, cos t, 0) (the frame turned toward the eye): the
  // pieces with both ends in front of the silhouette are drawn, and every other piece of the hidden run.
  std::vector<Point2> samples;
  std::vector<bool> seen;
  for (int k = 0; k <= 101; ++k) {
    const Real t = -kPi / 2 + 2 * kPi * k / 101;
    samples.push_back(At({std::sin(t), std::cos(t), 0}));
    seen.push_back(std::sin(t) > 0.1L);
  }
  std::set<int> expected;
  int run = 0;
  for (int i = 1; i <= 101; ++i) {
    run = seen[i - 1] || seen[i] ? 0 : run + 1;
    if ((seen[i - 1] && seen[i]) || run % 2 == 1) expected.insert(i);
  }
  std::set<int> drawn;
  for (const DrawCall& c : lines) {
    for (int i = 1; i <= 101; ++i) {
      if (Near(c.points[0], samples[i - 1]) && Near(c.points[1], samples[i])) drawn.insert(i);
    }
  }
  EXPECT_EQ(drawn, expected);
  // A few pieces of the hidden run are left out: the dash pattern.
  EXPECT_LT(expected.size(), 101u);
}

TEST_F(SpaceRoundRender, TheCylinderHidesThePointsBehindIt) {
  Window();
  AddCylinder({0, 0, 0}, {0, 0, 2}, 1);
  struct Case {
    const char* name;
    Point3 P;
    bool visible;
  };
  const Case cases[] = {
      {"behind the mantle", {-3, 0, 1}, false},
      {"in front of it", {3, 0, 1}, true},
      {"behind it but seen over the top", {-3, 0, 3.5L}, true},
      {"below the base, seen under nothing", {3, 0, -1}, true},
      {"inside, under the top cap", {0, 0, 1}, false},
  };
  std::vector<int> points;
  for (const Case& c : cases) points.push_back(AddPoint(c.P));
  ASSERT_EQ(window_->SetEyePoint({10, 0, 5}), 0);
  Paint(DISPLAY_HIDDEN_DOTTED);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(window_->Points().Visible(points[k]) != 0, cases[k].visible) << cases[k].name;
  }
}

TEST_F(SpaceRoundRender, ColouredModeFillsTheCylinderAmongTheFacesByDepthWithItsCapsInOrder) {
  Window();
  ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 5}, {"2"});
  cube.variant = 1;
  ASSERT_EQ(window_->RunNewStep(cube), 0);
  AddCylinder({6, 1, 0}, {6, 1, 2}, 1);
  ASSERT_EQ(window_->SetEyePoint({-6, 1, 6}), 0);
  std::vector<int16_t> colours;
  for (const DrawCall& c : Paint(DISPLAY_COLOURED)) {
    if (c.kind == DrawCall::Fill && (c.forms & kDeviceForm) != 0) colours.push_back(c.brushColour);
  }
  // Seen from (-6, 1, 6) the cylinder about x = 6 is farther than every face of the cube: it comes first, the base
  // (facing away) before the far and near halves of the mantle, the top last; then the six faces (no face is left
  // out when round surfaces are present).
  const std::vector<int16_t> expected = {kCylinderColour, kCylinderColour, kCylinderColour, kCylinderColour,
                                         5, 5, 5, 5, 5, 5};
  EXPECT_EQ(colours, expected);
}

// The scene is made of steps: a replay of the figure rebuilds the cylinder with its caps and their colours, and the
// picture is the same as before it.
TEST_F(SpaceRoundRender, AReplayKeepsTheCylinderAndItsColours) {
  Window();
  AddCylinder({0, 0, 0}, {0, 0, 2}, 1);
  ASSERT_EQ(window_->SetEyePoint({10, 0, 5}), 0);
  const std::size_t before = Paint(DISPLAY_COLOURED).size();
  window_->Space().RebuildFigure(nullptr);
  window_->ProjectAllPoints(-1);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 2);
  for (int s = 0; s <= 2; ++s) {
    EXPECT_EQ(figure.RoundSurfaceAt(s).fillColour, kCylinderColour) << s;
    EXPECT_EQ(figure.RoundSurfaceAt(s).pen.color, kCylinderPen) << s;
  }
  EXPECT_EQ(figure.RoundSurfaceAt(0).kind, 0);
  EXPECT_EQ(figure.RoundSurfaceAt(1).kind, 6);
  EXPECT_EQ(figure.RoundSurfaceAt(2).kind, 6);
  EXPECT_EQ(Paint(DISPLAY_COLOURED).size(), before);
}

// A new cylinder or cone from "Konstrukcije > Obla ploha", white as every new surface is, in the coloured mode a
// new window shows: its mantle is outlined as faces are, by the two generators along its silhouette and the near
// arcs of its rims in the surface's pen (it was white on white, with no outline at all).
TEST_F(SpaceRoundRender, ANewMantleIsOutlinedInTheColouredMode) {
  struct Case {
    int command;
    const char* resource;
    int rims;  // rims that are not an apex
  };
  for (const Case& c : {Case{CM_CONSTRUCT_CYLINDER, "CYLI", 2}, Case{CM_CONSTRUCT_CONE, "CONE", 1}}) {
    SCOPED_TRACE(c.resource);
    Window();
    ASSERT_EQ(window_->RenderSettings().displayMode, DISPLAY_COLOURED);
    backend_.QueueDialog(DialogScript(c.resource).Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    const RoundSurface& mantle = window_->Space().RoundSurfaceAt(0);
    ASSERT_EQ(mantle.fillColour, 1);  // white, the background's colour
    // The rims are drawn in short pieces of their samples, the generators each in one long line.
    std::vector<Real> lengths;
    for (const DrawCall& call : Paint(DISPLAY_COLOURED)) {
      if (call.kind != DrawCall::Line || call.pen.style < 0 || call.pen.color != mantle.pen.color) continue;
      const Point2 d = call.points[1] - call.points[0];
      lengths.push_back(std::sqrt(d.x * d.x + d.y * d.y));
    }
    ASSERT_FALSE(lengths.empty());
    const Real longest = *std::max_element(lengths.begin(), lengths.end());
    const auto generators = std::count_if(lengths.begin(), lengths.end(), [&](Real l) { return l > longest / 4; });
    EXPECT_EQ(generators, 2);
    // Half a rim at least, for each rim that is not an apex.
    EXPECT_GE(static_cast<int>(lengths.size()) - generators, c.rims * 40);
    window_->Destroy();
    window_.reset();
  }
}

}  // namespace
