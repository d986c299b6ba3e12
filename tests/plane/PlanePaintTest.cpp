// The plane window paints its figure: fills, axes, lines and circles in the figure picture, measure texts, free
// texts, points and pictures over it, from cached pictures that are drawn again only when they went stale; the
// same drawing serves the SVG and PiCTeX exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/RandomSource.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawing.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/FigureSteps.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

// Counts how often each picture is drawn.
class CountingPlaneWindow : public TKest2Win {
 public:
  using TKest2Win::TKest2Win;
  void PaintFigureLayer(Canvas& canvas) override {
    ++figurePaints;
    TKest2Win::PaintFigureLayer(canvas);
  }
  void PaintOverlay(Canvas& canvas, int flags) override {
    ++overlayPaints;
    TKest2Win::PaintOverlay(canvas, flags);
  }
  int figurePaints = 0;
  int overlayPaints = 0;
};

class PlanePaint : public PlaneWindowsTest {
 protected:
  CountingPlaneWindow& Window(int hyperbolic = 0) { return ShownWindow<CountingPlaneWindow>(hyperbolic); }

  // The triangle ABC with sides 3, 4, 5 (A at the origin, B at (3, 0), C at (3, 4)), the circle about A through
  // B and the segment BC once more.
  void BuildFigure(TKest2Win& window) {
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {1, 2, -1, 0, 0, 0})), 0);
  }

  static int CountLines(const RecordingDeviceContext& dc, DevicePoint from, DevicePoint to) {
    int count = 0;
    for (const DrawRecord& r : dc.RecordsOf(DrawKind::Line)) {
      const bool same = r.points[0] == from && r.points[1] == to;
      const bool reversed = r.points[0] == to && r.points[1] == from;
      if (same || reversed) ++count;
    }
    return count;
  }
  static bool IsRegion(DrawKind kind) {
    return kind == DrawKind::Polygon || kind == DrawKind::Ellipse || kind == DrawKind::Pie;
  }
  static std::vector<std::string> Texts(const RecordingDeviceContext& dc) { return TextsDrawn(dc); }

};

TEST_F(PlanePaint, FigureLayerDrawsTheLinesAndCirclesAndHidingLinesKeepsTheCircles) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  // A (200,200), B (320,200), C (320,40); the circle about A has a radius of 120 pixels.
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    window.fillDisplay.hideLines = hidden;
    RecordedCanvas dcCanvas(window.GetView());
    const RecordingDeviceContext& dc = dcCanvas.dc;
    window.PaintFigureLayer(dcCanvas.canvas);
    EXPECT_EQ(CountLines(dc, {200, 200}, {320, 200}), hidden ? 0 : 1);  // AB
    EXPECT_EQ(CountLines(dc, {320, 200}, {320, 40}), hidden ? 0 : 2);   // BC, twice
    EXPECT_EQ(CountLines(dc, {320, 40}, {200, 200}), hidden ? 0 : 1);   // CA
    int onCircle = 0;
    for (const DrawRecord& r : dc.RecordsOf(DrawKind::Line)) {
      const double radius = std::hypot(r.points[0].x - 200, r.points[0].y - 200);
      if (std::abs(radius - 120) < 1.5) ++onCircle;
    }
    EXPECT_GE(onCircle, 30) << "the circle is not drawn round its centre";
  }
}

TEST_F(PlanePaint, OverlayDrawsEveryLabelAndTheMovedPointOnceMore) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  RecordedCanvas allCanvas(window.GetView());
  const RecordingDeviceContext& all = allCanvas.dc;
  window.PaintOverlay(allCanvas.canvas, TKest10Win::kAllOverlay);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"A", "B", "C"}));
  RecordedCanvas movedCanvas(window.GetView());
  const RecordingDeviceContext& moved = movedCanvas.dc;
  window.PaintOverlay(movedCanvas.canvas, 1);
  EXPECT_EQ(Texts(moved), (std::vector<std::string>{"A", "B", "C", "B"}));
  window.dragDisplay.highlightMovedPoint = false;
  RecordedCanvas plainCanvas(window.GetView());
  const RecordingDeviceContext& plain = plainCanvas.dc;
  window.PaintOverlay(plainCanvas.canvas, 1);
  EXPECT_EQ(Texts(plain).size(), 3u);
}

TEST_F(PlanePaint, AFigureWithoutStepsShowsItsFreeTextsAndNoPoints) {
  CountingPlaneWindow& window = Window();
  TextItem note;
  note.text = "bilješka";
  note.leftX = -4;
  note.topY = 4;
  window.Texts().push_back(note);
  RecordedCanvas dcCanvas(window.GetView());
  const RecordingDeviceContext& dc = dcCanvas.dc;
  window.PaintOverlay(dcCanvas.canvas, TKest10Win::kAllOverlay);
  EXPECT_EQ(Texts(dc), (std::vector<std::string>{"bilješka"}));
}

TEST_F(PlanePaint, OnlyStalePicturesAreDrawnAgain) {
  struct Case {
    const char* what;
    int staleLayer;  // -1: nothing stale, only a repaint asked for
    int figurePaints;
    int overlayPaints;
  };
  const Case cases[] = {
      {"nothing stale", -1, 0, 0},
      {"overlay", TKest10Win::kOverlayLayer, 0, 1},
      {"figure", TKest10Win::kFigureLayer, 1, 1},
      {"background", TKest10Win::kBackgroundLayer, 1, 1},
  };
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  window.Invalidate();
  window.PaintPicture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.figurePaints = window.overlayPaints = 0;
    window.InvalidateLayer(c.staleLayer);
    window.Invalidate();
    window.PaintPicture();
    EXPECT_EQ(window.figurePaints, c.figurePaints);
    EXPECT_EQ(window.overlayPaints, c.overlayPaints);
  }
}

TEST_F(PlanePaint, HyperbolicBackgroundsAreDrawnOnEveryPaint) {
  CountingPlaneWindow& window = Window(1);
  window.Invalidate();
  window.PaintPicture();
  window.figurePaints = 0;
  window.Invalidate();
  window.PaintPicture();
  EXPECT_EQ(window.figurePaints, 1);
}

TEST_F(PlanePaint, FillsAreDrawnUnderTheLinesInTheirColourUnlessHidden) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  const FillPolygon triangle = MakePointFill({0, 1, 2}, 4);
  FillPolygon disk;
  disk.circle = 0;
  disk.color = 6;
  disk.hatch = 2;
  window.Fills() = {triangle, disk};
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    window.fillDisplay.hideColors = hidden;
    RecordedCanvas dcCanvas(window.GetView());
    const RecordingDeviceContext& dc = dcCanvas.dc;
    window.PaintFigureLayer(dcCanvas.canvas);
    std::vector<DeviceBrush> brushes;
    for (const DrawRecord& r : dc.Records()) {
      if (r.brush.style != BrushStyle::Null && IsRegion(r.kind)) brushes.push_back(r.brush);
    }
    if (hidden) {
      EXPECT_TRUE(brushes.empty());
      continue;
    }
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[0], DeviceBrush::Solid(PaletteColor(4)));
    EXPECT_EQ(brushes[1], DeviceBrush::Hatched(PaletteColor(6), HatchStyle::Cross));
    // The fills come first: every line is drawn after them.
    const auto& records = dc.Records();
    std::size_t lastFill = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].brush.style != BrushStyle::Null && IsRegion(records[i].kind)) lastFill = i;
    }
    EXPECT_LT(lastFill, records.size() - 1);
    for (std::size_t i = 0; i < lastFill; ++i) EXPECT_NE(records[i].kind, DrawKind::Line) << i;
  }
}

TEST_F(PlanePaint, ANewDocumentEmptiesEveryListAndIsNotModified) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  window.Fills().push_back(FillPolygon{});
  window.Texts().push_back(TextItem{});
  window.ValueTexts().push_back(TextItem{});
  window.Traces().push_back(TraceNode{});
  window.ClearModified();
  window.ClearDocument();
  EXPECT_TRUE(window.History().DoneList().empty());
  EXPECT_TRUE(window.Fills().empty());
  EXPECT_TRUE(window.Texts().empty());
  EXPECT_TRUE(window.ValueTexts().empty());
  EXPECT_TRUE(window.Traces().empty());
  EXPECT_FALSE(window.IsModified());
}

TEST_F(PlanePaint, MouseToolCommandsSetTheToolAndItsCheckMark) {
  CountingPlaneWindow& window = Window();
  for (int tool = 120; tool <= 128; ++tool) {
    ASSERT_TRUE(window.ExecuteCommand(tool)) << tool;
    EXPECT_EQ(window.MouseToolMode(), tool);
    CommandState state;
    ASSERT_TRUE(window.QueryCommand(tool, state));
    EXPECT_EQ(state.checked, true);
    ASSERT_TRUE(window.QueryCommand(tool == 120 ? 121 : 120, state));
    EXPECT_EQ(state.checked, false);
  }
}

TEST_F(PlanePaint, TheCentringClickMovesTheViewAndCanBeTakenBack) {
  CountingPlaneWindow& window = Window();
  const std::size_t depth = window.GetView().StackDepth();
  window.ShowClickCoordinates({320, 40});  // the world point (3, 4)
  EXPECT_NEAR(static_cast<double>(window.GetView().Centre().x), 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(window.GetView().Centre().y), 4, 1e-9);
  EXPECT_EQ(window.GetView().StackDepth(), depth + 1);
  EXPECT_TRUE(window.IsModified());
  ASSERT_TRUE(window.ExecuteCommand(111));  // "Posljednji prozor"
  EXPECT_EQ(window.GetView().Centre().x, 0);
  EXPECT_EQ(window.GetView().Centre().y, 0);
}

// The exports draw the same figure: its lines, circle, fill, points and texts, in files that outside readers
// accept.
TEST_F(PlanePaint, SvgAndPictexExportsOfTheFigureAreAcceptedByOutsideReaders) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  const FillPolygon triangle = MakePointFill({0, 1, 2}, 4);
  window.Fills().push_back(triangle);
  TextItem note;
  note.text = "kut \xE8";
  note.leftX = -4;
  note.topY = 4;
  window.Texts().push_back(note);

  const std::string svgPath = folders_.Dir().File("lik.svg");
  backend_.QueueFileDialogAnswer(svgPath);
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  ASSERT_TRUE(window.ExecuteCommand(87));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(svgPath, bytes));
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_NE(svg.find(">A</text>"), std::string::npos) << "no point label";
  EXPECT_NE(svg.find("kut \xC4\x8D"), std::string::npos) << "no free text";
  EXPECT_NE(svg.find("<polygon"), std::string::npos) << "no fill";

  const std::string texPath = folders_.Dir().File("lik.tex");
  backend_.QueueFileDialogAnswer(texPath);
  backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  ASSERT_TRUE(window.ExecuteCommand(70));
  const std::string tex = export_check::ReadText(texPath);
  EXPECT_NE(tex.find("kut"), std::string::npos);
  EXPECT_NE(tex.find("$A$"), std::string::npos) << "no point label";

  const export_check::ReaderVerdict svgVerdict = export_check::CheckSvgWithReaders("plane-figure", svg);
  EXPECT_TRUE(svgVerdict.failure.empty()) << svgVerdict.failure;
  const export_check::ReaderVerdict texVerdict = export_check::CheckPictexWithTex("plane-figure", tex);
  EXPECT_TRUE(texVerdict.failure.empty()) << texVerdict.failure;
  if (!svgVerdict.missing.empty() || !texVerdict.missing.empty()) GTEST_SKIP() << "a reader is not installed";
}

}  // namespace

namespace {

// The parameter # drives the side AB of the triangle; the animation moves B frame by frame until Q.
TEST_F(PlanePaint, AnimatingAParameterMovesTheFigureUntilQ) {
  CountingPlaneWindow& window = Window();
  window.Evaluator().Parameters()[PARAM_HASH].value = 0.5L;
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4", "5"})), 0);
  const Real before = window.Figure().Plane(1).x;
  EXPECT_NEAR(static_cast<double>(before), 3.5, 1e-12);
  ASSERT_TRUE(window.AnimateParameter(PARAM_HASH, 0));
  backend_.AdvanceClock(5);
  EXPECT_TRUE(window.Animating());
  const Real moved = window.Figure().Plane(1).x;
  EXPECT_NE(moved, before);
  EXPECT_NEAR(static_cast<double>(moved - before),
              static_cast<double>(window.Evaluator().Parameters()[PARAM_HASH].value - 0.5L), 1e-9);
  backend_.PressKey(window, 'Q', 0, 'q');
  backend_.ProcessEvents();
  backend_.AdvanceClock(1);
  EXPECT_FALSE(window.Animating());
}

}  // namespace

namespace {

// A printed page shows the figure in the printed picture, on white paper, and the screen keeps its view and
// fonts.
TEST_F(PlanePaint, PrintingDrawsTheFigureIntoThePrintedPicture) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  const Point2 unitsPerPixel = window.GetView().UnitsPerPixel();
  const LogFontRecord screenFont = window.FontSlotAt(0).font;
  HeadlessBackend::PrintDialogAnswer answer;
  answer.confirm = true;
  answer.settings.printerName = "ured";
  backend_.QueuePrintDialogAnswer(answer);
  ASSERT_TRUE(window.ExecuteCommand(303));
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  const auto& job = backend_.PrintedJobs()[0];
  EXPECT_TRUE(job.finished);
  ASSERT_EQ(job.pages.size(), 1u);
  std::vector<std::string> labels;
  int lines = 0;
  int arcs = 0;
  for (const DrawRecord& r : job.pages[0]) {
    if (r.kind == DrawKind::Text) labels.push_back(r.text);
    if (r.kind == DrawKind::Line) ++lines;
    if (r.kind == DrawKind::Arc || r.kind == DrawKind::Ellipse) ++arcs;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(lines, 4);  // the sides
  EXPECT_GE(arcs, 4);   // the circle and the point markers
  EXPECT_EQ(window.GetView().UnitsPerPixel().x, unitsPerPixel.x);
  EXPECT_EQ(window.GetView().UnitsPerPixel().y, unitsPerPixel.y);
  EXPECT_EQ(window.FontSlotAt(0).font.height, screenFont.height);
  EXPECT_FALSE(window.Printing());
}

}  // namespace

namespace {

// Every draw the middle of its range: a hyperbolic triangle from data then has its vertex B at the disk's centre and
// A on the positive x axis.
class MiddleOfRange : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override { return (a + b) / 2; }
};

// In the disk the side CA of a triangle is an arc of a circle orthogonal to the rim, drawn from C to A in the side's
// own pen; the sides through the centre are straight.
TEST_F(PlanePaint, HyperbolicSidesAreArcsOfTheModelInTheirPen) {
  CountingPlaneWindow& window = Window(1);
  MiddleOfRange middle;
  window.Figure().SetRandomSource(&middle);
  window.GetView().SetViewCentre(0, 0, 1.07L);
  window.RecomputeView();
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"0.5", "0.6", "0.7"})), 0);
  ASSERT_EQ(window.Figure().Plane(1).x, 0);  // B is the centre of the disk
  ASSERT_EQ(window.Figure().Plane(1).y, 0);
  DevicePoint A;
  DevicePoint B;
  DevicePoint C;
  window.GetView().WorldToScreen(window.Figure().Plane(0), A);
  window.GetView().WorldToScreen(window.Figure().Plane(1), B);
  window.GetView().WorldToScreen(window.Figure().Plane(2), C);
  const DevicePen sidePen = window.MakePen(window.Objects().segments[2].pen);
  RecordedCanvas dcCanvas(window.GetView());
  const RecordingDeviceContext& dc = dcCanvas.dc;
  window.PaintFigureLayer(dcCanvas.canvas);
  std::vector<DrawRecord> arc;
  for (const DrawRecord& r : dc.RecordsOf(DrawKind::Line)) {
    // AB and BC run through the centre B and are straight.
    if (r.pen == sidePen && r.points[0] != B && r.points[1] != B) arc.push_back(r);
  }
  ASSERT_GE(arc.size(), 5u) << "CA is not drawn as an arc in its pen";
  const DevicePoint first = arc.front().points[0];
  const DevicePoint last = arc.back().points[1];
  EXPECT_TRUE((first == C && last == A) || (first == A && last == C));
  // Not the chord CA: some piece ends more than a pixel off it.
  bool offChord = false;
  const double chordX = C.x - A.x;
  const double chordY = C.y - A.y;
  for (const DrawRecord& r : arc) {
    const double cross = chordX * (r.points[1].y - A.y) - chordY * (r.points[1].x - A.x);
    offChord = offChord || std::abs(cross) / std::hypot(chordX, chordY) > 1;
  }
  EXPECT_TRUE(offChord);
}

}  // namespace

namespace {

// A hyperbolic circle is drawn in its own pen, round the Euclidean circle that carries it: about the centre of the
// disk for a circle centred there.
TEST_F(PlanePaint, HyperbolicCirclesAreDrawnInTheirOwnPen) {
  CountingPlaneWindow& window = Window(1);
  MiddleOfRange middle;
  window.Figure().SetRandomSource(&middle);
  window.GetView().SetViewCentre(0, 0, 1.07L);
  window.RecomputeView();
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"0.5", "0.6", "0.7"})), 0);
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {1, 0, -1, 0, 0, 0})), 0);
  ASSERT_EQ(window.Figure().Plane(1).x, 0);  // B, the circle's centre, is the centre of the disk
  ASSERT_EQ(window.Figure().Plane(1).y, 0);
  window.Objects().circles[0].pen = PenSpec{9, 3, 2};
  const DevicePen circlePen = window.MakePen(window.Objects().circles[0].pen);
  const DevicePen sidePen = window.MakePen(window.Objects().segments[0].pen);
  ASSERT_NE(circlePen, sidePen);
  DevicePoint centre;
  DevicePoint A;
  window.GetView().WorldToScreen({0, 0}, centre);
  window.GetView().WorldToScreen(window.Figure().Plane(0), A);
  const double radius = std::hypot(A.x - centre.x, A.y - centre.y);
  RecordedCanvas screen(window.GetView());
  window.PaintFigureLayer(screen.canvas);
  int chords = 0;
  for (const DrawRecord& r : screen.dc.RecordsOf(DrawKind::Line)) {
    const bool onCircle = std::abs(std::hypot(r.points[0].x - centre.x, r.points[0].y - centre.y) - radius) < 1.5 &&
                          std::abs(std::hypot(r.points[1].x - centre.x, r.points[1].y - centre.y) - radius) < 1.5;
    if (r.pen == circlePen) {
      EXPECT_TRUE(onCircle) << DescribeRecord(r);
      ++chords;
    }
  }
  EXPECT_GE(chords, 10) << "the circle is not drawn in its own pen";  // at least ten chords for any circle
}

// The measure texts the window draws are the ones the figure renames: relabelling B to P turns "AB" into "AP",
// undoing it turns it back, and a plain text (no expression) is left alone.
TEST_F(PlanePaint, RelabellingAPointRenamesTheMeasureTextsOnScreen) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  ValueTextLayer layer = window.MeasureTextLayer();
  AddValueText(layer, "AB", 0, true);
  AddValueText(layer, "AB", 0, false);
  ASSERT_EQ(window.Figure().RelabelPointTo(1, "P"), 0);
  EXPECT_EQ(window.ValueTexts()[0].text, "AP");
  EXPECT_EQ(window.ValueTexts()[1].text, "AB");
  ASSERT_EQ(window.UndoRedoStep(0), 1);
  EXPECT_EQ(window.ValueTexts()[0].text, "AB");
  EXPECT_TRUE(window.Figure().NeedsSaving());
}

}  // namespace

namespace {

// Switching the units on or off repaints the window, so that its measure texts show their values in the new form
// (the window's measure texts are not the figure's own list, which stays empty in a window).
TEST_F(PlanePaint, ShowingUnitsRepaintsTheMeasureTexts) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  TextItem item;
  item.text = "AB";
  window.ValueTexts().push_back(item);
  HeadlessWindow& native = *backend_.NativeOf(window);
  for (int turn = 0; turn < 2; ++turn) {
    const bool units = window.Evaluator().ShowUnits();
    native.ClearNeedsPaint();
    ASSERT_TRUE(window.ExecuteCommand(CM_SHOW_UNITS)) << turn;
    EXPECT_NE(window.Evaluator().ShowUnits(), units) << turn;
    EXPECT_TRUE(native.NeedsPaint()) << turn;
  }
}

// The number of decimals and the fonts are the window's settings, not the figure's: a change through the menu
// command shows at once, in the paint that follows the dialog, as a fresh paint of the window shows it (the
// measure text in its new number form, the labels and texts in their new font, the axes' numbers in theirs): the
// kept pictures that show it are painted again.
TEST_F(PlanePaint, NewDecimalsAndFontsShowInTheNextPaint) {
  CountingPlaneWindow& window = Window();
  BuildFigure(window);
  window.axes.shown = true;
  window.tickSettings.labelFlags = kXLabels | kYLabels;
  TextItem item;
  item.text = "AB";
  window.ValueTexts().push_back(item);
  // The texts of a fresh paint of the window's pictures, each with its font's height.
  const auto freshTexts = [&] {
    RecordedCanvas recorded(window.GetView());
    window.PaintFigureLayer(recorded.canvas);
    window.PaintOverlay(recorded.canvas, TKest10Win::kAllOverlay);
    std::vector<std::string> texts;
    for (const DrawRecord& r : recorded.dc.RecordsOf(DrawKind::Text)) {
      texts.push_back(r.text + " @" + std::to_string(r.font.height));
    }
    return texts;
  };
  const auto taller = [&](int slot, int command) {
    HeadlessBackend::FontDialogAnswer answer;
    answer.confirm = true;
    answer.data.font = window.Fonts()[static_cast<std::size_t>(slot)].font;
    answer.data.font.height -= 9;
    answer.data.pointSizeTenths = 180;
    backend_.QueueFontDialogAnswer(answer);
    return window.ExecuteCommand(command);
  };
  struct Case {
    const char* what;
    std::function<bool()> change;
    bool figureLayer;  // what changed is drawn in the figure picture, under the overlay
  };
  const Case cases[] = {
      {"two decimals",
       [&] {
         backend_.QueueDialog(DialogScript("DP").Type(DP::DECIMALS, "2").Press(kOkButton));
         return window.ExecuteCommand(CM_DECIMALS);
       },
       false},
      {"a taller font of the measure texts", [&] { return taller(kValueTextFontSlot, CM_FONT_SLOT2); }, false},
      {"a taller font of the labels", [&] { return taller(kLabelFontSlot, CM_FONT_SLOT0); }, false},
      {"a taller font of the axes' numbers", [&] { return taller(1, CM_FONT_SLOT1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.RepaintNow();
    const std::vector<std::string> before = freshTexts();
    ASSERT_TRUE(c.change());
    ASSERT_NE(freshTexts(), before);
    const int figurePaints = window.figurePaints;
    const int overlayPaints = window.overlayPaints;
    window.RepaintNow();
    EXPECT_GT(window.overlayPaints, overlayPaints);
    if (c.figureLayer) EXPECT_GT(window.figurePaints, figurePaints);
  }
}

// A new figure starts on the default view with nothing to go back to; a hyperbolic one on its model's view.
TEST_F(PlanePaint, ANewFigureShowsTheDefaultViewOfItsModel) {
  struct Case {
    int hyperbolic;
    Real centreY;
    Real halfWidth;
  };
  const Case cases[] = {{0, 0, 5}, {1, 0, 1.07L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hyperbolic);
    CountingPlaneWindow& window = Window(c.hyperbolic);
    window.SetViewCentre(3, 3, 1);
    ASSERT_GT(window.GetView().StackDepth(), 0u);
    window.ClearDocument();
    EXPECT_EQ(window.GetView().Centre().x, 0);
    EXPECT_EQ(window.GetView().Centre().y, c.centreY);
    EXPECT_NEAR(static_cast<double>(window.GetView().HalfSizes().x), static_cast<double>(c.halfWidth), 1e-12);
    EXPECT_EQ(window.GetView().StackDepth(), 0u);
  }
}

}  // namespace
