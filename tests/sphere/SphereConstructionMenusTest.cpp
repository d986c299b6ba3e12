// The spherical constructions reached as a user reaches them, through the menus of a sphere window on the headless
// back end: a triangle's circumcircle, incircle and centres, a ring of touching circles, a regular polygon, and the
// triangle's area read in the measurements dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "commands/TConstructionDlgs.h"
#include "base/Angles.h"
#include "kernel/SphereArcs.h"
#include "resources/ControlIds.h"
#include "tests/sphere/SphereWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SphereConstructionMenus : public SphereWindowFixture {
 protected:
  SphereConstructionMenus() {
    a_ = AddPoint(Front(-0.3L, -0.2L));
    b_ = AddPoint(Front(0.3L, -0.2L));
    c_ = AddPoint(Front(0, 0.35L));
    for (const auto& [p, q] : {std::pair{a_, b_}, std::pair{b_, c_}, std::pair{c_, a_}}) {
      EXPECT_EQ(RunStep(STEP_SEGMENTS, {static_cast<short>(p), static_cast<short>(q), -1}), 0);
    }
  }
  // Runs the command with the text typed into its one-line question.
  void RunWithText(int command, const std::string& text) {
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, text).Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(command));
  }
  StepCode LastStepCode() const { return window_->Sphere().History().DoneList().back().code; }
  std::size_t Steps() const { return window_->Sphere().History().DoneList().size(); }

  int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SphereConstructionMenus, TheMenuOffersEveryConstructionOfTheTriangle) {
  const std::vector<int> ids = window_->GetMenu().CommandIds();
  const std::set<int> offered(ids.begin(), ids.end());
  for (const int id : {CM_INTERSECT_LINE_LINE, CM_INTERSECT_CIRCLE_CIRCLE, CM_INTERSECT_LINE_CIRCLE, CM_CIRCUMCENTER,
                       CM_INCENTER, CM_ORTHOCENTER, CM_BISECT_ANGLES, CM_PERPENDICULAR, CM_TANGENTS_POINT_CIRCLE,
                       CM_TANGENTS_CIRCLE_CIRCLE, CM_POLAR_TRIANGLE, CM_CIRCUMCIRCLE, CM_INCIRCLE,
                       CM_CIRCLE_RADIUS_CENTER, CM_EXCIRCLE, CM_TANGENT_CIRCLES, CM_SODDY_CIRCLES,
                       CM_REGULAR_POLYGON_BY_SIDE_OR_ANGLE, CM_CIRCLE_CHAIN, CM_MEASUREMENTS}) {
    EXPECT_EQ(offered.count(id), 1u) << id;
    EXPECT_TRUE(window_->HasCommandHandler(id)) << id;
  }
}

TEST_F(SphereConstructionMenus, ATriangleWithItsCirclesCentresRingPolygonAndArea) {
  const struct {
    int command;
    StepCode code;
  } made[] = {
      {CM_CIRCUMCIRCLE, STEP_CIRCUMCIRCLE}, {CM_INCIRCLE, STEP_INCIRCLE},     {CM_CIRCUMCENTER, STEP_CIRCUMCENTRE},
      {CM_INCENTER, STEP_INCENTRE},         {CM_ORTHOCENTER, STEP_ORTHOCENTRE}, {CM_EXCIRCLE, STEP_EXCIRCLE},
      {CM_TANGENT_CIRCLES, STEP_TANGENT_CIRCLES},
  };
  for (const auto& m : made) {
    const std::size_t steps = Steps();
    RunWithText(m.command, "ABC");
    EXPECT_TRUE(backend_.MessageBoxes().empty()) << m.command << ": " << LastBoxText(backend_);
    ASSERT_EQ(Steps(), steps + 1) << m.command;
    EXPECT_EQ(LastStepCode(), m.code);
  }
  // The circumcircle runs through the vertices.
  const SphereFigure& figure = window_->Sphere();
  const CircleRecord& circumcircle = figure.Objects().circles[0];
  const Point3 O = PositionOf(circumcircle.centre);
  for (const int v : {a_, b_, c_}) EXPECT_NEAR(AngleBetweenUnit3(O, PositionOf(v)), figure.Objects().circleRadii[0], 1e-15L);

  // A closed ring of four circles about a central one, drawn from the ring dialog.
  ASSERT_TRUE(window_->ExecuteCommand(CM_CIRCLE_CHAIN));
  ASSERT_NE(window_->RingDialog(), nullptr);
  HeadlessDialog& ring = *backend_.NativeOf(*window_->RingDialog());
  ring.Type(CIRRING::INNER, "0.3");
  ring.Select(CIRRING::COUNT, 3);
  const int circles = figure.Objects().circles.Last();
  ring.Press(CIRRING::DRAW);
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  ASSERT_EQ(LastStepCode(), STEP_CIRCLE_RING);
  EXPECT_EQ(figure.Objects().circles.Last(), circles + 5);

  // A regular pentagon of side 0.6.
  backend_.QueueDialog(DialogScript("HREGPOLY").Type(HREGPOLY::COUNT, "5").Type(HREGPOLY::SIDE, "0.6").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON_BY_SIDE_OR_ANGLE));
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  ASSERT_EQ(LastStepCode(), STEP_REGULAR_POLYGON);
  const int last = figure.Points().LastPoint();
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(AngleBetweenUnit3(PositionOf(last - k), PositionOf(last - (k + 1) % 5)), 0.6L, 1e-15L);
  }

  // The triangle's area in the measurements dialog: its angle excess.
  backend_.QueueDialog(DialogScript("MEAS").Type(MEAS::FORMULA, "ABC").Press(MEAS::APPLY).Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_MEASUREMENTS));
  ASSERT_EQ(window_->ValueTexts().size(), 1u);
  const std::string shown = window_->Evaluator().FormatExpressionValue(window_->ValueTexts()[0].text);
  ASSERT_EQ(shown.rfind(" = ", 0), 0u) << shown;
  // The excess of the angle sum over a half turn, each angle between the planes of the two sides at its vertex.
  const Point3 v[3] = {PositionOf(a_), PositionOf(b_), PositionOf(c_)};
  Real excess = -PI;
  for (int k = 0; k < 3; ++k) {
    Point3 n1;
    Point3 n2;
    Cross3(n1, v[k], v[(k + 1) % 3]);
    Cross3(n2, v[k], v[(k + 2) % 3]);
    Normalize3(n1);
    Normalize3(n2);
    excess += std::acos(Dot3(n1, n2));
  }
  EXPECT_NEAR(std::stod(shown.substr(3)), static_cast<double>(excess), 1e-4);
}

}  // namespace
