// The spherical window as a user meets it: its default view, its menu and keys, and what the mouse makes and moves
// (the mouse as the window's own events: a press, moves and the release).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Angles.h"
#include "base/TextEncoding.h"
#include "docwin/NumberFormat.h"
#include "kernel/SphereArcs.h"
#include "sphere/model/SphereMoves.h"
#include "platform/Keys.h"
#include "resources/Resources.h"
#include "tests/sphere/SphereWindowFixture.h"
#include "tests/support/MenuPaths.h"

namespace {

class SphereWindow : public SphereWindowFixture {
 protected:
  std::string MenuPath(int command) const { return menu_paths::MenuPath(window_->GetMenu(), command); }
};

TEST_F(SphereWindow, ANewWindowLooksFromTheDefaultEyeAndCtrlWBringsItBack) {
  const SpaceView& camera = window_->Camera();
  EXPECT_EQ(camera.eye, (Point3{6, 8, 5}));
  EXPECT_EQ(camera.lookAt, (Point3{0, 0, 0}));
  EXPECT_EQ(camera.box.max, (Point3{0.7L, 0.7L, 0.7L}));
  EXPECT_EQ(window_->MouseToolMode(), CM_TOOL_SEGMENTS);
  // The rim of the sphere seen from there.
  EXPECT_NEAR(Dot3(window_->Rim().eyeDirection, {6, 8, 5}), std::sqrt(125.0L), 1e-15L);
  // The view of the window as it stands on the screen now.
  EXPECT_TRUE(window_->TranslateAccelerator('W', kModCtrl));
  const Point2 half = window_->GetView().HalfSizes();

  ASSERT_TRUE(window_->ExecuteCommand(CM_TURN_RIGHT));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EYE_FARTHER));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ZOOM_IN));
  EXPECT_NE(window_->Camera().eye, (Point3{6, 8, 5}));
  EXPECT_TRUE(window_->TranslateAccelerator('W', kModCtrl));
  EXPECT_EQ(window_->Camera().eye, (Point3{6, 8, 5}));
  EXPECT_NEAR(window_->GetView().HalfSizes().x, half.x, 1e-15L);
  EXPECT_NEAR(window_->GetView().HalfSizes().y, half.y, 1e-15L);
}

TEST_F(SphereWindow, ANewWindowOpensWithTheValuesTheLastOneClosedWith) {
  window_->SetMouseToolMode(CM_TOOL_ROTATE);
  window_->SetDisplayMode(DISPLAY_SHADED);
  window_->figureOptions.grainSize = 5;
  NumberFormat format = window_->GetNumberFormat();
  format.decimals = 4;
  window_->SetNumberFormat(format);
  window_->Camera().eye = {-7, 5, 3};
  window_->viewSteps.zoomFactor = 1.5L;
  window_->Camera().rotationStep = 0.125L;
  window_->Destroy();
  window_ = NewWindow();
  EXPECT_EQ(window_->MouseToolMode(), CM_TOOL_ROTATE);
  EXPECT_EQ(window_->RenderSettings().displayMode, DISPLAY_SHADED);
  EXPECT_EQ(window_->figureOptions.grainSize, 5);
  EXPECT_EQ(window_->GetNumberFormat().decimals, 4);
  EXPECT_EQ(window_->GetNumberFormat().fieldWidth, 6);
  EXPECT_EQ(window_->Camera().eye, (Point3{-7, 5, 3}));
  EXPECT_EQ(window_->viewSteps.zoomFactor, 1.5L);
  EXPECT_EQ(window_->Camera().rotationStep, 0.125L);
}

TEST_F(SphereWindow, TheMenuOffersTheSphereCommandsWhereTheUserLooks) {
  EXPECT_EQ(MenuPath(CM_DISPLAY_COLORED), "Izgled > Nevidljive linije > Skrivene");
  EXPECT_EQ(MenuPath(CM_DISPLAY_HIDDEN_DOTTED), "Izgled > Nevidljive linije > Točkane");
  EXPECT_EQ(MenuPath(CM_DISPLAY_HIDDEN_SHOWN), "Izgled > Nevidljive linije > Pokazane");
  EXPECT_EQ(MenuPath(CM_COLOR_SLOT14), "Razno > Boja > Sfere ...");
  EXPECT_EQ(MenuPath(CM_COLOR_SLOT11), "Razno > Boja > Ruba sfere ...");
  EXPECT_EQ(MenuPath(CM_EYE_COORDINATES), "Izgled > Očište > Koordinate ...");
  EXPECT_EQ(MenuPath(CM_TOOL_RAYS), "");
  // Every command offered has its handler in the window's chain.
  for (int id : window_->GetMenu().CommandIds()) EXPECT_TRUE(window_->HasCommandHandler(id)) << id;
}

// The angle options of the menu decide how a typed angle that turns clockwise shows, and a saved document brings
// them back.
TEST_F(SphereWindow, TypedAnglesShowAsTheMenusAngleOptionsSay) {
  ASSERT_FALSE(MenuPath(CM_NEGATIVE_ANGLES).empty());
  ASSERT_FALSE(MenuPath(CM_COUNTERCLOCKWISE_ANGLES).empty());
  std::string text = "<";
  for (const Point3& p : {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}}) {
    text += window_->Sphere().Points().PointLabelText(AddPoint(p));
  }
  const auto shown = [&](TKestSMWin& window) {
    ExprValue value;
    std::string typed = text;
    EXPECT_LE(window.Sphere().Evaluator().EvaluateExpression(typed, value), 0);
    return value.x;
  };
  struct Options {
    bool negative, counterclockwise;
    Real shown;  // the clockwise right angle
  };
  for (const Options& o : {Options{true, true, -90}, Options{false, true, 270}, Options{false, false, 90}}) {
    for (int press = 0; press < 4 && window_->NegativeAngles() != o.negative; ++press) {
      window_->ExecuteCommand(CM_NEGATIVE_ANGLES);
    }
    for (int press = 0; press < 4 && window_->CounterclockwiseAngles() != o.counterclockwise; ++press) {
      window_->ExecuteCommand(CM_COUNTERCLOCKWISE_ANGLES);
    }
    ASSERT_EQ(window_->NegativeAngles(), o.negative);
    ASSERT_EQ(window_->CounterclockwiseAngles(), o.counterclockwise);
    EXPECT_NEAR(shown(*window_), o.shown, 1e-13L) << o.negative << o.counterclockwise;

    DocumentBytes("angles.qls");
    std::unique_ptr<TKestSMWin> reopened = NewWindow();
    reopened->SetDocumentPath(folders_.Dir().File("angles.qls"), true);
    ASSERT_EQ(reopened->LoadDocument(), 0);
    EXPECT_NEAR(shown(*reopened), o.shown, 1e-13L) << "reopened " << o.negative << o.counterclockwise;
    reopened->Destroy();
  }
}

TEST_F(SphereWindow, ThirtyTwoKeysOfTheSphericalWindow) {
  const AcceleratorResource* keys = window_->Accelerators();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->count, 32);
  for (int i = 0; i < keys->count; ++i) EXPECT_TRUE(window_->HasCommandHandler(keys->entries[i].command));
  // The display modes follow the menu, and the arrows turn the eye.
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_HIDDEN_DOTTED));
  EXPECT_EQ(window_->RenderSettings().displayMode, DISPLAY_HIDDEN_DOTTED);
  const Point3 before = window_->Camera().eye;
  EXPECT_TRUE(window_->TranslateAccelerator(kKeyLeft, kModNone));
  EXPECT_NE(window_->Camera().eye, before);
  EXPECT_NEAR(std::hypot(window_->Camera().eye.x, window_->Camera().eye.y), 10, 1e-15L);
}

TEST_F(SphereWindow, TheRightButtonAddsAPointAndDeletesIt) {
  const Point3 place = Front(0.1L, 0.2L);
  Press(place, MouseButton::Right);
  ASSERT_EQ(window_->Points().LastPoint(), 0);
  EXPECT_LT(TaxicabDistance3(PositionOf(0), place), 0.01L);
  EXPECT_EQ(window_->History().DoneList().size(), 1u);
  // Next to it, farther than 0.05: a second point.
  Press(Front(0.2L, 0.2L), MouseButton::Right);
  EXPECT_EQ(window_->Points().LastPoint(), 1);
  // On it: it goes.
  Press(place, MouseButton::Right);
  EXPECT_FALSE(window_->Points().PointExists(0));
  EXPECT_EQ(window_->History().DoneList().size(), 3u);
}

TEST_F(SphereWindow, DraggingFromPointToPointMakesASegmentACircleOrNothing) {
  const int a = AddPoint(Front(-0.2L, 0));
  const int b = AddPoint(Front(0.2L, 0));
  Drag(PositionOf(a), PositionOf(b));
  ASSERT_EQ(window_->Objects().segments.Last(), 0);
  EXPECT_EQ(window_->Objects().segments[0].points[1], a);
  // Released on the point it started from: nothing.
  Drag(PositionOf(a), PositionOf(a));
  EXPECT_EQ(window_->Objects().segments.Last(), 0);
  // Over the segment again: kept, unless erasing before redrawing is on.
  Drag(PositionOf(a), PositionOf(b));
  EXPECT_EQ(window_->Objects().segments.Last(), 0);
  EXPECT_TRUE(window_->Objects().segments[0].alive);
  window_->figureOptions.eraseOnRedraw = true;
  Drag(PositionOf(a), PositionOf(b));
  EXPECT_FALSE(window_->Objects().segments[0].alive);

  // The circle tool released away from every point makes the point there first.
  window_->SetMouseToolMode(CM_TOOL_CIRCLES);
  const Point3 away = Front(0, 0.3L);
  Drag(PositionOf(a), away);
  ASSERT_EQ(window_->Objects().circles.Last(), 0);
  const CircleRecord& circle = window_->Objects().circles[0];
  EXPECT_EQ(circle.centre, a);
  EXPECT_LT(TaxicabDistance3(PositionOf(circle.points[0]), away), 0.01L);
}

TEST_F(SphereWindow, AClickOnACircleMakesAPointSlidingOnItWhereTheClickWas) {
  const int pole = AddPoint(Front(0, 0));
  const int start = AddPoint(Front(0.3L, 0));
  ASSERT_EQ(RunStep(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(pole), static_cast<short>(start), -1}), 0);
  const ArcFrame frame = window_->Sphere().CircleFrame(0);
  const Real t = 100 * RADIANS_PER_DEGREE;
  const Point3 onCircle = frame.U + frame.W * std::cos(t) + frame.N * std::sin(t);
  Press(onCircle, MouseButton::Right);
  const int made = window_->Points().LastPoint();
  ASSERT_EQ(made, 2);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_MOVABLE_POINT_ON_CIRCLE);
  EXPECT_LT(TaxicabDistance3(PositionOf(made), onCircle), 0.01L);

  // Dragged, it slides along the circle and stays on it.
  window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const Real later = 150 * RADIANS_PER_DEGREE;
  const Point3 target = frame.U + frame.W * std::cos(later) + frame.N * std::sin(later);
  Drag(PositionOf(made), target);
  EXPECT_LT(TaxicabDistance3(PositionOf(made), target), 0.01L);
  EXPECT_NEAR(window_->Points().Definition(made).parameter, 150.0L / 360, 0.005L);
}

TEST_F(SphereWindow, DraggingAFreePointTakesEveryDependentObjectAlong) {
  window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const int a = AddPoint(Front(-0.2L, -0.1L));
  const int b = AddPoint(Front(0.2L, -0.1L));
  const int c = AddPoint(Front(0, 0.25L));
  ASSERT_EQ(RunStep(STEP_SEGMENTS, {static_cast<short>(a), static_cast<short>(b), -1}), 0);
  ASSERT_EQ(RunStep(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(c), static_cast<short>(b), -1}), 0);
  // A point sliding on the segment, half way.
  window_->Points().Definition(window_->Points().LastPoint() + 1).parameter = 0.5L;
  ASSERT_EQ(RunStep(STEP_MOVABLE_POINT_ON_SEGMENT, {static_cast<short>(a), static_cast<short>(b), 0}), 0);
  const int middle = window_->Points().LastPoint();
  const std::size_t steps = window_->History().DoneList().size();

  const Point3 target = UnderPixel(Front(0.3L, 0.05L));
  Drag(PositionOf(b), target);
  EXPECT_EQ(PositionOf(b), target);
  // The sliding point is half way along the new arc, the circle passes through the moved point.
  EXPECT_NEAR(Distance3(PositionOf(middle), window_->Sphere().Geo().Along(PositionOf(a), target, 0.5L)), 0, 1e-15L);
  EXPECT_NEAR(window_->Sphere().SegmentFrame(0).angle, AngleBetweenUnit3(PositionOf(a), target), 1e-15L);
  Point3 Y;
  Real t = 0;
  EXPECT_TRUE(ProjectOntoCircleArc(window_->Sphere().CircleFrame(0), PositionOf(c), 360, target, Y, t));
  EXPECT_LT(TaxicabDistance3(Y, target), 1e-15L);
  // A drag leaves the history as it was and the document changed.
  EXPECT_EQ(window_->History().DoneList().size(), steps);
  EXPECT_TRUE(window_->IsModified());
}

TEST_F(SphereWindow, ARigidGroupTurnsAsOneAndKeepsItsAngles) {
  window_->SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const int a = AddPoint(Front(-0.2L, -0.1L));
  const int b = AddPoint(Front(0.2L, -0.1L));
  const int c = AddPoint(Front(0, 0.25L));
  for (int p : {a, b, c}) window_->Points().Definition(p).group = 3;
  const Real ab = AngleBetweenUnit3(PositionOf(a), PositionOf(b));
  const Real angleAtC = SphericalAngle(PositionOf(a), PositionOf(c), PositionOf(b), false);
  // One move: the group turns so that the pressed point is where the mouse is.
  const Point3 target = UnderPixel(Front(0.1L, 0.3L));
  Press(PositionOf(c));
  MoveTo(target);
  Release(target);
  EXPECT_LT(TaxicabDistance3(PositionOf(c), target), 1e-15L);
  EXPECT_NEAR(AngleBetweenUnit3(PositionOf(a), PositionOf(b)), ab, 1e-15L);
  EXPECT_NEAR(SphericalAngle(PositionOf(a), PositionOf(c), PositionOf(b), false), angleAtC, 1e-15L);
  for (int p : {a, b, c}) EXPECT_NEAR(Dot3(PositionOf(p), PositionOf(p)), 1, 1e-17L);
}

TEST_F(SphereWindow, TheRotationToolTurnsAPointAboutTheCentreButNotOneOnACurve) {
  const int centre = AddPoint(Front(0, 0));
  const int p = AddPoint(Front(0.3L, 0));
  window_->SetMouseToolMode(CM_TOOL_ROTATE);
  Press(PositionOf(centre), MouseButton::Right);
  EXPECT_EQ(window_->RotationCentre(), PositionOf(centre));
  const Real radius = AngleBetweenUnit3(PositionOf(centre), PositionOf(p));
  const Point3 towards = UnderPixel(Front(0, 0.3L));
  Drag(PositionOf(p), towards);
  // It keeps its distance from the centre and now lies on the great circle from the centre through the mouse.
  EXPECT_NEAR(AngleBetweenUnit3(PositionOf(centre), PositionOf(p)), radius, 1e-15L);
  EXPECT_NEAR(TurnAboutCentre(PositionOf(centre), PositionOf(p), towards), 0, 1e-15L);
  // The point at the centre does not move.
  const Point3 atCentre = PositionOf(centre);
  Drag(PositionOf(centre), towards);
  EXPECT_EQ(PositionOf(centre), atCentre);
}

}  // namespace
