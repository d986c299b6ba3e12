// Turns with stretch (146) and mirrors (147) of spherical figures: image positions against vectors worked out here
// (a turn about the axis through c by a carries x to x cos a + (c x x) sin a + c (c . x)(1 - cos a); a stretch by r
// puts a point at r times its arc from c on the great circle from c through it; a mirror in the great circle with
// pole n carries x to x - 2 (x . n) n); arcs, circles and sides of the images; images on existing points; the
// refusals; the numbering of later steps when a replay fails; and the commands of the "Transf" menu.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "figwin/TDoUndoDlg.h"
#include "tests/sphere/SpherePoints.h"
#include "tests/sphere/SphereWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/MenuPaths.h"

namespace {

using sphere_points::Unit;

constexpr Real kTight = 1e-15L;

// The point at colatitude theta (radians from the north pole) and longitude phi (degrees).
Point3 Polar(Real theta, Real phiDegrees) {
  const Real phi = phiDegrees * RADIANS_PER_DEGREE;
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

Point3 Turned(const Point3& x, const Point3& c, Real degrees) {
  const Real a = degrees * RADIANS_PER_DEGREE;
  Point3 cx;
  Cross3(cx, c, x);
  return x * std::cos(a) + cx * std::sin(a) + c * (Dot3(c, x) * (1 - std::cos(a)));
}

Point3 Mirrored(const Point3& x, const Point3& a, const Point3& b) {
  Point3 n;
  Cross3(n, a, b);
  Normalize3(n);
  return x - n * (2 * Dot3(x, n));
}

void ExpectAt(const Point3& got, const Point3& want, Real tolerance = kTight) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

ConstructionStep Rotation(short centre, const std::string& degrees, const std::string& ratio,
                          const std::string& vertices, short labelMode = 1) {
  ConstructionStep step = MakeFigureStep(STEP_ROTATE_DILATE, {centre}, {degrees, ratio, vertices});
  step.operands[STEP_LABEL_MODE_OPERAND] = labelMode;
  return step;
}

ConstructionStep Reflection(short a, short b, const std::string& vertices, short labelMode = 1) {
  ConstructionStep step = MakeFigureStep(STEP_REFLECTION, {a, b}, {"", vertices});
  step.operands[STEP_LABEL_MODE_OPERAND] = labelMode;
  return step;
}

class SphereTransformations : public ::testing::Test {
 protected:
  void Fresh() { held_ = std::make_unique<SphereFigure>(); }
  int Free(const Point3& p) {
    held_->SetPosition(held_->Points().LastPoint() + 1, Unit(p));
    EXPECT_EQ(held_->ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
    return held_->Points().LastPoint();
  }
  short Run(const ConstructionStep& step) { return held_->ExecuteNewStep(step); }
  Point3 At(int i) const { return held_->Position(i); }
  std::string Label(int i) const { return held_->Points().PointLabelText(i); }

  std::unique_ptr<SphereFigure> held_ = std::make_unique<SphereFigure>();
};

TEST_F(SphereTransformations, TurnsAndStretchesAboutAPoint) {
  const Point3 north{0, 0, 1};
  struct Case {
    const char* what;
    Point3 centre;
    const char* degrees;
    const char* ratio;
    Point3 point;
    Point3 image;
  };
  const Case cases[] = {
      {"quarter turn about the pole", north, "90", "1", {1, 0, 0}, {0, 1, 0}},
      {"quarter turn, second axis", north, "90", "1", {0, 1, 0}, {-1, 0, 0}},
      {"quarter turn about the x axis", {1, 0, 0}, "90", "1", {0, 1, 0}, {0, 0, 1}},
      {"turn about a slanted axis", Unit({1, 2, 2}), "322.5", "1", Unit({3, -1, 2}),
       Turned(Unit({3, -1, 2}), Unit({1, 2, 2}), 322.5L)},
      {"doubled arc", north, "0", "2", Polar(0.6L, 0), Polar(1.2L, 0)},
      {"doubled arc past the antipode's side", north, "0", "2", Polar(1.8L, 0), Polar(3.6L, 0)},
      {"halved arc turned", north, "30", "0.5", Polar(1, 0), Polar(0.5L, 30)},
      {"stretch and turn about a slanted centre", Unit({1, 2, 2}), "90", "1.5", Turned(Polar(0.4L, 10), north, 0),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const int centre = Free(c.centre);
    const int point = Free(c.point);
    ASSERT_EQ(Run(Rotation(static_cast<short>(centre), c.degrees, c.ratio, Label(point))), 0);
    ASSERT_EQ(held_->Points().LastPoint(), point + 1);
    const Point3 image = At(point + 1);
    EXPECT_NEAR(Dot3(image, image), 1, kTight);
    if (std::string(c.what).rfind("stretch and turn", 0) == 0) {
      // The image's arc from the centre is 1.5 times the point's, and the turn is 90 degrees about the centre's
      // axis: the tangents from the centre towards point and image are at right angles.
      const Point3 C = At(centre);
      const Real arc = std::acos(Dot3(C, At(point)));
      EXPECT_NEAR(std::acos(Dot3(C, image)), 1.5L * arc, 1e-14L);
      EXPECT_NEAR(Dot3(At(point) - C * Dot3(C, At(point)), image - C * Dot3(C, image)), 0, 1e-15L);
      continue;
    }
    ExpectAt(image, c.image);
  }
}

TEST_F(SphereTransformations, MirrorsInAGreatCircle) {
  struct Case {
    const char* what;
    Point3 a;
    Point3 b;
    Point3 point;
    Point3 image;
  };
  const Case cases[] = {
      {"the equator", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}},
      {"a meridian", {1, 0, 0}, {0, 0, 1}, Unit({0.6L, 0.8L, 0}), Unit({0.6L, -0.8L, 0})},
      {"slanted", Unit({1, 2, 2}), Unit({-2, 1, 0.5L}), Unit({0.3L, -0.7L, 0.2L}),
       Mirrored(Unit({0.3L, -0.7L, 0.2L}), Unit({1, 2, 2}), Unit({-2, 1, 0.5L}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const int a = Free(c.a);
    const int b = Free(c.b);
    const int point = Free(c.point);
    ASSERT_EQ(Run(Reflection(static_cast<short>(a), static_cast<short>(b), Label(point))), 0);
    ASSERT_EQ(held_->Points().LastPoint(), point + 1);
    ExpectAt(At(point + 1), c.image);
    EXPECT_EQ(Label(point + 1), Label(point) + "'");
  }
}

// A triangle with its sides, a circle about A through B and an arc about A from C: their images follow the
// images of their points, with the radius kept; a mirror runs the arc the other way round, so that the image of
// the arc's middle is the middle of the image arc.
TEST_F(SphereTransformations, SidesCirclesAndArcsOfTheImages) {
  const int a = Free(Polar(0.5L, 0));
  const int b = Free(Polar(0.9L, 40));
  const int c = Free(Polar(0.8L, -50));
  const int m1 = Free({1, 0, 0});
  const int m2 = Free({0, 1, 0.3L});
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
    ASSERT_EQ(Run(MakeFigureStep(STEP_SEGMENTS, {static_cast<short>(p), static_cast<short>(q), -1})), 0);
  }
  ASSERT_EQ(Run(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(a), static_cast<short>(b), -1})), 0);
  ASSERT_EQ(Run(MakeFigureStep(STEP_ARC_CENTRE_ANGLE, {static_cast<short>(a), static_cast<short>(c)}, {"70"})), 0);
  const int arcEnd = held_->Points().LastPoint();
  const FigureObjectTables& objects = held_->Objects();
  ASSERT_EQ(objects.circles.Last(), 1);
  Point3 arcMiddle;
  ASSERT_TRUE(held_->PointOnCircleAt(1, 0.5L, arcMiddle));

  for (const bool mirror : {false, true}) {
    SCOPED_TRACE(mirror ? "mirror" : "turn");
    const int points = held_->Points().LastPoint();
    const int segments = objects.segments.Last();
    const int circles = objects.circles.Last();
    const std::string vertices = Label(a) + Label(b) + Label(c) + Label(arcEnd);
    ASSERT_EQ(Run(mirror ? Reflection(static_cast<short>(m1), static_cast<short>(m2), vertices)
                         : Rotation(static_cast<short>(m1), "75", "1", vertices)),
              0);
    const auto image = [&](const Point3& x) { return mirror ? Mirrored(x, At(m1), At(m2)) : Turned(x, At(m1), 75); };
    ASSERT_EQ(held_->Points().LastPoint(), points + 4);
    for (int k = 0; k < 4; ++k) {
      const int original = k < 3 ? a + k : arcEnd;
      ExpectAt(At(points + 1 + k), image(At(original)), 1e-14L);
    }
    // Three sides and two circles more, each through the images of its points.
    ASSERT_EQ(objects.segments.Last(), segments + 3);
    for (int s = 0; s < 3; ++s) {
      const SegmentRecord& side = objects.segments[segments + 1 + s];
      EXPECT_EQ(side.points[1], points + 1 + s);
      EXPECT_EQ(side.points[side.count], points + 1 + (s + 1) % 3);
    }
    ASSERT_EQ(objects.circles.Last(), circles + 2);
    const CircleRecord& whole = objects.circles[circles + 1];
    EXPECT_EQ(whole.centre, points + 1);
    EXPECT_EQ(whole.points[0], points + 2);
    EXPECT_NEAR(objects.circleRadii[static_cast<std::size_t>(circles + 1)], objects.circleRadii[0], 1e-14L);
    Point3 imageMiddle;
    ASSERT_TRUE(held_->PointOnCircleAt(circles + 2, 0.5L, imageMiddle));
    ExpectAt(imageMiddle, image(arcMiddle), 1e-14L);
  }
}

// With the labels kept, an image at the place of an existing point is that point; otherwise it is a new point.
TEST_F(SphereTransformations, ImagesOnExistingPoints) {
  const int a = Free({1, 0, 0});
  const int b = Free({0, 1, 0});
  const int onMirror = Free(Unit({1, 1, 0}));
  const int off = Free(Unit({1, 1, 1}));
  ASSERT_EQ(Run(Reflection(static_cast<short>(a), static_cast<short>(b), Label(onMirror) + Label(off), -1)), 0);
  // Only the point off the mirror gets a new image.
  EXPECT_EQ(held_->Points().LastPoint(), off + 1);
  EXPECT_EQ(held_->Points().ImageOf(onMirror), onMirror);
  ASSERT_EQ(Run(Reflection(static_cast<short>(a), static_cast<short>(b), Label(onMirror) + Label(off), 1)), 0);
  EXPECT_EQ(held_->Points().LastPoint(), off + 3);
  ExpectAt(At(off + 2), At(onMirror));
}

TEST_F(SphereTransformations, RefusedStepsAddNothing) {
  const int a = Free({1, 0, 0});
  const int b = Free({0, 1, 0});
  Free(Unit({1, 1, 1}));
  const int opposite = Free({-1, 0, 0});
  struct Case {
    const char* what;
    ConstructionStep step;
    short status;
  };
  const Case cases[] = {
      {"angle", Rotation(0, "(90", "1", "BC"), ERR_UNINTELLIGIBLE},
      {"ratio", Rotation(0, "90", "", "BC"), ERR_UNINTELLIGIBLE},
      {"centre", Rotation(40, "90", "1", "BC"), ERR_NOT_FOUND},
      {"mirror point", Reflection(static_cast<short>(a), 40, "C"), ERR_NOT_FOUND},
      {"one mirror point twice", Reflection(static_cast<short>(a), static_cast<short>(a), "C"), ERR_COINCIDENT_POINTS},
      {"opposite mirror points", Reflection(static_cast<short>(a), static_cast<short>(opposite), "C"),
       ERR_COINCIDENT_POINTS},
  };
  ASSERT_EQ(b, 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(held_->ExecuteCreatingStep(k.step), k.status);
    EXPECT_EQ(held_->Points().LastPoint(), opposite);
    EXPECT_EQ(held_->Objects().segments.Last(), -1);
  }
}

// A replay on which the mirror fails (its points brought opposite) leaves the first run's numbers to the steps
// after it; with the points apart again the images are back.
TEST_F(SphereTransformations, LaterStepsKeepTheirNumbers) {
  const int a = Free({1, 0, 0});
  const int b = Free({0, 1, 0});
  const int c = Free(Unit({1, 1, 1}));
  const int d = Free(Unit({-1, 2, 1}));
  ASSERT_EQ(Run(MakeFigureStep(STEP_SEGMENTS, {static_cast<short>(c), static_cast<short>(d), -1})), 0);
  ASSERT_EQ(Run(Reflection(static_cast<short>(a), static_cast<short>(b), Label(c) + Label(d))), 0);
  ASSERT_EQ(held_->Points().LastPoint(), d + 2);
  const int z = Free(Unit({0.2L, -1, 0.1L}));
  ASSERT_EQ(Run(MakeFigureStep(STEP_SEGMENTS, {static_cast<short>(z), static_cast<short>(a), -1})), 0);
  const int zSide = held_->Objects().segments.Last();
  const std::string zLabel = Label(z);

  held_->SetPosition(b, {-1, 0, 0});
  held_->RebuildFigure(nullptr);
  EXPECT_FALSE(held_->Points().PointExists(d + 1));
  ASSERT_TRUE(held_->Points().PointExists(z));
  EXPECT_EQ(Label(z), zLabel);
  ExpectAt(At(z), Unit({0.2L, -1, 0.1L}));
  EXPECT_EQ(held_->Objects().segments[zSide].points[1], z);

  held_->SetPosition(b, {0, 1, 0});
  held_->RebuildFigure(nullptr);
  ASSERT_TRUE(held_->Points().PointExists(d + 1));
  ExpectAt(At(d + 1), Mirrored(At(c), At(a), At(b)));
  EXPECT_EQ(held_->Points().LastPoint(), z);
}

// The commands of the "Transf" menu in a sphere window: the turn and the stretch from their dialog, the
// repetition of the last one, and the mirror from its input dialog.
class SphereTransformMenus : public SphereWindowFixture {};

TEST_F(SphereTransformMenus, TurnStretchRepeatAndMirrorFromTheMenu) {
  const Menu& menu = window_->GetMenu();
  EXPECT_EQ(menu_paths::MenuPath(menu, CM_ROTATE), "Transf > Rotiraj ...");
  EXPECT_EQ(menu_paths::MenuPath(menu, CM_STRETCH), "Transf > Rastegni ...");
  EXPECT_EQ(menu_paths::MenuPath(menu, CM_AGAIN).rfind("Transf > Ponovi posljednju", 0), 0u);
  EXPECT_EQ(menu_paths::MenuPath(menu, CM_MIRROR), "Transf > Zrcalo ...");
  for (const int id : {CM_ROTATE, CM_STRETCH, CM_AGAIN, CM_MIRROR}) EXPECT_TRUE(window_->HasCommandHandler(id)) << id;
  const int a = AddPoint(Front(-0.3L, -0.2L));
  const int b = AddPoint(Front(0.3L, -0.2L));
  const int c = AddPoint(Front(0, 0.35L));
  const int d = AddPoint(Front(0, 0));
  const Point3 A = PositionOf(a);
  const Point3 D = PositionOf(d);
  // "Rotiraj ...": A, B and C a quarter turn about D.
  backend_.QueueDialog(DialogScript("ROTDIL").Type(214, "ABC").Type(212, "D").Type(211, "90").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(window_->Sphere().Points().LastPoint(), d + 3);
  ExpectAt(PositionOf(d + 1), Turned(A, D, 90), 1e-14L);
  EXPECT_EQ(window_->Sphere().History().DoneList().back().code, STEP_ROTATE_DILATE);
  // "Ponovi posljednju": the image turned once more, A'' opposite A about D.
  ASSERT_TRUE(window_->ExecuteCommand(CM_AGAIN));
  ASSERT_EQ(window_->Sphere().Points().LastPoint(), d + 6);
  ExpectAt(PositionOf(d + 4), Turned(A, D, 180), 1e-14L);
  // "Rastegni ...": A's arc from D halved.
  backend_.QueueDialog(DialogScript("ROTDIL").Type(214, "A").Type(212, "D").Type(213, "0.5").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_STRETCH));
  ASSERT_EQ(window_->Sphere().Points().LastPoint(), d + 7);
  EXPECT_NEAR(std::acos(Dot3(D, PositionOf(d + 7))), std::acos(Dot3(D, A)) / 2, 1e-14L);
  // "Zrcalo ...": C mirrored in the great circle through A and B.
  ASSERT_TRUE(window_->ExecuteCommand(CM_MIRROR));
  TDoUndoDlg* dialog = window_->InputDialog(InputDialogId::Mirror);
  ASSERT_NE(dialog, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*dialog);
  native.Type(211, "AB");
  native.Type(212, "C");
  native.Press(CM_APPLY);
  EXPECT_TRUE(backend_.MessageBoxes().empty());
  ASSERT_EQ(window_->Sphere().Points().LastPoint(), d + 8);
  ExpectAt(PositionOf(d + 8), Mirrored(PositionOf(c), A, PositionOf(b)), 1e-14L);
  EXPECT_EQ(window_->Sphere().History().DoneList().back().code, STEP_REFLECTION);
}

// The turn and the stretch are offered from two points on, the mirror from four, as in the plane.
TEST_F(SphereTransformMenus, EnabledFromTwoPointsAndTheMirrorFromFour) {
  const struct {
    int points;
    bool turn;
    bool mirror;
  } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.points);
    while (window_->Sphere().Points().LastPoint() + 1 < k.points) AddPoint(Front(0.1L * k.points, 0));
    for (const auto& [id, enabled] : {std::pair{CM_ROTATE, k.turn}, {CM_STRETCH, k.turn}, {CM_MIRROR, k.mirror}}) {
      CommandState state;
      window_->QueryCommand(id, state);
      EXPECT_EQ(state.enabled, enabled) << id;
    }
  }
}

}  // namespace
