// The enlarged copy (90) made with the copy dialog of a plane window ("Konstrukcije > Ponovno nacrtaj ..."), on
// the headless back end. The copy is placed at a random point, so the checks are what does not depend on it: the
// copy is similar to the original with the typed factor (the vectors between image points are the original
// vectors times the factor, turned by one common angle, which is 0 without "rotiraj kopiju"), its labels, its
// segments and circles, its history line, and that a replay, a drag, a saved and read figure and the dialog's
// undo all leave it where and as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TConstructionDlgs.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "tests/plane/ModelWindows.h"

namespace {

using C = std::complex<long double>;

constexpr Real kTight = 1e-13L;

C Z(Point2 p) { return {p.x, p.y}; }

class ScaledCopy : public ModelWindowsTest {
 protected:
  // A(0, 0), B(3, 0), C(0, 4) with the sides AB and BC and the circle about A through B.
  TKestEWin& Figure(int model = kEuclidean, Real scale = 1) {
    TKestEWin& w = Open(model);
    for (const Point2 p : {Point2{0, 0}, {3 * scale, 0}, {0, 4 * scale}}) Free(w, p);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, -1})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {1, 2, -1, 0, 0, -1})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    return w;
  }

  // The copy dialog's "kopiraj" with the texts and the check box as given.
  HeadlessDialog& Copy(TKestEWin& w, const std::string& vertices, const std::string& factor, bool turn) {
    EXPECT_TRUE(w.ExecuteCommand(CM_COPY));
    HeadlessDialog& d = *backend_.NativeOf(*w.CopyDialog());
    d.Type(COPY::VERTICES, vertices);
    d.Type(COPY::FACTOR, factor);
    d.Check(COPY::ROTATE, turn);
    d.Press(COPY::COPY);
    return d;
  }

  static std::string Label(TKestEWin& w, int i) { return w.Figure().Points().PointLabelText(i); }
};

// Without turning: B' - A' = 2 (B - A) and C' - A' = 2 (C - A); with turning the same up to one common turn. The
// images are labelled with a prime, the sides and the circle are copied (the circle with twice the radius).
TEST_F(ScaledCopy, SimilarCopiesThroughTheDialog) {
  struct Case {
    const char* factor;
    Real k;
    bool turn;
  };
  const Case cases[] = {{"2", 2, false}, {"2", 2, true}, {"-0.5", -0.5L, false}, {"1.5", 1.5L, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.factor) + (c.turn ? " turned" : ""));
    TKestEWin& w = Figure();
    Copy(w, "abc", c.factor, c.turn);
    ASSERT_EQ(w.History().DoneList().size(), 7u);
    EXPECT_EQ(w.History().DoneList().back().code, STEP_SCALED_COPY);
    ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
    EXPECT_EQ(Label(w, 3), "A'");
    EXPECT_EQ(Label(w, 4), "B'");
    EXPECT_EQ(Label(w, 5), "C'");
    const C ab = Z(P(w, 4)) - Z(P(w, 3));
    const C ac = Z(P(w, 5)) - Z(P(w, 3));
    // The common turn, read off the first side.
    const C turn = ab / (c.k * C(3, 0));
    EXPECT_NEAR(static_cast<double>(std::abs(turn)), 1.0, 1e-13);
    if (!c.turn) {
      EXPECT_NEAR(static_cast<double>(std::abs(turn - C(1, 0))), 0.0, 1e-13);
    }
    EXPECT_NEAR(static_cast<double>(std::abs(ac - turn * c.k * C(0, 4))), 0.0, 1e-13);
    const FigureObjectTables& objects = w.Figure().Objects();
    ASSERT_EQ(objects.segments.Last(), 3);
    EXPECT_EQ(objects.segments[2].points[1], 3);
    EXPECT_EQ(objects.segments[2].points[2], 4);
    EXPECT_EQ(objects.segments[3].points[1], 4);
    EXPECT_EQ(objects.segments[3].points[2], 5);
    ASSERT_EQ(objects.circles.Last(), 1);
    EXPECT_EQ(objects.circles[1].centre, 3);
    EXPECT_NEAR(static_cast<double>(objects.circleRadii[1]), static_cast<double>(std::fabs(3 * c.k)), 1e-13);
    // The copy's points move together (one definition group of their own).
    const short group = w.Figure().Points().Definition(3).group;
    EXPECT_GT(group, 0);
    EXPECT_EQ(w.Figure().Points().Definition(5).group, group);
    EXPECT_NE(w.Figure().Points().Definition(0).group, group);
  }
}

// The history line names the new points, the copied list and the factor as typed.
TEST_F(ScaledCopy, HistoryLine) {
  TKestEWin& w = Figure();
  Copy(w, "AB", "1+1", false);
  const std::string line = LastLine(w);
  EXPECT_NE(line.find("A'B' = kopiraj(AB) uve\xE6" "ano 1+1"), std::string::npos) << line;
}

// The copy is made once: a replay, a drag of an original point and "Poslučajni" aside, it stays where the first run
// put it with the same numbers; a later point keeps its number; saved and read back it is the same figure.
TEST_F(ScaledCopy, ReplayDragSaveAndRead) {
  TKestEWin& w = Figure();
  Copy(w, "ABC", "2", true);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  const int z = Free(w, {7, 7});
  ASSERT_EQ(z, 6);
  const Point2 copied[3] = {P(w, 3), P(w, 4), P(w, 5)};
  w.Figure().RebuildFigure(nullptr);
  Drag(w, 1, {5, 1});
  ASSERT_EQ(w.Figure().Points().LastPoint(), 6);
  for (int i = 0; i < 3; ++i) ExpectNear(P(w, 3 + i), copied[i], kTight);
  ExpectNear(P(w, z), {7, 7}, kTight);
  EXPECT_EQ(Label(w, 4), "B'");
  TKest2Win& read = SavedAndRead(static_cast<TKest2Win&>(w), "kopija.ql2");
  ExpectSamePoints(w, read, kTight);
  EXPECT_EQ(read.Objects().circles.Last(), w.Figure().Objects().circles.Last());
  EXPECT_EQ(read.Objects().segments.Last(), w.Figure().Objects().segments.Last());
}

// A listed point that is dead on a replay (the intersection that made it fails after a drag) gets no image, but its
// image's slot stays, so the images after it keep their numbers and their places; when it comes back so does its
// image.
TEST_F(ScaledCopy, DeadListedPointKeepsItsImageSlot) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});   // A
  Free(w, {4, 0});   // B
  Free(w, {1, -1});  // C
  Free(w, {1, 3});   // D
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {2, 3, -1, 0, 0, -1})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINE_LINE_INTERSECTION, {0, 1, 2, 3, 0, 1})), 0);
  ASSERT_EQ(Label(w, 4), "E");
  ExpectNear(P(w, 4), {1, 0}, kTight);
  Free(w, {2, 2});  // F
  Copy(w, "EF", "1", true);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 7);
  EXPECT_EQ(Label(w, 6), "E'");
  EXPECT_EQ(Label(w, 7), "F'");
  const Point2 eImage = P(w, 6), fImage = P(w, 7);
  const int z = Free(w, {9, 9});
  // CD no longer meets AB: E is dead, E' with it; F' keeps its number and its place.
  Drag(w, 2, {6, -1});
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  EXPECT_FALSE(w.Figure().Points().PointExists(6));
  ASSERT_TRUE(w.Figure().Points().PointExists(7));
  EXPECT_EQ(Label(w, 7), "F'");
  ExpectNear(P(w, 7), fImage, kTight);
  EXPECT_EQ(w.Figure().Points().LastPoint(), z);
  ExpectNear(P(w, z), {9, 9}, kTight);
  Drag(w, 2, {1, -1});
  ASSERT_TRUE(w.Figure().Points().PointExists(6));
  ExpectNear(P(w, 6), eImage, kTight);
  EXPECT_EQ(Label(w, 6), "E'");
}

// In the disk the copy keeps its shape in the hyperbolic sense: with factor 1 every hyperbolic distance between
// image points is the original's (the distance of a and b is 2 artanh |(a - b) / (1 - conj(a) b)|).
TEST_F(ScaledCopy, HyperbolicCopy) {
  TKestEWin& w = Figure(kDisk, 0.1L);
  Copy(w, "ABC", "1", true);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  const auto distance = [](Point2 a, Point2 b) {
    return 2 * std::atanh(std::abs((Z(a) - Z(b)) / (C(1, 0) - std::conj(Z(a)) * Z(b))));
  };
  for (const auto& [i, j] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
    EXPECT_NEAR(static_cast<double>(distance(P(w, 3 + i), P(w, 3 + j))),
                static_cast<double>(distance(P(w, i), P(w, j))), 1e-12);
  }
  for (int i = 3; i <= 5; ++i) EXPECT_LT(static_cast<double>(std::abs(Z(P(w, i)))), 1.0);
}

// The dialog's refusals and its undo: an unreadable factor, one of no size, a list that names no point; "poništi"
// takes the copy back.
TEST_F(ScaledCopy, RefusalsAndUndo) {
  TKestEWin& w = Figure();
  struct Case {
    const char* vertices;
    const char* factor;
    short status;
  };
  const Case cases[] = {{"ABC", "2+", ERR_UNINTELLIGIBLE}, {"ABC", "0", ERR_NOT_POSITIVE}, {"XYZ", "2", ERR_NOT_FOUND}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    const std::size_t boxes = backend_.MessageBoxes().size();
    Copy(w, c.vertices, c.factor, false);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text),
              Cp1250ToUtf8(ResourceStringOrEmpty(StatusMessageId(c.status))));
    EXPECT_EQ(w.History().DoneList().size(), 6u);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 2);
  }
  HeadlessDialog& d = Copy(w, "ABC", "3", false);
  ASSERT_EQ(w.History().DoneList().size(), 7u);
  d.Press(COPY::UNDO);
  EXPECT_EQ(w.History().DoneList().size(), 6u);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 2);
  EXPECT_EQ(w.Figure().Objects().circles.Last(), 0);
}

}  // namespace
