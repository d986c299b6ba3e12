/*
 * Checks hyperbolic constructions (feet, bisectors, meetings, tangents, triangle centres, polygon
 * areas) in the Poincaré disk and the half-plane, mostly by the property that defines each result,
 * such as equal distances or a right angle. Points are mostly written as disk points and carried
 * by InModel into the model under test, so one test body serves both. Small helpers turn
 * distances, vertex angles and offsets from a line into assertions with tolerances. The first test
 * instead runs each construction in both models and compares outputs and return codes. Further
 * cases pin what comes back for coincident points, lines that do not meet and similar input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCircles2.h"
#include "tests/kernel/HyperbolicTestSupport.h"
#include "tests/kernel/NearPoints.h"

using namespace hyperbolic_test;

namespace {

constexpr HyperbolicModel kDisk = HyperbolicModel::Disk;
constexpr HyperbolicModel kHalf = HyperbolicModel::HalfPlane;

Real Dist(HyperbolicModel model, Point2 P, Point2 Q) { return ClosedFormDistance(model, P, Q); }

// |angle at X between X -> P and X -> Q| is a right angle.
::testing::AssertionResult RightAngle(HyperbolicModel model, Point2 P, Point2 X, Point2 Q) {
  // The vertex angle carries a sign, so the absolute value lets a caller name P and Q in either
  // order. X has to differ from both, or there is no direction to measure at X.
  return RealNear(std::fabs(HyperbolicVertexAngle(model, P, X, Q)), HALF_PI, 1e-11);
}

::testing::AssertionResult OnLine(HyperbolicModel model, Point2 A, Point2 B, Point2 X) {
  // The whole line through A and B counts, not just the segment: the line and circle test sends
  // meetings through here that lie beyond B or before A.
  return RealNear(OffLine(model, A, B, X), 0, 1e-12);
}

// Position of X along the line A -> B: its distance from A, negative behind A.
Real Along(HyperbolicModel model, Point2 A, Point2 B, Point2 X) {
  // Meant for X on the line, where the angle at A between the directions to B and to X is near 0
  // or near pi, so comparing it with a quarter turn settles the sign well clear of rounding.
  // Within 1e-12 of A that direction means nothing, hence the early 0.
  const Real d = Dist(model, A, X);
  if (d < 1e-12) return 0;
  return std::fabs(HyperbolicVertexAngle(model, B, A, X)) < HALF_PI ? d : -d;
}

}  // namespace

// Every construction run on disk points and on their half-plane images must give the images of the
// disk results.
TEST(HyperbolicConstructions, DiskAndHalfPlaneRunsAgree) {
  using Run = std::function<short(HyperbolicModel, const std::vector<Point2>&, std::vector<Point2>&)>;
  // A run sizes the output vector itself and returns a code. Constructions that answer with a bool
  // are folded into 0 for success and 1 for failure, so that one comparison serves all rows.
  struct Row {
    const char* name;
    std::vector<Point2> disk;
    Run run;
  };
  const Row rows[] = {
      {"point at a ratio, turns and a ray", {{0.1, 0.2}, {-0.5, 0.3}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(4);
         HyperbolicPointAtRatio(m, p[0], p[1], 0.37, out[0]);
         HyperbolicRotate(m, p[0], p[1], 1.1, out[1]);
         HyperbolicRotateScale(m, p[0], p[1], -0.4, 2.5, out[2]);
         return static_cast<short>(HyperbolicRayPoint(m, p[0], p[1], 2.0, out[3]) ? 0 : 1);
       }},
      {"foot of a perpendicular", {{0.1, 0.2}, {-0.5, 0.3}, {0.2, -0.6}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(1);
         return HyperbolicPerpendicularPoint(m, p[0], p[1], p[2], out[0], PERPENDICULAR_FOOT);
       }},
      {"perpendicular at a point", {{0.1, 0.2}, {-0.5, 0.3}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(2);
         // The point at which the perpendicular is raised has to lie on the line, so it is first
         // built at ratio 0.3 and kept as out[0]; both points are then compared between the
         // models.
         HyperbolicPointAtRatio(m, p[0], p[1], 0.3, out[0]);
         return HyperbolicPerpendicularPoint(m, p[0], p[1], out[0], out[1], PERPENDICULAR_AT_POINT);
       }},
      {"bisector", {{0.6, 0.1}, {0.1, -0.2}, {-0.3, 0.5}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(1);
         return static_cast<short>(HyperbolicBisectorPoint(m, p[0], p[1], p[2], out[0]) ? 0 : 1);
       }},
      {"meeting of two lines", {{0.5, 0.5}, {-0.4, -0.3}, {-0.6, 0.2}, {0.3, -0.5}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(1);
         return IntersectHyperbolicLines(m, p[0], p[1], p[2], p[3], out[0]);
       }},
      {"line and circle", {{0.5, 0.4}, {-0.6, -0.1}, {0.1, 0.1}, {0.3, 0.2}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(2);
         return IntersectHyperbolicLineCircle(m, p[0], p[1], p[2], p[3], out.data());
       }},
      {"common perpendicular", {{-0.5, -0.2}, {0.5, -0.3}, {-0.3, 0.6}, {0.4, 0.7}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(2);
         return static_cast<short>(HyperbolicCommonPerpendicular(m, p[0], p[1], p[2], p[3], out[0], out[1]) ? 0 : 1);
       }},
      {"tangents from a point", {{0.2, 0.1}, {0.35, 0.15}, {-0.5, -0.4}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(2);
         return HyperbolicTangentsFromPoint(m, p[0], p[1], p[2], out.data());
       }},
      {"external common tangents", {{-0.4, 0.1}, {-0.3, 0.1}, {0.5, -0.2}, {0.5, -0.05}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(4);
         // The first two slots take the touch points on the first circle and the last two those on
         // the second, so out[k] and out[k + 2] belong to the same tangent.
         return HyperbolicCommonTangents(m, p[0], p[1], p[2], p[3], false, out.data(), out.data() + 2);
       }},
      {"internal common tangents", {{-0.4, 0.1}, {-0.3, 0.1}, {0.5, -0.2}, {0.5, -0.05}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(4);
         return HyperbolicCommonTangents(m, p[0], p[1], p[2], p[3], true, out.data(), out.data() + 2);
       }},
      {"circumcentre", {{0.3, 0.1}, {-0.2, 0.4}, {-0.1, -0.5}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(1);
         return static_cast<short>(HyperbolicCircumcentre(m, p[0], p[1], p[2], out[0]) ? 0 : 1);
       }},
      {"incentre and touch points", {{0.6, 0.1}, {-0.5, 0.4}, {-0.1, -0.7}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(4);
         return static_cast<short>(HyperbolicIncentre(m, p.data(), out.data(), true) ? 0 : 1);
       }},
      {"orthocentre", {{0.3, 0.5}, {-0.4, -0.1}, {0.5, -0.3}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         // The orthocentre is computed in place: the three corners go in and slot 0 comes back as
         // the result. Working on a copy leaves the row's points as they were.
         out = p;
         return static_cast<short>(HyperbolicOrthocentre(m, out.data()) ? 0 : 1);
       }},
      {"centroid", {{0.3, 0.5}, {-0.4, -0.1}, {0.5, -0.3}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out.resize(1);
         HyperbolicCentroid(m, p[0], p[1], p[2], out[0]);
         return static_cast<short>(0);
       }},
      {"regular polygon walk", {{0.1, -0.1}, {0.3, -0.05}},
       [](HyperbolicModel m, const std::vector<Point2>& p, std::vector<Point2>& out) {
         out = p;
         // The walk needs its first two vertices given and fills in the others, so the two points
         // are copied before the vector grows to six.
         out.resize(6);
         WalkRegularPolygonHyperbolic(m, out.data(), 6, 1.9);
         return static_cast<short>(0);
       }},
  };
  for (const Row& row : rows) {
    std::vector<Point2> half;
    // DiskToHalf is applied to the inputs here and to the disk outputs below, so a row passes when
    // constructing and then mapping gives the same as mapping and then constructing. Rows with
    // signed turns, such as 1.1 and -0.4, also need the map to keep the sense of turning.
    for (const Point2& p : row.disk) half.push_back(DiskToHalf(p));
    std::vector<Point2> diskOut, halfOut;
    const short diskCode = row.run(kDisk, row.disk, diskOut);
    const short halfCode = row.run(kHalf, half, halfOut);
    EXPECT_EQ(diskCode, halfCode) << row.name;
    // The sizes must agree before the loop indexes both vectors. Outputs are paired by position,
    // so a construction with two results has to list them in the same order in both models.
    ASSERT_EQ(diskOut.size(), halfOut.size());
    for (std::size_t k = 0; k < diskOut.size(); ++k) {
      EXPECT_TRUE(PointNear(DiskToHalf(diskOut[k]), halfOut[k], 1e-12)) << row.name << " output " << k;
    }
  }
}

TEST(HyperbolicPerpendicularPoint, FootLiesOnTheLineAtARightAngle) {
  for (HyperbolicModel model : kBothModels) {
    const std::vector<Point2> pts = SampleDiskPoints();
    // Consecutive sample points are taken as overlapping triples A, B, P. Writing the bound as i +
    // 2 < size avoids an unsigned subtraction that would wrap for a short list.
    for (std::size_t i = 1; i + 2 < pts.size(); ++i) {
      const Point2 A = InModel(model, pts[i]), B = InModel(model, pts[i + 1]), P = InModel(model, pts[i + 2]);
      Point2 F;
      ASSERT_EQ(HyperbolicPerpendicularPoint(model, A, B, P, F, PERPENDICULAR_FOOT), 0);
      EXPECT_TRUE(OnLine(model, A, B, F)) << ModelName(model);
      // The angle at F needs a second point on the line away from F. A serves unless the foot
      // falls within 1e-6 of it, and then B does.
      EXPECT_TRUE(RightAngle(model, P, F, Dist(model, F, A) > 1e-6 ? A : B)) << ModelName(model);
    }
    const Point2 A = InModel(model, {0.1, 0.2}), B = InModel(model, {-0.4, -0.3});
    Point2 onLine, F;
    // Ratio 1.7 puts the point beyond B, so this also shows that feet are not confined to the
    // segment.
    HyperbolicPointAtRatio(model, A, B, 1.7, onLine);
    ASSERT_EQ(HyperbolicPerpendicularPoint(model, A, B, onLine, F, PERPENDICULAR_FOOT), 0);
    EXPECT_TRUE(PointNear(F, onLine, 1e-13));
    // When P is A itself the foot is still written, exactly A, although the code reports
    // coincident points. The next call shows that an unknown kind is reported ahead of that
    // coincidence.
    EXPECT_EQ(HyperbolicPerpendicularPoint(model, A, B, A, F, PERPENDICULAR_FOOT), ERR_COINCIDENT_POINTS);
    EXPECT_TRUE(PointNear(F, A, 0));
    EXPECT_EQ(HyperbolicPerpendicularPoint(model, A, B, A, F, 5), ERR_UNKNOWN_KIND);
  }
  // The perpendicular from P meets the line at A.
  Point2 F;
  // A foot that falls on A is an ordinary success with code 0; the coincidence code above belongs
  // to P being equal to A.
  EXPECT_EQ(HyperbolicPerpendicularPoint(kDisk, {0, 0}, {0.5, 0}, {0, 0.4}, F, PERPENDICULAR_FOOT), 0);
  EXPECT_TRUE(PointNear(F, {0, 0}, 0));
}

// A point of the line within 1e-10 of the disk's boundary is its own foot: the cosine of its angle
// with the line rounds to just above 1, which must neither give no number nor push the foot onto the
// boundary.
TEST(HyperbolicPerpendicularPoint, FootOfAPointOnTheLineNearTheBoundaryIsThePoint) {
  for (Real gap : {Real(1e-10), Real(1e-12)}) {
    for (int i = 0; i < 200; ++i) {
      // 200 steps of 0.0314159 run to about 6.25, nearly a full turn, so rounding is tried in
      // directions all round the disk.
      const Real angle = Real(0.0314159) * i;
      const Point2 u{std::cos(angle), std::sin(angle)};
      const Point2 P = u * (1 - gap);
      Point2 F;
      ASSERT_EQ(HyperbolicPerpendicularPoint(kDisk, {0, 0}, u * Real(0.5), P, F, PERPENDICULAR_FOOT), 0);
      // The tolerance 1e-15 is a thousandth of the smaller gap, 1e-12, so a foot moved onto the
      // boundary would fail.
      ASSERT_TRUE(PointNear(F, P, 1e-15)) << "gap " << ShowReal(gap) << " angle " << ShowReal(angle);
    }
  }
}

TEST(HyperbolicPerpendicularPoint, PerpendicularAtAPointGoesLeft) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.5, 0.1}), B = InModel(model, {-0.3, 0.4});
    // The three ratios put P at A, between A and B, and beyond B.
    for (Real x : {Real(0.0), Real(0.4), Real(1.5)}) {
      Point2 P, Q;
      HyperbolicPointAtRatio(model, A, B, x, P);
      ASSERT_EQ(HyperbolicPerpendicularPoint(model, A, B, P, Q, PERPENDICULAR_AT_POINT), 0);
      // A quarter turn counter-clockwise from the direction towards B.
      const Point2 ahead = x < 1 ? B : A;
      // For ratio 1.5 both A and B lie behind P. Measured from the backward direction, the point
      // on the left of A -> B is a quarter turn clockwise, hence the negative sign; the side
      // itself is the same in all three cases.
      const Real expected = x < 1 ? HALF_PI : -HALF_PI;
      EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, ahead, P, Q), expected, 1e-12)) << ModelName(model) << x;
      // The distance of Q from P is fixed whatever P and the model are. In the disk, a point at
      // Euclidean radius r is ln((1 + r) / (1 - r)) from the centre, so 1.577 / 0.423 belongs to r
      // = 0.577, a distance of about 1.316.
      EXPECT_TRUE(RealNear(Dist(model, P, Q), std::log(Real(1.577) / Real(0.423)), 1e-12));
    }
  }
}

TEST(HyperbolicBisectorPoint, HalvesTheAngle) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.6, 0.1}), V = InModel(model, {0.1, -0.2}), B = InModel(model, {-0.3, 0.5});
    Point2 out;
    ASSERT_TRUE(HyperbolicBisectorPoint(model, A, V, B, out));
    const Real whole = HyperbolicVertexAngle(model, A, V, B);
    // Both halves are compared with their sign, so a point on the opposite ray or outside the
    // angle fails although it might lie on the bisecting line.
    EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, A, V, out), whole / 2, 1e-13));
    EXPECT_TRUE(RealNear(HyperbolicVertexAngle(model, out, V, B), whole / 2, 1e-13));
    // With B equal to V one side of the angle has no direction, and the construction reports
    // failure.
    EXPECT_FALSE(HyperbolicBisectorPoint(model, A, V, V, out));
  }
  Point2 out;
  // A straight angle at V succeeds but returns V itself. A true result therefore does not promise
  // that V and out define a line; a caller has to compare them first.
  ASSERT_TRUE(HyperbolicBisectorPoint(kDisk, {0.5, 0}, {0, 0}, {-0.3, 0}, out));
  EXPECT_TRUE(PointNear(out, {0, 0}, 0));
}

TEST(IntersectHyperbolicLines, MeetingLiesOnBothLines) {
  for (HyperbolicModel model : kBothModels) {
    const std::vector<Point2> pts = SampleDiskPoints();
    int met = 0;
    for (std::size_t i = 0; i + 3 < pts.size(); ++i) {
      const Point2 A = InModel(model, pts[i]), B = InModel(model, pts[i + 1]);
      const Point2 C = InModel(model, pts[i + 2]), D = InModel(model, pts[i + 3]);
      Point2 X;
      const short code = IntersectHyperbolicLines(model, A, B, C, D, X);
      if (code != 0) {
        // Some sample pairs do not meet, and this is the one code accepted for them. The count
        // kept below makes sure the loop cannot pass with hardly any meetings tested.
        EXPECT_EQ(code, ERR_LINES_DO_NOT_MEET);
        continue;
      }
      ++met;
      EXPECT_TRUE(OnLine(model, A, B, X)) << ModelName(model) << i;
      EXPECT_TRUE(OnLine(model, C, D, X)) << ModelName(model) << i;
    }
    EXPECT_GE(met, 3);
    const Point2 A = InModel(model, {0.2, 0.3});
    Point2 X;
    ASSERT_EQ(IntersectHyperbolicLines(model, A, InModel(model, {-0.5, 0}), A, InModel(model, {0.1, -0.6}), X), 0);
    EXPECT_TRUE(PointNear(X, A, 1e-15));
    // A diameter and a line hugging the top of the disk do not meet.
    EXPECT_EQ(IntersectHyperbolicLines(model, InModel(model, {-0.5, 0}), InModel(model, {0.5, 0}),
                                       InModel(model, {-0.1, 0.95}), InModel(model, {0.1, 0.95}), X),
              ERR_LINES_DO_NOT_MEET);
    // Equal points C and D give no line, which is reported differently from two proper lines that
    // miss each other.
    EXPECT_EQ(IntersectHyperbolicLines(model, A, InModel(model, {-0.5, 0}), InModel(model, {0.1, 0.1}),
                                       InModel(model, {0.1, 0.1}), X),
              ERR_COINCIDENT_POINTS);
  }
}

// A line whose carrying circle has its centre 1200 from the origin is drawn straight, yet it passes
// the centre at about 1/2400: the meeting must still lie on it, not at the centre.
TEST(IntersectHyperbolicLines, NearlyStraightLinesAreMetWhereTheyRun) {
  const Point2 K{0, 1200};
  // A disk line is carried by a circle that crosses the unit circle at right angles, so the
  // squared distance of its centre from the origin is 1 + r * r. C and D are placed on that circle
  // at small angles from its lowest point, at x of about 0.24 and -0.36.
  const Real r = std::sqrt(K.y * K.y - 1);
  const Point2 C{r * std::sin(Real(2e-4)), K.y - r * std::cos(Real(2e-4))};
  const Point2 D{-r * std::sin(Real(3e-4)), K.y - r * std::cos(Real(3e-4))};
  Point2 ends[2], centre;
  bool straight = false;
  ASSERT_EQ(DiskLineThroughPoints(C, D, ends, centre, straight), 0);
  // Makes sure the case is really the one wanted: without the straight flag the test would
  // exercise the ordinary curved path.
  ASSERT_TRUE(straight);
  const Point2 A{0, 0}, B{0, 0.5};
  Point2 X;
  ASSERT_EQ(IntersectHyperbolicLines(kDisk, A, B, C, D, X), 0);
  EXPECT_TRUE(OnLine(kDisk, C, D, X));
  EXPECT_TRUE(OnLine(kDisk, A, B, X));
  // AB runs up the y axis and meets the circle at its lowest point, 1200 - r, about 4.17e-4. The
  // bound 4e-4 rules out a meeting placed at the origin.
  EXPECT_GT(X.y, 4e-4);
}

// The circle's centre lies on the line, so its meetings lie at known distances along it; A and B are
// placed along the same line to give every case code. A is never at the disk's centre, so the order
// of the two points is checked where the frames could be mixed up.
TEST(IntersectHyperbolicLineCircle, PointsLieOnBothAndRunAlongTheLine) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 L0 = InModel(model, {0.5, 0.4}), L1 = InModel(model, {-0.6, -0.1});
    const Real length = Dist(model, L0, L1);
    const Real radius = 0.3;
    // Positions are distances from L0. With a length of about 2.87 the circle's centre is near
    // 1.435, so its meetings are near 1.135 and 1.735, and every row below is set around those
    // two.
    const Real z = length / 2;
    auto at = [&](Real position) {
      Point2 out;
      HyperbolicPointAtRatio(model, L0, L1, position / length, out);
      return out;
    };
    const Point2 Z = at(z);
    Point2 P;
    HyperbolicRayPoint(model, Z, L1, 1.0, P);
    // The ray point merely fixes a direction from Z; P is then moved in place to the distance 0.3,
    // since the circle is given by its centre and a point on it.
    ASSERT_TRUE(PointAtHyperbolicDistance(model, Z, P, radius));
    struct Row {
      const char* name;
      // For example "both beyond B" puts A at 0 and B near 1.035, short of both meetings.
      Real a, b;  // positions of A and B along L0 -> L1
      short code;
    };
    const Row rows[] = {
        {"both between A and B", 0, length, MEET_BOTH_ON_AB},
        {"both beyond B", 0, z - radius - 0.1, MEET_BOTH_BEYOND_B},
        {"both before A", z + radius + 0.1, z + radius + 0.4, MEET_BOTH_BEFORE_A},
        {"A at the centre", z, length, MEET_BEFORE_A_AND_ON_AB},
        {"B at the centre", 0, z, MEET_ON_AB_AND_BEYOND_B},
        {"A and B inside", z - 0.1, z + 0.1, MEET_AROUND_SEGMENT},
        {"against the line's sense", length, 0, MEET_BOTH_ON_AB},
    };
    for (const Row& row : rows) {
      const Point2 A = at(row.a), B = at(row.b);
      Point2 out[2];
      EXPECT_EQ(IntersectHyperbolicLineCircle(model, A, B, Z, P, out), row.code) << ModelName(model) << " " << row.name;
      // Both meetings are filled in and checked in every row, also where neither lies between A
      // and B.
      for (const Point2& X : out) {
        EXPECT_TRUE(RealNear(Dist(model, Z, X), radius, 1e-12)) << row.name;
        EXPECT_TRUE(OnLine(model, A, B, X)) << row.name;
      }
      // out[0] is the meeting farther along A -> B.
      const Real sign = row.b > row.a ? 1 : -1;
      // Reversing the line flips both the sign of the distances and which meeting is farther. With
      // A at 2.87 and B at 0, out[0] is the meeting at 1.135, a distance of 1.735 ahead of A, and
      // out[1] is the one at 1.735, 1.135 ahead.
      EXPECT_TRUE(RealNear(Along(model, A, B, out[0]), sign * (z + sign * radius - row.a), 1e-11))
          << ModelName(model) << " " << row.name;
      EXPECT_TRUE(RealNear(Along(model, A, B, out[1]), sign * (z - sign * radius - row.a), 1e-11))
          << ModelName(model) << " " << row.name;
    }
    Point2 out[2];
    EXPECT_EQ(IntersectHyperbolicLineCircle(model, InModel(model, {0.8, -0.5}), InModel(model, {0.8, 0.5}), Z, P, out),
              MEET_NONE);
  }
}

TEST(HyperbolicCommonPerpendicular, FeetMeetBothLinesAtRightAngles) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {-0.5, -0.2}), B = InModel(model, {0.5, -0.3});
    const Point2 C = InModel(model, {-0.3, 0.6}), D = InModel(model, {0.4, 0.7});
    Point2 F1, F2;
    ASSERT_TRUE(HyperbolicCommonPerpendicular(model, A, B, C, D, F1, F2));
    EXPECT_TRUE(OnLine(model, A, B, F1));
    EXPECT_TRUE(OnLine(model, C, D, F2));
    // These angles need feet that differ from A and C, which holds for the points chosen. The
    // symmetric case further down has its foot on A, so it is checked by position instead.
    EXPECT_TRUE(RightAngle(model, A, F1, F2));
    EXPECT_TRUE(RightAngle(model, C, F2, F1));
    // Lines that meet have none.
    EXPECT_FALSE(HyperbolicCommonPerpendicular(model, A, B, InModel(model, {0, 0.5}), InModel(model, {0.1, -0.6}),
                                               F1, F2));
  }
  // Symmetric about the y axis with A at the centre: the foot on AB is A.
  Point2 F1, F2;
  ASSERT_TRUE(HyperbolicCommonPerpendicular(kDisk, {0, 0}, {0.5, 0}, {-0.3, 0.6}, {0.3, 0.6}, F1, F2));
  EXPECT_TRUE(PointNear(F1, {0, 0}, 1e-18));
  EXPECT_NEAR(static_cast<double>(F2.x), 0.0, 1e-15);
  EXPECT_TRUE(OnLine(kDisk, {-0.3, 0.6}, {0.3, 0.6}, F2));
}

TEST(HyperbolicTangents, FromAPointTouchAtRightAngles) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 Z = InModel(model, {0.2, 0.1}), P = InModel(model, {0.35, 0.15}), Q = InModel(model, {-0.5, -0.4});
    Point2 T[2];
    ASSERT_EQ(HyperbolicTangentsFromPoint(model, Z, P, Q, T), 0);
    for (const Point2& t : T) {
      EXPECT_TRUE(RealNear(Dist(model, Z, t), Dist(model, Z, P), 1e-12));
      EXPECT_TRUE(RightAngle(model, Z, t, Q));
    }
    // Without this, the same tangent returned twice would satisfy the loop above.
    EXPECT_GT(Dist(model, T[0], T[1]), 0.1L);
    EXPECT_EQ(HyperbolicTangentsFromPoint(model, Z, P, InModel(model, {0.25, 0.1}), T), ERR_POINT_INSIDE_CIRCLE);
    // A circle of no radius is refused here, whereas the common tangents test below has it
    // accepted as a point.
    EXPECT_EQ(HyperbolicTangentsFromPoint(model, Z, Z, Q, T), ERR_COINCIDENT_POINTS);
  }
}

TEST(HyperbolicTangents, CommonTangentsTouchBothCircles) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 Z1 = InModel(model, {-0.4, 0.1}), P1 = InModel(model, {-0.3, 0.1});
    const Point2 Z2 = InModel(model, {0.5, -0.2}), P2 = InModel(model, {0.5, -0.05});
    for (bool internal : {false, true}) {
      Point2 T1[2], T2[2];
      ASSERT_EQ(HyperbolicCommonTangents(model, Z1, P1, Z2, P2, internal, T1, T2), 0);
      for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(RealNear(Dist(model, Z1, T1[k]), Dist(model, Z1, P1), 1e-12));
        EXPECT_TRUE(RealNear(Dist(model, Z2, T2[k]), Dist(model, Z2, P2), 1e-12));
        EXPECT_TRUE(RightAngle(model, Z1, T1[k], T2[k])) << ModelName(model) << internal << k;
        EXPECT_TRUE(RightAngle(model, Z2, T2[k], T1[k])) << ModelName(model) << internal << k;
        // Internal tangents separate the centres, external ones leave both on one side.
        const Real side1 = HyperbolicVertexAngle(model, T2[k], T1[k], Z1);
        const Real side2 = HyperbolicVertexAngle(model, T1[k], T2[k], Z2);
        // The two angles are taken looking along the tangent from opposite ends, so equal signs
        // mean centres on opposite sides. With T1 on the left, T2 on the right and both centres
        // above, the angle is positive at T1 and negative at T2: the product is negative, an
        // external tangent.
        EXPECT_EQ(side1 * side2 > 0, internal) << ModelName(model) << internal << k;
      }
    }
    // Overlapping circles have no internal tangents.
    Point2 T1[2], T2[2];
    // The second circle overlaps the first here, so no line can pass between them.
    EXPECT_EQ(HyperbolicCommonTangents(model, Z1, P1, InModel(model, {-0.3, 0.05}), InModel(model, {-0.2, 0.1}),
                                       true, T1, T2),
              ERR_NO_COMMON_TANGENT);
    // A circle of no radius: the tangents from its centre.
    ASSERT_EQ(HyperbolicCommonTangents(model, Z1, Z1, Z2, P2, false, T1, T2), 0);
    EXPECT_TRUE(PointNear(T1[0], Z1, 0));
    EXPECT_TRUE(PointNear(T1[1], Z1, 0));
    EXPECT_TRUE(RightAngle(model, Z2, T2[0], Z1));
  }
}

TEST(HyperbolicTriangleCentres, CircumcentreIncentreOrthocentreCentroid) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.3, 0.1}), B = InModel(model, {-0.2, 0.4}), C = InModel(model, {-0.1, -0.5});
    Point2 O;
    ASSERT_TRUE(HyperbolicCircumcentre(model, A, B, C, O));
    EXPECT_TRUE(RealNear(Dist(model, O, A), Dist(model, O, B), 1e-12));
    EXPECT_TRUE(RealNear(Dist(model, O, A), Dist(model, O, C), 1e-12));

    const Point2 tri[3] = {A, B, C};
    Point2 in[4];
    ASSERT_TRUE(HyperbolicIncentre(model, tri, in, true));
    // Slot 0 holds the incentre and slots 1 to 3 the touch points on AB, BC and CA in that order.
    // Equal distances from slot 0 to all three show that one circle touches every side.
    EXPECT_TRUE(OnLine(model, A, B, in[1]));
    EXPECT_TRUE(OnLine(model, B, C, in[2]));
    EXPECT_TRUE(OnLine(model, C, A, in[3]));
    EXPECT_TRUE(RealNear(Dist(model, in[0], in[1]), Dist(model, in[0], in[2]), 1e-12));
    EXPECT_TRUE(RealNear(Dist(model, in[0], in[1]), Dist(model, in[0], in[3]), 1e-12));
    EXPECT_TRUE(RightAngle(model, A, in[1], in[0]));

    Point2 ortho[3] = {A, B, C};
    // Slot 0 is overwritten by the orthocentre, while B is checked to stay exactly as given. A is
    // kept separately, since the altitude from it is needed next.
    ASSERT_TRUE(HyperbolicOrthocentre(model, ortho));
    Point2 footA;
    ASSERT_EQ(HyperbolicPerpendicularPoint(model, B, C, A, footA, PERPENDICULAR_FOOT), 0);
    EXPECT_TRUE(OnLine(model, A, footA, ortho[0])) << "the third altitude passes the orthocentre";
    EXPECT_TRUE(PointNear(ortho[1], B, 0));

    Point2 G, midCA;
    HyperbolicCentroid(model, A, B, C, G);
    HyperbolicPointAtRatio(model, C, A, 0.5, midCA);
    EXPECT_TRUE(OnLine(model, B, midCA, G)) << "the third median passes the centroid";
    Point2 midAB;
    HyperbolicPointAtRatio(model, A, B, 0.5, midAB);
    // The three points now lie on one line, so the medians run along it and do not cross at a
    // single point. The result is then exactly the third argument, here the midpoint of AB.
    HyperbolicCentroid(model, A, B, midAB, G);
    EXPECT_TRUE(PointNear(G, midAB, 0));
  }
  // A right angle at A: the orthocentre is A.
  Point2 right[3] = {{0, 0}, {0.5, 0}, {0, 0.6}};
  // The altitudes from B and C run along the two legs, which meet at A.
  ASSERT_TRUE(HyperbolicOrthocentre(kDisk, right));
  EXPECT_TRUE(PointNear(right[0], {0, 0}, 1e-15));
  // Points on an equidistant curve (in the half-plane, a ray from the origin) have no circumcircle:
  // their perpendicular bisectors are all perpendicular to the base line.
  Point2 O{7, 7};
  EXPECT_FALSE(HyperbolicCircumcentre(kHalf, {1, 1}, {2, 2}, {4, 4}, O));
}

// A regular polygon from the walk closes up, and its area by the angle defect is (n - 2) pi - n alpha.
TEST(HyperbolicPolygons, RegularPolygonWalkClosesWithTheClosedFormArea) {
  struct Row {
    int n;
    Real alpha;
  };
  // Each angle is below the Euclidean interior angle (n - 2) pi / n, as a hyperbolic polygon
  // requires: 2.0 against about 2.244 for n = 7. At or above that angle the quotient in acosh
  // would no longer exceed 1, leaving no side of positive length.
  const Row rows[] = {{3, 0.5}, {5, PI / 3}, {7, 2.0}, {8, PI / 4}};
  for (HyperbolicModel model : kBothModels) {
    for (const Row& row : rows) {
      // Side of the regular n-gon with interior angle alpha: cosh(s / 2) = cos(pi / n) / sin(alpha / 2).
      const Real side = 2 * std::acosh(std::cos(PI / row.n) / std::sin(row.alpha / 2));
      // The two slots beyond the n corners let the walk go once round and repeat the first side,
      // so closing is checked in direction as well as in position.
      std::vector<Point2> V(static_cast<std::size_t>(row.n + 2));
      V[0] = InModel(model, {0.1, -0.2});
      V[1] = InModel(model, {0.4, 0.3});
      ASSERT_TRUE(PointAtHyperbolicDistance(model, V[0], V[1], side));
      WalkRegularPolygonHyperbolic(model, V.data(), row.n + 2, row.alpha);
      EXPECT_TRUE(PointNear(V[row.n], V[0], 1e-11)) << ModelName(model) << row.n;
      EXPECT_TRUE(PointNear(V[row.n + 1], V[1], 1e-11)) << ModelName(model) << row.n;
      for (int i = 1; i < row.n; ++i) EXPECT_TRUE(RealNear(Dist(model, V[i - 1], V[i]), side, 1e-11));
      Point2 areaPerimeter;
      // The count passed is the index of the last corner, not the number of corners. The area
      // comes back in x and the perimeter in y; for n = 3 and alpha = 0.5 the area is pi - 1.5,
      // about 1.642.
      HyperbolicPolygonArea(model, V.data(), row.n - 1, areaPerimeter);
      EXPECT_TRUE(RealNear(areaPerimeter.x, (row.n - 2) * PI - row.n * row.alpha, 1e-11)) << row.n;
      EXPECT_TRUE(RealNear(areaPerimeter.y, row.n * side, 1e-10)) << row.n;
    }
    Point2 two[2] = {InModel(model, {0.1, 0.2}), InModel(model, {0.3, 0.1})};
    const Point2 before[2] = {two[0], two[1]};
    // Two vertices are already the whole input, so the walk has nothing to add and must leave them
    // untouched.
    WalkRegularPolygonHyperbolic(model, two, 2, 1.0);
    EXPECT_TRUE(PointNear(two[0], before[0], 0));
    EXPECT_TRUE(PointNear(two[1], before[1], 0));
  }
}

TEST(HyperbolicPolygons, TriangleAreaIsTheAngleDefect) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.6, 0.1}), B = InModel(model, {-0.5, 0.4}), C = InModel(model, {-0.1, -0.7});
    for (bool clockwise : {false, true}) {
      // The call writes copies of the first two corners behind the last one, so a caller's array
      // needs two slots more than its corners. The starting value (9, 9) equals no corner, which
      // lets the checks below see that the copies were made.
      Point2 V[5] = {A, clockwise ? C : B, clockwise ? B : C, {9, 9}, {9, 9}};
      Point2 out;
      HyperbolicPolygonArea(model, V, 2, out);
      EXPECT_TRUE(RealNear(out.x, TriangleAreaClosedForm(model, A, B, C), 1e-12)) << ModelName(model);
      EXPECT_TRUE(RealNear(out.y, Dist(model, A, B) + Dist(model, B, C) + Dist(model, C, A), 1e-12));
      EXPECT_TRUE(PointNear(V[3], V[0], 0));
      EXPECT_TRUE(PointNear(V[4], V[1], 0));
    }
  }
}

// A dart (an arrowhead with its reflex corner at the disk's centre) splits along the diameter AC
// into two triangles; the sum of directed angles would be wrong for it.
TEST(HyperbolicPolygons, NonConvexPolygonAreaIsTheSumOfItsTriangles) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0, 0.6}), B = InModel(model, {-0.5, -0.4});
    const Point2 C = InModel(model, {0, 0}), D = InModel(model, {0.5, -0.4});
    // The diagonal AC lies inside the dart, so the two triangle areas add up without overlap. The
    // rows vary sense and starting corner because the area must not depend on either.
    const Real expected = TriangleAreaClosedForm(model, A, B, C) + TriangleAreaClosedForm(model, A, C, D);
    struct Row {
      const char* name;
      std::vector<Point2> order;
    };
    const Row rows[] = {{"counter-clockwise", {A, B, C, D}},
                        {"clockwise", {D, C, B, A}},
                        {"from the reflex corner", {C, D, A, B}}};
    for (const Row& row : rows) {
      std::vector<Point2> V = row.order;
      // Four corners and the two extra slots that the area call fills.
      V.resize(6);
      Point2 out;
      HyperbolicPolygonArea(model, V.data(), 3, out);
      EXPECT_TRUE(RealNear(out.x, expected, 1e-12)) << ModelName(model) << " " << row.name;
    }
  }
}

TEST(AngleOfParallelism, IsTwiceTheArcTangentOfEToTheMinusDistance) {
  for (HyperbolicModel model : kBothModels) {
    const Point2 A = InModel(model, {0.2, -0.1});
    // Angles come back in degrees: at distance 0 the formula gives twice the arc tangent of 1,
    // which is 90.
    EXPECT_TRUE(RealNear(AngleOfParallelism(model, A, A), 90, 1e-12));
    for (const Point2& b : SampleDiskPoints()) {
      const Point2 B = InModel(model, b);
      const Real d = Dist(model, A, B);
      EXPECT_TRUE(RealNear(AngleOfParallelism(model, A, B), 2 * std::atan(std::exp(-d)) * 57.29577951308232, 1e-11));
    }
    // So near the boundary the distance is about 17, and the formula gives some 4e-6 degrees, far
    // below the bound.
    EXPECT_LT(AngleOfParallelism(model, A, InModel(model, {0, 0.9999999})), 1e-3L);
  }
}
