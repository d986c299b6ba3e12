// The polygon commands of the shared figure-window set, run through their menu commands in a plane document
// window on the headless back end with their dialogs answered by scripts: regular and star polygons, the regular
// polygon by its side or angle in a hyperbolic window, the quadrilaterals from two sides and an angle, and the
// regular polygons glued on segments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/PolygonDialogs.h"
#include "figwin/TDoUndoDlg.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

constexpr double kTol = 1e-9;

class PolygonCommandsTest : public FigureWindowTest {
 protected:
  int LastPoint() { return Window().Points().LastPoint(); }
  int LastSegment() { return Window().Figure().Objects().segments.Last(); }
  double Length(int a, int b) {
    const Point2 p = Window().Figure().Plane(a);
    const Point2 q = Window().Figure().Plane(b);
    return std::hypot(static_cast<double>(p.x - q.x), static_cast<double>(p.y - q.y));
  }
};

TEST_F(PolygonCommandsTest, RegularPolygonsFromTheirDialog) {
  struct Row {
    const char* count;
    const char* side;
    short status;  // 0: made, with count vertices of the side length
  };
  const Row rows[] = {
      {"3", "1.0", 0},
      {"100", "0.1", 0},
      {"2+4", "2", 0},
      {"2", "1.0", ERR_OUT_OF_RANGE},
      {"X", "1.0", ERR_UNINTELLIGIBLE},
      {"4.5", "1", ERR_UNINTELLIGIBLE},
      {"9002", "1", ERR_OUT_OF_RANGE},  // more sides than the segment table holds
      {"7879", "1", ERR_NOT_FOUND},     // more vertices than the point table holds
      {"5", "X+", ERR_UNINTELLIGIBLE},
      {"5", "0-1", ERR_NOT_POSITIVE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.count) + " / " + row.side);
    Window().ClearDocument();
    const std::size_t boxes = Boxes();
    backend_.QueueDialog(DialogScript("REGPOLY").Type(REGPOLY::COUNT, row.count).Type(REGPOLY::SIDE, row.side).Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(CM_REGULAR_POLYGON));
    if (row.status != 0) {
      EXPECT_EQ(Boxes(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(row.status));
      EXPECT_EQ(LastPoint(), -1);
      EXPECT_EQ(LastSegment(), -1);
      EXPECT_TRUE(Window().History().DoneList().empty());
      continue;
    }
    const int n = LastPoint() + 1;
    const double side = std::string(row.side) == "2" ? 2 : std::stod(row.side);
    ASSERT_EQ(n, std::string(row.count) == "2+4" ? 6 : std::stoi(row.count));
    EXPECT_EQ(LastSegment(), n - 1);
    for (int k = 0; k < n; ++k) EXPECT_NEAR(Length(k, (k + 1) % n), side, kTol) << k;
    // All vertices on one circle about their centroid.
    Point2 c{0, 0};
    for (int k = 0; k < n; ++k) c = c + Window().Figure().Plane(k);
    c = (Real{1} / n) * c;
    const double radius = side / (2 * std::sin(M_PI / n));
    for (int k = 0; k < n; ++k) {
      const Point2 p = Window().Figure().Plane(k);
      EXPECT_NEAR(std::hypot(static_cast<double>(p.x - c.x), static_cast<double>(p.y - c.y)), radius, 1e-7) << k;
    }
  }
}

TEST_F(PolygonCommandsTest, CancelledDialogChangesNothing) {
  backend_.QueueDialog(DialogScript("REGPOLY").Press(kCancelButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_REGULAR_POLYGON));
  backend_.QueueDialog(DialogScript("STARPOLY").Press(kCancelButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_STAR_POLYGON));
  backend_.QueueDialog(DialogScript("SKSDATA").Press(kCancelButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_KITE));
  EXPECT_EQ(LastPoint(), -1);
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(PolygonCommandsTest, StarPolygonsJoinEveryKthVertex) {
  struct Row {
    const char* n;
    const char* k;
    short status;
  };
  const Row rows[] = {{"7", "3", 0}, {"5", "4", 0}, {"5", "2", 0}, {"5", "5", ERR_OUT_OF_RANGE},
                      {"5", "0", ERR_OUT_OF_RANGE}, {"2", "1", ERR_OUT_OF_RANGE}, {"7", "Y", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("{") + row.n + "/" + row.k + "}");
    Window().ClearDocument();
    backend_.QueueDialog(DialogScript("STARPOLY").Type(STARPOLY::COUNT, row.n).Type(STARPOLY::SKIP, row.k).Type(STARPOLY::SIDE, "1.0").Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(CM_STAR_POLYGON));
    if (row.status != 0) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(row.status));
      EXPECT_EQ(LastPoint(), -1);
      continue;
    }
    const int n = std::stoi(row.n);
    const int k = std::stoi(row.k);
    ASSERT_EQ(LastPoint(), n - 1);
    ASSERT_EQ(LastSegment(), n - 1);
    // Each side joins a vertex to the k-th one after it; the vertices stand evenly on one circle, so every side
    // is as long as the first.
    const FigureObjectTables& objects = Window().Figure().Objects();
    for (int s = 0; s < n; ++s) {
      const SegmentRecord& seg = objects.segments[s];
      const int a = seg.points[1];
      const int b = seg.points[2];
      EXPECT_TRUE((b - a + n) % n == k || (a - b + n) % n == k) << a << " " << b;
      EXPECT_NEAR(Length(a, b), Length(0, k), kTol);
    }
  }
}

TEST_F(PolygonCommandsTest, QuadrilateralsFromTwoSidesAndTheirAngle) {
  struct Row {
    int command;
    const char* a;
    const char* angle;
    const char* b;
    short status;
    double sides[4];  // V1V2, V2V3, V3V4, V4V1
  };
  const Row rows[] = {
      {CM_KITE, "5", "60", "8", 0, {5, 5, 8, 8}},
      {CM_PARALLELOGRAM, "5", "60", "8", 0, {5, 8, 5, 8}},
      {CM_ISOSCELES_TRAPEZOID, "5", "60", "2", 0, {5, 2, 3, 2}},
      {CM_ISOSCELES_TRAPEZOID, "5", "60", "5", ERR_NO_FIGURE, {}},
      {CM_KITE, "5", "180", "8", ERR_ANGLES_TOO_LARGE, {}},
      {CM_PARALLELOGRAM, "5", "X+", "8", 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " " + row.angle + " " + row.b);
    Window().ClearDocument();
    backend_.QueueDialog(DialogScript("SKSDATA").Type(SKSDATA::FIRST_SIDE, row.a).Type(SKSDATA::ANGLE, row.angle).Type(SKSDATA::SECOND_SIDE, row.b).Press(kOkButton));
    ASSERT_TRUE(Window().ExecuteCommand(row.command));
    if (row.status != 0) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(row.status));
      EXPECT_EQ(LastPoint(), -1);
      EXPECT_EQ(LastSegment(), -1);
      continue;
    }
    ASSERT_EQ(LastPoint(), 3);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Length(k, (k + 1) % 4), row.sides[k], kTol) << k;
    // The first side lies along the x axis, its first vertex left of and below the view's centre.
    const Point2 v1 = Window().Figure().Plane(0);
    const Point2 v2 = Window().Figure().Plane(1);
    EXPECT_NEAR(static_cast<double>(v2.y - v1.y), 0, kTol);
    EXPECT_LE(v1.x, 0);
    EXPECT_LE(v1.y, 0);
  }
}

TEST_F(PolygonCommandsTest, AnglesOfferedForARegularPolygon) {
  EXPECT_EQ(RegularPolygonAngleText(6, false), "108.0");
  EXPECT_EQ(RegularPolygonAngleText(6, true), "128.6");
  EXPECT_EQ(RegularPolygonAngleText(5, false), "90.0");
}

TEST_F(PolygonCommandsTest, HyperbolicRegularPolygonBySideOrByAngle) {
  TKest2Win hyperbolic(nullptr, "h", 1);
  hyperbolic.Create();
  hyperbolic.SetFrame({0, 0, 400, 400});
  // By its angle: a pentagon with right angles.
  backend_.QueueDialog(DialogScript("HREGPOLY").Type(HREGPOLY::COUNT, "5").Check(HREGPOLY::BY_ANGLE).Check(HREGPOLY::BY_SIDE, false).Type(HREGPOLY::ANGLE, "90").Press(kOkButton));
  ASSERT_TRUE(hyperbolic.ExecuteCommand(CM_REGULAR_POLYGON_BY_SIDE_OR_ANGLE));
  ASSERT_EQ(hyperbolic.Points().LastPoint(), 4);
  ASSERT_EQ(hyperbolic.History().DoneList().size(), 1u);
  EXPECT_EQ(hyperbolic.History().DoneList().back().operands[1], 2);
  // The side of a regular pentagon with right angles: cosh(s/2) = cos(pi/5) / sin(pi/4).
  const double side = 2 * std::acosh(std::cos(M_PI / 5) / std::sin(M_PI / 4));
  EXPECT_NEAR(static_cast<double>(hyperbolic.Figure().PointDistance(0, 1)), side, 1e-9);
  // By its side.
  backend_.QueueDialog(DialogScript("HREGPOLY").Type(HREGPOLY::COUNT, "3").Type(HREGPOLY::SIDE, "0.5").Press(kOkButton));
  ASSERT_TRUE(hyperbolic.ExecuteCommand(CM_REGULAR_POLYGON_BY_SIDE_OR_ANGLE));
  ASSERT_EQ(hyperbolic.Points().LastPoint(), 7);
  EXPECT_EQ(hyperbolic.History().DoneList().back().operands[1], 1);
  EXPECT_NEAR(static_cast<double>(hyperbolic.Figure().PointDistance(5, 6)), 0.5, 1e-9);
  hyperbolic.Destroy();
}

TEST_F(PolygonCommandsTest, GlueRegularPolygonsOnTypedSegments) {
  BuildTriangleAndSegments(0);  // A(0, 0), B(3, 0), C(3, 4) with its sides
  ASSERT_TRUE(Window().ExecuteCommand(CM_GLUE_REGULAR_POLYGON));
  TDoUndoDlg* dialog = Window().InputDialog(InputDialogId::GlueRegularPolygon);
  ASSERT_NE(dialog, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*dialog);
  // A square on AB: two new vertices, three new sides.
  native.Type(INPUT::EDITS.At(0), "4");
  native.Type(INPUT::EDITS.At(1), "AB");
  native.Press(INPUT::DO);
  ASSERT_EQ(LastPoint(), 4);
  EXPECT_EQ(LastSegment(), 5);
  EXPECT_NEAR(Length(1, 3), 3, kTol);
  EXPECT_NEAR(Length(3, 4), 3, kTol);
  EXPECT_NEAR(Length(0, 3), 3 * std::sqrt(2.0), kTol);
  // Bad counts and lists leave the figure as it is.
  const struct {
    const char* count;
    const char* sides;
    short status;
  } bad[] = {{"2", "AB", ERR_OUT_OF_RANGE}, {"4", "A", ERR_UNINTELLIGIBLE}, {"4", "XY", ERR_NOT_FOUND},
             {"Q", "AB", ERR_OUT_OF_RANGE}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.count + std::string(" ") + b.sides);
    native.Type(INPUT::EDITS.At(0), b.count);
    native.Type(INPUT::EDITS.At(1), b.sides);
    native.Press(INPUT::DO);
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(b.status));
    EXPECT_EQ(LastPoint(), 4);
  }
}

}  // namespace
