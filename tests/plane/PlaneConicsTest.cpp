// The conic lists of a plane figure: their nodes byte for byte (and the older form of list B), the curve each node
// stands for, checked against the conic's own defining property rather than against the formulas that build it,
// and their painting in a plane window on the headless back end: in the colour of the node, following the points,
// never across the gap between a hyperbola's branches, and not at all while a point or the eccentricity is
// missing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/BinaryIo.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "kernel/Conic5.h"
#include "plane/model/Conics.h"
#include "plane/PlanePicking.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

Real Dist(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The distance from X to the line through D1 and D2.
Real DistanceToLine(Point2 X, Point2 D1, Point2 D2) {
  const Real dx = D2.x - D1.x;
  const Real dy = D2.y - D1.y;
  return std::fabs(dx * (X.y - D1.y) - dy * (X.x - D1.x)) / std::hypot(dx, dy);
}

std::vector<Point2> ValidSamples(const ConicCurve& curve) {
  CurveSample samples[kConicSteps + 1];
  SampleCentralConic(curve, samples);
  std::vector<Point2> points;
  for (const CurveSample& s : samples) {
    if (s.valid) points.push_back(s.p);
  }
  return points;
}

std::vector<uint8_t> ConicRecord(short a, short b, short c, short colour, short kind, const std::string& text,
                                 Real value, uint32_t link) {
  BinWriter out;
  for (short v : {a, b, c, colour, kind}) out.I16(v);
  out.FixedText(text, CONIC_NODE_TEXT_SIZE);
  out.Real80(value);
  out.I32(static_cast<int32_t>(link));
  return out.Data();
}

TEST(ConicNodes, ANodeReadsAndWritesBackByteForByte) {
  const std::vector<uint8_t> record = ConicRecord(3, 7, 9, 12, 1, "[F](2)/3", 0.75L, 0xA1B2C3D4u);
  ASSERT_EQ(record.size(), kConicNodeSize);
  const ConicNode node = DecodeConicNode(record.data());
  EXPECT_EQ(node.a, 3);
  EXPECT_EQ(node.b, 7);
  EXPECT_EQ(node.c, 9);
  EXPECT_EQ(node.colour, 12);
  EXPECT_EQ(node.kind, 1);
  EXPECT_STREQ(node.text, "[F](2)/3");
  EXPECT_EQ(node.value, 0.75L);
  std::vector<uint8_t> again(kConicNodeSize, 0xEE);
  std::memcpy(again.data() + 61, record.data() + 61, 4);
  EncodeConicNode(node, again.data());
  EXPECT_EQ(again, record);

  Conic5Node five;
  const short points[5] = {4, 0, 2, 8, 1};
  std::memcpy(five.points, points, sizeof points);
  five.colour = 5;
  five.coefficients[2] = 1.5L;
  BinWriter out;
  WriteConic5Node(out, five);
  std::vector<uint8_t> stored = out.Data();
  stored[266] = 0x11;  // a link as an old file may hold it
  const Conic5Node decoded = DecodeConic5Node(stored.data());
  EXPECT_EQ(decoded.points[3], 8);
  EXPECT_EQ(decoded.colour, 5);
  EXPECT_EQ(decoded.kind, 7);
  EXPECT_EQ(decoded.coefficients[2], 1.5L);
  std::vector<uint8_t> rewritten = stored;
  EncodeConic5Node(decoded, rewritten.data());
  EXPECT_EQ(rewritten, stored);
}

TEST(ConicNodes, AnOlderListBBlockReadsAsCurrentNodesWithEccentricityOne) {
  BinWriter older;
  older.I16(2);
  for (const std::array<short, 5>& n : {std::array<short, 5>{0, 1, 2, 3, 0}, std::array<short, 5>{4, 5, 6, 9, 2}}) {
    for (short v : n) older.I16(v);
    older.I32(0x12345678);
  }
  older.I16(77);  // what follows the block
  KeptRecordList list(kConicListBFormat);
  BinReader in(older.Data());
  ASSERT_TRUE(ReadOlderConicListB(in, list));
  EXPECT_EQ(in.I16(), 77);
  ASSERT_EQ(list.Count(), 2);
  const ConicNode second = DecodeConicNode(list.Record(1));
  EXPECT_EQ(second.a, 4);
  EXPECT_EQ(second.c, 6);
  EXPECT_EQ(second.colour, 9);
  EXPECT_EQ(second.kind, 2);
  for (int i = 0; i < 2; ++i) {
    const ConicNode node = DecodeConicNode(list.Record(i));
    EXPECT_STREQ(node.text, "1.0");
    EXPECT_EQ(node.value, 1.0L);
  }

  // A count beyond the bytes there, or an unknown kind, is refused and keeps the list.
  for (const bool shortBlock : {true, false}) {
    SCOPED_TRACE(shortBlock);
    BinWriter bad;
    bad.I16(shortBlock ? 3 : 1);
    for (short v : {short{0}, short{1}, short{2}, short{0}, static_cast<short>(shortBlock ? 0 : 7)}) bad.I16(v);
    bad.I32(0);
    BinReader badIn(bad.Data());
    EXPECT_FALSE(ReadOlderConicListB(badIn, list));
    EXPECT_FALSE(badIn.Ok());
    EXPECT_EQ(list.Count(), 2);
  }
}

// Every sample of the curve has the property that defines the conic, to 1e-9 of the figure's size.
TEST(ConicCurves, ByFociAndEccentricityTheSamplesKeepTheFocalDistances) {
  const Point2 F1{-1, 2};
  const Point2 F2{5, 2};  // c = 3
  struct Case {
    const char* name;
    Real e;
    ConicForm form;
    Real twoA;  // the sum (ellipse) or difference (hyperbola) of the focal distances
  };
  const Case cases[] = {
      {"ellipse e 0.6", 0.6L, ConicForm::Ellipse, 10},
      {"hyperbola e 1.5", 1.5L, ConicForm::Hyperbola, 4},
      {"ellipse e 1 (the segment of the foci)", 1, ConicForm::Ellipse, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConicCurve curve = ConicByFociAndEccentricity(F1, F2, c.e);
    ASSERT_EQ(curve.form, c.form);
    const std::vector<Point2> samples = ValidSamples(curve);
    ASSERT_GE(samples.size(), 150u);
    for (const Point2 X : samples) {
      const Real measured = c.form == ConicForm::Ellipse ? Dist(X, F1) + Dist(X, F2) : std::fabs(Dist(X, F1) - Dist(X, F2));
      ASSERT_NEAR(static_cast<double>(measured), static_cast<double>(c.twoA), 1e-9 * std::max(1.0, std::fabs(static_cast<double>(X.x))));
    }
  }
  EXPECT_EQ(ConicByFociAndEccentricity(F1, F1, 0.5L).form, ConicForm::None);
  EXPECT_EQ(ConicByFociAndEccentricity(F1, F2, 0).form, ConicForm::None);
}

TEST(ConicCurves, ByThreePointsFociAndAPointOrDirectrixAndFocus) {
  struct Case {
    const char* name;
    short kind;
    Point2 a, b, c;
    Real value;  // in: the typed eccentricity of kind 1
    ConicForm form;
    Real eccentricityAfter;
  };
  const Case cases[] = {
      // Foci (-3, 0), (3, 0) through (0, 4): a = 5, e = 3/5.
      {"ellipse", CONIC_B_ELLIPSE, {-3, 0}, {3, 0}, {0, 4}, 1, ConicForm::Ellipse, 0.6L},
      // Foci (-5, 0), (5, 0) through (3, 0): |8 - 2| = 2a, a = 3, e = 5/3.
      {"hyperbola", CONIC_B_HYPERBOLA, {-5, 0}, {5, 0}, {3, 0}, 1, ConicForm::Hyperbola, 5.0L / 3},
      {"directrix x = 0, focus (2, 0), e 0.5", CONIC_B_FOCUS_DIRECTRIX, {0, -1}, {0, 3}, {2, 0}, 0.5L,
       ConicForm::Ellipse, 0.5L},
      {"directrix x = 0, focus (2, 0), e 2", CONIC_B_FOCUS_DIRECTRIX, {0, -1}, {0, 3}, {2, 0}, 2, ConicForm::Hyperbola,
       2},
      {"directrix x = 0, focus (2, 0), e 1", CONIC_B_FOCUS_DIRECTRIX, {0, -1}, {0, 3}, {2, 0}, 1, ConicForm::Parabola,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Real value = c.value;
    const ConicCurve curve = ConicByThreePoints(c.kind, c.a, c.b, c.c, value);
    ASSERT_EQ(curve.form, c.form);
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.eccentricityAfter), 1e-15);
    if (c.kind == CONIC_B_FOCUS_DIRECTRIX) {
      // Every point is e times as far from the directrix as from the focus... the other way round: its distance
      // to the focus is e times its distance to the directrix.
      std::vector<Point2> points;
      if (c.form == ConicForm::Parabola) {
        CurveSample samples[kParabolaSteps + 1];
        ASSERT_TRUE(SampleParabola(curve, {0, 0}, {5, 5}, samples));
        for (const CurveSample& s : samples) {
          if (s.valid) points.push_back(s.p);
        }
      } else {
        points = ValidSamples(curve);
      }
      ASSERT_GE(points.size(), 150u);
      for (const Point2 X : points) {
        const Real toDirectrix = DistanceToLine(X, c.a, c.b);
        ASSERT_NEAR(static_cast<double>(Dist(X, c.c)), static_cast<double>(c.value * toDirectrix),
                    1e-9 * std::max<double>(1.0, static_cast<double>(toDirectrix)));
      }
    } else {
      const Real twoA = c.kind == CONIC_B_ELLIPSE ? 10 : 6;
      for (const Point2 X : ValidSamples(curve)) {
        const Real d1 = Dist(X, c.a);
        const Real d2 = Dist(X, c.b);
        const Real measured = c.kind == CONIC_B_ELLIPSE ? d1 + d2 : std::fabs(d1 - d2);
        ASSERT_NEAR(static_cast<double>(measured), static_cast<double>(twoA), 1e-9 * std::max<double>(1.0, d1));
      }
    }
  }

  // Coinciding foci: the ellipse is the circle about them through the point, the hyperbola nothing; a negative
  // eccentricity or a directrix of one point draws nothing.
  Real value = 7;
  const ConicCurve circle = ConicByThreePoints(CONIC_B_ELLIPSE, {1, 1}, {1, 1}, {4, 5}, value);
  ASSERT_EQ(circle.form, ConicForm::Circle);
  EXPECT_EQ(circle.p[0], (Point2{1, 1}));
  EXPECT_EQ(circle.p[1], (Point2{4, 5}));
  EXPECT_EQ(ConicByThreePoints(CONIC_B_HYPERBOLA, {1, 1}, {1, 1}, {4, 5}, value).form, ConicForm::None);
  EXPECT_EQ(value, 7);
  value = -0.5L;
  EXPECT_EQ(ConicByThreePoints(CONIC_B_FOCUS_DIRECTRIX, {0, 0}, {0, 1}, {2, 0}, value).form, ConicForm::None);
  value = 1;
  EXPECT_EQ(ConicByThreePoints(CONIC_B_FOCUS_DIRECTRIX, {0, 1}, {0, 1}, {2, 0}, value).form, ConicForm::None);
}

// The ellipse x'^2 / 25 + y'^2 / 9 = 1 turned by 30 degrees and moved to (1, -2), in world coordinates.
Point2 TurnedEllipsePoint(Real t) {
  const Real x = 5 * std::cos(t);
  const Real y = 3 * std::sin(t);
  const Real c = std::cos(PI / 6);
  const Real s = std::sin(PI / 6);
  return {1 + x * c - y * s, -2 + x * s + y * c};
}

Real TurnedEllipseResidual(Point2 P) {
  const Real c = std::cos(PI / 6);
  const Real s = std::sin(PI / 6);
  const Real dx = P.x - 1;
  const Real dy = P.y + 2;
  const Real x = dx * c + dy * s;
  const Real y = -dx * s + dy * c;
  return x * x / 25 + y * y / 9 - 1;
}

TEST(ConicCurves, ThroughFivePointsEveryKindThatDraws) {
  Conic5Node node;
  // An ellipse: the samples keep its equation, the node is classified and keeps the equation.
  {
    const std::array<Point2, 5> points = {TurnedEllipsePoint(0.1L), TurnedEllipsePoint(1.3L), TurnedEllipsePoint(2.0L),
                                          TurnedEllipsePoint(3.9L), TurnedEllipsePoint(5.5L)};
    const ConicCurve curve = ConicThroughNodePoints(node, points);
    ASSERT_EQ(curve.form, ConicForm::Ellipse);
    EXPECT_EQ(node.kind, CONIC_ELLIPSE);
    EXPECT_EQ(node.classified, 1);
    for (const Point2 X : ValidSamples(curve)) ASSERT_NEAR(static_cast<double>(TurnedEllipseResidual(X)), 0, 1e-9);
  }
  // The parabola y = x^2 / 4: focus (0, 1), directrix y = -1.
  {
    const std::array<Point2, 5> points = {Point2{-4, 4}, Point2{-1, 0.25L}, Point2{0.5L, 0.0625L}, Point2{2, 1},
                                          Point2{6, 9}};
    const ConicCurve curve = ConicThroughNodePoints(node, points);
    ASSERT_EQ(curve.form, ConicForm::Parabola);
    EXPECT_NEAR(static_cast<double>(curve.p[2].x), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.p[2].y), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.p[0].y), -1, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.p[1].y), -1, 1e-12);
    EXPECT_GT(std::fabs(curve.p[0].x - curve.p[1].x), 1e-6L);
  }
  // The pair of lines y = x and y = -x.
  {
    const std::array<Point2, 5> points = {Point2{1, 1}, Point2{2, 2}, Point2{-1, 1}, Point2{-2, 2}, Point2{3, -3}};
    const ConicCurve curve = ConicThroughNodePoints(node, points);
    ASSERT_EQ(curve.form, ConicForm::Lines);
    ASSERT_EQ(curve.lineCount, 2);
    int diagonal = 0;
    int antidiagonal = 0;
    for (int line = 0; line < 2; ++line) {
      const Point2 P = curve.p[2 * line];
      const Point2 Q = curve.p[2 * line + 1];
      ASSERT_GT(Dist(P, Q), 1e-6L);
      // Both points on the same one of the two lines.
      if (std::fabs(P.x - P.y) < 1e-9L && std::fabs(Q.x - Q.y) < 1e-9L) ++diagonal;
      if (std::fabs(P.x + P.y) < 1e-9L && std::fabs(Q.x + Q.y) < 1e-9L) ++antidiagonal;
    }
    EXPECT_EQ(diagonal, 1);
    EXPECT_EQ(antidiagonal, 1);
  }
  // Four points on one line fix no conic: the node keeps what it held.
  {
    node.kind = 3;
    const std::array<Point2, 5> points = {Point2{0, 0}, Point2{1, 0}, Point2{2, 0}, Point2{3, 0}, Point2{0, 1}};
    EXPECT_EQ(ConicThroughNodePoints(node, points).form, ConicForm::None);
    EXPECT_EQ(node.kind, 3);
  }
}

// Polylines as a canvas is asked to draw them, with the pen and tag of each.
class PolylineCatcher : public Canvas {
 public:
  PolylineCatcher(const View& view, DeviceContext& measure) : Canvas(view, measure, kEveryForm) {}
  struct Piece {
    std::vector<Point2> points;
    PenSpec pen;
    PickTag tag;
  };
  std::vector<Piece> pieces;
  std::vector<std::pair<Point2, Point2>> lines;
  int arcs = 0;

 protected:
  void DrawLine(Point2 P, Point2 Q, bool) override { lines.emplace_back(P, Q); }
  void DrawBeginPolyline(Point2 first) override { pieces.push_back({{first}, Pen().spec, Tag()}); }
  void DrawPolylineTo(Point2 next) override { pieces.back().points.push_back(next); }
  void DrawEndPolyline() override {}
  void DrawArc(Point2, Point2, Point2, Real) override { ++arcs; }
  void DrawArrowhead(Point2, Point2, Real, bool, Real) override {}
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2>, bool) override {}
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}
};

class PlaneConics : public PlaneWindowsTest {
 protected:
  // Free points at the places (numbered from 0).
  static void Build(TKest2Win& window, const std::vector<Point2>& places) {
    BaseFigure& f = window.Figure();
    for (const Point2 p : places) {
      f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
      ConstructionStep step;
      NewConstructionStep(step, STEP_FREE_POINT);
      ASSERT_EQ(f.ExecuteNewStep(step), 0);
    }
  }
  static void AddNode(KeptRecordList& list, short a, short b, short c, short colour, short kind,
                      const std::string& text) {
    const std::vector<uint8_t> record = ConicRecord(a, b, c, colour, kind, text, 0, 0);
    list.Prepend(record.data());
  }
  static std::vector<PolylineCatcher::Piece> Paint(TKest2Win& window) {
    RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps());
    PolylineCatcher canvas(window.GetView(), dc);
    window.PaintFigureLayer(canvas);
    return canvas.pieces;
  }
};

TEST_F(PlaneConics, AnEllipseIsDrawnInItsColourAndFollowsItsPoints) {
  TKest2Win& w = ShownWindow();
  // Foci (-3, 0), (3, 0) and the point (0, 2) on the ellipse: a = sqrt(13).
  Build(w, {{-3, 0}, {3, 0}, {0, 2}});
  AddNode(w.PlaneLists().conicsB, 0, 1, 2, 6, CONIC_B_ELLIPSE, "1.0");
  for (const Real y : {Real{2}, Real{1}}) {
    SCOPED_TRACE(static_cast<double>(y));
    const Real twoA = 2 * std::hypot(3.0L, y);
    const std::vector<PolylineCatcher::Piece> pieces = Paint(w);
    // The view shows -5 .. 5: the ellipse lies within it unless it is wider (2a > 10 reaches beyond x = 5).
    std::size_t drawn = 0;
    for (const PolylineCatcher::Piece& piece : pieces) {
      EXPECT_EQ(piece.pen.color, 6);
      EXPECT_EQ(piece.pen.width, 1);
      EXPECT_EQ(piece.pen.style, 0);
      EXPECT_EQ(piece.tag, (PickTag{kPickConicB, 0}));
      for (const Point2 X : piece.points) {
        ASSERT_NEAR(static_cast<double>(Dist(X, {-3, 0}) + Dist(X, {3, 0})), static_cast<double>(twoA), 1e-9);
      }
      drawn += piece.points.size();
    }
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_EQ(drawn, 151u);
    // The node keeps the eccentricity of what it drew: c / a.
    EXPECT_NEAR(static_cast<double>(DecodeConicNode(w.PlaneLists().conicsB.Record(0)).value),
                static_cast<double>(6 / twoA), 1e-15);
    // The point on the ellipse moves, the figure is replayed: the ellipse follows at the next paint.
    w.Figure().Points().Arrays().plane[2] = Point2{0, 1};
    w.Figure().RebuildFigure(nullptr);
  }
}

TEST_F(PlaneConics, AHyperbolaIsCutAtTheViewAndNeverJoinsItsBranches) {
  TKest2Win& w = ShownWindow();
  // Foci (-2, 0), (2, 0), eccentricity 2: a = 1, the branches meet the x-axis at -1 and 1.
  Build(w, {{-2, 0}, {2, 0}});
  AddNode(w.PlaneLists().conicsA, 0, 1, 1, 3, CONIC_A_KIND, "1+1");
  const std::vector<PolylineCatcher::Piece> pieces = Paint(w);
  ASSERT_GE(pieces.size(), 2u);
  bool left = false;
  bool right = false;
  for (const PolylineCatcher::Piece& piece : pieces) {
    const bool onRight = piece.points.front().x > 0;
    (onRight ? right : left) = true;
    for (const Point2 X : piece.points) {
      EXPECT_EQ(X.x > 0, onRight) << "a piece passes from one branch to the other";
      EXPECT_LE(std::fabs(X.x), 5 + 1e-12L);
      EXPECT_LE(std::fabs(X.y), 5 + 1e-12L);
      // A piece's end where the curve leaves the view lies on the chord between two samples.
      const bool atEdge = std::max(std::fabs(X.x), std::fabs(X.y)) > 5 - 0.03L;
      ASSERT_NEAR(static_cast<double>(std::fabs(Dist(X, {-2, 0}) - Dist(X, {2, 0}))), 2, atEdge ? 0.01 : 1e-9);
    }
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  // The pieces reach the edge of the view where the curve leaves it (one pixel of 0.025 inside it at most).
  Real highest = 0;
  for (const PolylineCatcher::Piece& piece : pieces) {
    for (const Point2 X : piece.points) highest = std::max(highest, std::fabs(X.y));
  }
  EXPECT_GT(highest, 5 - 0.03L);
}

TEST_F(PlaneConics, NodesWithAMissingPointOrAnEccentricityThatFailsDrawNothing) {
  struct Case {
    const char* name;
    int list;
    short a, b, c;
    const char* text;
  };
  const Case cases[] = {
      {"list A, second focus missing", 0, 0, 5, 5, "0.5"},
      {"list A, text no number", 0, 0, 1, 1, "0.5+"},
      {"list A, eccentricity 0", 0, 0, 1, 1, "0"},
      {"list B, point missing", 1, 0, 1, 9, "1.0"},
      {"list B, negative eccentricity", 1, 0, 1, 2, "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = ShownWindow();
    Build(w, {{-1, 0}, {1, 0}, {0, 3}});
    KeptRecordList& list = c.list == 0 ? w.PlaneLists().conicsA : w.PlaneLists().conicsB;
    AddNode(list, c.a, c.b, c.c, 2, c.list == 0 ? CONIC_A_KIND : CONIC_B_FOCUS_DIRECTRIX, c.text);
    const std::vector<uint8_t> before = list.Bytes();
    EXPECT_TRUE(Paint(w).empty());
    // The points and the text stay as they were.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 51, list.Bytes().begin()));
  }
}

TEST_F(PlaneConics, AConicThroughFivePointsIsDrawnAndItsNodeKeepsTheEquation) {
  TKest2Win& w = ShownWindow();
  // The ellipse x^2 / 16 + y^2 / 4 = 1 through five of its points.
  const Real r = std::sqrt(0.5L);
  Build(w, {{4, 0}, {0, 2}, {-4, 0}, {4 * r, -2 * r}, {-4 * r, 2 * r}});
  Conic5Node node;
  const short points[5] = {0, 1, 2, 3, 4};
  std::memcpy(node.points, points, sizeof points);
  node.colour = 9;
  BinWriter out;
  WriteConic5Node(out, node);
  std::vector<uint8_t> record = out.Data();
  record[266] = 0x5A;
  w.PlaneLists().conicsC.Prepend(record.data());
  const std::vector<PolylineCatcher::Piece> pieces = Paint(w);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].pen.color, 9);
  EXPECT_EQ(pieces[0].tag, (PickTag{kPickConicC, 0}));
  EXPECT_EQ(pieces[0].points.size(), 151u);
  for (const Point2 X : pieces[0].points) {
    ASSERT_NEAR(static_cast<double>(X.x * X.x / 16 + X.y * X.y / 4), 1, 1e-9);
  }
  const uint8_t* kept = w.PlaneLists().conicsC.Record(0);
  const Conic5Node after = DecodeConic5Node(kept);
  EXPECT_EQ(after.kind, CONIC_ELLIPSE);
  EXPECT_EQ(after.classified, 1);
  // The equation is fixed up to a factor: x^2 + 4 y^2 - 16 = 0.
  const Real k = after.coefficients[0];
  ASSERT_GT(std::fabs(k), 1e-12L);
  EXPECT_NEAR(static_cast<double>(after.coefficients[1] / k), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(after.coefficients[2] / k), 4, 1e-12);
  EXPECT_NEAR(static_cast<double>(after.coefficients[5] / k), -16, 1e-12);
  EXPECT_EQ(kept[266], 0x5A);
}

TEST_F(PlaneConics, ADegenerateConicIsItsWholeLinesAndAParabolaSpansTheView) {
  TKest2Win& w = ShownWindow();
  // Points 0..4 on the lines y = 2x and y = 1 - x; points 5, 6, 7: the directrix y = -1 and the focus (0, 1).
  Build(w, {{1, 2}, {2, 4}, {-1, 2}, {-2, 3}, {3, -2}, {-1, -1}, {1, -1}, {0, 1}});
  Conic5Node lines;
  BinWriter out;
  WriteConic5Node(out, lines);
  w.PlaneLists().conicsC.Prepend(out.Data().data());
  AddNode(w.PlaneLists().conicsB, 5, 6, 7, 1, CONIC_B_FOCUS_DIRECTRIX, "1");
  RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps());
  PolylineCatcher canvas(w.GetView(), dc);
  w.PaintFigureLayer(canvas);
  // The two lines, each drawn whole across the view: from edge to edge (one pixel of 0.025 inside).
  ASSERT_EQ(canvas.lines.size(), 2u);
  const auto onEdge = [](Point2 X) { return std::max(std::fabs(X.x), std::fabs(X.y)) > 5 - 0.03L; };
  const auto residuals = [](Point2 X) { return std::min(std::fabs(X.y - 2 * X.x), std::fabs(X.y - 1 + X.x)); };
  for (const auto& [P, Q] : canvas.lines) {
    EXPECT_TRUE(onEdge(P) && onEdge(Q));
    EXPECT_LT(residuals(P), 1e-9L);
    EXPECT_LT(residuals(Q), 1e-9L);
  }
  // The parabola y = x^2 / 4 runs into the view's top edge at x = -2 sqrt(5) and 2 sqrt(5).
  ASSERT_EQ(canvas.pieces.size(), 1u);
  const std::vector<Point2>& points = canvas.pieces[0].points;
  for (const Point2 X : points) ASSERT_NEAR(static_cast<double>(X.y), static_cast<double>(X.x * X.x / 4), 1e-9);
  EXPECT_NEAR(static_cast<double>(points.front().x), -2 * std::sqrt(5.0), 0.05);
  EXPECT_NEAR(static_cast<double>(points.back().x), 2 * std::sqrt(5.0), 0.05);
}

}  // namespace
