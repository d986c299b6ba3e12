// The camera of a space figure: central projection from the eye onto the picture plane and back, the eye checks
// and their normalisation, the placement of new solids, the scene box and the view that shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/RoundSurface.h"
#include "kernel/Constants.h"
#include "space/model/SpaceView.h"

namespace {

constexpr Real kTight = 1e-12L;

void ExpectNear3(const Point3& a, const Point3& b, Real tol, const char* what) {
  EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), static_cast<double>(tol)) << what;
  EXPECT_NEAR(static_cast<double>(a.y), static_cast<double>(b.y), static_cast<double>(tol)) << what;
  EXPECT_NEAR(static_cast<double>(a.z), static_cast<double>(b.z), static_cast<double>(tol)) << what;
}

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Where the line from the eye through P meets the plane through T perpendicular to E - T, worked out with the
// plane's own equation: (X - T) . (E - T) = 0.
Point3 PiercePicturePlane(const Point3& E, const Point3& T, const Point3& P) {
  const Point3 n = E - T;
  const Point3 d = P - E;
  const Real t = -((E.x - T.x) * n.x + (E.y - T.y) * n.y + (E.z - T.z) * n.z) / (d.x * n.x + d.y * n.y + d.z * n.z);
  return E + t * d;
}

TEST(SpaceProjection, DefaultsCentreTheLookAtPointAndShowUpAsUp) {
  const SpaceView view;
  const ProjectionFrame frame = MakeProjectionFrame(view.eye, view.lookAt);
  const Point2 centre = ProjectPoint3(frame, view.lookAt);
  EXPECT_NEAR(static_cast<double>(centre.x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(centre.y), 0, 1e-15);
  // Straight above the look-at point: on the vertical line of the picture, above its centre.
  const Point2 above = ProjectPoint3(frame, {1, 1, 2});
  EXPECT_NEAR(static_cast<double>(above.x), 0, 1e-15);
  EXPECT_GT(above.y, 0);
  // The eye itself and the points of the plane through it perpendicular to the view.
  const Point2 eye = ProjectPoint3(frame, view.eye);
  EXPECT_EQ(eye.x, 0);
  EXPECT_EQ(eye.y, 0);
  const Point3 v = view.eye - view.lookAt;
  const Point3 sideways = view.eye + Point3{-v.y, v.x, 0};  // beside the eye, perpendicular to v
  const Point2 far = ProjectPoint3(frame, sideways);
  EXPECT_GT(std::fabs(far.x), 1e15);
}

TEST(SpaceProjection, AgreesWithTheSightLineWorkedOutByHand) {
  struct Case {
    const char* name;
    Point3 eye;
    Point3 lookAt;
    Point3 P;
    Point2 expected;
  };
  // Eye on the +x axis: R = (0, 1, 0), U = (0, 0, 1); the sight line through (5, 1, 2) meets x = 0 at (0, 2, 4).
  // Eye on the +y axis: R = (-1, 0, 0), U = (0, 0, 1); through (1, 5, 2) it meets y = 0 at (2, 0, 4).
  // Straight above: R = (0, 1, 0), U = (-1, 0, 0); through (1, 2, 5) it meets z = 0 at (2, 4, 0).
  // Straight below: R = (0, 1, 0), U = (1, 0, 0); through (1, 2, -5) it meets z = 0 at (2, 4, 0).
  const Case cases[] = {
      {"on the x axis", {10, 0, 0}, {0, 0, 0}, {5, 1, 2}, {2, 4}},
      {"on the y axis", {0, 10, 0}, {0, 0, 0}, {1, 5, 2}, {-2, 4}},
      {"straight above", {0, 0, 10}, {0, 0, 0}, {1, 2, 5}, {4, -2}},
      {"straight below", {0, 0, -10}, {0, 0, 0}, {1, 2, -5}, {4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectionFrame frame = MakeProjectionFrame(c.eye, c.lookAt);
    const Point2 q = ProjectPoint3(frame, c.P);
    EXPECT_NEAR(static_cast<double>(q.x), static_cast<double>(c.expected.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(q.y), static_cast<double>(c.expected.y), 1e-15);
    // The picture point lies where the sight line pierces the picture plane.
    ExpectNear3(UnprojectPoint(frame, q), PiercePicturePlane(c.eye, c.lookAt, c.P), 1e-14L, "pierce");
  }
}

TEST(SpaceProjection, UnprojectionAndProjectionUndoEachOther) {
  const Point3 eyes[] = {{60, 80, 60}, {-3, 0.5L, -7}, {1, 1, 100}, {1, 1, -40}, {1e-20L, 0, 5}};
  const Point3 lookAt{1, 1, 1};
  const Point2 pictures[] = {{0, 0}, {3, -2}, {-0.25L, 7.5L}, {1e3L, 1e-3L}};
  for (const Point3& eye : eyes) {
    const ProjectionFrame frame = MakeProjectionFrame(eye, lookAt);
    for (const Point2& q : pictures) {
      const Point3 P = UnprojectPoint(frame, q);
      // P lies in the picture plane and projects back onto q.
      const Point3 v = eye - lookAt;
      const Point3 d = P - lookAt;
      EXPECT_NEAR(static_cast<double>(d.x * v.x + d.y * v.y + d.z * v.z), 0, 1e-9);
      const Point2 back = ProjectPoint3(frame, P);
      EXPECT_NEAR(static_cast<double>(back.x), static_cast<double>(q.x), 1e-12 * (1 + std::fabs(q.x)));
      EXPECT_NEAR(static_cast<double>(back.y), static_cast<double>(q.y), 1e-12 * (1 + std::fabs(q.y)));
      ExpectNear3(UnprojectPoint(frame, back), P, 1e-9L, "round trip");
    }
  }
}

TEST(SpaceProjection, AnEyeOnTheLookAtPointOrAboveItDividesByNothing) {
  for (const Point3& eye : {Point3{1, 1, 1}, Point3{1, 1, 9}, Point3{1, 1, -9}}) {
    const ProjectionFrame frame = MakeProjectionFrame(eye, {1, 1, 1});
    EXPECT_TRUE(frame.vertical);
    for (const Point3& P : {Point3{0, 0, 0}, Point3{3, -2, 5}, eye}) {
      const Point2 q = ProjectPoint3(frame, P);
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
      EXPECT_TRUE(Finite(UnprojectPoint(frame, q)));
    }
  }
}

TEST(SpaceEye, ChecksOfDistance) {
  const SpaceView view;  // box (0, 0, 0) .. (2, 2, 2), look-at (1, 1, 1): the box's taxicab size is 6
  struct Case {
    const char* name;
    Point3 eye;
    bool tooClose;
    bool tooFar;
  };
  const Case cases[] = {
      {"default eye", {60, 80, 60}, false, false},
      {"half-way point (1, 1, 50.5) over the box", {1, 1, 100}, true, false},
      {"half-way point at the box's edge", {3, 1, 1}, true, false},
      {"half-way point just beyond it", {3.01L, 1, 1}, false, false},
      {"60000 from the look-at point", {60001, 1, 1}, false, false},
      {"60001 from the look-at point", {60002, 1, 1}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EyeTooClose(view, c.eye), c.tooClose);
    EXPECT_EQ(EyeTooFar(view, c.eye), c.tooFar);
  }
}

TEST(SpaceEye, NormalisationScalesAboutTheOrigin) {
  SpaceView close;
  close.eye = {1, 1, 100};
  // (2, 2, 200): half-way (1.5, 1.5, ..) still over the box; (4, 4, 400): half-way (2.5, 2.5, ..) beyond it.
  EXPECT_EQ(NormalizeEyePoint(close), EyeNormalization::Scaled);
  ExpectNear3(close.eye, {4, 4, 400}, 0, "doubled twice");

  SpaceView far;
  far.eye = {500000, 300000, 200000};  // taxicab about a million: halved until within 60000
  EXPECT_EQ(NormalizeEyePoint(far), EyeNormalization::Scaled);
  ExpectNear3(far.eye, Point3{500000, 300000, 200000} * (1.0L / 32), 0, "halved five times");
  EXPECT_FALSE(EyeTooFar(far, far.eye));

  SpaceView fine;
  EXPECT_EQ(NormalizeEyePoint(fine), EyeNormalization::Unchanged);
  ExpectNear3(fine.eye, {60, 80, 60}, 0, "kept");
}

TEST(SpaceEye, NormalisationEndsWhereScalingCannotHelp) {
  struct Case {
    const char* name;
    Point3 eye;
    Point3 lookAt;
    SceneBox box;
  };
  const Real nan = std::nan("");
  const Case cases[] = {
      // Doubling does not move the origin.
      {"eye at the origin", {0, 0, 0}, {1, 1, 1}, {}},
      // The half-way point keeps x = y = 0.5 over the box however far the eye goes.
      {"eye on the vertical axis", {0, 0, 100}, {1, 1, 1}, {}},
      // Eye on the look-at point (the origin): nothing moves it.
      {"eye on the look-at point", {0, 0, 0}, {0, 0, 0}, {{-1, -1, -1}, {1, 1, 1}}},
      // A scene far from the origin: halving the eye never brings it within reach.
      {"scene far away",
       {5e7L, 5e7L, 5e7L},
       {1e6L, 1e6L, 1e6L},
       {{1e6L - 1, 1e6L - 1, 1e6L - 1}, {1e6L + 1, 1e6L + 1, 1e6L + 1}}},
      {"eye not a number", {nan, 1, 1}, {1, 1, 1}, {}},
      // Beside the look-at point by less than any length can measure: its direction cannot be scaled to one.
      {"eye a hair beside the look-at point", {1.53e-4870L, 0, 0}, {0, 0, 0}, {{-1, -1, -1}, {1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpaceView view;
    view.eye = c.eye;
    view.lookAt = c.lookAt;
    view.box = c.box;
    EXPECT_EQ(NormalizeEyePoint(view), EyeNormalization::Nudged);
    EXPECT_TRUE(Finite(view.eye));
    EXPECT_FALSE(EyeTooClose(view, view.eye));
    EXPECT_FALSE(EyeTooFar(view, view.eye));
    // A document saved with the nudged eye opens with the same eye.
    const Point3 nudged = view.eye;
    EXPECT_EQ(NormalizeEyePoint(view), EyeNormalization::Unchanged);
    EXPECT_EQ(view.eye, nudged);
  }
}

TEST(SpacePlacement, NewSolidsGoBesideTheSceneOnTheEyesSide) {
  SpaceView view;
  view.box = {{-1, -2, -3}, {4, 5, 6}};
  view.lookAt = {1.5L, 1.5L, 1.5L};
  const Point3 a{0, 0, 0}, b{1, 2, 3};
  ExpectNear3(DefaultSolidPlace(view, false, a, b), {0, 0, 0}, 0, "empty figure");
  view.eye = {10, 10, 10};
  // x and y from the box's far side in +x and +y; z centred on the look-at height: 1.5 - 1.5 = 0.
  ExpectNear3(DefaultSolidPlace(view, true, a, b), {4, 5, 0}, 0, "eye at +x, +y");
  view.eye = {-10, -10, 10};
  // The solid's far corner touches the box's -x and -y sides: -1 - 1 and -2 - 2.
  ExpectNear3(DefaultSolidPlace(view, true, a, b), {-2, -4, 0}, 0, "eye at -x, -y");
}

TEST(SpaceSceneBox, OnePointIsWidenedAndTakesInTheOrigin) {
  SpaceView view;
  SceneBox box = EmptySceneBox();
  ExtendSceneBox(box, {3, 4, 5});
  FinishSceneBox(view, box);
  // 2.75 .. 3.25 and so on, widened to 0; then 1 % of the size on each side.
  const Point3 lo{0, 0, 0}, hi{3.25L, 4.25L, 5.25L};
  const Point3 margin = 0.01L * (hi - lo);
  ExpectNear3(view.box.min, lo - margin, kTight, "min");
  ExpectNear3(view.box.max, hi + margin, kTight, "max");
  ExpectNear3(view.lookAt, 0.5L * (lo + hi), kTight, "look-at point");
  EXPECT_NEAR(static_cast<double>(view.sceneScale), 0.0001 * std::sqrt(3.25 * 3.25 + 4.25 * 4.25 + 5.25 * 5.25), 1e-15);
  EXPECT_FALSE(EyeTooClose(view, view.eye));
  EXPECT_FALSE(EyeTooFar(view, view.eye));
}

TEST(SpaceSceneBox, FlatFiguresStayFlatAndHandSetAxesCount) {
  SpaceView view;
  SceneBox box = EmptySceneBox();
  ExtendSceneBox(box, {0, 0, 2});
  ExtendSceneBox(box, {1, 1, 2});
  FinishSceneBox(view, box);
  EXPECT_NEAR(static_cast<double>(view.box.min.z), 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(view.box.max.z), 2, 1e-15);

  SpaceView axes;
  axes.axisLengths = {7, 8, 9};
  axes.axisLengthsByHand = true;
  SceneBox small = EmptySceneBox();
  ExtendSceneBox(small, {1, 1, 1});
  ExtendSceneBox(small, {2, 2, 2});
  FinishSceneBox(axes, small);
  EXPECT_GT(axes.box.max.x, 7);
  EXPECT_GT(axes.box.max.y, 8);
  EXPECT_GT(axes.box.max.z, 9);
  EXPECT_LT(axes.box.min.x, 0);  // the axis ends on the other axes lie at 0
}

TEST(SpaceSceneBox, AnEmptyFigureShowsTheBoxOfANewWindow) {
  SpaceView view;
  view.lookAt = {50, 50, 50};
  FinishSceneBox(view, EmptySceneBox());
  ExpectNear3(view.lookAt, {1, 1, 1}, kTight, "look-at point");
  ExpectNear3(view.box.min, {-0.02L, -0.02L, -0.02L}, kTight, "min");
  ExpectNear3(view.box.max, {2.02L, 2.02L, 2.02L}, kTight, "max");
}

TEST(SpaceSceneBox, RoundSurfacesWidenItByTheirOwnBoxes) {
  // A cylinder of radius 2 and height 4 on the z axis from (10, 0, 0): x and y within 2 of the axis.
  RoundSurface cylinder;
  cylinder.kind = 0;
  cylinder.r[0] = cylinder.r[1] = 2;
  cylinder.r[2] = 4;
  cylinder.u[0] = {1, 0, 0};
  cylinder.u[1] = {0, 1, 0};
  cylinder.u[2] = {0, 0, 1};
  SceneBox box = EmptySceneBox();
  ExtendSceneBoxByRoundSurface(box, cylinder, {10, 0, 0}, {10, 0, 4});
  ExpectNear3(box.min, {8, -2, 0}, kTight, "cylinder min");
  ExpectNear3(box.max, {12, 2, 4}, kTight, "cylinder max");

  // A whole sphere of radius 3 about (0, 5, 0) with its pole (0, 5, 3): r1 = -1 reaches from the far side.
  RoundSurface sphere;
  sphere.kind = 3;
  sphere.r[0] = 3;
  sphere.r[1] = -1;
  sphere.u[0] = {1, 0, 0};
  sphere.u[1] = {0, 1, 0};
  sphere.u[2] = {0, 0, 1};
  SceneBox around = EmptySceneBox();
  ExtendSceneBoxByRoundSurface(around, sphere, {0, 5, 0}, {0, 5, 3});
  ExpectNear3(around.min, {-3, 2, -3}, kTight, "sphere min");
  ExpectNear3(around.max, {3, 8, 3}, kTight, "sphere max");

  // A disk of radius 1 about (20, 20, 20) lying in z = 20: about its centre, not about the origin.
  RoundSurface disk;
  disk.kind = 6;
  disk.u[0] = {1, 0, 0};
  disk.u[1] = {0, 1, 0};
  disk.u[2] = {0, 0, 5};
  SceneBox flat = EmptySceneBox();
  ExtendSceneBoxByRoundSurface(flat, disk, {20, 20, 20}, {20, 20, 25});
  ExpectNear3(flat.min, {19, 19, 19.999L}, kTight, "disk min");
  ExpectNear3(flat.max, {21, 21, 20.001L}, kTight, "disk max");
}

TEST(SpaceViewFit, TheProjectedBoxFillsTheViewWithATenthToSpare) {
  const SpaceView view;
  const ProjectionFrame frame = MakeProjectionFrame(view.eye, view.lookAt);
  const ViewFit fit = FitViewToBox(frame, view.box);
  Real xmin = 1e30L, xmax = -1e30L, ymin = 1e30L, ymax = -1e30L;
  for (int i = 0; i < 8; ++i) {
    const Point3 corner{(i & 1) ? 2.0L : 0.0L, (i & 2) ? 2.0L : 0.0L, (i & 4) ? 2.0L : 0.0L};
    const Point2 q = ProjectPoint3(frame, corner);
    xmin = std::fmin(xmin, q.x);
    xmax = std::fmax(xmax, q.x);
    ymin = std::fmin(ymin, q.y);
    ymax = std::fmax(ymax, q.y);
  }
  EXPECT_NEAR(static_cast<double>(fit.centre.x), static_cast<double>((xmin + xmax) / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>(fit.centre.y), static_cast<double>((ymin + ymax) / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>((xmax - xmin + 0.01L) / (2 * fit.half.x)), 1 / 1.1, 1e-15);
  EXPECT_NEAR(static_cast<double>((ymax - ymin + 0.01L) / (2 * fit.half.y)), 1 / 1.1, 1e-15);
}

}  // namespace
