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

namespace {

// Whether the straight path from P to the eye passes through the box [0, 2]^3 (slab method).
bool BoxHides(const Point3& P, const Point3& eye) {
  Real low = 0;
  Real high = 1;
  const Real from[3] = {P.x, P.y, P.z};
  const Real to[3] = {eye.x, eye.y, eye.z};
  for (int axis = 0; axis < 3; ++axis) {
    const Real d = to[axis] - from[axis];
    if (std::fabs(d) < 1e-18L) {
      if (from[axis] < 0 || from[axis] > 2) return false;
      continue;
    }
    Real a = (0 - from[axis]) / d;
    Real b = (2 - from[axis]) / d;
    if (a > b) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
  }
  return low < high;
}

// The parameters along AB where the path to the eye enters and leaves the cube's shadow, found by halving.
std::pair<Real, Real> HiddenStretch(const Point3& A, const Point3& B, const Point3& eye) {
  const auto at = [&](Real t) { return A + (B - A) * t; };
  const auto edge = [&](Real seen, Real hidden) {
    for (int k = 0; k < 60; ++k) {
      const Real middle = (seen + hidden) / 2;
      (BoxHides(at(middle), eye) ? hidden : seen) = middle;
    }
    return (seen + hidden) / 2;
  };
  return {edge(0, 0.5L), edge(1, 0.5L)};
}

Real ParameterOn(Point2 A, Point2 B, Point2 X) {
  const Point2 d = B - A;
  return ((X.x - A.x) * d.x + (X.y - A.y) * d.y) / (d.x * d.x + d.y * d.y);
}

}  // namespace

TEST_F(SpaceRender, ASegmentPassingBehindTheCubeIsDottedWhereItIsHidden) {
  // Two points beside the cube's shadow, seen from (9, 7, 5): (1, 1, 1) + 0.5 ((1, 1, 1) - eye) +/- 5 w, with w
  // = (0.6, -0.8, 0) across the line of sight. Both ends are seen; the middle passes behind the cube.
  const Point3 eye{9, 7, 5};
  const Point3 A{0, -6, -1};
  const Point3 B{-6, 2, -1};
  CubeWindow(eye);
  const int a = AddPoint(A);
  const int b = AddPoint(B);
  ASSERT_EQ(window_->SetEyePoint(eye), 0);
  window_->RenderSettings().assumedConvexity = false;
  window_->Highlights().push_back({static_cast<int16_t>(a), static_cast<int16_t>(b), 2, 4});
  ASSERT_FALSE(BoxHides(A, eye));
  ASSERT_FALSE(BoxHides(B, eye));
  const auto [enter, leave] = HiddenStretch(A, B, eye);
  const Point2 PA = window_->ProjectSpacePoint(A);
  const Point2 PB = window_->ProjectSpacePoint(B);
  // The segment is cut into pieces of 1 / n of its length; a run ends within one piece of the true change.
  const Real n = std::floor(std::sqrt((PB.x - PA.x) * (PB.x - PA.x) + (PB.y - PA.y) * (PB.y - PA.y)) * 40 /
                            window_->GetView().HalfSizes().x);
  const Real piece = 1 / n + 1e-9L;

  struct Case {
    const char* name;
    int16_t mode;
    std::size_t runs;
  };
  for (const Case& c : {Case{"hidden lines dotted", DISPLAY_HIDDEN_DOTTED, 3}, Case{"coloured", DISPLAY_COLOURED, 2}}) {
    SCOPED_TRACE(c.name);
    std::vector<DrawCall> runs;
    for (const DrawCall& call : Paint(c.mode)) {
      if (call.kind == DrawCall::Line && call.pen.color == 4 && call.pen.width == 2) runs.push_back(call);
    }
    ASSERT_EQ(runs.size(), c.runs);
    // In order: seen from A, (hidden), seen up to B; a hidden run overlaps its neighbours by a piece.
    const DrawCall& first = runs.front();
    const DrawCall& last = runs.back();
    EXPECT_TRUE(Near(first.points[0], PA));
    EXPECT_TRUE(Near(last.points[1], PB));
    // Compared along the picture of the segment, where the projection keeps the order of its points.
    const auto picture = [&](Real t) { return ParameterOn(PA, PB, window_->ProjectSpacePoint(A + (B - A) * t)); };
    const Real firstEnd = ParameterOn(PA, PB, first.points[1]);
    const Real lastStart = ParameterOn(PA, PB, last.points[0]);
    EXPECT_LE(firstEnd, picture(enter));
    EXPECT_GT(firstEnd, picture(enter - piece));
    EXPECT_GE(lastStart, picture(leave));
    EXPECT_LT(lastStart, picture(leave + piece));
    if (c.runs == 3) {
      const DrawCall& middle = runs[1];
      EXPECT_TRUE(Near(middle.points[0], first.points[1]));
      EXPECT_TRUE(Near(middle.points[1], last.points[0]));
    }
  }
}

TEST_F(SpaceRender, HighlightedSegmentsAndVectors) {
  // Corner 0 is hidden from (9, 7, 5); corners 1, 6 and 7 are seen.
  struct Case {
    const char* name;
    int16_t from, to, code;
    bool line;
    bool head;
    int16_t width;
  };
  const Case cases[] = {
      {"a plain segment of width 3", 1, 6, 3, true, false, 3},
      {"a vector of width 3", 1, 6, 1003, true, true, 3},
      {"a segment with a hidden end is not drawn", 0, 6, 2, false, false, 2},
      {"a vector with a hidden tail shows its head alone", 0, 7, 1001, false, true, 1},
      {"a vector with a hidden tip shows nothing", 7, 0, 1001, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CubeWindow({9, 7, 5});
    window_->Highlights().push_back({c.from, c.to, c.code, 4});
    std::vector<DrawCall> lines;
    std::vector<DrawCall> heads;
    for (const DrawCall& call : Paint(DISPLAY_HIDDEN_DOTTED)) {
      if (call.pen.color != 4) continue;
      (call.kind == DrawCall::Arrowhead ? heads : lines).push_back(call);
    }
    ASSERT_EQ(lines.size(), c.line ? 1u : 0u);
    if (c.line) {
      EXPECT_TRUE(Near(lines[0].points[0], At(c.from)));
      EXPECT_TRUE(Near(lines[0].points[1], At(c.to)));
      EXPECT_EQ(lines[0].pen.width, c.width);
      EXPECT_EQ(lines[0].pen.style, 0);
    }
    ASSERT_EQ(heads.size(), c.head ? 1u : 0u);
    if (c.head) {
      EXPECT_TRUE(Near(heads[0].points[0], At(c.to)));
      EXPECT_EQ(heads[0].brushColour, 4);
    }
  }
}

TEST_F(SpaceRender, TheAxesAreDottedBehindTheCubeAndNamedAtTheirEnds) {
  // The origin is the cube's hidden corner: each axis runs hidden inside the cube up to x (or y, or z) = 2, where
  // it leaves the cube at a seen corner, and is seen beyond.
  TKestRMWin& window = CubeWindow({9, 7, 5});
  window.axes.shown = true;
  window.axes.arrows = true;
  window.ColorSlotAt(3).index = 9;
  window.Camera().axisLengthsByHand = true;
  window.Camera().axisLengths = {2.15L, 2.15L, 2.15L};
  const std::vector<DrawCall> calls = Paint(DISPLAY_HIDDEN_DOTTED);
  const Point3 lengths = window.Camera().axisLengths;
  EXPECT_EQ(lengths, (Point3{2.15L, 2.15L, 2.15L}));
  const Point2 O = window.ProjectSpacePoint({0, 0, 0});
  const Point3 ends[3] = {{lengths.x, 0, 0}, {0, lengths.y, 0}, {0, 0, lengths.z}};
  const int16_t axesColour = window.ColorSlotAt(3).index;
  std::vector<DrawCall> axisLines;
  std::vector<DrawCall> names;
  std::vector<DrawCall> heads;
  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Line && c.pen.color == axesColour) {
      axisLines.push_back(c);
    }
    if (c.kind == DrawCall::Text || c.kind == DrawCall::Typeset) names.push_back(c);
    if (c.kind == DrawCall::Arrowhead && c.pen.color == axesColour) heads.push_back(c);
  }
  ASSERT_EQ(axisLines.size(), 6u);
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(axis);
    const Real L = axis == 0 ? lengths.x : axis == 1 ? lengths.y : lengths.z;
    const Point2 tip = window.ProjectSpacePoint(ends[axis]);
    const DrawCall& hidden = axisLines[static_cast<std::size_t>(2 * axis)];
    const DrawCall& seen = axisLines[static_cast<std::size_t>(2 * axis + 1)];
    EXPECT_EQ(hidden.pen.style, 1);
    EXPECT_EQ(seen.pen.style, 0);
    EXPECT_TRUE(Near(hidden.points[0], O));
    EXPECT_TRUE(Near(seen.points[1], tip));
    EXPECT_TRUE(Near(hidden.points[1], seen.points[0]));
    // The change lies where the axis leaves the cube, at 2, within one piece (compared along its picture).
    const auto picture = [&](Real t) { return ParameterOn(O, tip, window.ProjectSpacePoint(ends[axis] * t)); };
    const Real change = ParameterOn(O, tip, seen.points[0]);
    const Real n = std::floor(std::sqrt((tip.x - O.x) * (tip.x - O.x) + (tip.y - O.y) * (tip.y - O.y)) * 40 /
                              window.GetView().HalfSizes().x);
    EXPECT_GE(change, picture(2 / L) - 1e-9L);
    EXPECT_LT(change, picture(2 / L + 1 / n) + 1e-9L);
    EXPECT_TRUE(Near(heads[static_cast<std::size_t>(axis)].points[0], tip));
  }
  // Each name once on the screen and in SVG, once in PiCTeX, beyond the end of its axis.
  ASSERT_EQ(names.size(), 6u);
  const char* expected[3] = {"x", "y", "z"};
  for (int axis = 0; axis < 3; ++axis) {
    const DrawCall& text = names[static_cast<std::size_t>(2 * axis)];
    const DrawCall& typeset = names[static_cast<std::size_t>(2 * axis + 1)];
    EXPECT_EQ(text.text, expected[axis]);
    EXPECT_EQ(text.forms, kDeviceForm | kSvgForm);
    EXPECT_EQ(typeset.text, expected[axis]);
    EXPECT_EQ(typeset.forms, kPictexForm);
    const Point2 tip = window.ProjectSpacePoint(ends[axis]);
    EXPECT_GT(ParameterOn(O, tip, typeset.points[0]), 1);
  }
}

TEST_F(SpaceRender, FittedAxesEndAtNineTenthsOfTheWayToTheViewsEdge) {
  TKestRMWin& window = CubeWindow({9, 7, 5});
  window.axes.shown = true;
  Paint(DISPLAY_HIDDEN_DOTTED);
  const Point3 lengths = window.Camera().axisLengths;
  const Real L[3] = {lengths.x, lengths.y, lengths.z};
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(axis);
    const auto on = [&](Real t) {
      Point3 P;
      (axis == 0 ? P.x : axis == 1 ? P.y : P.z) = t;
      return window.GetView().InView(window.ProjectSpacePoint(P));
    };
    // L / 0.9 is the last point found in the view, within the halving's last step (21 / 2^16 here).
    EXPECT_TRUE(on(L[axis] / 0.9L));
    EXPECT_FALSE(on(L[axis] / 0.9L + 1e-3L));
  }
}

TEST_F(SpaceRender, AxesWhoseOriginIsOutOfViewAreNotDrawn) {
  TKestRMWin& window = CubeWindow({9, 7, 5});
  window.axes.shown = true;
  // Move the cube's picture so that the origin falls outside the view.
  window.GetView().SetViewCentre(window.ProjectSpacePoint({0, 0, 0}).x + 100, 0, window.GetView().HalfSizes().x);
  ASSERT_FALSE(window.GetView().InView(window.ProjectSpacePoint({0, 0, 0})));
  window.ColorSlotAt(3).index = 9;
  for (const DrawCall& c : Paint(DISPLAY_HIDDEN_DOTTED)) {
    EXPECT_NE(c.pen.color, 9);
    EXPECT_NE(c.kind, DrawCall::Text);
    EXPECT_NE(c.kind, DrawCall::Typeset);
  }
}
