// "Točka > na Kružnici ...": a point on a disk, a circle of latitude or a great circle of the space window at a
// typed angle, through the modeless "točka na kružnici" dialog. The figure: the sphere about M = (1, 2, 3) through
// its pole N = M + (0, 0, 2), the points A = M + (2, 0, 0) and B = M + (0, 2, 0) on its equator, a disk about M with
// axis point N, the circle of latitude 30 of the sphere and the great circle from A to B.
//
// Worked out here: turning counterclockwise about the axis seen from it, the great circle's point at 90 degrees is
// B (A turned a quarter about the vertical), at 45 degrees M + sqrt 2 (1, 1, 0); the disk's point is its rim point
// S turned so; the circle of latitude 30 has its centre M + (0, 0, 1) and radius sqrt 3, and its point at 90 degrees
// is the one at 0 turned a quarter about the vertical.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "commands/TNonLinDlg.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

const Point3 kM{1, 2, 3};

void ExpectAt(const Point3& got, const Point3& want, const std::string& what) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), 1e-9) << what;
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), 1e-9) << what;
  EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), 1e-9) << what;
}

class CirclePointDialog : public SpaceWindowFixture {
 protected:
  CirclePointDialog() {
    AddPoints({kM, kM + Point3{0, 0, 2}, kM + Point3{2, 0, 0}, kM + Point3{0, 2, 0}});  // M N A B
    EXPECT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_DISK, {0, 1}, {"2"})), 0);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_LATITUDE_CIRCLE, {0, 1}, {"30"})), 0);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_GREAT_CIRCLE, {0, 2, 3, -1})), 0);
    const SpaceFigure& figure = window_->Space();
    for (int s = 0; s <= figure.LastRoundSurface(); ++s) {
      const short kind = figure.RoundSurfaceAt(s).kind;
      if (kind == ROUND_DISK) disk_ = s;
      if (kind == ROUND_LATITUDE) latitude_ = s;
      if (kind == ROUND_GREAT_CIRCLE) great_ = s;
    }
  }

  HeadlessDialog* Open() {
    EXPECT_TRUE(window_->ExecuteCommand(CM_POINT_ON_CIRCLE));
    return OpenDialog("TANBOX");
  }
  // The point the dialog makes on the listed surface at the angle; -1 when none was made.
  int PointAt(HeadlessDialog* dialog, int surface, const std::string& degrees) {
    const int before = window_->Points().LastPoint();
    dialog->Select(CURVE_LISTS::FIRST_LIST, surface);
    dialog->Type(CURVE_LISTS::EDIT, degrees);
    dialog->Press(CURVE_LISTS::DRAW);
    const int last = window_->Points().LastPoint();
    return last == before + 1 && window_->Space().PointExists(last) ? last : -1;
  }
  Point3 At(int point) const { return window_->Space().Position(point); }

  int disk_ = -1, latitude_ = -1, great_ = -1;
};

TEST_F(CirclePointDialog, TheMenuOpensItWithItsTextsWhileACircleExists) {
  EXPECT_EQ(MenuPath(CM_POINT_ON_CIRCLE), "Točka > na Kružnici ...");
  EXPECT_TRUE(CommandEnabled(*window_, CM_POINT_ON_CIRCLE));
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(dialog->Title()), "točka na kružnici");
  EXPECT_EQ(Cp1250ToUtf8(dialog->ControlText(CURVE_LISTS::PROMPT)), "koordinata (stupnjevi)");
  EXPECT_EQ(dialog->ControlText(CURVE_LISTS::EDIT), "120");
  // One line per round surface, as the other surface dialogs list them.
  EXPECT_EQ(dialog->ListCount(CURVE_LISTS::FIRST_LIST), window_->Space().LastRoundSurface() + 1);
  EXPECT_EQ(Cp1250ToUtf8(dialog->ListItem(CURVE_LISTS::FIRST_LIST, great_)), "velika kružnica (CD, središte A)");
}

TEST_F(CirclePointDialog, AWindowWithoutCirclesDoesNotOfferIt) {
  window_->ClearDocument();
  AddPoints({kM, kM + Point3{0, 0, 2}});
  EXPECT_FALSE(CommandEnabled(*window_, CM_POINT_ON_CIRCLE));
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  EXPECT_FALSE(CommandEnabled(*window_, CM_POINT_ON_CIRCLE));  // a sphere is no circle
}

// Each kind of circle the dialog lists takes a point at each angle, where the circle is; a replay keeps them all.
TEST_F(CirclePointDialog, EveryListedKindOfCircleTakesItsPoint) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const Real r2 = std::sqrt(2.0L);
  // The disk starts at its rim point S and turns about the vertical.
  const Point3 S = At(window_->Space().RoundSurfaceAt(disk_).points[2]) - kM;
  const Point3 quarter{-S.y, S.x, 0};
  struct Case {
    const char* what;
    int surface;
    const char* degrees;
    Point3 expected;
  };
  const std::vector<Case> cases = {
      {"disk at 90", disk_, "90", kM + quarter},
      {"disk at 45", disk_, "45", kM + (S + quarter) * (1 / r2)},
      {"disk at 360", disk_, "360", kM + S},
      {"great circle at 90", great_, "90", kM + Point3{0, 2, 0}},
      {"great circle at 45", great_, "45", kM + Point3{r2, r2, 0}},
      {"great circle at 180", great_, "180", kM + Point3{-2, 0, 0}},
  };
  std::vector<std::pair<int, Point3>> made;
  for (const Case& c : cases) {
    const int p = PointAt(dialog, c.surface, c.degrees);
    ASSERT_GE(p, 0) << c.what << ": " << LastBoxText(backend_);
    ExpectAt(At(p), c.expected, c.what);
    made.push_back({p, c.expected});
  }
  // The circle of latitude: every point on it, the point at 90 the one at 0 turned a quarter counterclockwise seen
  // from the pole, at 360 the one at 0 again.
  const Point3 centre = kM + Point3{0, 0, 1};
  const int at0 = PointAt(dialog, latitude_, "0");
  const int at90 = PointAt(dialog, latitude_, "90");
  const int at360 = PointAt(dialog, latitude_, "360");
  ASSERT_GE(at0, 0) << LastBoxText(backend_);
  ASSERT_GE(at90, 0);
  ASSERT_GE(at360, 0);
  for (const int p : {at0, at90, at360}) {
    EXPECT_NEAR(static_cast<double>(Distance3(At(p), centre)), std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(At(p).z - centre.z), 0, 1e-9);
  }
  const Point3 u = At(at0) - centre;
  ExpectAt(At(at90), centre + Point3{-u.y, u.x, 0}, "latitude at 90");
  ExpectAt(At(at360), At(at0), "latitude at 360");
  // It starts where the circle is drawn from.
  const RoundSurface& circle = window_->Space().RoundSurfaceAt(latitude_);
  EXPECT_NEAR(static_cast<double>(Dot3(u, circle.u[0])), 3, 1e-9);
  EXPECT_EQ(LastLine(window_->Space()), window_->Points().PointLabelText(at360) +
                                            " na kružnica (latituda 30.00000, sfera AB) u 360 stupnjevi");
  made.push_back({at0, At(at0)});
  made.push_back({at90, At(at90)});
  window_->Space().RebuildFigure(nullptr);
  for (const auto& [p, where] : made) {
    ASSERT_TRUE(window_->Space().PointExists(p));
    ExpectAt(At(p), where, "after the replay");
  }
}

// Two great circles from A about M, one toward B and one toward N: each point goes toward its own circle's
// second point.
TEST_F(CirclePointDialog, GreatCirclesSharingTheirFirstPointAreToldApart) {
  ASSERT_EQ(window_->RunNewStep(MakeFigureStep(STEP_GREAT_CIRCLE, {0, 2, 1, -1})), 0);
  const int second = window_->Space().LastRoundSurface();
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const int onFirst = PointAt(dialog, great_, "90");
  const int onSecond = PointAt(dialog, second, "90");
  ASSERT_GE(onFirst, 0);
  ASSERT_GE(onSecond, 0);
  ExpectAt(At(onFirst), kM + Point3{0, 2, 0}, "toward B");
  ExpectAt(At(onSecond), kM + Point3{0, 0, 2}, "toward N");
  EXPECT_EQ(LastLine(window_->Space()),
            window_->Points().PointLabelText(onSecond) + " na velika kružnica (CB, središte A) u 90 stupnjevi");
}

// "poništi" takes back the newest point made here; a surface that is no circle, or an angle that is no number, is
// refused with its message and leaves the figure as it was.
TEST_F(CirclePointDialog, RefusalsAndUndo) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const Tables before = Snapshot();
  EXPECT_LT(PointAt(dialog, 0, "30"), 0);  // the sphere
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_LT(PointAt(dialog, great_, "x"), 0);
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_EQ(BoxTexts(backend_).size(), 2u);
  EXPECT_EQ(Snapshot(), before);
  ASSERT_GE(PointAt(dialog, latitude_, "10"), 0);
  dialog->Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
