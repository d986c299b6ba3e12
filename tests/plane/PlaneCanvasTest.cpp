// One paint for every output: a plane figure with every kind of element, painted to a screen picture, to an SVG
// export and to a PiCTeX export, asks each canvas for the same primitives in the same order; the exports are
// accepted by readers nobody here wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw/GridLines.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "plane/model/Conics.h"
#include "plane/model/Marks.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/RecordedCanvas.h"

namespace {

class PlaneCanvas : public PlaneWindowsTest {
 public:
  // The triangle ABC with sides 3 + # (# = 1), 4 and 5, circles about A through B and about C through A, a dashed ray
  // and a line; a polygon fill and a hatched disk; axes with a dotted rectangular and polar grid, grid dots, labels,
  // names and filled arrowheads; a measure text, a free text and the trace of B while # runs.
  void BuildEuclideanFigure(TKest2Win& window) {
    window.Evaluator().Parameters()[PARAM_HASH].value = 1;
    Run(window, MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4", "5"}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 0, -1, 0, 0, 0}));
    Run(window, MakeFigureStep(STEP_RAYS, {1, 2, -1, 3, 1, 1}));  // pen (4, 2, 2): red, 2 pixels, dashed
    Run(window, MakeFigureStep(STEP_LINES, {0, 2, -1, 0, 0, 0}));
    window.Fills() = {MakePointFill({0, 1, 2}, 7), FillPolygon{}};
    window.Fills()[1].circle = 0;
    window.Fills()[1].color = 11;
    window.Fills()[1].hatch = 3;
    window.axes.shown = true;
    window.axes.arrows = true;
    window.axes.filledArrowheads = true;
    window.axes.namesShown = true;
    window.axes.gridDots = true;
    window.axes.gridFlags = kGridRectangular | kGridPolar | kGridDotted | 15;
    window.tickSettings.labelFlags = kXLabels | kYLabels;
    ValueTextLayer measures = window.MeasureTextLayer();
    AddValueText(measures, "AB", 0, true);
    TextItem note;
    note.text = "napomena";
    note.font = window.Fonts()[4].font;
    note.pointSize = window.Fonts()[4].pointSize;
    note.leftX = -4;
    note.topY = -3;
    window.Texts().push_back(note);
    TraceNode trace;
    InitTraceNode(trace, 1, kTraceDriverAnimationParameter, PARAM_HASH, 1, 0.5L, 1.5L, 10, 4, 1);
    window.Traces().push_back(trace);
    // A conic of each list: the ellipse with foci A and B of eccentricity 0.8, the parabola with directrix AB and
    // focus C, and the conic through A, B, C and two further points.
    ConicNode conic;
    conic.a = 0;
    conic.b = 1;
    conic.c = 1;
    conic.colour = 5;
    conic.kind = CONIC_A_KIND;
    std::strcpy(conic.text, "0.8");
    uint8_t record[kConicNodeSize] = {};
    EncodeConicNode(conic, record);
    window.PlaneLists().conicsA.Prepend(record);
    conic.c = 2;
    conic.kind = CONIC_B_FOCUS_DIRECTRIX;
    std::strcpy(conic.text, "1");
    EncodeConicNode(conic, record);
    window.PlaneLists().conicsB.Prepend(record);
    for (const Point2 p : {Point2{-1, 2}, Point2{2, -1.5L}}) {
      window.Points().Arrays().plane[window.Points().LastPoint() + 1] = p;
      Run(window, MakeFigureStep(STEP_FREE_POINT, {}));
    }
    Conic5Node five;
    const short points[5] = {0, 1, 2, 3, 4};
    std::memcpy(five.points, points, sizeof points);
    five.colour = 6;
    uint8_t fiveRecord[CONIC5_NODE_FILE_SIZE] = {};
    EncodeConic5Node(five, fiveRecord);
    window.PlaneLists().conicsC.Prepend(fiveRecord);
  }

  // A segment, a circle, an equidistant curve and a horocycle in the disk.
  void BuildHyperbolicFigure(TKest2Win& window) {
    window.GetView().SetViewCentre(0, 0, 1.07L);
    window.RecomputeView();
    Run(window, MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"0.5", "0.6", "0.7"}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}));
    window.Objects().hypercycles.Append()->alive = 1;
    ASSERT_TRUE(window.Figure().ComputeHypercycle(window.Objects().hypercycleCurves[0], 0, 2));
    window.Objects().horocycles.Append()->alive = 1;
    ASSERT_TRUE(window.Figure().ComputeHorocycle(window.Objects().horocycleCurves[0], 1, 0, 2));
  }

  static void Run(TKest2Win& window, const ConstructionStep& step) { ASSERT_EQ(window.ExecuteStep(step), 0); }

  // What an export draws, in the order the export commands draw it, with the canvas's journal.
  static std::vector<std::string> Paint(TKest2Win& window, Canvas& canvas) {
    std::vector<std::string> journal;
    canvas.KeepJournal(&journal);
    window.DrawPointsAndTexts(canvas);
    window.DrawFigureTraces(canvas);
    canvas.KeepJournal(nullptr);
    return journal;
  }

  // The journals of the screen, the SVG export and the PiCTeX export, and the two export files.
  struct Outputs {
    std::vector<std::string> screen;
    std::vector<std::string> svg;
    std::vector<std::string> pictex;
    std::string svgText;
    std::string pictexText;
  };
  Outputs PaintEverywhere(TKest2Win& window) {
    Outputs out;
    {
      // A first paint fits the tick intervals to the view; the journals compare the paints after it.
      RecordedCanvas warm(window.GetView());
      Paint(window, warm.canvas);
    }
    RecordedCanvas screen(window.GetView());
    out.screen = Paint(window, screen.canvas);

    const std::string svgPath = folders_.Dir().File("lik.svg");
    backend_.QueueFileDialogAnswer(svgPath);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    EXPECT_TRUE(window.OpenSvgFile());
    RecordingDeviceContext svgMeasure;
    if (std::unique_ptr<Canvas> canvas = window.ExportCanvas(svgMeasure)) out.svg = Paint(window, *canvas);
    EXPECT_TRUE(svgMeasure.Records().empty());
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window.CloseSvgFile());
    out.svgText = export_check::ReadText(svgPath);

    const std::string texPath = folders_.Dir().File("lik.tex");
    backend_.QueueFileDialogAnswer(texPath);
    backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
    EXPECT_TRUE(window.OpenPictexFile(true));
    RecordingDeviceContext texMeasure;
    if (std::unique_ptr<Canvas> canvas = window.ExportCanvas(texMeasure)) out.pictex = Paint(window, *canvas);
    EXPECT_TRUE(texMeasure.Records().empty());
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window.ClosePictexFile());
    out.pictexText = export_check::ReadText(texPath);
    return out;
  }

  static int Count(const std::vector<std::string>& journal, const std::string& primitive) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                          [&](const std::string& line) { return line.rfind(primitive, 0) == 0; }));
  }
};

TEST_F(PlaneCanvas, TheEuclideanFigureAsksEveryCanvasForTheSamePrimitives) {
  TKest2Win& window = ShownWindow();
  BuildEuclideanFigure(window);
  const Outputs out = PaintEverywhere(window);
  EXPECT_EQ(out.svg, out.screen);
  EXPECT_EQ(out.pictex, out.screen);
  // Every kind of primitive is in it.
  for (const char* primitive : {"Line ", "Polyline ", "Arc ", "Arrowhead ", "Marker ", "FillPolygon ", "FillDisc ",
                                "Text ", "Typeset "}) {
    EXPECT_GT(Count(out.screen, primitive), 0) << primitive;
  }
  // The elements without an export form are asked for all the same: the polar grid's circles, device only.
  EXPECT_GT(Count(out.screen, "Arc (0.0000,0.0000)"), 0);
  // The conics of lists A, B and C are drawn as polylines tagged for the picker (kinds 5, 6 and 7).
  for (const char* tag : {"tag 5:0", "tag 6:0", "tag 7:0"}) {
    EXPECT_TRUE(std::any_of(out.screen.begin(), out.screen.end(), [&](const std::string& line) {
      return line.rfind("Polyline ", 0) == 0 && line.find(tag) != std::string::npos;
    })) << tag;
  }

  const export_check::ReaderVerdict svg = export_check::CheckSvgWithReaders("plane-canvas", out.svgText);
  EXPECT_EQ(svg.failure, "");
  const export_check::ReaderVerdict tex = export_check::CheckPictexWithTex("plane-canvas", out.pictexText);
  EXPECT_EQ(tex.failure, "");
  // The dashed ray is dashed in TeX too, and solid lines come back after it.
  const std::size_t dashes = out.pictexText.find("\\setdashes");
  ASSERT_NE(dashes, std::string::npos);
  EXPECT_NE(out.pictexText.find("\\setsolid", dashes), std::string::npos);
  if (!svg.missing.empty() || !tex.missing.empty()) GTEST_SKIP() << svg.missing << tex.missing << " not installed";
}

TEST_F(PlaneCanvas, TheHyperbolicCurvesAskEveryCanvasForTheSamePrimitives) {
  TKest2Win& window = ShownWindow(1);
  BuildHyperbolicFigure(window);
  const Outputs out = PaintEverywhere(window);
  EXPECT_EQ(out.svg, out.screen);
  EXPECT_EQ(out.pictex, out.screen);
  // Each curve is drawn, tagged for the picker: the equidistant curve (kind 3) and the horocycle (kind 4).
  int equidistant = 0;
  int horocycle = 0;
  for (const std::string& line : out.screen) {
    if (line.rfind("Arc ", 0) != 0 && line.rfind("Line ", 0) != 0) continue;
    equidistant += line.find("tag 3:0") != std::string::npos ? 1 : 0;
    horocycle += line.find("tag 4:0") != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(equidistant, 0);
  EXPECT_GT(horocycle, 0);
  const export_check::ReaderVerdict svg = export_check::CheckSvgWithReaders("plane-canvas-hyperbolic", out.svgText);
  EXPECT_EQ(svg.failure, "");
  const export_check::ReaderVerdict tex =
      export_check::CheckPictexWithTex("plane-canvas-hyperbolic", out.pictexText);
  EXPECT_EQ(tex.failure, "");
  if (!svg.missing.empty() || !tex.missing.empty()) GTEST_SKIP() << svg.missing << tex.missing << " not installed";
}

// A random triangle made by its menu command, with a mark of every kind on it: the marks are asked of every
// canvas alike, and both exports are read back.
void ExpectMarksExportedAlike(PlaneCanvas& test, TKest2Win& window, const std::string& name) {
  ASSERT_TRUE(window.HandleCommand(CM_RANDOM_TRIANGLE));  // A, B, C with sides AB, BC, CA
  for (short kind = MARK_TICK; kind <= MARK_ORIENTED_ARC; ++kind) {
    Mark mark;
    mark.kind = kind;
    mark.a = 0;
    mark.b = 1;
    mark.third = mark.NamesThirdPoint() ? short{2} : short{0};
    mark.count = 2;
    mark.colour = 4;
    window.AddMark(mark);
  }
  const auto out = test.PaintEverywhere(window);
  EXPECT_EQ(out.svg, out.screen);
  EXPECT_EQ(out.pictex, out.screen);
  EXPECT_GT(std::count_if(out.screen.begin(), out.screen.end(),
                          [](const std::string& line) { return line.rfind("Arrowhead ", 0) == 0; }),
            0);
  const export_check::ReaderVerdict svg = export_check::CheckSvgWithReaders(name, out.svgText);
  EXPECT_EQ(svg.failure, "");
  const export_check::ReaderVerdict tex = export_check::CheckPictexWithTex(name, out.pictexText);
  EXPECT_EQ(tex.failure, "");
  if (!svg.missing.empty() || !tex.missing.empty()) GTEST_SKIP() << svg.missing << tex.missing << " not installed";
}

TEST_F(PlaneCanvas, ARandomFigureWithEveryKindOfMarkIsExportedAlike) {
  ExpectMarksExportedAlike(*this, ShownWindow(), "plane-marks");
}

TEST_F(PlaneCanvas, ARandomHyperbolicFigureWithEveryKindOfMarkIsExportedAlike) {
  TKest2Win& window = ShownWindow(1);
  window.SetDefaultHyperbolicView();
  ExpectMarksExportedAlike(*this, window, "plane-marks-hyperbolic");
}

}  // namespace
