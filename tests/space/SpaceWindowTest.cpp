// The space document window on the headless back end: opened from the frame, solids built from its menu
// commands and dialogs, the eye turned by the arrow keys, points projected to their pixels, the view fitted to
// the scene and the edges of the faces drawn as lines (hidden lines dotted).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "kernel/Vector3.h"
#include "figure/StepCodes.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/support/RecordedCanvas.h"
#include "resources/CommandIds.h"
#include "resources/CommandIds.h"
#include "frame/TKestFrame.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;

// The modeless dialog of that resource that is open now, or null.
HeadlessDialog* OpenDialog(const HeadlessBackend& backend, const std::string& resource) {
  for (HeadlessDialog* dialog : backend.OpenDialogs()) {
    if (dialog->ResourceName() == resource) return dialog;
  }
  return nullptr;
}

class SpaceWindow : public ::testing::Test {
 protected:
  SpaceWindow() { SetCurrentBackend(&backend_); }
  ~SpaceWindow() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  // A space window shown 400 by 400 pixels.
  TKestRMWin& ShownWindow() {
    windows_.push_back(std::make_unique<TKestRMWin>(nullptr, "prostor"));
    TKestRMWin& window = *windows_.back();
    window.Create();
    window.SetFrame({0, 0, 400, 400});
    window.Show();
    window.PaintPicture();
    return window;
  }

  HeadlessDialog* OpenDialog(const std::string& resource) const { return ::OpenDialog(backend_, resource); }

  static void BuildCube(TKestRMWin& window, const char* edge = "2") {
    ConstructionStep step = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 1}, {edge});
    step.variant = 1;
    ASSERT_EQ(window.RunNewStep(step), 0);
  }

  static std::pair<int32_t, int32_t> Pixel(const TKestRMWin& window, const Point3& P) {
    int32_t x = 0, y = 0;
    window.ProjectToPixel(P, x, y);
    return {x, y};
  }

  // The lines drawn on the figure picture with hidden lines dotted (one line per edge), each as its two end
  // pixels (smaller first).
  static std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> DrawnLines(TKestRMWin& window) {
    window.SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
    RecordedCanvas recorded(window.GetView());
    window.PaintFigureLayer(recorded.canvas);
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> lines;
    for (const DrawRecord& r : recorded.dc.RecordsOf(DrawKind::Line)) {
      std::pair<int, int> a{r.points[0].x, r.points[0].y};
      std::pair<int, int> b{r.points[1].x, r.points[1].y};
      lines.insert(a < b ? std::pair{a, b} : std::pair{b, a});
    }
    return lines;
  }

  static bool Inside(const TKestRMWin& window, std::pair<int32_t, int32_t> p) {
    const View& view = window.GetView();
    return p.first >= 0 && p.second >= 0 && p.first < view.PictureWidth() && p.second < view.PictureHeight();
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKestRMWin>> windows_;
};

TEST_F(SpaceWindow, AnEmptyWindowLooksAtTheMiddleOfTheDefaultScene) {
  TKestRMWin& window = ShownWindow();
  const View& view = window.GetView();
  const auto centre = Pixel(window, {1, 1, 1});
  EXPECT_NEAR(centre.first, view.PictureWidth() / 2, 1);
  EXPECT_NEAR(centre.second, view.PictureHeight() / 2, 1);
  for (int i = 0; i < 8; ++i) {
    const Point3 corner{(i & 1) ? 2.0L : 0.0L, (i & 2) ? 2.0L : 0.0L, (i & 4) ? 2.0L : 0.0L};
    EXPECT_TRUE(Inside(window, Pixel(window, corner))) << i;
  }
  EXPECT_TRUE(DrawnLines(window).empty());
}

TEST_F(SpaceWindow, ASolidIsFittedIntoTheViewAndProjectedToItsPixels) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  const SpaceFigure& figure = window.Space();
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    const auto pixel = Pixel(window, figure.Position(i));
    EXPECT_TRUE(Inside(window, pixel)) << i;
    // The pixel goes through the view's own mapping of the picture coordinates.
    const Point2 q = window.ProjectedPoint(i);
    EXPECT_EQ(pixel.first, RoundToInt(window.GetView().WorldToScreenXReal(q.x)));
    EXPECT_EQ(pixel.second, RoundToInt(window.GetView().WorldToScreenYReal(q.y)));
    EXPECT_EQ(window.Points().Screen(i).x, pixel.first);
    EXPECT_EQ(window.Points().Screen(i).y, pixel.second);
  }
  // The scene box holds the cube (with its margin) and the look-at point is its middle.
  const SpaceView& camera = window.Camera();
  EXPECT_NEAR(static_cast<double>(camera.lookAt.x), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(camera.box.min.z), -0.02, 1e-15);
  EXPECT_NEAR(static_cast<double>(camera.box.max.z), 2.02, 1e-15);
  // Each face's pixel box is the box of its vertices' pixels.
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    for (int k = 0; k < face.vertexCount; ++k) {
      const ScreenPosition& at = window.Points().Screen(face.vertices[k]);
      left = std::min(left, at.x);
      right = std::max(right, at.x);
      top = std::min(top, at.y);
      bottom = std::max(bottom, at.y);
    }
    EXPECT_EQ(figure.FaceBoxAt(f).left, left);
    EXPECT_EQ(figure.FaceBoxAt(f).right, right);
    EXPECT_EQ(figure.FaceBoxAt(f).top, top);
    EXPECT_EQ(figure.FaceBoxAt(f).bottom, bottom);
  }
}

TEST_F(SpaceWindow, TheFigurePictureShowsEveryEdgeOnce) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  const auto lines = DrawnLines(window);
  EXPECT_EQ(lines.size(), 12u);
  // Each line joins the pixels of two vertices one edge apart.
  const SpaceFigure& figure = window.Space();
  int edges = 0;
  for (int i = 0; i < 8; ++i) {
    for (int j = i + 1; j < 8; ++j) {
      const Point3 d = figure.Position(i) - figure.Position(j);
      if (std::fabs(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y + d.z * d.z)) - 2) > 1e-12) continue;
      ++edges;
      const auto a = Pixel(window, figure.Position(i));
      const auto b = Pixel(window, figure.Position(j));
      const std::pair<int, int> pa{a.first, a.second}, pb{b.first, b.second};
      bool found = false;
      for (const auto& line : lines) {
        const auto near = [](std::pair<int, int> p, std::pair<int, int> q) {
          return std::abs(p.first - q.first) <= 1 && std::abs(p.second - q.second) <= 1;
        };
        found =
            found || (near(line.first, pa) && near(line.second, pb)) || (near(line.first, pb) && near(line.second, pa));
      }
      EXPECT_TRUE(found) << "edge " << i << "-" << j;
    }
  }
  EXPECT_EQ(edges, 12);
}

TEST_F(SpaceWindow, TheEyeTurnsAboutTheVerticalAxisAndUpAndDown) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  window.ClearModified();
  const Point3 start = window.Camera().eye;
  const auto before = DrawnLines(window);
  ASSERT_TRUE(window.ExecuteCommand(CM_TURN_RIGHT));
  EXPECT_TRUE(window.IsModified());
  const Point3 turned = window.Camera().eye;
  // One step is 5 degrees (to ten digits).
  EXPECT_NEAR(static_cast<double>(std::atan2(turned.y, turned.x) - std::atan2(start.y, start.x)),
              static_cast<double>(5 * kPi / 180), 1e-10);
  EXPECT_EQ(turned.z, start.z);
  EXPECT_NE(DrawnLines(window), before);
  for (int k = 1; k < 72; ++k) window.ExecuteCommand(CM_TURN_RIGHT);
  EXPECT_NEAR(static_cast<double>(window.Camera().eye.x), static_cast<double>(start.x), 1e-8);
  EXPECT_NEAR(static_cast<double>(window.Camera().eye.y), static_cast<double>(start.y), 1e-8);
  window.ExecuteCommand(CM_TURN_LEFT);
  EXPECT_NEAR(
      static_cast<double>(std::atan2(window.Camera().eye.y, window.Camera().eye.x) - std::atan2(start.y, start.x)),
      static_cast<double>(-5 * kPi / 180), 1e-8);

  // Up from an elevation of 80 degrees: a fortieth of the 10 degrees left, 0.25 degrees.
  window.Camera().eye = {10 * std::cos(80 * kPi / 180), 0, 10 * std::sin(80 * kPi / 180)};
  window.ExecuteCommand(CM_TURN_UP);
  EXPECT_NEAR(static_cast<double>(std::atan2(window.Camera().eye.z, window.Camera().eye.x) * 180 / kPi), 80.25, 1e-12);
  window.Camera().eye = {10 * std::cos(-80 * kPi / 180), 0, 10 * std::sin(-80 * kPi / 180)};
  window.ExecuteCommand(CM_TURN_DOWN);
  EXPECT_NEAR(static_cast<double>(std::atan2(window.Camera().eye.z, window.Camera().eye.x) * 180 / kPi), -80.25, 1e-12);
  // On the vertical axis there is no elevation to change.
  window.Camera().eye = {0, 0, 30};
  window.ExecuteCommand(CM_TURN_UP);
  EXPECT_TRUE(window.Camera().eye == (Point3{0, 0, 30}));
}

TEST_F(SpaceWindow, TheArrowKeysTurnTheEye) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  const Point3 start = window.Camera().eye;
  backend_.PressKey(window, kKeyRight);
  backend_.ProcessEvents();
  EXPECT_FALSE(window.Camera().eye == start);
  backend_.PressKey(window, kKeyLeft);
  backend_.ProcessEvents();
  EXPECT_NEAR(static_cast<double>(window.Camera().eye.x), static_cast<double>(start.x), 1e-12);
  backend_.PressKey(window, kKeyUp);
  backend_.ProcessEvents();
  EXPECT_GT(window.Camera().eye.z, start.z);
}

TEST_F(SpaceWindow, ATypedEyeIsCheckedAndAnEyeStraightAboveStillDraws) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  const Point3 start = window.Camera().eye;
  EXPECT_EQ(window.SetEyePoint({1, 1, 2}), ERR_EYE_TOO_CLOSE);
  EXPECT_EQ(window.SetEyePoint({1e9L, 0, 0}), ERR_TOO_BIG);
  EXPECT_TRUE(window.Camera().eye == start);
  // Straight above the look-at point the half-way point is always over the scene: refused when typed, but
  // an eye can still come to stand there (the look-at point moves to the middle of a new scene).
  EXPECT_EQ(window.SetEyePoint({1, 1, 50}), ERR_EYE_TOO_CLOSE);
  window.Camera().eye = {1, 1, 50};
  window.ReprojectAndRedraw(true);
  EXPECT_TRUE(window.Projection().vertical);
  // Seen from straight above the cube's top shows as a square: the picture's right is +y.
  const auto lines = DrawnLines(window);
  EXPECT_FALSE(lines.empty());
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Inside(window, Pixel(window, window.Space().Position(i)))) << i;
  const auto a = Pixel(window, {0, 0, 2});
  const auto b = Pixel(window, {0, 2, 2});
  EXPECT_GT(b.first, a.first);
  EXPECT_NEAR(b.second, a.second, 1);
}

TEST_F(SpaceWindow, APointIsDuplicatedUntilTheTableIsFull) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  window.DuplicatePoint(6);
  ASSERT_EQ(window.Points().LastPoint(), 8);
  EXPECT_TRUE(window.Space().Position(8) == window.Space().Position(6));
  EXPECT_EQ(window.History().DoneList().size(), 2u);
  EXPECT_EQ(window.History().DoneList().back().code, STEP_FREE_POINT);
  EXPECT_EQ(window.Points().Definition(8).group, 0);

  window.Space().AdjustObjectCounts(LAST_POINT_SLOT - 8, 0, 0, 0, 0);
  ASSERT_EQ(window.Points().LastPoint(), LAST_POINT_SLOT);
  const std::size_t boxes = backend_.MessageBoxes().size();
  window.DuplicatePoint(6);
  EXPECT_EQ(window.History().DoneList().size(), 2u);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "iscrpljena domena");
}

TEST_F(SpaceWindow, AFailedSolidLeavesNothingBehind) {
  TKestRMWin& window = ShownWindow();
  BuildCube(window);
  const std::size_t boxes = backend_.MessageBoxes().size();
  EXPECT_EQ(window.RunNewStep(MakeFigureStep(STEP_PRISM, {5, -1, -1, 1}, {"1", "-1"})), ERR_NOT_POSITIVE);
  EXPECT_EQ(window.Points().LastPoint(), 7);
  EXPECT_EQ(window.Space().LastFace(), 5);
  EXPECT_EQ(window.History().DoneList().size(), 1u);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  // The next solid takes the numbers right after the cube.
  ASSERT_EQ(window.RunNewStep(MakeFigureStep(STEP_PRISM, {5, -1, -1, 1}, {"1", "1"})), 0);
  EXPECT_EQ(window.Points().LastPoint(), 17);
  EXPECT_EQ(window.Points().PointLabelText(8), "I");
}

TEST_F(SpaceWindow, SolidCommandsRefuseSideNumbersOutsideTheirRange) {
  TKestRMWin& window = ShownWindow();
  ASSERT_TRUE(window.ExecuteCommand(CM_PRISM));
  HeadlessDialog* prism = OpenDialog("PRISM");
  ASSERT_NE(prism, nullptr);
  for (const char* sides : {"2", "25", "4.5", "x"}) {
    SCOPED_TRACE(sides);
    prism->Type(INPUT::EDITS.At(0), sides);
    prism->Press(INPUT::DO);
    EXPECT_TRUE(window.History().DoneList().empty());
  }
  const auto& boxes = backend_.MessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, "iscrpljena domena");
  EXPECT_EQ(boxes[3].text, "nerazumljivo");
}

// The frame opens a 3-dim window; a user builds a cuboid, a prism and a pyramid from its menu, turns the eye
// with the arrow keys and sees the edges drawn.
class SpaceFromFrame : public ::testing::Test {
 protected:
  SpaceFromFrame() { SetCurrentBackend(&backend_); }
  ~SpaceFromFrame() override {
    if (frame_) frame_->Destroy();
    frame_.reset();
    SetCurrentBackend(nullptr);
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestFrame> frame_;
};

TEST_F(SpaceFromFrame, AUserBuildsThreeSolidsTurnsTheEyeAndSeesThemDrawn) {
  frame_ = std::make_unique<TKestFrame>(nullptr, "Quelmar");
  frame_->Create();
  frame_->Show();
  backend_.ProcessEvents();
  ASSERT_TRUE(frame_->ExecuteCommand(CM_NEW_3D_WINDOW));
  auto* window = dynamic_cast<TKestRMWin*>(frame_->Children().back().get());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->IsVisible());
  backend_.ProcessEvents();

  backend_.QueueDialog(DialogScript("BLOCK").Type(BLOCK::LENGTH, "3").Type(BLOCK::WIDTH, "2").Type(BLOCK::HEIGHT, "1").Press(kOkButton));
  ASSERT_TRUE(window->ExecuteCommand(CM_CUBOID));
  // The prism and the pyramid come from their modeless dialogs, which stay open.
  ASSERT_TRUE(window->ExecuteCommand(CM_PRISM));
  HeadlessDialog* prism = OpenDialog(backend_, "PRISM");
  ASSERT_NE(prism, nullptr);
  prism->Type(INPUT::EDITS.At(0), "5");
  prism->Type(INPUT::EDITS.At(1), "1");
  prism->Type(INPUT::EDITS.At(2), "2");
  prism->Press(INPUT::DO);
  ASSERT_TRUE(window->ExecuteCommand(CM_PYRAMID));
  HeadlessDialog* pyramid = OpenDialog(backend_, "PYRAM");
  ASSERT_NE(pyramid, nullptr);
  pyramid->Type(INPUT::EDITS.At(0), "4");
  pyramid->Type(INPUT::EDITS.At(1), "2");
  pyramid->Type(INPUT::EDITS.At(2), "3");
  pyramid->Check(INPUT::RADIOS.At(0), false);
  pyramid->Check(INPUT::RADIOS.At(1));
  pyramid->Press(INPUT::DO);
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  const SpaceFigure& figure = window->Space();
  ASSERT_EQ(window->History().DoneList().size(), 3u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 8 + 10 + 5);
  EXPECT_EQ(figure.LastFace() + 1, 6 + 7 + 5);
  // The pyramid's lateral edges are the typed 3 (the second radio button).
  EXPECT_NEAR(static_cast<double>(Distance3(figure.Position(18), figure.Position(22))), 3, 1e-12);
  // The solids stand side by side: no two boxes of them overlap.
  const auto box = [&](int first, int count) {
    SceneBox b = EmptySceneBox();
    for (int i = first; i < first + count; ++i) ExtendSceneBox(b, figure.Position(i));
    return b;
  };
  const SceneBox boxes[3] = {box(0, 8), box(8, 10), box(18, 5)};
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const bool apart = boxes[i].max.x <= boxes[j].min.x + 1e-12L || boxes[j].max.x <= boxes[i].min.x + 1e-12L ||
                         boxes[i].max.y <= boxes[j].min.y + 1e-12L || boxes[j].max.y <= boxes[i].min.y + 1e-12L;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }

  // With hidden lines dotted every edge is one line.
  window->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  window->PaintPicture();
  const auto lines = [&] {
    RecordedCanvas recorded(window->GetView());
    window->PaintFigureLayer(recorded.canvas);
    return recorded.dc.RecordsOf(DrawKind::Line);
  };
  const std::vector<DrawRecord> before = lines();
  EXPECT_EQ(before.size(), 12u + 15u + 8u);
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    const ScreenPosition& at = window->Points().Screen(i);
    EXPECT_TRUE(window->GetView().PixelInPicture(at.x, at.y)) << i;
  }

  backend_.PressKey(*window, kKeyRight);
  backend_.PressKey(*window, kKeyRight);
  backend_.PressKey(*window, kKeyUp);
  backend_.ProcessEvents();
  window->PaintPicture();
  const std::vector<DrawRecord> after = lines();
  EXPECT_EQ(after.size(), before.size());
  int moved = 0;
  for (std::size_t k = 0; k < after.size() && k < before.size(); ++k) {
    moved += after[k].points[0] == before[k].points[0] && after[k].points[1] == before[k].points[1] ? 0 : 1;
  }
  EXPECT_GT(moved, 30);
}

}  // namespace
