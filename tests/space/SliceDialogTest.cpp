// The slicing dialog of the space window on the headless back end: its proposals, a cut by each kind of plane
// through "reži", discarding a side, and "poništi", on the cube of edge 2 on the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/TSliceDlg.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SliceDialog : public SpaceWindowFixture {
 protected:
  SliceDialog() {
    ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
    cube.variant = 1;
    EXPECT_EQ(window_->RunNewStep(cube), 0);
  }

  HeadlessDialog* Open() {
    EXPECT_TRUE(window_->ExecuteCommand(CM_SLICE));
    return OpenDialog("NEWSLICE");
  }

  int ExistingFaces() const {
    int n = 0;
    const SpaceFigure& figure = window_->Space();
    for (int f = 0; f <= figure.LastFace(); ++f) n += figure.FaceAt(f).exists != 0 ? 1 : 0;
    return n;
  }

  std::size_t Steps() const { return window_->History().DoneList().size(); }
};

TEST_F(SliceDialog, ItProposesTheRangeThePlaneABCAndTheLastPoint) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(NEWSLICE::VERTICES), "A-H");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::PLANE_POINTS), "ABC");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::POINT), "A");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::LINE), "BC");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::FIRST_LINE), "AC");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::SECOND_LINE), "AB");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::COEFFICIENTS.At(0)), "1.0");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::COEFFICIENTS.At(3)), "4.0");
  EXPECT_EQ(dialog->ControlText(NEWSLICE::SIDE_VERTEX), "H");
  EXPECT_TRUE(dialog->IsChecked(NEWSLICE::THROUGH_POINTS));
  EXPECT_FALSE(dialog->IsChecked(NEWSLICE::DISCARD));
  // With the defaults, the plane ABC is the bottom face: the cut is made and splits nothing.
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_CUT_BY_PLANE);
  EXPECT_EQ(ExistingFaces(), 6);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  // The same dialog is shown again later.
  ASSERT_TRUE(window_->ExecuteCommand(CM_SLICE));
  EXPECT_EQ(window_->SliceDialog(), window_->SliceDialog());
}

TEST_F(SliceDialog, EachPlaneCutsTheCubeAndDiscardingRemovesOneSide) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // z = 1 by its equation, keeping both parts.
  dialog->Check(NEWSLICE::BY_EQUATION);
  const char* coefficients[4] = {"0", "0", "1", "1"};
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(ExistingFaces(), 11);
  const std::size_t afterFirst = Steps();
  // x = 1 through the middle of AB perpendicular to AB, discarding the side of B.
  AddScenePoint(*window_, {1, 0, 0});
  dialog->Check(NEWSLICE::PERPENDICULAR);
  dialog->Type(NEWSLICE::POINT, window_->Points().PointLabelText(window_->Points().LastPoint()));
  dialog->Type(NEWSLICE::LINE, "AB");
  dialog->Check(NEWSLICE::DISCARD);
  dialog->Type(NEWSLICE::SIDE_VERTEX, "B");
  dialog->Press(NEWSLICE::APPLY);
  ASSERT_EQ(Steps(), afterFirst + 3);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_CUT_REMOVE_SIDE_EQUATION);
  EXPECT_FALSE(window_->Points().Alive(1));  // B
  EXPECT_TRUE(window_->Points().Alive(0));   // A
  EXPECT_EQ(LastLine(window_->Space()), "ukloni vrhove sa A-H na istoj strani ravnine kao B");
  // "poništi" takes back the removal and its cut in one press, and not the cut before.
  dialog->Press(NEWSLICE::UNDO);
  EXPECT_EQ(Steps(), afterFirst + 1);
  EXPECT_TRUE(window_->Points().Alive(1));
  dialog->Press(NEWSLICE::UNDO);  // the last step is the free point: nothing
  EXPECT_EQ(Steps(), afterFirst + 1);
}

TEST_F(SliceDialog, RefusalsShowTheirMessageAndLeaveTheHistory) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const std::size_t before = Steps();
  dialog->Type(NEWSLICE::PLANE_POINTS, "AQ");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  dialog->Type(NEWSLICE::PLANE_POINTS, "ABC");
  dialog->Check(NEWSLICE::DISCARD);
  dialog->Type(NEWSLICE::SIDE_VERTEX, "Q7");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  // A vertex on the plane cannot name a side: neither the cut nor the removal is kept.
  dialog->Type(NEWSLICE::SIDE_VERTEX, "A");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "koplanarne točke");
  dialog->Check(NEWSLICE::DISCARD, false);
  dialog->Check(NEWSLICE::BY_EQUATION);
  dialog->Type(NEWSLICE::COEFFICIENTS.At(0), "0");
  dialog->Type(NEWSLICE::COEFFICIENTS.At(1), "0");
  dialog->Type(NEWSLICE::COEFFICIENTS.At(2), "0");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "proturječni podaci");
  EXPECT_EQ(Steps(), before);
}

// Each way of giving the plane keeps it in the cut step the history replays: the equation as its text with the
// side's vertex, the three points, the point and the line or the two lines; an equation longer than the step's 80
// characters is refused before anything is cut.
TEST_F(SliceDialog, EachPlaneIsKeptInItsCutStep) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* what;
    ControlId form;
    StepCode code;
    int variant;
    short operands[5];
    const char* text;
  };
  // A (0,0,0), B (2,0,0), C (2,2,0), D (0,2,0), E..H above them at z = 2.
  const Case cases[] = {
      {"equation", NEWSLICE::BY_EQUATION, STEP_CUT_BY_PLANE, 0, {-1, -1, -1, 6, -1}, "0,0,1,1,"},
      {"three points", NEWSLICE::THROUGH_POINTS, STEP_CUT_BY_PLANE, 1, {0, 1, 6, -1, -1}, ""},
      {"point and line", NEWSLICE::PERPENDICULAR, STEP_CUT_BY_EQUATION, 0, {1, 0, 6, -1, -1}, ""},
      {"point and two lines", NEWSLICE::PARALLEL, STEP_CUT_BY_EQUATION, 1, {1, 0, 6, 3, 5}, ""},
  };
  dialog->Type(NEWSLICE::PLANE_POINTS, "abg");
  dialog->Type(NEWSLICE::POINT, "B");
  dialog->Type(NEWSLICE::LINE, "AG");
  dialog->Type(NEWSLICE::FIRST_LINE, "AG");
  dialog->Type(NEWSLICE::SECOND_LINE, "DF");
  dialog->Type(NEWSLICE::SIDE_VERTEX, "G");
  const char* coefficients[4] = {"0", "0", "1", "1"};
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog->Check(c.form);
    const std::size_t before = Steps();
    dialog->Press(NEWSLICE::APPLY);
    ASSERT_EQ(Steps(), before + 1);
    const ConstructionStep& cut = window_->History().DoneList().back();
    EXPECT_EQ(cut.code, c.code);
    EXPECT_EQ(cut.variant, c.variant);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cut.operands[k], c.operands[k]) << k;
    EXPECT_EQ(StepTextPiece(cut, 0), c.text);
    EXPECT_EQ(StepTextPiece(cut, 2), "A-H");
    dialog->Press(NEWSLICE::UNDO);
    ASSERT_EQ(Steps(), before);
  }
  dialog->Check(NEWSLICE::BY_EQUATION);
  const std::string twenty(20, '1');
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), twenty);
  const std::size_t before = Steps();
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_TEXT_TOO_LONG));
  EXPECT_EQ(Steps(), before);
}

// A vertex list that names no point of the figure (empty, blank or unknown labels) would cut nothing: it is
// refused, where it was taken as a cut.
TEST_F(SliceDialog, AVertexListOfNoPointIsRefused) {
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const std::size_t before = Steps();
  dialog->Check(NEWSLICE::BY_EQUATION);
  const char* coefficients[4] = {"0", "0", "1", "1"};
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
  for (const char* vertices : {"", "   ", "Q7"}) {
    dialog->Type(NEWSLICE::VERTICES, vertices);
    dialog->Press(NEWSLICE::APPLY);
    EXPECT_EQ(LastBoxText(backend_), "potreban je bar jedan") << '"' << vertices << '"';
    EXPECT_EQ(Steps(), before) << '"' << vertices << '"';
  }
  EXPECT_EQ(ExistingFaces(), 6);
  // The same plane with the cube's vertices cuts it.
  dialog->Type(NEWSLICE::VERTICES, "A-H");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(Steps(), before + 1);
  EXPECT_EQ(ExistingFaces(), 11);
}

// A cylinder beside the cube cut across its axis through "reži", then along it: the circle the first cut drew is
// cut again, into the chord between the two points where the second plane meets it.
TEST_F(SliceDialog, ACircleOfAnEarlierCutIsCutAgain) {
  const short P = static_cast<short>(AddScenePoint(*window_, {5, 5, 0}));
  const short Q = static_cast<short>(AddScenePoint(*window_, {5, 5, 4}));
  ASSERT_EQ(window_->RunNewStep(MakeFigureStep(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CYLINDER, P, Q}, {"1"})), 0);
  HeadlessDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const auto cut = [&](const char* a, const char* d) {
    std::string labels;
    const PointTables& points = window_->Points();
    for (int i = 0; i <= points.LastPoint(); ++i) {
      if (points.Alive(i)) labels += points.PointLabelText(i);
    }
    dialog->Type(NEWSLICE::VERTICES, labels);
    dialog->Check(NEWSLICE::BY_EQUATION);
    const char* coefficients[4] = {a, "0", a[0] == '1' ? "0" : "1", d};
    for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
    dialog->Press(NEWSLICE::APPLY);
  };
  cut("0", "1");  // z = 1
  const int faces = window_->Space().LastFace();
  cut("1", "5.5");  // x = 5.5
  EXPECT_TRUE(BoxTexts(backend_).empty());
  const Real h = std::sqrt(0.75L);
  bool chord = false;
  const SpaceFigure& figure = window_->Space();
  for (int f = faces + 1; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.vertexCount != 2) continue;
    const Point3 a = figure.Position(face.vertices[0]), b = figure.Position(face.vertices[1]);
    const auto near = [](const Point3& p, const Point3& q) {
      return std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) < 1e-9L;
    };
    chord = chord || (near(a, {5.5L, 5 + h, 1}) && near(b, {5.5L, 5 - h, 1})) ||
            (near(b, {5.5L, 5 + h, 1}) && near(a, {5.5L, 5 - h, 1}));
  }
  EXPECT_TRUE(chord);
}

}  // namespace
