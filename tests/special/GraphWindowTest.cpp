// The graph window of a plane figure window on the headless back end: made from the owner's menu once it has two
// measures, its marker at the point of their values (none for a measure that cannot be evaluated), the variables
// dialog fitting the axes to parameters, the curve drawn over a parameter in pieces, a cancelled plot that leaves
// the owner unmodified, and its state kept in the owner's document.
#include <gtest/gtest.h>

#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/TTraceDlg.h"
#include "plane/TKest2Win.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "special/graph/TGraphWin.h"
#include "special/graph/TVblDlg.h"
#include "tests/special/SpecialMenus.h"
#include "tests/special/SpecialWindowsFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Fixture for a plane figure window and the graph window made from it. Owner fills the list of
// measures, Graph runs the owner's menu command and gives the result a fixed size, and Overlay
// records what is painted over the picture. Owner has to come first, since the command needs two
// measures in the list.
class GraphWindow : public SpecialWindowsTest {
 protected:
  GraphWindow() { InstallGraphWindowMaker(); }
  // The maker is registered globally, so it is taken out again and does not carry over into tests
  // that run later in the same process.
  ~GraphWindow() override { SetLinkedGraphMaker(nullptr); }

  // A plane window with the measures given.
  TKest2Win& Owner(std::initializer_list<const char*> measures) {
    TKest2Win& owner = Shown<TKest2Win>("lik.ql2", 0);
    for (const char* text : measures) {
      TextItem item;
      item.text = text;
      // Taken before the item is appended, so the ordinal equals the item's index: 0 for the first
      // measure, 1 for the second.
      item.ordinal = static_cast<int16_t>(owner.ValueTexts().size());
      owner.ValueTexts().push_back(item);
    }
    return owner;
  }

  // Makes the graph window or finds the existing one, so it can be called with an owner that has
  // just been read from a file. The owner needs at least two measures by then.
  TGraphWin& Graph(TKest2Win& owner) {
    EXPECT_TRUE(owner.ExecuteCommand(CM_GRAPH_WINDOW));
    auto* graph = dynamic_cast<TGraphWin*>(owner.GraphWindowOf());
    EXPECT_NE(graph, nullptr);
    graph->SetFrame({0, 0, 400, 400});
    // Makes the client area 400 high whatever the frame takes up. If the first frame leaves 360,
    // the borders and title use 40, and a frame of 800 - 360 = 440 leaves 400.
    graph->SetFrame({0, 0, 400, 800 - graph->ClientSize().height});
    graph->PaintPicture();
    return *graph;
  }

  static std::vector<DrawRecord> Overlay(TGraphWin& graph) {
    RecordedCanvas recorded(graph.GetView());
    graph.PaintOverlay(recorded.canvas, -1);
    return recorded.dc.Records();
  }
};

std::size_t CountKind(const std::vector<DrawRecord>& records, DrawKind kind) {
  std::size_t n = 0;
  for (const DrawRecord& r : records) n += r.kind == kind ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(GraphWindow, TheOwnersMenuMakesItOnceThereAreTwoMeasures) {
  TKest2Win& owner = Owner({"#"});
  EXPECT_EQ(MenuCommand("KES2MENU", {"Anim", "Prozor za graf"}), CM_GRAPH_WINDOW);
  ASSERT_TRUE(owner.ExecuteCommand(CM_GRAPH_WINDOW));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_TWO_MEASURES_NEEDED));
  // With a single measure the command still counts as handled, but it shows the status box and
  // makes no window.
  EXPECT_EQ(owner.GraphWindowOf(), nullptr);

  TextItem second;
  second.text = "$";
  owner.ValueTexts().push_back(second);
  TGraphWin& graph = Graph(owner);
  EXPECT_EQ(&graph.Owner(), &owner);
  EXPECT_EQ(graph.Texts().size(), 2u);
  EXPECT_EQ(graph.HorizontalText(), "#");
  EXPECT_EQ(graph.VerticalText(), "$");
  // The title names the vertical measure first, while the first measure in the list is the
  // horizontal one.
  EXPECT_EQ(Cp1250ToUtf8(graph.Title()), "$ vs #");
  // A second command shows the same window.
  ASSERT_TRUE(owner.ExecuteCommand(CM_GRAPH_WINDOW));
  // The address is compared, so a second window with the same contents would fail.
  EXPECT_EQ(owner.GraphWindowOf(), &graph);

  const MenuPathCase items[] = {
      {{"Graf", "Varijable ..."}, CM_GRAPH_VARIABLES}, {{"Graf", "Crtaj"}, CM_DRAW_TRACE},
      {{"Graf", "Briši"}, CM_GRAPH_DELETE},           {{"Izgled", "Marker"}, CM_MARKER},
      {{"Zatvori"}, CM_CLOSE},
  };
  ExpectMenuItems(graph, "GRAFMENU", items);
}

TEST_F(GraphWindow, TheMarkerStandsAtTheMeasuresValuesAndAFailingMeasureHasNone) {
  TKest2Win& owner = Owner({"#", "$"});
  TGraphWin& graph = Graph(owner);
  // Centres the view on (0.5, 0.5) so that the point of the two parameter values falls within it
  // and the cross is drawn.
  graph.GetView().SetViewCentre(0.5L, 0.5L, 1);
  graph.RecomputeView();
  const AnimationParameters& p = owner.Evaluator().Parameters();
  const std::optional<Point2> point = graph.EvaluateGraphPoint();
  ASSERT_TRUE(point.has_value());
  // The measures "#" and "$" name parameters 0 and 1, so their current values are the point's
  // coordinates.
  EXPECT_EQ(*point, (Point2{p[0].value, p[1].value}));
  // Mode 0: a cross of two lines through the point.
  DevicePoint at;
  ASSERT_TRUE(graph.GetView().WorldToScreen(*point, at));
  const std::vector<DrawRecord> cross = Overlay(graph);
  ASSERT_EQ(CountKind(cross, DrawKind::Line), 2u);
  for (const DrawRecord& r : cross) {
    if (r.kind != DrawKind::Line) continue;
    // One line of the cross shares the marker's y and the other its x, so a record has to match in
    // one coordinate only.
    EXPECT_TRUE(r.points[0].y == at.y || r.points[0].x == at.x) << DescribeRecord(r);
  }

  // A measure that cannot be evaluated: no point, and nothing drawn for it (the view includes where the old rule
  // put it).
  graph.Texts()[1].text = "AB";
  // Changing the text in the graph window's own list is enough, because the measure is evaluated
  // afresh at this call.
  EXPECT_FALSE(graph.EvaluateGraphPoint().has_value());
  graph.GetView().SetViewCentre(0, 0, 100);
  graph.RecomputeView();
  EXPECT_EQ(CountKind(Overlay(graph), DrawKind::Line), 0u);
}

TEST_F(GraphWindow, ChoosingParametersAsVariablesFitsTheAxes) {
  TKest2Win& owner = Owner({"#", "A", "$"});
  TGraphWin& graph = Graph(owner);
  // Opening the graph window may already have touched the owner. Clearing the flag here ties the
  // check at the end to the variables dialog.
  owner.ClearModified();
  // Nothing chosen in the list: "odaberi".
  backend_.QueueDialog(DialogScript("GRVBLS")
                           .Press(GRVBLS::VERTICAL)
                           .Select(GRVBLS::TEXTS, 2)
                           .Press(GRVBLS::VERTICAL)
                           .Press(kOkButton));
  ASSERT_TRUE(graph.ExecuteCommand(CM_GRAPH_VARIABLES));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  EXPECT_EQ(graph.VerticalIndex(), 2);
  EXPECT_TRUE(graph.GetView().CornerMode());
  const WorldRect& view = graph.GetView().Corners();
  // The axes run from the lower to the upper bound with 4 per cent of the range added at both
  // ends: bounds 0 and 1 give -0.04 and 1.04. The horizontal measure is still "#", so both axes
  // are fitted.
  EXPECT_NEAR(static_cast<double>(view.xmin), -0.04, 1e-12);
  EXPECT_NEAR(static_cast<double>(view.xmax), 1.04, 1e-12);
  EXPECT_NEAR(static_cast<double>(view.ymin), -0.04, 1e-12);
  EXPECT_NEAR(static_cast<double>(view.ymax), 1.04, 1e-12);
  EXPECT_TRUE(owner.IsModified());
}

TEST_F(GraphWindow, TheCurveIsDrawnInPiecesAndACancelledPlotChangesNothing) {
  // The root is real up to 0.4 and from 0.6 on. Between them the product is negative, for example
  // 0.1 * -0.1 = -0.01 at 0.5, so those steps have no point and split the curve in two.
  TKest2Win& owner = Owner({"#", "[SQRT]((#-0.4)*(#-0.6))"});
  TGraphWin& graph = Graph(owner);
  // The measure is about 0.49 where the parameter is 0 or 1, so the view has to reach that high,
  // or the curve would also break at its outer ends.
  graph.GetView().SetViewCentre(0.5L, 0.2L, 0.7L);
  graph.RecomputeView();
  owner.ClearModified();
  backend_.QueueDialog(DialogScript("TRACEEDIT").Press(kCancelButton));
  ASSERT_TRUE(graph.ExecuteCommand(CM_DRAW_TRACE));
  EXPECT_FALSE(graph.Curve().has_value());
  // Cancelling leaves the graph without a curve, so there is nothing new for the document to keep.
  EXPECT_FALSE(owner.IsModified());

  backend_.QueueDialog(DialogScript("TRACEEDIT").Press(kOkButton));
  ASSERT_TRUE(graph.ExecuteCommand(CM_DRAW_TRACE));
  ASSERT_TRUE(graph.Curve().has_value());
  EXPECT_TRUE(owner.IsModified());
  // The sweep runs the owner's own parameter through its range. The value is saved here to check
  // that it is put back afterwards.
  const Real before = owner.Evaluator().Parameters()[0].value;
  const GraphCurve curve = graph.SweepCurve();
  ASSERT_EQ(curve.pieces.size(), 2u);
  // The small allowance covers rounding where a step falls on the edge of the gap.
  EXPECT_LE(curve.pieces[0].back().x, 0.4L + 1e-12L);
  EXPECT_GE(curve.pieces[1].front().x, 0.6L - 1e-12L);
  EXPECT_EQ(owner.Evaluator().Parameters()[0].value, before);

  // "Briši" deletes the curve and the trail.
  ASSERT_TRUE(graph.ExecuteCommand(CM_GRAPH_DELETE));
  EXPECT_FALSE(graph.Curve().has_value());
  EXPECT_TRUE(graph.GraphTrail().empty());
}

TEST_F(GraphWindow, TheMarkerCommandRunsThroughTheOwnersModes) {
  TKest2Win& owner = Owner({"#", "$"});
  TGraphWin& graph = Graph(owner);
  // The seven presses go once round the cycle and end at the 0 it started from. The mode is read
  // from the owner's state, since that is where the graph window keeps it.
  for (int expected : {1, 2, 3, 4, 5, -1, 0}) {
    ASSERT_TRUE(graph.ExecuteCommand(CM_MARKER));
    EXPECT_EQ(owner.GraphStateOfFigure().fields.markerKind, expected);
  }
}

TEST_F(GraphWindow, ItsStateGoesWithTheOwnersDocument) {
  TKest2Win& owner = Owner({"#", "$"});
  TGraphWin& graph = Graph(owner);
  // New variables delete the curve: they come first.
  graph.SetVariables(1, 0);
  backend_.QueueDialog(DialogScript("TRACEEDIT").Press(kOkButton));
  ASSERT_TRUE(graph.ExecuteCommand(CM_DRAW_TRACE));
  const std::string path = folders_.Dir().File("graf.ql2");
  owner.SetDocumentPath(path, true);
  ASSERT_TRUE(owner.WriteDocument());

  // A second window reads the file without being given any measures, so its measures and graph
  // state come from the document alone.
  TKest2Win& again = Shown<TKest2Win>("graf.ql2", 0);
  again.SetDocumentPath(path, true);
  ASSERT_EQ(again.ReadDocument(), 0);
  // The state is checked before a graph window exists for this owner, which shows that it was read
  // with the document and not set up by the window.
  const GraphState& kept = again.GraphStateOfFigure().fields;
  EXPECT_EQ(kept.horizontalText, 1);
  EXPECT_EQ(kept.verticalText, 0);
  EXPECT_EQ(kept.hasCurve, 1);
  // The new graph window takes its variables and curve from the owner's state: horizontal index 1
  // is "$", and the curve is there without the trace dialog being opened.
  TGraphWin& reopened = Graph(again);
  EXPECT_EQ(reopened.HorizontalText(), "$");
  EXPECT_TRUE(reopened.Curve().has_value());
}
