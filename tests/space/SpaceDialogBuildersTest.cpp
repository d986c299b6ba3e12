// The builders behind the space window's dialogs, through the window: what each builds, what each refuses before
// its step, and that a step that fails leaves the document's bytes, the tables, the surface ids and the history as
// they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceDialogBuilders : public SpaceWindowFixture {
 protected:
  // A (0, 0, 0), B (0, 0, 2), C (2, 0, 0), D (10, 0, 0).
  void AddPoints() {
    AddScenePoint(*window_, {0, 0, 0});
    AddScenePoint(*window_, {0, 0, 2});
    AddScenePoint(*window_, {2, 0, 0});
    AddScenePoint(*window_, {10, 0, 0});
  }
};

TEST_F(SpaceDialogBuilders, SpheresFromTheirCentre) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 0);
  EXPECT_EQ(figure.RoundSurfaceAt(0).kind, ROUND_SPHERE);
  EXPECT_EQ(figure.Points().LastPoint(), 3);
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "3/2", "", true), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  EXPECT_EQ(figure.Points().LastPoint(), 4);
  EXPECT_NEAR(static_cast<double>(Distance3(figure.Position(2), figure.Position(4))), 1.5, 1e-15);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  struct Case {
    const char* what;
    const char* centre;
    const char* radius;
    const char* point;
    bool typed;
    const char* message;
  };
  const Case refused[] = {
      {"unknown centre", "Q", "1", "", true, "ne može naći"},
      {"unknown point", "A", "", "Q", false, "ne može naći"},
      {"radius no number", "A", "x", "", true, "nerazumljivo"},
      {"radius zero", "A", "0", "", true, "pozitivna vrijednost?"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = DocumentBytes();
    EXPECT_EQ(window_->MakeSphereFromCentre(c.centre, c.radius, c.point, c.typed) > 0, true);
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DocumentBytes(), bytes);
  }
}

TEST_F(SpaceDialogBuilders, AFullSurfaceTableRefusesASphere) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  while (figure.LastRoundSurface() < LAST_ROUND_SURFACE_SLOT) {
    ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  }
  const Tables before = Snapshot();
  EXPECT_EQ(window_->MakeSphereFromCentre("A", "", "C", false), ERR_DOMAIN_EXHAUSTED);
  EXPECT_EQ(LastBoxText(backend_), "iscrpljena domena");
  EXPECT_EQ(Snapshot(), before);
}

// Two spheres of radius 2 whose centres lie 2 apart meet in the circle of radius sqrt(3) halfway between them.
TEST_F(SpaceDialogBuilders, WhereTwoSpheresMeet) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);   // 0: about A, radius 2
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "2", "", true), 0);    // 1: about C, radius 2
  ASSERT_EQ(window_->MakeSphereFromCentre("D", "1", "", true), 0);    // 2: about D, radius 1, far away
  const int points = figure.Points().LastPoint();
  ASSERT_TRUE(window_->MakeSphereSphereIntersection(0, 1));
  ASSERT_EQ(figure.LastRoundSurface(), 3);
  const RoundSurface& circle = figure.RoundSurfaceAt(3);
  EXPECT_EQ(circle.kind, ROUND_DISK);
  EXPECT_NEAR(static_cast<double>(circle.r[0]), std::sqrt(3.0), 1e-15);
  EXPECT_EQ(figure.Points().LastPoint(), points + 2);
  const Point3 middle = figure.Position(points + 1);
  EXPECT_NEAR(static_cast<double>(middle.x), 1, 1e-15);
  EXPECT_TRUE(AllPointsInView());

  struct Case {
    const char* what;
    int a;
    int b;
    const char* message;
  };
  const Case refused[] = {
      {"none chosen", -1, 1, "odaberi"},
      {"not a sphere", 0, 3, "ne može naći"},
      {"the same sphere twice", 1, 1, "nemam što činiti"},
      {"spheres apart", 0, 2, "proturječni podaci"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = DocumentBytes();
    EXPECT_FALSE(window_->MakeSphereSphereIntersection(c.a, c.b));
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DocumentBytes(), bytes);
  }
}

TEST_F(SpaceDialogBuilders, DeletingARoundSurface) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  const Tables before = Snapshot();
  EXPECT_FALSE(window_->DeleteRoundSurface(-1));
  EXPECT_FALSE(window_->DeleteRoundSurface(5));
  EXPECT_EQ(Snapshot(), before);
  ASSERT_TRUE(window_->DeleteRoundSurface(0));
  EXPECT_EQ(figure.RoundSurfaceAt(0).exists, 0);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_DELETE_ROUND_SURFACE);
  // A replay keeps it deleted.
  window_->RebuildAndRepaint();
  EXPECT_EQ(figure.RoundSurfaceAt(0).exists, 0);
}

TEST_F(SpaceDialogBuilders, TheParallelepipedOfThreeVectors) {
  AddPoints();
  const SpaceFigure& figure = window_->Space();
  const std::string vectors[3] = {"1", "2", "1/2"};
  const std::string pairs[3] = {"AC", "AB", "CD"};
  ASSERT_EQ(window_->MakeParallelepiped("A", vectors, pairs), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 3 + 7);
  EXPECT_EQ(figure.LastFace(), 5);
  // The corner opposite A: AC + 2 AB + CD / 2 = (2, 0, 0) + (0, 0, 4) + (4, 0, 0).
  bool found = false;
  for (int i = 4; i <= figure.Points().LastPoint(); ++i) {
    found = found || Distance3(figure.Position(i), {6, 0, 4}) < 1e-15L;
  }
  EXPECT_TRUE(found);
  const std::string bad[3][3] = {{"AC", "AB", "C"}, {"AC", "ABD", "CD"}, {"AC", "QB", "CD"}};
  for (const auto& p : bad) {
    const Tables before = Snapshot();
    EXPECT_EQ(window_->MakeParallelepiped("A", vectors, p), ERR_NOT_FOUND);
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(window_->MakeParallelepiped("Q", vectors, pairs), ERR_NOT_FOUND);
}

// The scene of the face and circle builders: the points A-D, a cube, the spheres about A through B and about C of
// radius 2, and the circle where they meet (the disk in the plane x = 1 about (1, 0, 0), radius sqrt(3)).
class FaceAndCircleBuilders : public SpaceDialogBuilders {
 protected:
  void SetUp() override {
    SpaceDialogBuilders::SetUp();
    AddPoints();
    backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
    ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
    ASSERT_EQ(window_->MakeSphereFromCentre("C", "2", "", true), 0);
    ASSERT_TRUE(window_->MakeSphereSphereIntersection(0, 1));
    disk_ = window_->Space().LastRoundSurface();
    ASSERT_EQ(window_->Space().RoundSurfaceAt(disk_).kind, ROUND_DISK);
  }

  std::string FaceLabels(int f) const {
    const SpaceFigure& figure = window_->Space();
    std::string text;
    for (int k = 0; k < figure.FaceAt(f).vertexCount; ++k) {
      text += figure.Points().PointLabelText(figure.FaceAt(f).vertices[k]);
    }
    return text;
  }

  StepCode LastCode() const { return window_->History().DoneList().back().code; }

  int disk_ = -1;
};

// A point on the circle, checked against the circle itself: on it, a quarter turn from the rim point, and turned
// counterclockwise seen from the disk's axis point. It keeps its place on a replay.
TEST_F(FaceAndCircleBuilders, APointOnACircleAtAnAngle) {
  SpaceFigure& figure = window_->Space();
  const RoundSurface disk = figure.RoundSurfaceAt(disk_);
  const Point3 O = figure.Position(disk.points[0]);
  const Point3 N = figure.Position(disk.points[1]);
  const Point3 S = figure.Position(disk.points[2]);
  const int before = figure.Points().LastPoint();
  ASSERT_EQ(window_->MakePointOnRoundCircle(disk_, "90"), 0);
  ASSERT_EQ(figure.Points().LastPoint(), before + 1);
  EXPECT_EQ(LastCode(), STEP_POINT_ON_CIRCLE_3D);
  const Point3 X = figure.Position(before + 1);
  EXPECT_NEAR(static_cast<double>(X.x), 1, 1e-14);
  EXPECT_NEAR(static_cast<double>(Distance3(X, O)), std::sqrt(3.0), 1e-14);
  EXPECT_NEAR(static_cast<double>(Dot3(X - O, S - O)), 0, 1e-14);
  Point3 turn;
  Cross3(turn, S - O, X - O);
  EXPECT_GT(static_cast<double>(Dot3(turn, N - O)), 0);
  window_->RebuildAndRepaint();
  EXPECT_LT(Distance3(figure.Position(before + 1), X), 1e-15L);

  // A full turn lands on the rim point, half a turn opposite it.
  ASSERT_EQ(window_->MakePointOnRoundCircle(disk_, "360"), 0);
  EXPECT_LT(Distance3(figure.Position(figure.Points().LastPoint()), S), 1e-14L);
  ASSERT_EQ(window_->MakePointOnRoundCircle(disk_, "3*60"), 0);
  EXPECT_LT(Distance3(figure.Position(figure.Points().LastPoint()), O * 2 - S), 1e-14L);
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// The face builders build what they say, through their executors.
TEST_F(FaceAndCircleBuilders, FacesAddedDeletedDividedAndMadeTransparent) {
  SpaceFigure& figure = window_->Space();
  const int faces = figure.LastFace();
  ASSERT_EQ(window_->AddOrDeleteFace(-1, "ABC"), 0);
  ASSERT_EQ(figure.LastFace(), faces + 1);
  const Face& added = figure.FaceAt(faces + 1);
  EXPECT_EQ(added.vertexCount, 3);
  EXPECT_EQ(added.exists, 1);
  EXPECT_EQ(FaceLabels(faces + 1), "ABC");

  // Face 0 deleted by its labels: its record stays, no longer existing.
  ASSERT_EQ(window_->AddOrDeleteFace(0, FaceLabels(0)), 0);
  EXPECT_EQ(figure.FaceAt(0).exists, 0);
  EXPECT_EQ(figure.LastFace(), faces + 1);

  // Face 1 divided at its centre: one new point at the centroid of its four vertices and four triangles on it.
  const Face square = figure.FaceAt(1);
  ASSERT_EQ(square.vertexCount, 4);
  Point3 centroid{0, 0, 0};
  for (int k = 0; k < 4; ++k) centroid = centroid + figure.Position(square.vertices[k]) * 0.25L;
  const int points = figure.Points().LastPoint();
  ASSERT_EQ(window_->DivideFace(1, true), 0);
  EXPECT_EQ(LastCode(), STEP_DIVIDED_FACE);
  EXPECT_EQ(figure.FaceAt(1).exists, 0);
  ASSERT_EQ(figure.Points().LastPoint(), points + 1);
  EXPECT_LT(Distance3(figure.Position(points + 1), centroid), 1e-15L);
  ASSERT_EQ(figure.LastFace(), faces + 5);
  for (int f = faces + 2; f <= faces + 5; ++f) {
    EXPECT_EQ(figure.FaceAt(f).vertexCount, 3);
    EXPECT_EQ(figure.FaceAt(f).vertices[0], points + 1);
  }

  // Transparency toggles, of a face and of the circle, and survives a replay.
  ASSERT_EQ(window_->MakeOpaque(false, 2), 0);
  EXPECT_EQ(figure.FaceAt(2).flag, 1);
  ASSERT_EQ(window_->MakeOpaque(true, disk_), 0);
  EXPECT_EQ(figure.RoundSurfaceAt(disk_).transparent, 1);
  window_->RebuildAndRepaint();
  EXPECT_EQ(figure.FaceAt(0).exists, 0);
  EXPECT_EQ(figure.FaceAt(1).exists, 0);
  EXPECT_EQ(figure.FaceAt(2).flag, 1);
  EXPECT_EQ(figure.RoundSurfaceAt(disk_).transparent, 1);
  ASSERT_EQ(window_->MakeOpaque(false, 2), 0);
  EXPECT_EQ(figure.FaceAt(2).flag, 0);
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// Faces divided at their midpoints: while the labels of images are kept ("Sačuvaj oznake", on at first) the
// midpoint of a side two faces share is made once; with it off, the second face makes its own.
TEST_F(FaceAndCircleBuilders, MidpointsOfASharedSideSnapWhileLabelsAreKept) {
  SpaceFigure& figure = window_->Space();
  // Two live squares of the cuboid with a side in common, besides face `other`.
  const auto shared = [&](int a, int b) {
    int common = 0;
    for (int k = 0; k < 4; ++k) common += FindFaceVertex(figure.FaceAt(b), figure.FaceAt(a).vertices[k]) >= 0 ? 1 : 0;
    return figure.FaceAt(a).exists != 0 && figure.FaceAt(b).exists != 0 && common == 2;
  };
  const auto neighbour = [&](int a, int other) {
    for (int b = 0; b <= 5; ++b) {
      if (b != a && b != other && shared(a, b)) return b;
    }
    return -1;
  };
  const int f = 0;
  const int g = neighbour(f, -1);
  ASSERT_GE(g, 0);
  ASSERT_TRUE(window_->History().KeepLabels());
  int points = figure.Points().LastPoint();
  ASSERT_EQ(window_->DivideFace(f, false), 0);
  EXPECT_EQ(window_->History().DoneList().back().operands[39], -1);
  EXPECT_EQ(figure.Points().LastPoint(), points + 4);
  points = figure.Points().LastPoint();
  const int h = neighbour(g, f);
  ASSERT_GE(h, 0);
  ASSERT_EQ(window_->DivideFace(g, false), 0);
  EXPECT_EQ(figure.Points().LastPoint(), points + 3);

  // Labels of images not kept: every midpoint is new, also that of the side shared with face g.
  ASSERT_TRUE(window_->ExecuteCommand(CM_KEEP_LABELS));
  ASSERT_FALSE(window_->History().KeepLabels());
  points = figure.Points().LastPoint();
  ASSERT_EQ(window_->DivideFace(h, false), 0);
  EXPECT_EQ(window_->History().DoneList().back().operands[39], 1);
  EXPECT_EQ(figure.Points().LastPoint(), points + 4);
}

// What each builder refuses before it builds a step, with the tables left as they were.
TEST_F(FaceAndCircleBuilders, RefusalsBeforeTheStep) {
  const Tables before = Snapshot();
  EXPECT_EQ(window_->MakePointOnRoundCircle(-1, "30"), ERR_CHOOSE);
  EXPECT_EQ(window_->MakePointOnRoundCircle(0, "30"), ERR_NOT_FOUND);  // a sphere is no circle
  EXPECT_EQ(window_->MakePointOnRoundCircle(disk_ + 1, "30"), ERR_NOT_FOUND);
  EXPECT_EQ(window_->AddOrDeleteFace(-1, "QR"), ERR_NOT_FOUND);
  EXPECT_EQ(window_->DivideFace(-1, false), ERR_CHOOSE);
  EXPECT_EQ(window_->MakeOpaque(false, -1), ERR_CHOOSE);
  EXPECT_EQ(window_->MakeOpaque(true, disk_ + 1), ERR_CHOOSE);
  EXPECT_EQ(Snapshot(), before);
}

// A step whose executor fails is dropped with all it left: a point on a circle takes its reserved point slot back
// (it reserves no further one), and the face builders commit nothing their executor refused.
TEST_F(FaceAndCircleBuilders, AFailedStepLeavesNothing) {
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->AddOrDeleteFace(-1, "AB"), 0);  // a segment: no face to divide
  const int segment = figure.LastFace();
  struct Case {
    const char* what;
    short (*build)(TKestQWin&, int disk, int segment);
    short status;
    const char* message;
  };
  const Case failing[] = {
      {"angle no number", [](TKestQWin& w, int d, int) { return w.MakePointOnRoundCircle(d, "x"); },
       ERR_UNINTELLIGIBLE, "nerazumljivo"},
      {"angle a point", [](TKestQWin& w, int d, int) { return w.MakePointOnRoundCircle(d, "A"); },
       ERR_UNINTELLIGIBLE, "nerazumljivo"},
      {"delete a face that is not there", [](TKestQWin& w, int, int) { return w.AddOrDeleteFace(0, "ABD"); },
       ERR_NOT_FOUND, "ne može naći"},
      {"divide a segment", [](TKestQWin& w, int, int s) { return w.DivideFace(s, true); }, ERR_NOT_FOUND,
       "ne može naći"},
  };
  for (const Case& c : failing) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = DocumentBytes();
    EXPECT_EQ(c.build(*window_, disk_, segment), c.status);
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DocumentBytes(), bytes);
  }
  // The next point takes the slot the failed ones had.
  const int last = figure.Points().LastPoint();
  ASSERT_EQ(window_->MakePointOnRoundCircle(disk_, "45"), 0);
  EXPECT_EQ(figure.Points().LastPoint(), last + 1);
  const ConstructionStep& step = window_->History().DoneList().back();
  EXPECT_EQ(step.code, STEP_POINT_ON_CIRCLE_3D);
  EXPECT_EQ(step.operands[0], ROUND_DISK);
}

}  // namespace
