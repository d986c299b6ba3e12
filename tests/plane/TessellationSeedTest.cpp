// The seed of the hyperbolic tessellation in the disk and half-plane windows: the fan about the centre at the
// distances that the identities of right triangles give, the edges on one hyperbolic line joined into one line
// through all their points, every vertex of the first ring surrounded by its full star after a generation, and a
// replay, an undo and redo, and a saved and reopened document that give the same figure object for object.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

double D(Real x) { return static_cast<double>(x); }

// The hyperbolic distance of two disk points: its cosh is 1 + 2 |p - q|^2 / ((1 - |p|^2)(1 - |q|^2)).
Real DiskDistance(Point2 p, Point2 q) {
  const Real d2 = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
  return std::acosh(1 + 2 * d2 / ((1 - p.x * p.x - p.y * p.y) * (1 - q.x * q.x - q.y * q.y)));
}

// The triangle of angles pi/7, pi/3, pi/2 is right-angled at its r-vertex: the hypotenuse from the 7-vertex to the
// 3-vertex has cosh cot(pi/7) cot(pi/3), the leg from the 7-vertex to the r-vertex cosh cos(pi/3) / sin(pi/7), the
// other leg cosh cos(pi/7) / sin(pi/3).
const Real kPQ = std::acosh(1 / std::tan(PI / 7) / std::tan(PI / 3));
const Real kPR = std::acosh(std::cos(PI / 3) / std::sin(PI / 7));
const Real kQR = std::acosh(std::cos(PI / 7) / std::sin(PI / 3));

struct Snapshot {
  std::vector<Point2> points;
  std::vector<int> labels;
  std::vector<SegmentRecord> segments;
  std::vector<HyperbolicCurve> curves;
};

Snapshot Take(const BaseFigure& f) {
  Snapshot s;
  for (int i = 0; i <= f.Points().LastPoint(); ++i) {
    s.points.push_back(f.Plane(i));
    s.labels.push_back(f.Points().PointExists(i) ? f.Points().LabelRecord(i).code : -2);
  }
  for (int i = 0; i <= f.Objects().segments.Last(); ++i) {
    s.segments.push_back(f.Objects().segments[i]);
    s.curves.push_back(f.Objects().segmentCurves[static_cast<std::size_t>(i)]);
  }
  return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  ASSERT_EQ(a.points.size(), b.points.size());
  ASSERT_EQ(a.segments.size(), b.segments.size());
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    EXPECT_EQ(a.points[i].x, b.points[i].x) << i;
    EXPECT_EQ(a.points[i].y, b.points[i].y) << i;
    EXPECT_EQ(a.labels[i], b.labels[i]) << i;
  }
  for (std::size_t i = 0; i < a.segments.size(); ++i) {
    EXPECT_TRUE(a.segments[i] == b.segments[i]) << "segment " << i;
    EXPECT_EQ(a.curves[i].flag, b.curves[i].flag) << "segment " << i;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(a.curves[i].points[k].x, b.curves[i].points[k].x) << "segment " << i;
      EXPECT_EQ(a.curves[i].points[k].y, b.curves[i].points[k].y) << "segment " << i;
    }
  }
}

// The neighbours of each point along the segments (consecutive entries of a segment's list).
std::map<int, std::set<int>> Neighbours(const BaseFigure& f) {
  std::map<int, std::set<int>> n;
  for (int s = 0; s <= f.Objects().segments.Last(); ++s) {
    const SegmentRecord& seg = f.Objects().segments[s];
    for (int k = 1; k < seg.count; ++k) {
      n[seg.points[k]].insert(seg.points[k + 1]);
      n[seg.points[k + 1]].insert(seg.points[k]);
    }
  }
  return n;
}

class TessellationSeed : public ModelWindowsTest {
 protected:
  static short Seed(TKestEWin& w, short p, short q, short r, short generations) {
    return w.ExecuteStep(MakeFigureStep(STEP_HYPERBOLIC_TILING_SEED, {p, q, r, generations}, {"{7,3,2}"}));
  }
};

// Without a generation: the centre, the 3-vertices at the hypotenuse's distance from it and the r-vertices between
// them at the leg's; for p = 7 each spoke runs on through the centre into the opposite spoke, and at each
// right-angled r-vertex the two rim edges continue one another: 7 diameters and 7 rim lines of three points each.
TEST_F(TessellationSeed, TheFanAboutTheCentre) {
  TKestEWin& w = Open(kDisk);
  ASSERT_EQ(Seed(w, 7, 3, 2, 0), 0);
  const BaseFigure& f = w.Figure();
  ASSERT_EQ(f.Points().LastPoint(), 14);
  ExpectNear(P(w, 0), {0, 0}, 0);
  const Real a = PI / 7;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    ExpectNear(P(w, 2 * k + 1), {std::tanh(kPQ / 2) * std::cos(2 * a * k), std::tanh(kPQ / 2) * std::sin(2 * a * k)},
               1e-15L);
    ExpectNear(P(w, 2 * k + 2),
               {std::tanh(kPR / 2) * std::cos(2 * a * k + a), std::tanh(kPR / 2) * std::sin(2 * a * k + a)}, 1e-15L);
    EXPECT_EQ(f.Points().LabelRecord(2 * k + 1).code, 2 * k + 1);
    EXPECT_EQ(f.Points().LabelRecord(2 * k + 1).shown, 0);
  }
  ASSERT_EQ(f.Objects().segments.Last(), 13);
  for (int s = 0; s <= 13; ++s) {
    const SegmentRecord& seg = f.Objects().segments[s];
    EXPECT_EQ(seg.count, 3) << s;
    // The middle point lies between the ends on their line.
    const Point2 A = P(w, seg.points[1]), M = P(w, seg.points[2]), B = P(w, seg.points[3]);
    EXPECT_NEAR(D(DiskDistance(A, M) + DiskDistance(M, B)), D(DiskDistance(A, B)), 1e-12) << s;
  }
  // Point 0 is joined to all 14 vertices round it.
  EXPECT_EQ(Neighbours(f)[0].size(), 14U);
  EXPECT_EQ(LastLine(w), "00: ABC...MNO = {7,3,2}");
}

// One generation surrounds every vertex of the first ring: 6 edges at each 3-vertex, 4 at each r-vertex; every
// stretch between neighbouring points of a line is an edge of the tiling, one of its three side lengths; no two
// points are closer than the shortest side (about 0.283).
TEST_F(TessellationSeed, OneGenerationCompletesTheStarsOfTheFirstRing) {
  TKestEWin& w = Open(kDisk);
  ASSERT_EQ(Seed(w, 7, 3, 2, 1), 0);
  const BaseFigure& f = w.Figure();
  const int last = f.Points().LastPoint();
  ASSERT_GT(last, 14);
  std::map<int, std::set<int>> n = Neighbours(f);
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(n[k].size(), k % 2 == 1 ? 6U : 4U) << k;
  for (int s = 0; s <= f.Objects().segments.Last(); ++s) {
    const SegmentRecord& seg = f.Objects().segments[s];
    ASSERT_TRUE(seg.alive);
    for (int k = 1; k < seg.count; ++k) {
      const Real d = DiskDistance(P(w, seg.points[k]), P(w, seg.points[k + 1]));
      const bool side = std::fabs(d - kPQ) < 1e-9L || std::fabs(d - kPR) < 1e-9L || std::fabs(d - kQR) < 1e-9L;
      EXPECT_TRUE(side) << "segment " << s << " stretch " << k << " length " << D(d);
    }
    for (int k = 2; k < seg.count; ++k) {
      const Point2 A = P(w, seg.points[1]), M = P(w, seg.points[k]), B = P(w, seg.points[seg.count]);
      EXPECT_NEAR(D(DiskDistance(A, M) + DiskDistance(M, B)), D(DiskDistance(A, B)), 1e-9) << s;
    }
  }
  for (int a = 0; a <= last; ++a) {
    for (int b = a + 1; b <= last; ++b) EXPECT_GT(D(DiskDistance(P(w, a), P(w, b))), 0.25) << a << " " << b;
  }
  // The step keeps its generation count; the counts of the first run beside it.
  const ConstructionStep& step = w.History().DoneList().back();
  EXPECT_EQ(step.operands[3], 1);
  EXPECT_EQ(step.operands[4], f.Objects().segments.Last());
  EXPECT_EQ(step.operands[5], last);
  EXPECT_EQ(step.reals[0], P(w, 1).x);
}

// Replays (a rebuild, an undo and redo) and a saved and reopened document give the same figure, and the next step
// takes the numbers after the seed's.
TEST_F(TessellationSeed, ReplayAndReloadGiveTheSameFigure) {
  TKest2Win& w = ShownWindow(1);
  ASSERT_EQ(Seed(w, 7, 3, 2, 2), 0);
  const Snapshot first = Take(w.Figure());
  w.Figure().RebuildFigure(nullptr);
  ExpectSame(first, Take(w.Figure()));
  // A point after the seed takes the next number; undoing it replays the seed alone, redoing it brings it back.
  EXPECT_EQ(Free(w, {0.05L, 0.02L}), static_cast<int>(first.points.size()));
  const Snapshot withPoint = Take(w.Figure());
  ASSERT_EQ(w.UndoRedoStep(0), 1);
  ExpectSame(first, Take(w.Figure()));
  ASSERT_EQ(w.UndoRedoStep(-1), 1);
  ExpectSame(withPoint, Take(w.Figure()));

  const std::string path = Save(w, "plocice.qlh");
  TKest2Win& reopened = NewWindow(1);
  reopened.SetDocumentPath(path, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  ExpectSame(withPoint, Take(reopened.Figure()));
  EXPECT_EQ(reopened.History().DoneList().front().operands[3], 2);
}

// In the half-plane the same seed, carried over by the map of the models.
TEST_F(TessellationSeed, HalfPlaneSeedIsTheDiskSeedMapped) {
  TKestEWin& disk = Open(kDisk);
  TKestEWin& half = Open(kHalfPlane);
  ASSERT_EQ(Seed(disk, 5, 4, 2, 1), 0);
  ASSERT_EQ(Seed(half, 5, 4, 2, 1), 0);
  ASSERT_EQ(half.Figure().Points().LastPoint(), disk.Figure().Points().LastPoint());
  ASSERT_EQ(half.Figure().Objects().segments.Last(), disk.Figure().Objects().segments.Last());
  for (int i = 0; i <= disk.Figure().Points().LastPoint(); ++i) ExpectNear(P(half, i), ToHalfPlane(P(disk, i)), 1e-12L);
}

// Orders that admit no hyperbolic triangle, a negative generation count and a figure that is not empty are
// refused; nothing is left behind.
TEST_F(TessellationSeed, Refusals) {
  struct Case {
    short p, q, r, generations;
    bool withPoint;
    short status;
  } cases[] = {
      {3, 3, 3, 1, false, ERR_CONTRADICTORY_DATA},  // a Euclidean triangle
      {2, 3, 5, 1, false, ERR_CONTRADICTORY_DATA},  // a spherical one
      {1, 7, 7, 1, false, ERR_CONTRADICTORY_DATA},
      {7, 3, 2, -1, false, ERR_OUT_OF_RANGE},
      {7, 3, 2, 1, true, ERR_CONTRADICTORY_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p) + " " + std::to_string(c.q) + " " + std::to_string(c.r));
    TKestEWin& w = Open(kDisk);
    if (c.withPoint) Free(w, {0.1L, 0.2L});
    EXPECT_EQ(Seed(w, c.p, c.q, c.r, c.generations), c.status);
    EXPECT_EQ(w.Figure().Points().LastPoint(), c.withPoint ? 0 : -1);
    EXPECT_EQ(w.Figure().Objects().segments.Last(), -1);
  }
}

// Growth stops where the point or segment table is full: a count of generations far beyond the tables' room gives
// a seed that fills them, each point drawn once, every line's points in order along it.
TEST_F(TessellationSeed, GrowthStopsAtTheTablesRoom) {
  TKestEWin& w = Open(kDisk);
  ASSERT_EQ(Seed(w, 7, 3, 2, 60), 0);
  const BaseFigure& f = w.Figure();
  // Each turn about a vertex is made whole or not at all: the table is full to within one turn's images.
  EXPECT_GT(f.Points().LastPoint(), 7800);
  EXPECT_LE(f.Points().LastPoint(), 7877);
  EXPECT_LE(f.Objects().segments.Last(), 9000);
  for (int s = 0; s <= f.Objects().segments.Last(); ++s) {
    const SegmentRecord& seg = f.Objects().segments[s];
    ASSERT_GE(seg.count, 2);
    ASSERT_LE(seg.count, 50);
    // Along the line each point lies farther from the first than the one before.
    for (int k = 2; k < seg.count; ++k) {
      EXPECT_LT(D(DiskDistance(P(w, seg.points[1]), P(w, seg.points[k]))),
                D(DiskDistance(P(w, seg.points[1]), P(w, seg.points[k + 1]))))
          << s;
    }
  }
}

// A seed step that kept its last point index in place of the generation count (operand 5 unset) is replayed with
// as many generations as reach that index.
TEST_F(TessellationSeed, AStepKeepingOnlyTheLastPointGrowsToIt) {
  TKestEWin& w = Open(kDisk);
  ASSERT_EQ(Seed(w, 7, 3, 2, 1), 0);
  const Snapshot first = Take(w.Figure());
  StepList steps = w.History().DoneList();
  steps.back().operands[3] = steps.back().operands[5];
  steps.back().operands[5] = -1;
  w.History().ReplaceDoneList(steps);
  w.Figure().RebuildFigure(nullptr);
  ExpectSame(first, Take(w.Figure()));
}

}  // namespace
