// The figure window's point-marker and current pen dialogs, the trace list and editor, the lists of lines and
// circles, the data table and points pasted from the clipboard, through a plane window on the headless back end.
#include <gtest/gtest.h>

#include <string>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figwin/TCTSDlg.h"
#include "figwin/TDoUndoDlg.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TTraceDlg.h"
#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "figure/AnimationParameters.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class FigureListsTest : public FigureWindowTest {
 protected:
  int LastPoint() { return Window().Points().LastPoint(); }
  Point2 At(int point) { return Window().Figure().Plane(point); }
  // The free points of the text's pairs, made as a paste makes them.
  void Points(const std::string& pairs) { ASSERT_EQ(Window().AddPastedPoints(pairs), ERR_OK) << pairs; }
};

TEST_F(FigureListsTest, TheMarkerDialogSetsLabelsAndMarkersOfTheListedPointsOnly) {
  BuildTriangleAndSegments(0);
  backend_.QueueDialog(DialogScript("LABHIDE")
                           .Type(LABHIDE::LABELS, "a-b")
                           .Check(LABHIDE::SHOW, false)
                           .Check(LABHIDE::MARKERS.At(1))
                           .Press(LABHIDE::APPLY)
                           .Press(kCancelButton));
  ASSERT_TRUE(Window().ExecuteCommand(CM_LABELS_INDIVIDUALLY));
  // It offers every point, with labels shown and no marker.
  const auto& shown = backend_.Dialogs().back().shown;
  EXPECT_EQ(shown.at(LABHIDE::LABELS).text, "A-C");
  EXPECT_TRUE(shown.at(LABHIDE::SHOW).checked);
  EXPECT_TRUE(shown.at(LABHIDE::MARKERS.At(0)).checked);
  PointTables& points = Window().Points();
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(points.LabelRecord(p).shown, 0) << p;
    EXPECT_EQ(points.LabelRecord(p).marker, 1) << p;  // "zrno"
  }
  EXPECT_EQ(points.LabelRecord(2).shown, 1);
  EXPECT_EQ(points.LabelRecord(2).marker, DEFAULT_MARKER_KIND);
  EXPECT_TRUE(Window().IsModified());
}

TEST_F(FigureListsTest, ThePenDialogKeepsThickLinesSolidOrInvisible) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_PEN_AND_INK));
  TCTSDlg* pen = Window().PenDialog();
  ASSERT_NE(pen, nullptr);
  HeadlessDialog& dialog = *backend_.NativeOf(*pen);
  EXPECT_EQ(dialog.Title(), "svojstva");
  EXPECT_EQ(dialog.ListCount(CTSDLG::THICKNESS), 13);
  EXPECT_EQ(dialog.SelectedListItem(CTSDLG::THICKNESS), 1);
  EXPECT_EQ(dialog.ControlText(CTSDLG::STYLE_NAME), "ispunjeno");

  // Thin: every style in turn.
  const char* const names[] = {"točkano", "crtkano", "crtica-povlaka", "crtica-povlaka-crtica", "nevidljiva",
                               "ispunjeno"};
  for (const char* name : names) {
    dialog.Press(CTSDLG::STYLE);
    EXPECT_EQ(dialog.ControlText(CTSDLG::STYLE_NAME), Utf8ToCp1250(name));
  }
  dialog.Press(CTSDLG::STYLE);
  dialog.Press(CTSDLG::STYLE);  // "crtkano"
  // A thickness of 2 turns a dashed pen solid; thick pens toggle between solid and invisible.
  dialog.Select(CTSDLG::THICKNESS, 2);
  EXPECT_EQ(pen->Style(), 0);
  EXPECT_EQ(dialog.ControlText(CTSDLG::STYLE_NAME), "ispunjeno");
  dialog.Select(CTSDLG::THICKNESS, 3);
  dialog.Press(CTSDLG::STYLE);
  EXPECT_EQ(pen->Style(), PEN_STYLE_INVISIBLE);
  dialog.Press(CTSDLG::STYLE);
  EXPECT_EQ(pen->Style(), 0);
  // Thickness 0 keeps every style.
  dialog.Select(CTSDLG::THICKNESS, 0);
  dialog.Press(CTSDLG::STYLE);
  EXPECT_EQ(pen->Style(), 1);
  // The figure draws new lines with the pen the dialog shows (stored one up, so that 0 means none).
  const PenSpec figurePen = Window().Figure().CurrentPen();
  EXPECT_EQ(figurePen.width, 0 + 1);
  EXPECT_EQ(figurePen.style, 1 + 1);
  EXPECT_EQ(figurePen.color, pen->Colour() + 1);
  // "zatvori" hides it; the command shows the same dialog again.
  dialog.Press(kCancelButton);
  EXPECT_FALSE(dialog.IsVisible());
  ASSERT_TRUE(Window().ExecuteCommand(CM_PEN_AND_INK));
  EXPECT_EQ(Window().PenDialog(), pen);
  EXPECT_TRUE(dialog.IsVisible());
}

// The editor closes only on input it can take; refused input leaves the trace as it was.
TEST_F(FigureListsTest, TheTraceEditorRefusesWhatItCannotDraw) {
  BuildTriangleAndSegments(0);
  struct Case {
    const char* what;
    ControlId control;
    const char* typed;
    bool taken;
  };
  const Case cases[] = {
      {"one position", TRACEEDIT::POSITIONS, "1", false},
      {"two positions", TRACEEDIT::POSITIONS, "2", true},
      {"to below from", TRACEEDIT::TO, "-1", false},
      {"from an expression", TRACEEDIT::FROM, "AB/6", true},
      {"from no number", TRACEEDIT::FROM, "ABX", false},
      {"thickness 0 counts as 1", TRACEEDIT::THICKNESS, "0", true},
      {"thickness 127", TRACEEDIT::THICKNESS, "127", true},
      {"thickness 128 would wrap the pen", TRACEEDIT::THICKNESS, "128", false},
      {"negative thickness", TRACEEDIT::THICKNESS, "-1", false},
      {"traced point unknown", TRACEEDIT::TRACED_POINT, "Z", false},
  };
  for (const Case& c : cases) {
    TraceNode trace = DefaultTraceNode();
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("TRACEEDIT").Type(c.control, c.typed).Press(kOkButton).Dismiss());
    TTrEditDlg editor(Window(), trace);
    const int result = editor.Execute();
    EXPECT_EQ(result == kIdOk, c.taken) << c.what;
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + (c.taken ? 0 : 1)) << c.what;
    if (!c.taken) {
      EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo") << c.what;
      EXPECT_EQ(trace.steps, DefaultTraceNode().steps) << c.what;
      EXPECT_EQ(trace.end, DefaultTraceNode().end) << c.what;
    }
  }
  // What a taken trace holds.
  TraceNode trace = DefaultTraceNode();
  backend_.QueueDialog(DialogScript("TRACEEDIT")
                           .Check(TRACEEDIT::FIGURE)
                           .Check(TRACEEDIT::LABELS)
                           .Check(TRACEEDIT::POINT_DRIVER)
                           .Type(TRACEEDIT::DRIVER, "C")
                           .Type(TRACEEDIT::FROM, "-0.5")
                           .Type(TRACEEDIT::POSITIONS, "40")
                           .Type(TRACEEDIT::THICKNESS, "0")
                           .Press(kOkButton));
  TTrEditDlg editor(Window(), trace);
  ASSERT_EQ(editor.Execute(), kIdOk);
  EXPECT_EQ(trace.driverKind, kTraceDriverPointParameter);
  EXPECT_EQ(trace.driver, 2);
  EXPECT_EQ(trace.mode, static_cast<int16_t>(TraceMode::FigureAndPoints));
  EXPECT_EQ(trace.start, -0.5L);
  EXPECT_EQ(trace.end, 1);
  EXPECT_EQ(trace.steps, 40);
  EXPECT_EQ(trace.width, 1);
  EXPECT_EQ(trace.colour, Window().ColorSlots()[6]);
}

TEST_F(FigureListsTest, TheTraceListAddsCopiesEditsAndDeletes) {
  BuildTriangleAndSegments(0);
  TTraceDlg list(Window());
  ASSERT_TRUE(list.Create());
  HeadlessDialog& dialog = *backend_.NativeOf(list);
  TraceList& traces = Window().Traces();

  backend_.QueueDialog(DialogScript("TRACEEDIT").Press(kOkButton));  // the defaults
  dialog.Press(TRACEINV::NEW);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(traces[0].steps, 100);
  EXPECT_EQ(dialog.ListItem(TRACEINV::TRACES, 0), "provjera #; pero na A; boja " + Window().ColorName(traces[0].colour));

  // "nov" with a line chosen starts from a copy of it.
  dialog.Select(TRACEINV::TRACES, 0);
  backend_.QueueDialog(DialogScript("TRACEEDIT").Type(TRACEEDIT::POSITIONS, "50").Press(kOkButton));
  dialog.Press(TRACEINV::NEW);
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(traces[1].steps, 50);
  EXPECT_EQ(traces[1].tracedPoint, traces[0].tracedPoint);
  EXPECT_EQ(traces[1].number, 1);

  // "uredi" with nothing chosen and two traces: "odaberi".
  dialog.Select(TRACEINV::TRACES, -1);
  dialog.Press(TRACEINV::EDIT);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "odaberi");
  dialog.Select(TRACEINV::TRACES, 0);
  backend_.QueueDialog(DialogScript("TRACEEDIT").Type(TRACEEDIT::TRACED_POINT, "B").Press(kOkButton));
  dialog.Press(TRACEINV::EDIT);
  EXPECT_EQ(traces[0].tracedPoint, 1);

  // Deleting the last line leaves the first one chosen.
  dialog.Select(TRACEINV::TRACES, 1);
  dialog.Press(TRACEINV::DELETE);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(dialog.SelectedListItem(TRACEINV::TRACES), 0);

  // "briši sve" asks first.
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::NO));
  dialog.Press(TRACEINV::DELETE_ALL);
  EXPECT_EQ(traces.size(), 1u);
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  dialog.Press(TRACEINV::DELETE_ALL);
  EXPECT_TRUE(traces.empty());
  EXPECT_EQ(dialog.ListCount(TRACEINV::TRACES), 0);
  list.Destroy();
}

TEST_F(FigureListsTest, LinesAreListedWithTheirEquationsWhileTheAxesShow) {
  Points("0 0  1 1  2 0  2 5  -3 1");
  EXPECT_FALSE(CommandEnabled(Window(), CM_LIST_LINES));
  for (const auto& [a, b] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 3}, {2, 4}}) {
    ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0})), 0);
  }
  EXPECT_TRUE(CommandEnabled(Window(), CM_LIST_LINES));
  Window().axes.shown = true;
  ASSERT_TRUE(Window().ExecuteCommand(CM_LIST_LINES));
  TTextWin* list = Window().LinesWindow();
  ASSERT_NE(list, nullptr);
  // Slope 1 without its number; a falling line with "+"; an upright one as x = c; slope 1/5 below the zero line.
  EXPECT_EQ(list->StoredText(),
            "AB:   y - x = 0\r\n"
            "BC:   y + x = 2\r\n"
            "CD:   x = 2\r\n"
            "CE:   y + 0.2x = 0.4\r\n");
  EXPECT_EQ(list->Title().substr(0, 9), "4 pravci ");
  Window().axes.shown = false;
  ASSERT_TRUE(Window().ExecuteCommand(CM_LIST_LINES));
  EXPECT_EQ(list->StoredText(), "AB\r\nBC\r\nCD\r\nCE\r\n");
}

TEST_F(FigureListsTest, ListsOfNothingAreDisabledAndSaySo) {
  EXPECT_FALSE(CommandEnabled(Window(), CM_LIST_LINES));
  EXPECT_FALSE(CommandEnabled(Window(), CM_LIST_CIRCLES));
  Window().CmListLines();
  Window().CmListCircles();
  ASSERT_EQ(backend_.MessageBoxes().size(), 2u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, Utf8ToCp1250("nemam što pokazati"));
}

TEST_F(FigureListsTest, PastedTextsMakePointsOrSayWhyNot) {
  struct Case {
    const char* what;
    std::string text;
    short status;
    std::vector<Point2> made;
  };
  const Case cases[] = {
      {"four numbers", "1 2 3 4", ERR_OK, {{1, 2}, {3, 4}}},
      {"semicolon and minus", "-1.5;2", ERR_OK, {{-1.5L, 2}}},
      {"an odd number waits", "1 2 3", ERR_OK, {{1, 2}}},
      {"words and dashes are no numbers", "x = 7 - y = .5", ERR_OK, {{7, 0.5L}}},
      {"nothing", "", ERR_NOTHING_TO_DO, {}},
      {"no number at all", "abc - . -", ERR_NOTHING_TO_DO, {}},
      {"not a number", "1-2 3 4", ERR_UNINTELLIGIBLE, {}},
      {"bytes beyond ASCII and NUL", std::string("\xff\xfe" "5\0" "6\x80", 6), ERR_OK, {{5, 6}}},
      {"a number of 300 digits", std::string(300, '7') + " 1", ERR_UNINTELLIGIBLE, {}},
  };
  for (const Case& c : cases) {
    const int before = LastPoint();
    backend_.SetClipboardText(c.text);
    EXPECT_EQ(Window().PastePointsFromClipboard(), c.status) << c.what;
    ASSERT_EQ(LastPoint() - before, static_cast<int>(c.made.size())) << c.what;
    for (std::size_t k = 0; k < c.made.size(); ++k) {
      EXPECT_EQ(At(before + 1 + static_cast<int>(k)).x, c.made[k].x) << c.what;
      EXPECT_EQ(At(before + 1 + static_cast<int>(k)).y, c.made[k].y) << c.what;
    }
  }
  // A 40-digit number keeps its value in the step's 40 characters.
  const int before = LastPoint();
  backend_.SetClipboardText("0.10000000000000000000000000000000000000001 3");
  EXPECT_EQ(Window().PastePointsFromClipboard(), ERR_OK);
  EXPECT_EQ(At(before + 1).x, 0.1L);
}

// Ten thousand lines: the text is cut to its first 32,000 characters, the point table fills and the paste stops
// there with the table's status, in good time.
TEST_F(FigureListsTest, AHugePasteStopsWhenThePointTableIsFull) {
  std::string lines;
  for (int k = 0; k < 10000; ++k) lines += std::to_string(k % 7) + " " + std::to_string(k % 5) + "\n";
  backend_.SetClipboardText(lines);
  EXPECT_EQ(Window().PastePointsFromClipboard(), ERR_OUT_OF_LABELS);
  EXPECT_EQ(LastPoint(), LAST_POINT_SLOT);
  EXPECT_EQ(At(7000).x, 7000 % 7);
}

TEST_F(FigureListsTest, PastingIsEnabledByClipboardTextAndReportsFailure) {
  backend_.SetClipboardText("");
  EXPECT_TRUE(CommandEnabled(Window(), CM_PASTE_POINTS));
  ASSERT_TRUE(Window().ExecuteCommand(CM_PASTE_POINTS));
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, Utf8ToCp1250("nemam što činiti"));
  backend_.SetClipboardText("3 4");
  ASSERT_TRUE(Window().ExecuteCommand(CM_PASTE_POINTS));
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(LastPoint(), 0);
}

TEST_F(FigureListsTest, TheDataTableRecordsEachStateOnce) {
  BuildTriangleAndSegments(0);
  EXPECT_FALSE(CommandEnabled(Window(), CM_DATA_WINDOW));
  EXPECT_FALSE(CommandEnabled(Window(), CM_DELETE));
  EXPECT_FALSE(Window().RecordDataRow());  // nothing measured
  TextItem length;
  length.text = "AB";
  TextItem point;
  point.text = "C";
  point.displayMode = 1;
  TextItem hidden;
  hidden.text = "BC";
  hidden.visible = 0;
  Window().ValueTexts() = {length, hidden, point};
  EXPECT_TRUE(CommandEnabled(Window(), CM_DATA_WINDOW));

  ASSERT_TRUE(Window().RecordDataRow());
  EXPECT_FALSE(Window().RecordDataRow());  // the same values again
  ASSERT_EQ(Window().DataTable().size(), 1u);
  const DataRow& row = Window().DataTable()[0];
  const Point2 c = At(2);
  EXPECT_EQ(row.columns[0], 3);
  EXPECT_EQ(row.columns[1], c.x);
  EXPECT_EQ(row.columns[2], c.y);
  EXPECT_EQ(row.columns[3], 0);
  std::string header;
  EXPECT_EQ(Window().DataTableHeader(header), 3);
  EXPECT_EQ(header, "          AB        C(x)        C(y)");
  EXPECT_TRUE(CommandEnabled(Window(), CM_DELETE));

  // "Poništi" asks before it empties the table.
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::NO));
  ASSERT_TRUE(Window().ExecuteCommand(CM_DELETE));
  EXPECT_EQ(Window().DataTable().size(), 1u);
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  ASSERT_TRUE(Window().ExecuteCommand(CM_DELETE));
  EXPECT_TRUE(Window().DataTable().empty());
}

// While the data window is shown, each slider step that changes the measures adds one row when the window is
// painted; while it is hidden, steps add none.
TEST_F(FigureListsTest, SliderStepsAddDataRowsWhileTheDataWindowIsShown) {
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {"#", "1"})), 0);
  AnimationParameter& hash = Window().Evaluator().Parameters()[PARAM_HASH];
  hash.lower = 0;
  hash.upper = 4;
  hash.value = 0;
  Window().Figure().RebuildFigure(nullptr);
  TextItem point;
  point.text = "A";
  point.displayMode = 1;
  Window().ValueTexts() = {point};
  ASSERT_TRUE(Window().ExecuteCommand(CM_SLIDER_HASH));
  HeadlessDialog& slider = *backend_.NativeOf(*Window().ParameterSlider(PARAM_HASH));

  slider.Scroll(SLIDER::BAR, 10);
  EXPECT_TRUE(Window().DataTable().empty());  // the data window is hidden
  ASSERT_TRUE(Window().ExecuteCommand(CM_DATA_WINDOW));
  ASSERT_TRUE(Window().DataWindowShown());
  const int positions[] = {25, 50, 25, 100};
  for (int position : positions) slider.Scroll(SLIDER::BAR, position);
  ASSERT_EQ(Window().DataTable().size(), 3u);  // 25 came back to a recorded state
  const double xs[] = {1, 2, 4};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Window().DataTable()[k].columns[0], xs[k]) << k;
    EXPECT_EQ(Window().DataTable()[k].columns[1], 1) << k;
  }
  EXPECT_FALSE(Window().DataRowPending());

  ASSERT_TRUE(Window().ExecuteCommand(CM_DATA_WINDOW));  // hidden again
  slider.Scroll(SLIDER::BAR, 75);
  EXPECT_EQ(Window().DataTable().size(), 3u);
}

// A point typed or pasted outside the view widens it about the same centre, doubling until the point shows; a
// point inside leaves it alone.
TEST_F(FigureListsTest, PointsByCoordinatesOutsideTheViewWidenIt) {
  struct Case {
    const char* name;
    const char* text;
    double half;  // the view's half width afterwards; it starts at 5 about the origin
  } cases[] = {
      {"inside", "4.9 -4", 5},  // the picture is a little less tall than wide
      {"just outside", "5.5 0", 10},
      {"far in y", "0 -30", 40},
      {"the farthest of several", "1 1 12 3 -50 0", 80},
  };
  for (const Case& c : cases) {
    Window().GetView().SetViewCentre(0, 0, 5);
    Window().RecomputeView();
    Points(c.text);
    EXPECT_EQ(Window().GetView().HalfSizes().x, c.half) << c.name;
    EXPECT_EQ(Window().GetView().Centre().x, 0) << c.name;
    EXPECT_EQ(Window().GetView().Centre().y, 0) << c.name;
  }
  // Through the coordinates dialog as a user types them.
  Window().GetView().SetViewCentre(0, 0, 5);
  Window().RecomputeView();
  HeadlessDialog& dialog =
      *backend_.NativeOf(*Window().ShowInputDialog(InputDialogId::PointXY, {"0", "0", "", "", ""}));
  dialog.Type(INPUT::EDITS.At(0), "7");
  dialog.Press(INPUT::DO);
  ASSERT_EQ(Window().Figure().Plane(Window().Points().LastPoint()).x, 7);
  EXPECT_EQ(Window().GetView().HalfSizes().x, 10);
}

}  // namespace
