// "Anim > Jedinična rotacija" in a real space window on the headless back end: the solids turn on the window's
// timer, the keys (from a scripted key source, or typed into the window) steer the turning, and Q gives back the
// figure exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

#include "base/RandomSource.h"
#include "base/TextEncoding.h"
#include "docwin/AnimationKey.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/RotationAnimation.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/EditFixture.h"
#include "figwin/InputDialogs.h"
#include "platform/headless/HeadlessDialog.h"
#include "tests/support/ScriptedKeys.h"
#include "tests/support/WindowAnswers.h"

namespace {

PendingKey Letter(char c) { return {c, 0, c == ' ' ? ' ' : c - 'A' + 'a'}; }

Real Distance(const Point3& a, const Point3& b) {
  const Point3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class AnimationRotation : public SpaceMenuFixture {
 protected:
  std::vector<Point3> Positions() const {
    std::vector<Point3> out;
    for (int i = 0; i <= window_->Space().Points().LastPoint(); ++i) out.push_back(window_->Space().Position(i));
    return out;
  }
  Point3 Centre(const std::vector<Point3>& points) const {
    Point3 c;
    for (const Point3& p : points) c = c + p;
    return c * (Real{1} / static_cast<Real>(points.size()));
  }
  // Runs one frame of the animation (the timer ticks every millisecond at delay 0).
  void Frames(int n) { backend_.AdvanceClock(std::max(1, window_->AnimationDelay()) * n); }
};

// The run: turn a box, steer it with the keys until Q, and find it where it was.
TEST_F(AnimationRotation, KeysSteerTheTurningUntilQ) {
  AddBox();
  const std::vector<Point3> before = Positions();
  const Point3 centre = Centre(before);
  const std::string caption = window_->Title();
  ASSERT_TRUE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  ScriptedKeys keys;
  window_->SetPendingKeySource(&keys);

  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  ASSERT_TRUE(window_->RotationRunning());
  EXPECT_EQ(Cp1250ToUtf8(window_->Title()), "Q=prekid X,Y,Z,R=os F=brzo S=sporo razmaknica=vrti");
  EXPECT_TRUE(window_->HasCapture());
  EXPECT_EQ(window_->AnimationDelay(), 0);

  // Random axes: the box turns as a rigid body about its own centre.
  Frames(3);
  std::vector<Point3> now = Positions();
  bool moved = false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(Distance(now[i], centre)), static_cast<double>(Distance(before[i], centre)), 1e-12);
    moved = moved || Distance(now[i], before[i]) > 1e-6;
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(static_cast<double>(Distance(Centre(now), centre)), 0, 1e-12);

  // Z: from the next frame on each turn is 0.1 about the vertical through the centre, heights kept.
  keys.keys = {Letter('Z')};
  Frames(1);
  EXPECT_FALSE(window_->Rotation().RandomAxes());
  now = Positions();
  Frames(1);
  std::vector<Point3> next = Positions();
  for (std::size_t i = 0; i < now.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(next[i].z), static_cast<double>(now[i].z), 1e-12);
    const Real a0 = std::atan2(now[i].y - centre.y, now[i].x - centre.x);
    const Real a1 = std::atan2(next[i].y - centre.y, next[i].x - centre.x);
    EXPECT_NEAR(std::remainder(static_cast<double>(a1 - a0), 2 * M_PI), 0.1, 1e-9) << i;
  }
  // Space turns the other way: the frame that reads it turns on once more, the next one turns back.
  keys.keys = {Letter(' ')};
  Frames(1);
  EXPECT_EQ(window_->Rotation().StepAngle(), -0.1L);
  Frames(1);
  const std::vector<Point3> back = Positions();
  for (std::size_t i = 0; i < next.size(); ++i) EXPECT_NEAR(static_cast<double>(Distance(back[i], next[i])), 0, 1e-12);

  // F at delay 0 stays at 0; S five times makes it 5 (the frames come every 5 milliseconds then).
  keys.keys = {Letter('F'), Letter('S'), Letter('S'), Letter('S'), Letter('S'), Letter('S')};
  for (int k = 0; k < 6; ++k) Frames(1);
  EXPECT_EQ(window_->AnimationDelay(), 5);
  EXPECT_TRUE(keys.keys.empty());
  // X fixes the axis on x: the x coordinates stay; R lets the axes wander again; other keys do nothing.
  keys.keys = {Letter('X')};
  Frames(1);
  now = Positions();
  Frames(1);
  next = Positions();
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(static_cast<double>(next[i].x), static_cast<double>(now[i].x), 1e-12);
  EXPECT_EQ(window_->Rotation().FixedAxis(), (Point3{1, 0, 0}));
  keys.keys = {Letter('R'), PendingKey{'7', 0, '7'}};
  Frames(2);
  EXPECT_TRUE(window_->Rotation().RandomAxes());
  EXPECT_TRUE(window_->RotationRunning());

  keys.keys = {Letter('Q')};
  Frames(1);
  EXPECT_FALSE(window_->RotationRunning());
  EXPECT_EQ(Positions(), before);
  EXPECT_EQ(window_->Title(), caption);
  EXPECT_FALSE(window_->HasCapture());
  EXPECT_EQ(backend_.RunningTimers(), 0u);
  // The delay the keys set stays.
  EXPECT_EQ(window_->AnimationDelay(), 5);
  // No further frame comes.
  Frames(5);
  EXPECT_EQ(Positions(), before);
  window_->SetPendingKeySource(nullptr);
}

// Keys typed into the window reach the animation, and a key of the accelerator table ends it before its command
// runs on the figure as it was.
TEST_F(AnimationRotation, TypedKeysAndAcceleratorsEndIt) {
  AddBox();
  const std::vector<Point3> before = Positions();
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  Frames(2);
  backend_.PressKey(*window_, 'Q', 0, 'q');
  backend_.ProcessEvents();
  Frames(1);
  EXPECT_FALSE(window_->RotationRunning());
  EXPECT_EQ(Positions(), before);

  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  Frames(2);
  const Point3 eye = window_->Camera().eye;
  backend_.PressKey(*window_, kKeyRight, 0, 0);
  backend_.ProcessEvents();
  Frames(1);
  EXPECT_FALSE(window_->RotationRunning());
  EXPECT_EQ(Positions(), before);
  // The eye turned right: the accelerator's command ran.
  EXPECT_FALSE(window_->Camera().eye == eye);
  EXPECT_EQ(backend_.RunningTimers(), 0u);
}

// A command given while the box turns (from the menu) finds the box where it was, a click stops it too; closing the
// window ends the animation with its timer.
TEST_F(AnimationRotation, CommandsAndClosingEndIt) {
  AddBox();
  const std::vector<Point3> before = Positions();
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  Frames(3);
  AddBox();
  EXPECT_FALSE(window_->RotationRunning());
  const std::vector<Point3> after = Positions();
  ASSERT_EQ(after.size(), 16u);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);

  // A click stops the turning as well.
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  Frames(2);
  backend_.PressMouse(*window_, 50, 50);
  backend_.ReleaseMouse(*window_, 50, 50);
  backend_.ProcessEvents();
  EXPECT_FALSE(window_->RotationRunning());
  EXPECT_EQ(Positions(), after);

  // Both boxes turn, each about its own centre.
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  ASSERT_EQ(window_->Rotation().GroupCount(), 3);
  const std::vector<Point3> first(after.begin(), after.begin() + 8);
  const std::vector<Point3> second(after.begin() + 8, after.end());
  EXPECT_NEAR(static_cast<double>(Distance(window_->Rotation().Centroid(1), Centre(first))), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance(window_->Rotation().Centroid(2), Centre(second))), 0, 1e-12);
  Frames(4);
  std::vector<Point3> now = Positions();
  EXPECT_NEAR(static_cast<double>(Distance(Centre({now.begin(), now.begin() + 8}), Centre(first))), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance(Centre({now.begin() + 8, now.end()}), Centre(second))), 0, 1e-12);
  window_->Destroy();
  EXPECT_EQ(backend_.RunningTimers(), 0u);
  window_.reset();
}

// Without a solid (free points only) there is nothing to turn: the command is not offered. With one, a free point
// stays where it is while the solid turns.
TEST_F(AnimationRotation, NotOfferedWithoutASolid) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  const int free = AddScenePoint(*window_, {1, 2, 3});
  EXPECT_FALSE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  EXPECT_FALSE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  EXPECT_FALSE(window_->RotationRunning());
  AddBox();
  EXPECT_TRUE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  const Point3 corner = window_->Space().Position(free + 1);
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
  Frames(3);
  EXPECT_EQ(window_->Space().Position(free), (Point3{1, 2, 3}));
  EXPECT_FALSE(window_->Space().Position(free + 1) == corner);
}

// A random prism and a random pyramid from their dialogs turn each as one body: the top (the apex) keeps its
// distances to the base (they came apart, the top turning about its own centre); after Q both are as before, in
// their two groups again.
TEST_F(AnimationRotation, RandomSolidsTurnAsOneBody) {
  for (const auto& [command, resource] : {std::pair{CM_RANDOM_PRISM, "RNDPRI"}, std::pair{CM_RANDOM_PYRAMID, "RNDPYR"}}) {
    window_->ClearDocument();
    ASSERT_TRUE(window_->ExecuteCommand(command));
    HeadlessDialog* dialog = OpenDialog(resource);
    ASSERT_NE(dialog, nullptr) << resource;
    dialog->Type(INPUT::EDITS.At(0), "5");
    dialog->Press(INPUT::DO);
    ASSERT_EQ(window_->History().DoneList().size(), 1u) << LastBoxText(backend_);
    const std::vector<Point3> before = Positions();
    const int groups = window_->Space().SolidGroupCounter();
    ASSERT_EQ(groups, 2) << resource;
    ScriptedKeys keys;
    window_->SetPendingKeySource(&keys);
    ASSERT_TRUE(window_->ExecuteCommand(CM_UNIT_ROTATION));
    Frames(5);
    const std::vector<Point3> now = Positions();
    bool moved = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
      moved = moved || Distance(now[i], before[i]) > 1e-6;
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_NEAR(static_cast<double>(Distance(now[i], now[j])), static_cast<double>(Distance(before[i], before[j])),
                    1e-12)
            << resource << " points " << j << " and " << i;
      }
    }
    EXPECT_TRUE(moved) << resource;
    keys.keys = {Letter('Q')};
    Frames(1);
    ASSERT_FALSE(window_->RotationRunning());
    window_->SetPendingKeySource(nullptr);
    EXPECT_EQ(Positions(), before) << resource;
    EXPECT_EQ(window_->Space().SolidGroupCounter(), groups) << resource;
  }
}

// The wandering axis: a step of 0.05 in the direction of the drawn latitude and longitude, made unit again.
TEST(RandomUnitStepTest, StepsTowardTheDrawnDirection) {
  // Hands out the fractions of each range in turn: latitude first, then longitude.
  struct Draws : RandomRealSource {
    std::vector<Real> fractions;
    std::size_t next = 0;
    Real RandomReal(Real a, Real b) override { return a + (b - a) * fractions[next++ % fractions.size()]; }
  };
  const double n = std::sqrt(1 + 0.05 * 0.05);
  struct Case {
    Point3 from;
    Real latitude;   // fraction of [-pi/2, pi/2)
    Real longitude;  // fraction of [0, 2 pi)
    Point3 expected;
  };
  const Case cases[] = {
      {{0, 0, 1}, 0.5L, 0, {0.05 / n, 0, 1 / n}},     // along +x
      {{1, 0, 0}, 0.5L, 0.25L, {1 / n, 0.05 / n, 0}},  // along +y
      {{0, 1, 0}, 0.5L, 0.5L, {-0.05 / n, 1 / n, 0}},  // along -x
      {{0, 0, 1}, 0, 0, {0, 0, 1}},                    // straight down the axis: shorter, then unit again
  };
  for (const Case& c : cases) {
    Draws draws;
    draws.fractions = {c.latitude, c.longitude};
    const Point3 v = RandomUnitStep(c.from, draws);
    EXPECT_EQ(draws.next, 2u);
    EXPECT_NEAR(static_cast<double>(v.x), static_cast<double>(c.expected.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(v.y), static_cast<double>(c.expected.y), 1e-15);
    EXPECT_NEAR(static_cast<double>(v.z), static_cast<double>(c.expected.z), 1e-15);
  }
}

}  // namespace
