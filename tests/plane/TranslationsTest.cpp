// Translations (145), glide reflections (150) and attached copies (155) of plane figures, made as a user makes them:
// "Transf > Translatiraj ..." and "Transf > Klizno zrcaljenje ..." with their dialogs answered on the headless back
// end, F7 on the previous image, the attached copies' input; image positions against values worked out here with
// complex numbers (a reflection in the line through a with unit direction u is z -> a + u^2 conj(z - a); the disk
// translation taking 0 to t on the real axis is z -> (z + t) / (1 + t z)); and the numbering of later objects on a
// replay and after the figure is saved and read back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/InputDispatcher.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "tests/plane/ModelWindows.h"
#include "tests/support/WindowAnswers.h"

namespace {

using C = std::complex<long double>;

constexpr Real kTight = 1e-13L;

C Z(Point2 p) { return {p.x, p.y}; }
Point2 FromComplex(C z) { return {z.real(), z.imag()}; }

// The reflection of z in the line through a and b.
C Reflected(C z, C a, C b) {
  C u = b - a;
  u /= std::abs(u);
  return a + u * u * std::conj(z - a);
}

class Translations : public ModelWindowsTest {
 protected:
  // A(1, 0), B(3, 0), C(1, 2), D(0, 0) with the sides AB, BC, CA and the circle about A through B.
  TKestEWin& Triangle() {
    TKestEWin& w = Open(kEuclidean);
    const std::vector<short> plain = {-1, 0, 0, -1};
    DrawTriangleAndCircle(w, {plain, plain, plain});
    return w;
  }

  // "Transf > Translatiraj ..." (VECBOX: multiple 211, vector 212, vertices 213) and "Transf > Klizno zrcaljenje
  // ..." (GLIDER: the axis in 212) with the texts typed over (an empty text keeps what the dialog proposes).
  void Translate(TKestEWin& w, const std::string& multiple, const std::string& vector, const std::string& vertices) {
    RunDialog(w, CM_TRANSLATE, "VECBOX", {multiple, vector, vertices});
  }
  void Glide(TKestEWin& w, const std::string& multiple, const std::string& axis, const std::string& vertices) {
    RunDialog(w, CM_GLIDE_REFLECTION, "GLIDER", {multiple, axis, vertices});
  }
  void RunDialog(TKestEWin& w, int command, const char* dialog, const std::array<std::string, 3>& texts) {
    DialogScript script(dialog);
    for (int k = 0; k < 3; ++k) {
      if (!texts[static_cast<std::size_t>(k)].empty()) script.Type(211 + k, texts[static_cast<std::size_t>(k)]);
    }
    backend_.QueueDialog(script.Press(1));
    EXPECT_TRUE(w.ExecuteCommand(command));
  }

  static std::string Label(TKestEWin& w, int i) { return w.Figure().Points().PointLabelText(i); }
};

// The dialog proposes the multiple 1.0, the first two points and the label range; B and C moved by twice DA, the
// side BC with them; the history line; F7 moves the image once more and says "prethodna slika".
TEST_F(Translations, TranslationThroughTheDialogAndAgain) {
  TKestEWin& w = Triangle();
  Translate(w, "2", "DA", "bc");
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(211).text, "1.0");
  EXPECT_EQ(shown.at(212).text, "AB");
  EXPECT_EQ(shown.at(213).text, "A-D");
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  ExpectNear(P(w, 4), {5, 0}, kTight);
  ExpectNear(P(w, 5), {3, 2}, kTight);
  EXPECT_EQ(Label(w, 4), "B'");
  EXPECT_EQ(Label(w, 5), "C'");
  ASSERT_EQ(w.Figure().Objects().segments.Last(), 3);
  EXPECT_EQ(w.Figure().Objects().segments[3].points[1], 4);
  EXPECT_EQ(w.Figure().Objects().segments[3].points[2], 5);
  EXPECT_NE(LastLine(w).find("B'C' = pomak  BC (2)*DA"), std::string::npos) << LastLine(w);
  ASSERT_TRUE(CommandEnabled(w, CM_AGAIN));
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  ASSERT_EQ(w.Figure().Points().LastPoint(), 7);
  ExpectNear(P(w, 6), {7, 0}, kTight);
  ExpectNear(P(w, 7), {5, 2}, kTight);
  EXPECT_NE(LastLine(w).find("B\"C\" = pomak  prethodna slika (2)*DA"), std::string::npos) << LastLine(w);
}

// In the guessing exercise (steps hidden) every transformation dialog proposes the vertices "ABC".
TEST_F(Translations, GuessingExerciseProposesAbc) {
  TKestEWin& w = Triangle();
  w.History().SetFixedPrefix(0);
  backend_.QueueDialog(DialogScript("VECBOX").Dismiss());
  ASSERT_TRUE(w.ExecuteCommand(CM_TRANSLATE));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(213).text, "ABC");
  backend_.QueueDialog(DialogScript("ROTDIL").Dismiss());
  ASSERT_TRUE(w.ExecuteCommand(CM_ROTATE));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(214).text, "ABC");
  backend_.QueueDialog(DialogScript("GLIDER").Dismiss());
  ASSERT_TRUE(w.ExecuteCommand(CM_GLIDE_REFLECTION));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(213).text, "ABC");
  EXPECT_EQ(w.History().DoneList().size(), 8u);
}

// A vector text that names no two points is refused with "nerazumljivo"; an unreadable multiple too; nothing is
// made. Factor 0 with kept labels puts every image on its point: nothing new.
TEST_F(Translations, RefusalsAndTheZeroTranslation) {
  TKestEWin& w = Triangle();
  const std::size_t steps = w.History().DoneList().size();
  for (const auto& [multiple, vector] : {std::pair{"1", "A"}, {"1", "AX"}, {"2+", "AB"}}) {
    SCOPED_TRACE(std::string(multiple) + " " + vector);
    const std::size_t boxes = backend_.MessageBoxes().size();
    Translate(w, multiple, vector, "ABC");
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
    EXPECT_EQ(w.History().DoneList().size(), steps);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 3);
  }
  w.History().SetKeepLabels(true);
  Translate(w, "0", "AB", "ABC");
  EXPECT_EQ(w.History().DoneList().size(), steps + 1);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 3);
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
}

// A glide along AC (the line x = 1) by 1.5 AC: C(1, 2) and B(3, 0) against the reflection of the moved points;
// glided twice (F7) they are moved by 3 AC with no reflection left.
TEST_F(Translations, GlideReflectionAndItsRepetition) {
  TKestEWin& w = Triangle();
  Glide(w, "1.5", "AC", "BC");
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(211).text, "1.0");
  EXPECT_EQ(shown.at(212).text, "AB");
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  const C a(1, 0), c(1, 2);
  for (const auto& [original, image] : {std::pair{1, 4}, {2, 5}}) {
    const C moved = Z(P(w, original)) + 1.5L * (c - a);
    ExpectNear(P(w, image), FromComplex(Reflected(moved, a, c)), kTight);
  }
  EXPECT_NE(LastLine(w).find("B'C' = pomak  BC (1.5)*AC; i zrcali AC"), std::string::npos) << LastLine(w);
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  ASSERT_EQ(w.Figure().Points().LastPoint(), 7);
  ExpectNear(P(w, 6), FromComplex(Z(P(w, 1)) + 3.0L * (c - a)), kTight);
  ExpectNear(P(w, 7), FromComplex(Z(P(w, 2)) + 3.0L * (c - a)), kTight);
  // A reflected circle runs the other way round.
  Glide(w, "1", "AB", "AB");
  EXPECT_EQ(w.Figure().Objects().circles.Last(), 1);
  EXPECT_EQ(w.Figure().Objects().circles[1].arcAngle, -w.Figure().Objects().circles[0].arcAngle);
  // An axis text that names no two points: "kontradiktorni podaci".
  const std::size_t steps = w.History().DoneList().size();
  Glide(w, "1", "AA", "BC");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CONTRADICTORY_DATA));
  EXPECT_EQ(w.History().DoneList().size(), steps);
}

// In the disk the translation along the x-axis from 0 to 1/2 is z -> (z + 1/2) / (1 + z / 2), whatever the
// multiple; in the half-plane the same mapped. A itself goes exactly to B (kept labels: B is its image).
TEST_F(Translations, HyperbolicTranslationsAndGlides) {
  for (const int model : {kDisk, kHalfPlane}) {
    SCOPED_TRACE(model);
    TKestEWin& w = Open(model);
    const auto in = [model](C z) { return model == kHalfPlane ? ToHalfPlane(FromComplex(z)) : FromComplex(z); };
    Free(w, in({0, 0}));
    Free(w, in({0.5L, 0}));
    Free(w, in({0, 0.3L}));
    backend_.QueueDialog(DialogScript("TRANSLATE").Type(211, "C").Press(1));
    ASSERT_TRUE(w.ExecuteCommand(CM_TRANSLATE));
    ASSERT_EQ(w.Figure().Points().LastPoint(), 3);
    const C moved = (C(0, 0.3L) + 0.5L) / (1.0L + 0.5L * C(0, 0.3L));
    ExpectNear(P(w, 3), in(moved), 1e-13L);
    // The glide: the same translation, then the reflection in the x-axis (the line AB).
    backend_.QueueDialog(DialogScript("HGLIDER").Type(211, "C").Press(1));
    ASSERT_TRUE(w.ExecuteCommand(CM_GLIDE_REFLECTION));
    ASSERT_EQ(w.Figure().Points().LastPoint(), 4);
    ExpectNear(P(w, 4), in(std::conj(moved)), 1e-13L);
    ConstructionStep step = MakeFigureStep(STEP_TRANSLATION, {0, 1}, {"7", "A"});
    step.operands[STEP_LABEL_MODE_OPERAND] = -1;
    ASSERT_EQ(w.ExecuteStep(step), 0);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
  }
}

// Later objects keep their numbers when a replay makes fewer images (kept labels: the vector shrinks to nothing
// and the images fall on their points) and when the translation fails (its end point dies); the figure saved and
// read back is the same.
TEST_F(Translations, NumberingOnReplayAndReload) {
  TKestEWin& w = Triangle();
  w.History().SetKeepLabels(true);
  Translate(w, "1", "DA", "BC");
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  const int z = Free(w, {8, 8});
  ASSERT_EQ(z, 6);
  Drag(w, 3, {1, 0});  // D on A: no vector
  EXPECT_EQ(w.Figure().Points().LastPoint(), 6);
  ExpectNear(P(w, z), {8, 8}, kTight);
  EXPECT_EQ(Label(w, z), "E");
  Drag(w, 3, {-1, 1});
  ExpectNear(P(w, 4), {5, -1}, kTight);
  TKest2Win& read = SavedAndRead(static_cast<TKest2Win&>(w), "pomak.ql2");
  ExpectSamePoints(w, read, kTight);
  EXPECT_EQ(read.Objects().segments.Last(), w.Figure().Objects().segments.Last());
}

// With kept labels an image within a millionth of a pixel of a point is that point; four ten-thousandths of a pixel
// away it is a new one (the view: 400 pixels for 10 units).
TEST_F(Translations, KeptLabelsMatchWithinAMillionthOfAPixel) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});
  Free(w, {1e-9L, 0});
  Free(w, {1e-5L, 0});
  Free(w, {3, 1});
  for (const auto& [end, added] : {std::pair<short, int>{1, 0}, {2, 1}}) {
    SCOPED_TRACE(end);
    const int before = w.Figure().Points().LastPoint();
    ConstructionStep step = MakeFigureStep(STEP_TRANSLATION, {0, end}, {"1", "D"});
    step.operands[STEP_LABEL_MODE_OPERAND] = -1;
    ASSERT_EQ(w.ExecuteStep(step), 0);
    EXPECT_EQ(w.Figure().Points().LastPoint(), before + added);
  }
}

// The commands are there in the plane windows only when a figure can make their steps: two points for the
// translation, three for the glide; the inversion only in the Euclidean plane.
TEST_F(Translations, Enablers) {
  TKestEWin& w = Open(kEuclidean);
  EXPECT_FALSE(CommandEnabled(w, CM_TRANSLATE));
  EXPECT_FALSE(CommandEnabled(w, CM_GLIDE_REFLECTION));
  Free(w, {0, 0});
  Free(w, {1, 0});
  EXPECT_TRUE(CommandEnabled(w, CM_TRANSLATE));
  EXPECT_FALSE(CommandEnabled(w, CM_GLIDE_REFLECTION));
  Free(w, {1, 1});
  EXPECT_TRUE(CommandEnabled(w, CM_GLIDE_REFLECTION));
  EXPECT_TRUE(CommandEnabled(w, CM_INVERT));
  TKestEWin& disk = Open(kDisk);
  Free(disk, {0, 0});
  Free(disk, {0.5L, 0});
  Free(disk, {0, 0.5L});
  EXPECT_TRUE(CommandEnabled(disk, CM_TRANSLATE));
  EXPECT_TRUE(CommandEnabled(disk, CM_GLIDE_REFLECTION));
  EXPECT_FALSE(CommandEnabled(disk, CM_INVERT));
}

// The attached copies' input: a copy of the triangle PQR put with P on the first and Q on the second point of each
// edge, z -> e1 + (e2 - e1) / (q - p) (z - p); the side PQ left out where the edge is a segment already. An edge
// of twice PQ's length doubles the copy. Refused inputs make nothing.
TEST_F(Translations, AttachedCopies) {
  TKestEWin& w = Open(kEuclidean);
  Free(w, {0, 0});       // P
  Free(w, {1, 0});       // Q
  Free(w, {0.5L, 1});    // R
  Free(w, {3, 0});       // S
  Free(w, {3, 2});       // T
  Free(w, {5, 2});       // U
  for (const auto& [a, b] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 0}, {3, 4}}) {
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, -1})), 0);
  }
  w.History().SetKeepLabels(false);
  PlaneFigure& figure = static_cast<PlaneFigure&>(w.Figure());
  InputArgs args;
  args.text[0] = "abc";
  args.text[1] = "DEF";
  ASSERT_EQ(figure.InputGluePolygon(args), 0);
  // Two copies: on DE (a segment: PQ left out) and on EF.
  ASSERT_EQ(w.History().DoneList().size(), 12u);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 11);
  const C p(0, 0), q(1, 0);
  int image = 6;
  for (const auto& [e1, e2] : {std::pair<C, C>{{3, 0}, {3, 2}}, {{3, 2}, {5, 2}}}) {
    for (const C z : {C(0, 0), C(1, 0), C(0.5L, 1)}) {
      ExpectNear(P(w, image++), FromComplex(e1 + (e2 - e1) / (q - p) * (z - p)), kTight);
    }
  }
  // The first copy has the sides QR and RP, the second all three.
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 3 + 2 + 3);
  EXPECT_NE(LastLine(w).find(" = pripoji kopiraj(ABC) s(a) AB ==> EF"), std::string::npos) << LastLine(w);
  struct Case {
    const char* polygon;
    const char* edges;
    short status;
  };
  const Case refused[] = {{"A", "DE", ERR_UNINTELLIGIBLE}, {"ABC", "X", ERR_UNINTELLIGIBLE},
                          {"AAC", "DE", ERR_NOT_FOUND}, {"ABC", "DD", ERR_NOT_FOUND}};
  for (const Case& k : refused) {
    SCOPED_TRACE(std::string(k.polygon) + " " + k.edges);
    args.text[0] = k.polygon;
    args.text[1] = k.edges;
    EXPECT_EQ(figure.InputGluePolygon(args), k.status);
    EXPECT_EQ(w.History().DoneList().size(), 12u);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 11);
  }
}

// Steps 155 as read from a file: a missing point 2, before anything else (equal end points with a missing point
// among them too); equal end points give a segment of no length, 17; a target of no length (two points at one
// place) 17 rather than a copy shrunk onto C.
TEST_F(Translations, AttachedCopyRefusals) {
  TKestEWin& w = Open(kEuclidean);
  for (const Point2 p : {Point2{0, 0}, {1, 0}, {3, 0}, {3, 0}, {3, 2}}) Free(w, p);
  struct Case {
    short a, b, c, d;
    short status;
  };
  const Case cases[] = {{0, 1, 2, 40, ERR_NOT_FOUND},   {1, 1, 2, 40, ERR_NOT_FOUND}, {0, 1, 4, 4, ERR_OUT_OF_RANGE},
                        {0, 0, 2, 4, ERR_OUT_OF_RANGE}, {0, 1, 2, 3, ERR_OUT_OF_RANGE},
                        {0, 1, 2, 4, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + std::to_string(k.b) + std::to_string(k.c) + std::to_string(k.d));
    ConstructionStep step = MakeFigureStep(STEP_ATTACH_COPY, {k.a, k.b, k.c, k.d, -1}, {"AB"});
    step.operands[STEP_LABEL_MODE_OPERAND] = 1;
    EXPECT_EQ(w.Figure().ExecuteCreatingStep(step), k.status);
  }
  ASSERT_EQ(w.Figure().Points().LastPoint(), 6);
  ExpectNear(P(w, 5), {3, 0}, kTight);
  ExpectNear(P(w, 6), {3, 2}, kTight);
}

// In the disk and the half-plane the attached copy puts A exactly on C and B on D, and a third point's hyperbolic
// distance from C is its distance from A times d(C, D) / d(A, B) (disk distance 2 artanh |(a - b) / (1 - conj(a) b)|).
TEST_F(Translations, HyperbolicAttachedCopy) {
  const auto disk = [](C a, C b) { return 2 * std::atanh(std::abs((a - b) / (1.0L - std::conj(a) * b))); };
  for (const int model : {kDisk, kHalfPlane}) {
    SCOPED_TRACE(model);
    TKestEWin& w = Open(model);
    const auto in = [model](C z) { return model == kHalfPlane ? ToHalfPlane(FromComplex(z)) : FromComplex(z); };
    const C given[] = {{0.1L, 0}, {0.4L, 0.1L}, {0.2L, 0.3L}, {-0.3L, 0.2L}, {-0.1L, -0.5L}};
    for (const C z : given) Free(w, in(z));
    ConstructionStep step = MakeFigureStep(STEP_ATTACH_COPY, {0, 1, 3, 4, -1}, {"ABC"});
    step.operands[STEP_LABEL_MODE_OPERAND] = 1;
    ASSERT_EQ(w.ExecuteStep(step), 0);
    ASSERT_EQ(w.Figure().Points().LastPoint(), 7);
    ExpectNear(P(w, 5), in(given[3]), 1e-12L);
    ExpectNear(P(w, 6), in(given[4]), 1e-12L);
    // Back in the disk for the distances.
    C image(P(w, 7).x, P(w, 7).y);
    if (model == kHalfPlane) image = (image - C(0, 1)) / (1.0L - C(0, 1) * image);
    const Real ratio = disk(given[3], given[4]) / disk(given[0], given[1]);
    EXPECT_NEAR(static_cast<double>(disk(given[3], image)), static_cast<double>(ratio * disk(given[0], given[2])),
                1e-11);
  }
}

// "Transf > Pripoji kopiju ...": GLUE2 proposes the first two lines; applied it attaches the copies, and its undo
// takes the last one back.
TEST_F(Translations, GlueCommand) {
  TKestEWin& w = Open(kEuclidean);
  EXPECT_FALSE(CommandEnabled(w, CM_GLUE_FIGURE));
  for (const Point2 p : {Point2{0, 0}, {1, 0}, {0.5L, 1}, {3, 0}, {3, 2}}) Free(w, p);
  for (const auto& [a, b] : {std::pair<short, short>{0, 1}, {1, 2}, {3, 4}}) {
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, -1})), 0);
  }
  ASSERT_TRUE(CommandEnabled(w, CM_GLUE_FIGURE));
  w.History().SetKeepLabels(false);
  ASSERT_TRUE(w.ExecuteCommand(CM_GLUE_FIGURE));
  TDoUndoDlg* dialog = w.InputDialog(InputDialogId::GluePolygon);
  ASSERT_NE(dialog, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*dialog);
  EXPECT_EQ(native.ControlText(211), "AB");
  EXPECT_EQ(native.ControlText(212), "BC");
  native.Type(211, "ABC");
  native.Type(212, "DE");
  native.Press(CM_APPLY);
  ASSERT_EQ(w.History().DoneList().size(), 9u);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 7);
  ExpectNear(P(w, 5), {3, 0}, kTight);
  ExpectNear(P(w, 6), {3, 2}, kTight);
  ExpectNear(P(w, 7), {1, 1}, kTight);
  native.Press(98);
  EXPECT_EQ(w.History().DoneList().size(), 8u);
  EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
}

}  // namespace
