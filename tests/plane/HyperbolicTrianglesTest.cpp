// Triangles and quadrilaterals from typed measures in the disk and the half-plane windows. The first run puts the
// figure's vertex W (its second new point) where the random source says and the first vertex straight outward
// from it; expected positions are worked out here with the disk's Moebius maps as complex numbers, and expected
// distances with the models' own distance formulas and the identities of hyperbolic right triangles, none of
// which the builders use.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "tests/plane/ModelWindows.h"

namespace {

using Complex = std::complex<long double>;

// Every draw the same fraction of its range: W = (0.15, 0.15) in the disk for 0.75.
class FixedFraction : public RandomRealSource {
 public:
  explicit FixedFraction(Real f) : f_(f) {}
  Real RandomReal(Real a, Real b) override { return a + (b - a) * f_; }

 private:
  Real f_;
};

constexpr Real kW = 0.15L;  // the disk's W for the fraction 0.75 of (-0.3, 0.3)

Real Squared(Point2 p) { return p.x * p.x + p.y * p.y; }

// The hyperbolic distance in the model: 1 + 2 |p - q|^2 / ((1 - |p|^2)(1 - |q|^2)) is its cosh in the disk,
// 1 + |p - q|^2 / (2 p.y q.y) in the half-plane.
Real Distance(bool halfPlane, Point2 p, Point2 q) {
  const Real d2 = Squared({p.x - q.x, p.y - q.y});
  return std::acosh(halfPlane ? 1 + d2 / (2 * p.y * q.y) : 1 + 2 * d2 / ((1 - Squared(p)) * (1 - Squared(q))));
}

// The disk isometry that takes the centre to w: z -> (z + w) / (1 + conj(w) z).
Point2 FromCentre(Point2 w, Complex z) {
  const Complex c(w.x, w.y);
  const Complex r = (z + c) / (Real{1} + std::conj(c) * z);
  return {r.real(), r.imag()};
}

class HyperbolicTriangles : public ModelWindowsTest {
 protected:
  TKestEWin& OpenFixed(int model) {
    TKestEWin& w = Open(model);
    w.Figure().SetRandomSource(&random_);
    return w;
  }
  static short Run(TKestEWin& w, StepCode code, std::vector<std::string> texts) {
    return w.ExecuteStep(MakeFigureStep(code, {-1, -1, -1, 0, 0, 0}, std::move(texts)));
  }
  static Real Side(TKestEWin& w, int model, int a, int b) { return Distance(model == kHalfPlane, P(w, a), P(w, b)); }

  FixedFraction random_{0.75L};
};

// The sides W to the first vertex, the first to the third, and W to the third, for measures whose triangle is known
// from the identities of right triangles (cosh c = cot A cot B for the hypotenuse, cosh a = cos A / sin B for the
// leg opposite A, tanh a = tan A sinh b for the legs about A, cosh c = cosh a cosh b) or from the equilateral
// triangle of angle t, whose side has cosh cos t / (1 - cos t): 1 + sqrt 2 for 45 degrees.
TEST_F(HyperbolicTriangles, SidesOfTheTrianglesFromEachKindOfData) {
  const Real r2 = std::sqrt(Real{2});
  const Real r3 = std::sqrt(Real{3});
  const Real equilateral = std::acosh(1 + r2);
  struct Case {
    const char* name;
    StepCode code;
    std::vector<std::string> texts;
    Real wFirst, firstThird, wThird;
  };
  const Case cases[] = {
      {"three angles of 45", STEP_TRIANGLE_AAA, {"45", "45", "45"}, equilateral, equilateral, equilateral},
      // alpha 30 at the third vertex, beta 45 at W, the right angle at the first: W-third is the hypotenuse.
      {"angles 30, 45, 90", STEP_TRIANGLE_AAA, {"30", "45", "90"}, std::acosh(r3 / 2 / (r2 / 2)), std::acosh(r2),
       std::acosh(r3)},
      {"three sides", STEP_TRIANGLE_SSS, {"1.0", "1.3", "1.6"}, 1.0L, 1.3L, 1.6L},
      {"right angle between the sides", STEP_TRIANGLE_SAS, {"1", "90", "1.6"}, 1,
       std::acosh(std::cosh(Real{1}) * std::cosh(Real{1.6L})), 1.6L},
      // Hypotenuse 1.6 from W, leg 1 from W, the other leg from cosh h = cosh l1 cosh l2.
      {"hypotenuse and leg", STEP_TRIANGLE_HL, {"1.6", "", "1.0"}, 1.6L,
       std::acosh(std::cosh(Real{1.6L}) / std::cosh(Real{1})), 1},
      // A = 30 at the third vertex, B = 90 at W, the side 1 between them (W to the third); the leg from W to the
      // first: tanh a = tan 30 sinh 1.
      {"angle, side, angle", STEP_TRIANGLE_ASA, {"30", "1", "90"}, std::atanh(std::tan(PI / 6) * std::sinh(Real{1})),
       0, 1},
  };
  for (const int model : {kDisk, kHalfPlane}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (model == kDisk ? " disk" : " half-plane"));
      TKestEWin& w = OpenFixed(model);
      ASSERT_EQ(Run(w, c.code, c.texts), 0);
      ASSERT_EQ(w.Figure().Points().LastPoint(), 2);
      EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
      EXPECT_NEAR(static_cast<double>(Side(w, model, 1, 0)), static_cast<double>(c.wFirst), 1e-12);
      if (c.firstThird > 0) {
        EXPECT_NEAR(static_cast<double>(Side(w, model, 0, 2)), static_cast<double>(c.firstThird), 1e-12);
      }
      EXPECT_NEAR(static_cast<double>(Side(w, model, 1, 2)), static_cast<double>(c.wThird), 1e-12);
    }
  }
}

// The equilateral triangle of 45 degrees: W where the random source put it, the first vertex straight outward from
// the disk's centre through W, the third turned 45 degrees counter-clockwise about W; in the half-plane the same
// triangle carried over by the map of the models.
TEST_F(HyperbolicTriangles, VerticesOfTheEquilateralTriangleInBothModels) {
  // Seen from W at the centre the first vertex lies at disk radius tanh(s / 2) = sqrt(sqrt 2 - 1) along (1, 1).
  const Real rho = std::sqrt(std::sqrt(Real{2}) - 1);
  const Point2 w{kW, kW};
  const Complex outward = std::polar(rho, PI / 4);
  const Point2 want[3] = {FromCentre(w, outward), w, FromCentre(w, outward * std::polar(Real{1}, PI / 4))};
  // Worked by hand for the first vertex: along (1, 1) at (rho + 0.15 sqrt 2) / (1 + 0.15 sqrt 2 rho) / sqrt 2.
  EXPECT_NEAR(static_cast<double>(want[0].x), 0.532403, 1e-6);
  for (const int model : {kDisk, kHalfPlane}) {
    SCOPED_TRACE(model == kDisk ? "disk" : "half-plane");
    TKestEWin& w2 = OpenFixed(model);
    ASSERT_EQ(Run(w2, STEP_TRIANGLE_AAA, {"45", "45", "45"}), 0);
    for (int k = 0; k < 3; ++k) {
      ExpectNear(P(w2, k), model == kDisk ? want[k] : ToHalfPlane(want[k]), 1e-14L);
    }
    EXPECT_NE(LastLine(w2).find("ABC = KKK(45,45,45)"), std::string::npos) << LastLine(w2);
  }
}

// Data that admit no triangle fail with their status and hold three dead points and three dead sides, so that in a
// replay the later steps keep their numbers.
TEST_F(HyperbolicTriangles, RefusalsReserveThePointsAndSides) {
  struct Case {
    const char* name;
    StepCode code;
    std::vector<std::string> texts;
    short status;
  };
  const Case cases[] = {
      {"angles summing to pi", STEP_TRIANGLE_AAA, {"60", "60", "60"}, ERR_CONTRADICTORY_DATA},
      {"angles beyond pi", STEP_TRIANGLE_AAA, {"90", "60", "45"}, ERR_CONTRADICTORY_DATA},
      {"an angle of 0", STEP_TRIANGLE_AAA, {"0", "60", "45"}, ERR_NOT_POSITIVE},
      {"an unreadable angle", STEP_TRIANGLE_AAA, {"X+", "60", "45"}, ERR_NOT_EVALUATED},
      // tan 45 sinh 1 > 1: the side from W never meets the ray from the third vertex.
      {"rays that never meet", STEP_TRIANGLE_ASA, {"45", "1", "90"}, ERR_CONTRADICTORY_DATA},
      {"two angles of pi", STEP_TRIANGLE_ASA, {"100", "1", "90"}, ERR_ANGLES_TOO_LARGE},
      {"a side too long", STEP_TRIANGLE_SSS, {"1", "3", "1.5"}, ERR_CONTRADICTORY_DATA},
      {"a leg longer than the hypotenuse", STEP_TRIANGLE_HL, {"1", "", "1.2"}, ERR_CONTRADICTORY_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = OpenFixed(kDisk);
    const int a = Free(w, {0.1L, 0.1L});
    EXPECT_EQ(Run(w, c.code, c.texts), c.status);
    // The step is not committed; it held its three points and sides as dead entries, as it does in a replay.
    EXPECT_EQ(w.History().DoneList().size(), 1U);
    ASSERT_EQ(w.Figure().Points().LastPoint(), a + 3);
    ASSERT_EQ(w.Figure().Objects().segments.Last(), 2);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(w.Figure().Points().PointExists(a + k)) << k;
    for (int s = 0; s <= 2; ++s) EXPECT_FALSE(w.Figure().Objects().segments[s].alive) << s;
  }
  // 50, 60, 60 is a triangle.
  TKestEWin& w = OpenFixed(kDisk);
  EXPECT_EQ(Run(w, STEP_TRIANGLE_AAA, {"50", "60", "60"}), 0);
}

// The angles where the three-angle triangle puts them: beta at W, gamma at the first vertex, alpha at the third,
// through the window's command and its dialog with the hyperbolic defaults 30, 40, 50.
TEST_F(HyperbolicTriangles, ThreeAnglesThroughTheCommandAndItsDialog) {
  for (const int model : {kDisk, kHalfPlane}) {
    TKestEWin& w = OpenFixed(model);
    backend_.QueueDialog(DialogScript("AAADATA").Press(kOkButton));
    ASSERT_TRUE(w.ExecuteCommand(CM_TRIANGLE_AAA));
    ASSERT_EQ(w.Figure().Points().LastPoint(), 2);
    const HyperbolicModel m = model == kDisk ? HyperbolicModel::Disk : HyperbolicModel::HalfPlane;
    auto angle = [&](int a, int v, int b) {
      return std::fabs(static_cast<double>(HyperbolicVertexAngle(m, P(w, a), P(w, v), P(w, b)) * 180 / PI));
    };
    EXPECT_NEAR(angle(2, 0, 1), 50, 1e-10);
    EXPECT_NEAR(angle(0, 1, 2), 40, 1e-10);
    EXPECT_NEAR(angle(1, 2, 0), 30, 1e-10);
    EXPECT_EQ(w.History().DoneList().size(), 1U);
  }
}

// The quadrilaterals from the side a (W to the first vertex), the angle at W and the side c (W to the third), in
// the order first, W, third, fourth: the kite has sides a, c, c, a and W's mirror image in the diagonal, the
// parallelogram a, c, a, c with diagonals that halve each other, the isosceles trapezoid legs c on the base a
// and equal diagonals.
TEST_F(HyperbolicTriangles, QuadrilateralsFromTwoSidesAndTheirAngle) {
  struct Case {
    StepCode code;
    Real sides[4];  // first-W, W-third, third-fourth, fourth-first; 0: not fixed by the data
  };
  const Case cases[] = {
      {STEP_KITE_SAS, {1, 1.6L, 1.6L, 1}},
      {STEP_PARALLELOGRAM_SAS, {1, 1.6L, 1, 1.6L}},
      {STEP_ISOSCELES_TRAPEZOID_SAS, {1.6L, 1, 0, 1}},
  };
  for (const int model : {kDisk, kHalfPlane}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.code) + (model == kDisk ? " disk" : " half-plane"));
      TKestEWin& w = OpenFixed(model);
      const std::vector<std::string> texts =
          c.code == STEP_ISOSCELES_TRAPEZOID_SAS ? std::vector<std::string>{"1.6", "70", "1"}
                                                 : std::vector<std::string>{"1", "60", "1.6"};
      ASSERT_EQ(Run(w, c.code, texts), 0);
      ASSERT_EQ(w.Figure().Points().LastPoint(), 3);
      ASSERT_EQ(w.Figure().Objects().segments.Last(), 3);
      for (int k = 0; k < 4; ++k) {
        if (c.sides[k] > 0) {
          EXPECT_NEAR(static_cast<double>(Side(w, model, k, (k + 1) % 4)), static_cast<double>(c.sides[k]), 1e-12)
              << k;
        }
      }
      if (c.code == STEP_KITE_SAS) {
        // The fourth vertex mirrors W: both at one distance from every point of the diagonal, its midpoint too,
        // and the two apart.
        const HyperbolicModel hm = model == kDisk ? HyperbolicModel::Disk : HyperbolicModel::HalfPlane;
        Point2 m;
        HyperbolicPointAtRatio(hm, P(w, 0), P(w, 2), 0.5L, m);
        EXPECT_NEAR(static_cast<double>(Distance(model == kHalfPlane, m, P(w, 1))),
                    static_cast<double>(Distance(model == kHalfPlane, m, P(w, 3))), 1e-12);
        EXPECT_GT(static_cast<double>(Side(w, model, 1, 3)), 0.1);
      } else if (c.code == STEP_PARALLELOGRAM_SAS) {
        // The diagonals halve each other: the hyperbolic midpoints coincide.
        const HyperbolicModel hm = model == kDisk ? HyperbolicModel::Disk : HyperbolicModel::HalfPlane;
        Point2 m1, m2;
        HyperbolicPointAtRatio(hm, P(w, 0), P(w, 2), 0.5L, m1);
        HyperbolicPointAtRatio(hm, P(w, 1), P(w, 3), 0.5L, m2);
        ExpectNear(m1, m2, 1e-13L);
      } else {
        EXPECT_NEAR(static_cast<double>(Side(w, model, 0, 2)), static_cast<double>(Side(w, model, 1, 3)), 1e-12);
      }
      EXPECT_NE(LastLine(w).find(c.code == STEP_KITE_SAS ? "deltoid" : c.code == STEP_PARALLELOGRAM_SAS
                                                                          ? "paralelogram"
                                                                          : "trapez"),
                std::string::npos)
          << LastLine(w);
    }
  }
  // Legs so long on so short a base that they cross before the top side: no trapezoid.
  TKestEWin& w = OpenFixed(kDisk);
  EXPECT_EQ(Run(w, STEP_ISOSCELES_TRAPEZOID_SAS, {"0.5", "30", "3"}), ERR_CONTRADICTORY_DATA);
  EXPECT_EQ(Run(w, STEP_KITE_SAS, {"1", "180", "1"}), ERR_ANGLES_TOO_LARGE);
}

// A replay keeps W and the direction of the first side where they are, so a dragged W carries the triangle along
// unchanged in shape; new measures are laid out from the same W.
TEST_F(HyperbolicTriangles, ReplayKeepsTheDraggedVertexAndTheShape) {
  for (const int model : {kDisk, kHalfPlane}) {
    SCOPED_TRACE(model == kDisk ? "disk" : "half-plane");
    TKestEWin& w = OpenFixed(model);
    ASSERT_EQ(Run(w, STEP_TRIANGLE_SSS, {"1.0", "1.3", "1.6"}), 0);
    const Point2 moved = model == kDisk ? Point2{-0.2L, 0.1L} : Point2{0.3L, 1.4L};
    Drag(w, 1, moved);
    ExpectNear(P(w, 1), moved, 0);
    EXPECT_NEAR(static_cast<double>(Side(w, model, 1, 0)), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(Side(w, model, 0, 2)), 1.3, 1e-12);
    EXPECT_NEAR(static_cast<double>(Side(w, model, 1, 2)), 1.6, 1e-12);
    // Replays without a drag move nothing, not even by rounding.
    const Point2 first = P(w, 0);
    const Point2 third = P(w, 2);
    for (int k = 0; k < 3; ++k) w.Figure().RebuildFigure(nullptr);
    ExpectNear(P(w, 0), first, 0);
    ExpectNear(P(w, 2), third, 0);
  }
}

}  // namespace
