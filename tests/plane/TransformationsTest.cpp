// Rotations with stretch (146) and reflections (147) of plane figures, run as the window runs a new step: image
// positions against values worked out here with complex numbers (a rotation with stretch about c is
// z -> c + r e^{ia} (z - c); a reflection in a line through a with direction u is z -> a + u^2 conj(z - a) for a
// unit u; in the disk a hyperbolic stretch about 0 turns |z| = tanh(d/2) into tanh(r d/2)); primed and subscripted
// image labels; segments, circles and arcs of the images; reused points; the history line; and the numbering of
// later steps on a replay that makes fewer images or fails.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "base/StatusCodes.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

using C = std::complex<long double>;

constexpr Real kTight = 1e-14L;

Point2 FromComplex(C z) { return {z.real(), z.imag()}; }
C ToComplex(Point2 p) { return {p.x, p.y}; }

// Rotation about c by `degrees` with distances times r.
Point2 Rotated(Point2 p, Point2 c, Real degrees, Real r) {
  const C turn = r * std::polar<long double>(1, degrees * std::acos(-1.0L) / 180);
  return FromComplex(ToComplex(c) + turn * (ToComplex(p) - ToComplex(c)));
}

// Reflection in the line through a and b.
Point2 Reflected(Point2 p, Point2 a, Point2 b) {
  C u = ToComplex(b) - ToComplex(a);
  u /= std::abs(u);
  return FromComplex(ToComplex(a) + u * u * std::conj(ToComplex(p) - ToComplex(a)));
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

std::string Label(TKestEWin& w, int i) { return w.Figure().Points().PointLabelText(i); }

// A history line without its number.
std::string Unnumbered(const std::string& line) {
  const std::size_t colon = line.find(": ");
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

class Transformations : public ModelWindowsTest {
 protected:
  // Triangle A(1, 0), B(3, 0), C(1, 2) with the sides AB, BC, CA, the circle about A through B, and D(0, 0).
  TKestEWin& Triangle() {
    TKestEWin& w = Open(kEuclidean);
    for (const Point2 p : {Point2{1, 0}, {3, 0}, {1, 2}, {0, 0}}) Free(w, p);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, 0, 0, 0})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {1, 2, 0, 0, 0})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {2, 0, 0, 0, 0})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    return w;
  }
};

TEST_F(Transformations, RotationsAndStretchesInTheEuclideanPlane) {
  struct Case {
    const char* name;
    short centre;
    const char* degrees;
    const char* ratio;
    Real angle;
    Real r;
  };
  const Case cases[] = {
      {"quarter turn doubled about D", 3, "90", "2", 90, 2},
      {"30 degrees halved about A", 0, "30", "0.5", 30, 0.5L},
      {"stretch by -1 about D", 3, "0.0", "-1", 0, -1},
      {"expressions", 3, "45+45*2", "1/4", 135, 0.25L},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Triangle();
    const Point2 centre = P(w, k.centre);
    const Point2 before[3] = {P(w, 0), P(w, 1), P(w, 2)};
    ASSERT_EQ(w.ExecuteStep(Rotation(k.centre, k.degrees, k.ratio, "ABC")), 0);
    const BaseFigure& f = w.Figure();
    ASSERT_EQ(f.Points().LastPoint(), 6);
    for (int i = 0; i < 3; ++i) ExpectNear(P(w, 4 + i), Rotated(before[i], centre, k.angle, k.r), kTight);
    EXPECT_EQ(Label(w, 4), "A'");
    EXPECT_EQ(Label(w, 6), "C'");
    // The three sides and the circle about A have images through the images, in the default pen.
    const FigureObjectTables& objects = f.Objects();
    ASSERT_EQ(objects.segments.Last(), 5);
    EXPECT_EQ(objects.segments[3].points[1], 4);
    EXPECT_EQ(objects.segments[3].points[2], 5);
    EXPECT_EQ(objects.segments[5].points[1], 6);
    EXPECT_EQ(objects.segments[5].points[2], 4);
    EXPECT_EQ(objects.segments[3].pen.color, 0);
    EXPECT_EQ(objects.segments[3].pen.width, 1);
    ASSERT_EQ(objects.circles.Last(), 1);
    EXPECT_EQ(objects.circles[1].centre, 4);
    EXPECT_EQ(objects.circles[1].points[0], 5);
    EXPECT_NEAR(static_cast<double>(objects.circleRadii[1]), static_cast<double>(2 * std::fabs(k.r)), 1e-14);
    EXPECT_EQ(objects.circles[1].arcAngle, objects.circles[0].arcAngle);
  }
}

TEST_F(Transformations, ReflectionsInTheEuclideanPlane) {
  struct Case {
    const char* name;
    Point2 a, b;
  };
  const Case cases[] = {
      {"the diagonal", {0, 0}, {1, 1}},
      {"a horizontal", {0, 1}, {2, 1}},
      {"a slanted line", {-1, 3}, {2, -1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Triangle();
    const int a = Free(w, k.a), b = Free(w, k.b);
    const Point2 before[3] = {P(w, 0), P(w, 1), P(w, 2)};
    ASSERT_EQ(w.ExecuteStep(Reflection(static_cast<short>(a), static_cast<short>(b), "ABC")), 0);
    ASSERT_EQ(w.Figure().Points().LastPoint(), 8);
    for (int i = 0; i < 3; ++i) ExpectNear(P(w, 6 + i), Reflected(before[i], k.a, k.b), kTight);
    // A reflected circle runs the other way round.
    const FigureObjectTables& objects = w.Figure().Objects();
    ASSERT_EQ(objects.circles.Last(), 1);
    EXPECT_EQ(objects.circles[1].arcAngle, -objects.circles[0].arcAngle);
  }
}

// In the disk: the reflection in the diameter on the x-axis, a rotation about the centre, and a stretch that
// doubles the hyperbolic distance from the centre (|z| = 1/2 is at distance ln 3, twice that is at |z| = 8/10);
// in the half-plane the same figures mapped.
TEST_F(Transformations, HyperbolicImages) {
  struct Case {
    const char* name;
    bool reflect;
    Point2 p, want;
    const char* degrees;
    const char* ratio;
  };
  const Case cases[] = {
      {"reflection in the x-axis", true, {0, 0.3L}, {0, -0.3L}, "", ""},
      {"reflection of an off-axis point", true, {0.2L, 0.4L}, {0.2L, -0.4L}, "", ""},
      {"quarter turn about the centre", false, {0.5L, 0}, {0, 0.5L}, "90", "1"},
      {"quarter turn stretched twice", false, {0.5L, 0}, {0, 0.8L}, "90", "2"},
  };
  for (const int model : {kDisk, kHalfPlane}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + " in model " + std::to_string(model));
      TKestEWin& w = Open(model);
      const auto in = [model](Point2 p) { return model == kHalfPlane ? ToHalfPlane(p) : p; };
      Free(w, in({0, 0}));
      Free(w, in({0.5L, 0}));
      const int p = Free(w, in(k.p));
      const std::string vertex = Label(w, p);
      const ConstructionStep step = k.reflect ? Reflection(0, 1, vertex) : Rotation(0, k.degrees, k.ratio, vertex);
      ASSERT_EQ(w.ExecuteStep(step), 0);
      ASSERT_EQ(w.Figure().Points().LastPoint(), 3);
      ExpectNear(P(w, 3), in(k.want), 1e-13L);
    }
  }
  // The half-plane's imaginary axis through i and 2i mirrors 1 + i to -1 + i.
  TKestEWin& w = Open(kHalfPlane);
  for (const Point2 p : {Point2{0, 1}, {0, 2}, {1, 1}}) Free(w, p);
  ASSERT_EQ(w.ExecuteStep(Reflection(0, 1, "C")), 0);
  ExpectNear(P(w, 3), {-1, 1}, 1e-13L);
}

// B gets B', then B'', then B''_0 (two primes shown as a double prime); an image whose primed label is taken gets
// the next subscript, and one whose every such label is taken the lowest free label.
TEST_F(Transformations, ImageLabels) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});
  Free(w, {1, 0});
  ASSERT_EQ(w.ExecuteStep(Rotation(0, "10", "1", "B")), 0);
  ASSERT_EQ(w.ExecuteStep(Rotation(0, "10", "1", "B'")), 0);
  ASSERT_EQ(w.ExecuteStep(Rotation(0, "10", "1", "B\"")), 0);
  EXPECT_EQ(Label(w, 2), "B'");
  EXPECT_EQ(Label(w, 3), "B\"");  // two primes read as one double prime
  EXPECT_EQ(Label(w, 4), "B\"_0");
  // B' exists: B's next image takes B_0.
  ASSERT_EQ(w.ExecuteStep(Rotation(0, "20", "1", "B")), 0);
  EXPECT_EQ(Label(w, 5), "B_0");
  // B', B_0 exist: the lowest free label (C).
  ASSERT_EQ(w.ExecuteStep(Rotation(0, "30", "1", "B")), 0);
  EXPECT_EQ(Label(w, 6), "C");
}

// Kept labels: an image on an existing point is that point, so a full turn adds nothing: a segment or a circle
// whose image is itself is not drawn twice; new labels add every image.
TEST_F(Transformations, ImagesOnExistingPoints) {
  TKestEWin& w = Triangle();
  ASSERT_EQ(w.ExecuteStep(Rotation(3, "360", "1", "ABC", -1)), 0);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 3);
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
  EXPECT_EQ(w.Figure().Objects().circles.Last(), 0);
  // Mirrored in its own side AB the side AB is its own image; BC and CA get images through C'.
  ASSERT_EQ(w.ExecuteStep(Reflection(0, 1, "ABC", -1)), 0);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
  ExpectNear(P(w, 4), {1, -2}, kTight);
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 4);
  ASSERT_EQ(w.ExecuteStep(Rotation(3, "360", "1", "ABC", 1)), 0);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 7);
}

// The line names the new points, the transformation and its data; the repetition on the previous image says so.
TEST_F(Transformations, HistoryLines) {
  TKestEWin& w = Triangle();
  ASSERT_EQ(w.ExecuteStep(Rotation(3, "90", "2", "ABC")), 0);
  EXPECT_EQ(Unnumbered(LastLine(w)), "A'B'C' = okreni | ra(stegni)  ABC (90 stupnjevi | 2) sredi\x9Ate D");
  ConstructionStep again = w.History().DoneList().back();
  again.variant = 1;
  again.sequence = -1;
  ASSERT_EQ(w.ExecuteStep(again), 0);
  EXPECT_EQ(Unnumbered(LastLine(w)),
            "A\"B\"C\" = okreni | ra(stegni)  prethodna slika (90 stupnjevi | 2) sredi\x9Ate D");
  ExpectNear(P(w, 7), Rotated({1, 0}, {0, 0}, 180, 4), kTight);
  ASSERT_EQ(w.ExecuteStep(Reflection(0, 1, "C")), 0);
  EXPECT_EQ(Unnumbered(LastLine(w)), "C_0 = zrcali  C u zrcalu AB");
}

// Bad data: the angle or ratio is no number (1), the centre or a mirror point is missing (2), the mirror's points lie
// at one place (127, where a reflection would only copy the points onto themselves). Nothing is added.
TEST_F(Transformations, RefusedSteps) {
  TKestEWin& w = Triangle();
  Free(w, {1, 0});  // E on A
  struct Case {
    const char* name;
    ConstructionStep step;
    short status;
  };
  const Case cases[] = {
      {"angle", Rotation(3, "(90", "1", "ABC"), ERR_UNINTELLIGIBLE},
      {"ratio", Rotation(3, "90", "", "ABC"), ERR_UNINTELLIGIBLE},
      {"centre", Rotation(40, "90", "1", "ABC"), ERR_NOT_FOUND},
      {"mirror", Reflection(0, 40, "ABC"), ERR_NOT_FOUND},
      {"mirror at one place", Reflection(0, 4, "BC"), ERR_COINCIDENT_POINTS},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(w.Figure().ExecuteCreatingStep(k.step), k.status);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
    EXPECT_EQ(w.Figure().Objects().circles.Last(), 0);
  }
}

// A replay that makes fewer images, or none because the step fails, still leaves the first run's numbers to the
// steps after it.
TEST_F(Transformations, LaterStepsKeepTheirNumbers) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});   // A: mirror
  Free(w, {1, 0});   // B: mirror
  Free(w, {0, 1});   // C
  Free(w, {2, -1});  // D
  ASSERT_EQ(w.ExecuteStep(Reflection(0, 1, "CD", -1)), 0);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  const int z = Free(w, {4, 4});
  ASSERT_EQ(z, 6);
  // C's image falls on D: one image fewer, a placeholder keeps Z's number.
  Drag(w, 2, {2, 1});
  EXPECT_EQ(w.Figure().Points().LastPoint(), 6);
  EXPECT_TRUE(w.Figure().Points().PointExists(z));
  ExpectNear(P(w, z), {4, 4}, kTight);
  // The mirror's points at one place: the reflection fails, the numbers stay.
  Drag(w, 2, {0, 1});
  Drag(w, 1, {0, 0});
  EXPECT_EQ(w.Figure().Points().LastPoint(), 6);
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  EXPECT_TRUE(w.Figure().Points().PointExists(z));
  ExpectNear(P(w, z), {4, 4}, kTight);
  // Back apart: the images are there again.
  Drag(w, 1, {1, 0});
  EXPECT_TRUE(w.Figure().Points().PointExists(4));
  ExpectNear(P(w, 4), {0, -1}, kTight);
}

}  // namespace
