// The space window's picture through its real window on the headless back end: a cube of edge 2 on [0, 2]^3
// seen from known eye points, painted in the display modes to a canvas that keeps every primitive in order.
//
// Hand-worked visibility: seen from an eye beyond x = 2, y = 2 and z = 2, the faces x = 0, y = 0 and z = 0 turn
// away and hide the three edges at the corner (0, 0, 0); from an eye below z = 0 the faces x = 0, y = 0 and
// z = 2 turn away and hide the three edges at (0, 0, 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "space/TKestRMWin.h"
#include "tests/space/DrawLog.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int16_t kCubeColour = 5;
// The cube's corners as the cuboid step numbers them.
const Point3 kCorner[8] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
// Its faces: z = 0, y = 0, x = 2, y = 2, x = 0, z = 2.
const std::vector<int> kFaceCorners[6] = {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5},
                                          {2, 3, 7, 6}, {0, 4, 7, 3}, {4, 5, 6, 7}};

using Edge = std::pair<int, int>;

Edge Sorted(int a, int b) { return a < b ? Edge{a, b} : Edge{b, a}; }

bool Near(Point2 a, Point2 b) { return std::fabs(a.x - b.x) < 1e-9L && std::fabs(a.y - b.y) < 1e-9L; }

class SpaceRender : public ::testing::Test {
 protected:
  SpaceRender() { SetCurrentBackend(&backend_); }
  ~SpaceRender() override {
    if (window_) window_->Destroy();
    SetCurrentBackend(nullptr);
  }

  TKestRMWin& CubeWindow(const Point3& eye) {
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    ConstructionStep step = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, kCubeColour}, {"2"});
    step.variant = 1;
    EXPECT_EQ(window_->RunNewStep(step), 0);
    EXPECT_EQ(window_->SetEyePoint(eye), 0);
    return *window_;
  }

  int AddPoint(const Point3& P) {
    const int slot = window_->Space().Points().LastPoint() + 1;
    window_->Space().SetPosition(slot, P);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
    return slot;
  }

  std::vector<DrawCall> Paint(int16_t mode) {
    window_->SetDisplayMode(mode);
    DrawLog log(window_->GetView());
    window_->PaintFigureLayer(log);
    return log.calls;
  }

  Point2 At(int corner) const { return window_->ProjectSpacePoint(kCorner[corner]); }

  // The cube edge a line joins, or (-1, -1).
  Edge EdgeOf(const DrawCall& c) const {
    for (int a = 0; a < 8; ++a) {
      for (int b = 0; b < 8; ++b) {
        if (a != b && Near(c.points[0], At(a)) && Near(c.points[1], At(b))) return Sorted(a, b);
      }
    }
    return {-1, -1};
  }

  // The face a fill covers, or -1.
  int FaceOf(const DrawCall& c) const {
    for (int f = 0; f < 6; ++f) {
      const std::vector<int>& corners = kFaceCorners[f];
      if (c.points.size() != corners.size()) continue;
      bool all = true;
      for (std::size_t k = 0; k < corners.size(); ++k) all = all && Near(c.points[k], At(corners[k]));
      if (all) return f;
    }
    return -1;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

std::vector<DrawCall> OfKind(const std::vector<DrawCall>& calls, DrawCall::Kind kind) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

std::vector<DrawCall> CallsFor(const std::vector<DrawCall>& calls, uint8_t form) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls) {
    if ((c.forms & form) != 0) out.push_back(c);
  }
  return out;
}

struct EyeCase {
  const char* name;
  Point3 eye;
  std::set<Edge> hidden;
};

TEST_F(SpaceRender, HiddenLinesDottedDotsExactlyTheEdgesBehindTheCube) {
  const EyeCase cases[] = {
      {"eye above the far corner", {9, 7, 5}, {{0, 1}, {0, 3}, {0, 4}}},
      {"eye below the cube", {9, 7, -5}, {{0, 4}, {4, 5}, {4, 7}}},
  };
  for (const EyeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKestRMWin& window = CubeWindow(c.eye);
    const std::vector<DrawCall> calls = Paint(DISPLAY_HIDDEN_DOTTED);
    EXPECT_TRUE(OfKind(calls, DrawCall::Fill).empty());
    const std::vector<DrawCall> lines = OfKind(calls, DrawCall::Line);
    ASSERT_EQ(lines.size(), 12u);
    std::set<Edge> drawn;
    for (const DrawCall& line : lines) {
      const Edge e = EdgeOf(line);
      ASSERT_NE(e.first, -1);
      drawn.insert(e);
      const bool hidden = c.hidden.count(e) != 0;
      EXPECT_EQ(line.pen.style, hidden ? 1 : 0) << e.first << "-" << e.second;
      EXPECT_EQ(line.deviceStyle, hidden ? PenStyle::Dot : PenStyle::Solid);
      EXPECT_EQ(line.pen.color, 0);
      // Every output has the edges, PiCTeX with their dotted style.
      EXPECT_EQ(line.forms, kEveryForm);
    }
    EXPECT_EQ(drawn.size(), 12u);
    // The corner the hidden edges meet is the one hidden point.
    const int hiddenCorner = c.eye.z > 0 ? 0 : 4;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window.Points().Visible(i), i == hiddenCorner ? 0 : 1) << i;
  }
}

TEST_F(SpaceRender, ColouredModeFillsTheFacesFarthestFirst) {
  // Distances from (9, 7, 5) to the face centres, squared: x = 0: 133, y = 0: 129, z = 0: 125, z = 2: 109,
  // y = 2: 105, x = 2: 101.
  struct Case {
    const char* name;
    bool convex;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"one convex solid: the back faces are left out", true, {5, 3, 2}},
      {"no convexity assumed: every face, covered by the nearer ones", false, {4, 1, 0, 5, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestRMWin& window = CubeWindow({9, 7, 5});
    window.RenderSettings().assumedConvexity = c.convex;
    const std::vector<DrawCall> calls = Paint(DISPLAY_COLOURED);
    const std::vector<DrawCall> device = CallsFor(calls, kDeviceForm);
    std::vector<int> filled;
    for (std::size_t k = 0; k < device.size(); ++k) {
      if (device[k].kind != DrawCall::Fill) continue;
      filled.push_back(FaceOf(device[k]));
      EXPECT_EQ(device[k].brushColour, kCubeColour);
      EXPECT_EQ(device[k].forms, kDeviceForm | kSvgForm);
      // Each fill is outlined at once in black: the closed outline of the same corners.
      ASSERT_LT(k + 1, device.size());
      const DrawCall& outline = device[k + 1];
      ASSERT_EQ(outline.kind, DrawCall::Polyline);
      ASSERT_EQ(outline.points.size(), 5u);
      EXPECT_TRUE(Near(outline.points[0], device[k].points[0]));
      EXPECT_TRUE(Near(outline.points[4], device[k].points[0]));
      EXPECT_EQ(outline.pen.color, 0);
      EXPECT_EQ(outline.pen.style, 0);
    }
    EXPECT_EQ(filled, c.order);
    // No edge line on the screen in this mode.
    EXPECT_TRUE(OfKind(device, DrawCall::Line).empty());
  }
}

TEST_F(SpaceRender, ColouredModeInPictexIsTheVisibleEdgesAndTheWhollyVisibleFaces) {
  CubeWindow({9, 7, 5});
  const std::vector<DrawCall> pictex = CallsFor(Paint(DISPLAY_COLOURED), kPictexForm);
  std::set<Edge> edges;
  std::set<int> faces;
  for (const DrawCall& c : pictex) {
    if (c.kind == DrawCall::Line) {
      EXPECT_EQ(c.pen.style, 0);
      edges.insert(EdgeOf(c));
    } else if (c.kind == DrawCall::Fill) {
      faces.insert(FaceOf(c));
    } else {
      ADD_FAILURE() << "unexpected kind " << c.kind;
    }
  }
  // The three edges at the hidden corner are not written; the faces with that corner are not shaded.
  EXPECT_EQ(edges.size(), 9u);
  EXPECT_EQ(edges.count({0, 1}) + edges.count({0, 3}) + edges.count({0, 4}), 0u);
  EXPECT_EQ(faces, (std::set<int>{2, 3, 5}));
}

TEST_F(SpaceRender, HiddenLinesShownDrawsEveryEdgeFarthestFirstOverItsHalo) {
  const Point3 eye{9, 7, 5};
  TKestRMWin& window = CubeWindow(eye);
  const std::vector<DrawCall> lines = OfKind(Paint(DISPLAY_HIDDEN_SHOWN), DrawCall::Line);
  ASSERT_EQ(lines.size(), 24u);
  std::set<Edge> drawn;
  Real previous = 1e30L;
  for (std::size_t k = 0; k < lines.size(); k += 2) {
    const DrawCall& halo = lines[k];
    const DrawCall& line = lines[k + 1];
    const Edge e = EdgeOf(line);
    ASSERT_NE(e.first, -1);
    EXPECT_EQ(EdgeOf(halo), e);
    // The halo: the background colour (white), 4 wide, not in PiCTeX; the line black, 1 wide, everywhere.
    EXPECT_EQ(halo.pen.color, 1);
    EXPECT_EQ(halo.pen.width, 4);
    EXPECT_EQ(halo.forms, kDeviceForm | kSvgForm);
    EXPECT_EQ(line.pen.color, 0);
    EXPECT_EQ(line.pen.width, 1);
    EXPECT_EQ(line.pen.style, 0);
    EXPECT_EQ(line.forms, kEveryForm);
    const Point3 middle = (kCorner[e.first] + kCorner[e.second]) * 0.5L;
    const Real d = std::sqrt((middle.x - eye.x) * (middle.x - eye.x) + (middle.y - eye.y) * (middle.y - eye.y) +
                             (middle.z - eye.z) * (middle.z - eye.z));
    EXPECT_LE(d, previous + 1e-12L);
    previous = d;
    drawn.insert(e);
  }
  EXPECT_EQ(drawn.size(), 12u);
  // Every point is visible here, the corner behind the cube too.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(window.Points().Visible(i), 1) << i;
}

TEST_F(SpaceRender, ColouredAndDottedFillsTheFrontFacesThenDotsTheHiddenEdgesOverThem) {
  CubeWindow({9, 7, 5});
  const std::vector<DrawCall> calls = Paint(DISPLAY_COLOURED_DOTTED);
  const std::vector<DrawCall> device = CallsFor(calls, kDeviceForm);
  std::vector<int> filled;
  std::size_t lastFill = 0;
  std::size_t firstLine = device.size();
  std::map<Edge, int> styles;
  for (std::size_t k = 0; k < device.size(); ++k) {
    if (device[k].kind == DrawCall::Fill) {
      filled.push_back(FaceOf(device[k]));
      lastFill = k;
    } else if (device[k].kind == DrawCall::Line) {
      firstLine = std::min(firstLine, k);
      styles[EdgeOf(device[k])] = device[k].pen.style;
    }
  }
  EXPECT_EQ(filled, (std::vector<int>{5, 3, 2}));
  EXPECT_GT(firstLine, lastFill);
  ASSERT_EQ(styles.size(), 12u);
  for (const auto& [edge, style] : styles) EXPECT_EQ(style, edge.first == 0 ? 1 : 0) << edge.first << edge.second;
  // PiCTeX gets the dotted edges once, from the depth pass.
  EXPECT_EQ(OfKind(CallsFor(calls, kPictexForm), DrawCall::Line).size(), 12u);
}

}  // namespace
