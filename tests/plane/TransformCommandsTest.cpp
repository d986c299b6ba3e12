// The transformation commands of a plane window, run as a user runs them: "Transf > Rotiraj / Rastegni / Zrcalo"
// with their dialogs answered on the headless back end, F7 on the previous image, undo and redo, the images of the
// fills, the options of the images, and the figure saved and read back. Expected positions are worked out by hand
// for the triangle A(1, 0), B(3, 0), C(1, 2) with D(0, 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/FillPolygon.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/ModelWindows.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/WindowAnswers.h"

namespace {

constexpr Real kTight = 1e-14L;

void ExpectAt(Point2 got, Point2 want) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(kTight));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(kTight));
}

FillPolygon PolygonFill(std::vector<int16_t> vertices, int16_t colour, int16_t hatch) {
  FillPolygon fill;
  SetFillVertices(fill, vertices);
  fill.color = colour;
  fill.hatch = hatch;
  return fill;
}

class TransformCommands : public PlaneWindowsTest {
 protected:
  // The triangle with its sides (AB in colour 3, width 2, dotted), the circle about A through B, and D.
  TKest2Win& Triangle() {
    TKest2Win& w = ShownWindow();
    DrawTriangleAndCircle(w, {{{-1, 2, 1, 0}, {0, 0, 0}, {0, 0, 0}}});
    return w;
  }

  // "Transf > Rotiraj ..." with the dialog's texts typed over (an empty text keeps what the dialog proposes).
  void Rotate(TKest2Win& w, const std::string& vertices, const std::string& centre, const std::string& angle,
              const std::string& ratio = "") {
    DialogScript script("ROTDIL");
    if (!vertices.empty()) script.Type(ROTDIL::VERTICES, vertices);
    if (!centre.empty()) script.Type(ROTDIL::CENTRE, centre);
    if (!angle.empty()) script.Type(ROTDIL::ANGLE, angle);
    if (!ratio.empty()) script.Type(ROTDIL::RATIO, ratio);
    backend_.QueueDialog(script.Press(kOkButton));
    EXPECT_TRUE(w.ExecuteCommand(CM_ROTATE));
  }

  static Point2 P(TKest2Win& w, int i) { return w.Figure().Plane(i); }
  static std::string Label(TKest2Win& w, int i) { return w.Points().PointLabelText(i); }
};

// The rotation dialog proposes the last point as the centre, the label range as the vertices, the last committed
// angle and the ratio 1; F7 turns the previous image once more; undo and redo give the same figure back.
TEST_F(TransformCommands, RotationAgainUndoAndRedo) {
  TKest2Win& w = Triangle();
  Rotate(w, "", "", "90");
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(ROTDIL::VERTICES).text, "A-D");
  EXPECT_EQ(shown.at(ROTDIL::CENTRE).text, "D");
  EXPECT_EQ(shown.at(ROTDIL::ANGLE).text, "180.0");
  EXPECT_EQ(shown.at(ROTDIL::RATIO).text, "1.0");
  // Labels are kept: D's image is D itself.
  ASSERT_EQ(w.Points().LastPoint(), 6);
  ExpectAt(P(w, 4), {0, 1});   // A'
  ExpectAt(P(w, 5), {0, 3});   // B'
  ExpectAt(P(w, 6), {-2, 1});  // C'
  EXPECT_EQ(w.transformOptions.rotationAngle, "90");
  // F7: the image (A', B', C' and D) turned again.
  ASSERT_TRUE(CommandEnabled(w, CM_AGAIN));
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  ASSERT_EQ(w.Points().LastPoint(), 9);
  ExpectAt(P(w, 7), {-1, 0});
  ExpectAt(P(w, 8), {-3, 0});
  ExpectAt(P(w, 9), {-1, -2});
  EXPECT_EQ(Label(w, 7), "A\"");
  EXPECT_EQ(w.History().DoneList().back().variant, 1);
  const int segments = w.Objects().segments.Last();
  EXPECT_EQ(segments, 8);
  // Undo takes the repetition away, redo brings the same points back.
  ASSERT_TRUE(w.ExecuteCommand(CM_UNDO));
  EXPECT_EQ(w.Points().LastPoint(), 6);
  ASSERT_TRUE(w.ExecuteCommand(CM_REDO));
  ASSERT_EQ(w.Points().LastPoint(), 9);
  ExpectAt(P(w, 8), {-3, 0});
  EXPECT_EQ(Label(w, 8), "B\"");
  EXPECT_EQ(w.Objects().segments.Last(), segments);
  // The next rotation proposes 90 degrees.
  backend_.QueueDialog(DialogScript("ROTDIL").Dismiss());
  EXPECT_TRUE(w.ExecuteCommand(CM_ROTATE));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ROTDIL::ANGLE).text, "90");
  EXPECT_EQ(w.Points().LastPoint(), 9);
}

// The stretch proposes angle 0 and the last ratio; a centre that names no single point ends the command quietly;
// an unreadable ratio is reported and adds nothing.
TEST_F(TransformCommands, Stretch) {
  TKest2Win& w = Triangle();
  backend_.QueueDialog(DialogScript("ROTDIL").Type(ROTDIL::VERTICES, "BC").Type(ROTDIL::CENTRE, "A").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_STRETCH));
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(ROTDIL::ANGLE).text, "0.0");
  EXPECT_EQ(shown.at(ROTDIL::RATIO).text, "0.5");
  ASSERT_EQ(w.Points().LastPoint(), 5);
  ExpectAt(P(w, 4), {2, 0});
  ExpectAt(P(w, 5), {1, 1});
  const std::size_t boxes = backend_.MessageBoxes().size();
  for (const char* centre : {"AB", "X", ""}) {
    backend_.QueueDialog(DialogScript("ROTDIL").Type(ROTDIL::CENTRE, centre).Press(kOkButton));
    ASSERT_TRUE(w.ExecuteCommand(CM_STRETCH));
  }
  EXPECT_EQ(w.Points().LastPoint(), 5);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
  backend_.QueueDialog(DialogScript("ROTDIL").Type(ROTDIL::CENTRE, "A").Type(ROTDIL::RATIO, "2+").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_STRETCH));
  EXPECT_EQ(w.Points().LastPoint(), 5);
  EXPECT_EQ(w.History().DoneList().size(), 9u);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(w.transformOptions.stretchRatio, "0.5");
}

// The reflection dialog proposes the first two points and the label range; a mirror text that names no two points
// is refused with its message and the texts wait for a fix.
TEST_F(TransformCommands, MirrorDialog) {
  TKest2Win& w = Triangle();
  ASSERT_TRUE(w.ExecuteCommand(CM_MIRROR));
  TDoUndoDlg* dialog = w.InputDialog(InputDialogId::Mirror);
  ASSERT_NE(dialog, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*dialog);
  EXPECT_EQ(native.ControlText(INPUT::EDITS.At(0)), "AB");
  EXPECT_EQ(native.ControlText(INPUT::EDITS.At(1)), "A-D");
  native.Type(INPUT::EDITS.At(0), "A");
  native.Press(INPUT::DO);
  EXPECT_EQ(w.History().DoneList().size(), 8u);
  native.Type(INPUT::EDITS.At(0), "ac");
  native.Type(INPUT::EDITS.At(1), "bd");
  native.Press(INPUT::DO);
  ASSERT_EQ(w.History().DoneList().size(), 9u);
  // Mirrored in the line through A(1, 0) and C(1, 2).
  ASSERT_EQ(w.Points().LastPoint(), 5);
  ExpectAt(P(w, 4), {-1, 0});
  ExpectAt(P(w, 5), {2, 0});
  // The dialog's undo takes the reflection back.
  native.Press(INPUT::UNDO);
  EXPECT_EQ(w.History().DoneList().size(), 8u);
  EXPECT_EQ(w.Points().LastPoint(), 3);
}

TEST_F(TransformCommands, Enablers) {
  TKest2Win& w = ShownWindow();
  struct Case {
    int points;
    bool stretch, mirror;
  };
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}};
  for (const Case& k : cases) {
    while (w.Points().LastPoint() + 1 < k.points) {
      w.Figure().Points().Arrays().plane[w.Points().LastPoint() + 1] = {Real(w.Points().LastPoint()), 1};
      ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
    }
    SCOPED_TRACE(k.points);
    EXPECT_EQ(CommandEnabled(w, CM_STRETCH), k.stretch);
    EXPECT_EQ(CommandEnabled(w, CM_ROTATE), k.stretch);
    EXPECT_EQ(CommandEnabled(w, CM_MIRROR), k.mirror);
    EXPECT_TRUE(CommandEnabled(w, CM_COPY_PROPERTIES));
    EXPECT_TRUE(CommandEnabled(w, CM_FILL_IMAGE));
  }
}

// The images of the fills: a polygon whose every vertex was turned, a circle region whose centre and point were;
// appended in list order with the original's colour and hatch and renumbered. A polygon with a vertex left out gets
// none; "Popuni sliku" off gives none at all.
TEST_F(TransformCommands, FillImages) {
  TKest2Win& w = Triangle();
  w.Fills().push_back(PolygonFill({0, 1, 2}, 5, 2));
  FillPolygon disk = PolygonFill({0, 1}, 7, 0);
  disk.circle = 0;
  w.Fills().push_back(disk);
  w.Fills().push_back(PolygonFill({0, 1, 3}, 9, 4));
  RenumberFills(w.Fills());
  EXPECT_TRUE(CommandChecked(w, CM_FILL_IMAGE));
  Rotate(w, "ABC", "D", "90");
  const std::vector<FillPolygon>& fills = w.Fills();
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[3].ordinal, 3);
  EXPECT_EQ(fills[3].points[0], 4);
  EXPECT_EQ(fills[3].points[1], 5);
  EXPECT_EQ(fills[3].points[2], 6);
  EXPECT_EQ(fills[3].points[3], -1);
  EXPECT_EQ(fills[3].color, 5);
  EXPECT_EQ(fills[3].hatch, 2);
  EXPECT_EQ(fills[4].circle, 1);
  EXPECT_EQ(w.Objects().circles[1].centre, 4);
  EXPECT_EQ(fills[4].points[0], 4);
  EXPECT_EQ(fills[4].points[1], 5);
  EXPECT_EQ(fills[4].color, 7);
  ASSERT_TRUE(w.ExecuteCommand(CM_FILL_IMAGE));
  EXPECT_FALSE(CommandChecked(w, CM_FILL_IMAGE));
  Rotate(w, "ABC", "D", "90");
  EXPECT_EQ(w.Fills().size(), 5u);
  // F7 with the option on again: the images of the images.
  ASSERT_TRUE(w.ExecuteCommand(CM_FILL_IMAGE));
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  EXPECT_EQ(w.Fills().size(), 7u);
}

// The images take the default pen unless "Kopiraj svojstva" was on when they were made; the option is saved with
// the figure and so are the images.
TEST_F(TransformCommands, CopiedPropertiesAndTheSavedFigure) {
  TKest2Win& w = Triangle();
  Rotate(w, "AB", "D", "90");
  ASSERT_EQ(w.Objects().segments.Last(), 3);
  EXPECT_EQ(w.Objects().segments[3].pen.color, 0);
  EXPECT_EQ(w.Objects().segments[3].pen.width, 1);
  ASSERT_TRUE(w.ExecuteCommand(CM_COPY_PROPERTIES));
  EXPECT_TRUE(CommandChecked(w, CM_COPY_PROPERTIES));
  Rotate(w, "AB", "D", "180");
  ASSERT_EQ(w.Objects().segments.Last(), 4);
  const PenSpec pen = w.Objects().segments[0].pen;
  EXPECT_EQ(w.Objects().segments[4].pen.color, pen.color);
  EXPECT_EQ(w.Objects().segments[4].pen.width, pen.width);
  EXPECT_EQ(w.Objects().segments[4].pen.style, pen.style);
  // The earlier image keeps the pen it was made with, also on a replay.
  w.Figure().RebuildFigure(nullptr);
  EXPECT_EQ(w.Objects().segments[3].pen.width, 1);
  ASSERT_TRUE(w.ExecuteCommand(CM_FILL_IMAGE));
  const std::string path = Save(w, "kopija.ql2");

  TKest2Win& read = NewWindow();
  read.SetDocumentPath(path, true);
  ASSERT_EQ(read.ReadDocument(), 0);
  EXPECT_TRUE(CommandChecked(read, CM_COPY_PROPERTIES));
  EXPECT_FALSE(CommandChecked(read, CM_FILL_IMAGE));
  ASSERT_EQ(read.Points().LastPoint(), w.Points().LastPoint());
  for (int i = 0; i <= w.Points().LastPoint(); ++i) {
    ExpectAt(P(read, i), P(w, i));
    EXPECT_EQ(Label(read, i), Label(w, i));
  }
  EXPECT_EQ(read.Objects().segments[4].pen.width, pen.width);
  EXPECT_EQ(read.Objects().segments[3].pen.width, 1);
}

}  // namespace
