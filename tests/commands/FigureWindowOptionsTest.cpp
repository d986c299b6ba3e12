#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"
#include "draw/TextItem.h"
#include "figure/HistoryText.h"
#include "figure/Traces.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Fill modes.

TEST_F(FigureWindowTest, FillModeChangesMarkTheFigureAndTheSameModeDoesNothing) {
  ASSERT_EQ(Window().figureOptions.fillMode, CM_FILL_OPAQUE);
  Window().ClearModified();
  EXPECT_TRUE(Window().ExecuteCommand(CM_FILL_OPAQUE));
  EXPECT_FALSE(Window().IsModified());  // the mode already set: not even the modified mark
  for (int mode : {CM_FILL_XOR, CM_FILL_NOT_XOR, CM_FILL_OPAQUE}) {
    Window().ClearModified();
    EXPECT_TRUE(Window().ExecuteCommand(mode));
    EXPECT_EQ(Window().figureOptions.fillMode, mode);
    EXPECT_TRUE(Window().IsModified()) << mode;
    for (int other : {CM_FILL_OPAQUE, CM_FILL_NOT_XOR, CM_FILL_XOR}) {
      EXPECT_EQ(CommandChecked(Window(), other), other == mode) << mode << " " << other;
    }
  }
}

// The angle options: turning negative angles on turns counter-clockwise angles on, turning counter-clockwise angles
// off turns negative angles off; the typed texts of the plane window follow.

struct AngleCase {
  const char* name;
  bool negative, counterclockwise;  // before
  int command;
  bool negativeAfter, counterclockwiseAfter;
};

TEST_F(FigureWindowTest, AngleOptionsPullEachOther) {
  const AngleCase cases[] = {
      {"negative on from nothing", false, false, CM_NEGATIVE_ANGLES, true, true},
      {"negative off keeps OKS", true, true, CM_NEGATIVE_ANGLES, false, true},
      {"negative on with OKS on", false, true, CM_NEGATIVE_ANGLES, true, true},
      {"OKS on alone", false, false, CM_COUNTERCLOCKWISE_ANGLES, false, true},
      {"OKS off takes negative off", true, true, CM_COUNTERCLOCKWISE_ANGLES, false, false},
      {"OKS off without negative", false, true, CM_COUNTERCLOCKWISE_ANGLES, false, false},
  };
  for (const AngleCase& c : cases) {
    Window().SetAngleOptions(c.negative, c.counterclockwise);
    EXPECT_TRUE(Window().ExecuteCommand(c.command)) << c.name;
    EXPECT_EQ(Window().NegativeAngles(), c.negativeAfter) << c.name;
    EXPECT_EQ(Window().CounterclockwiseAngles(), c.counterclockwiseAfter) << c.name;
    EXPECT_EQ(CommandChecked(Window(), CM_NEGATIVE_ANGLES), c.negativeAfter) << c.name;
    EXPECT_EQ(CommandChecked(Window(), CM_COUNTERCLOCKWISE_ANGLES), c.counterclockwiseAfter) << c.name;
    EXPECT_EQ(Window().MeasuredAngles().negativeAngles, c.negativeAfter) << c.name;
    EXPECT_EQ(Window().MeasuredAngles().counterclockwiseAngles, c.counterclockwiseAfter) << c.name;
  }
}

TEST_F(FigureWindowTest, EraseOnRedrawToggles) {
  EXPECT_FALSE(Window().figureOptions.eraseOnRedraw);
  Window().ExecuteCommand(CM_ERASE_ON_REDRAW);
  EXPECT_TRUE(Window().figureOptions.eraseOnRedraw);
  EXPECT_TRUE(CommandChecked(Window(), CM_ERASE_ON_REDRAW));
  Window().ExecuteCommand(CM_ERASE_ON_REDRAW);
  EXPECT_FALSE(Window().figureOptions.eraseOnRedraw);
}

// The special characters: the dialog lists degree sign, pi, root, square, golden ratio; the window keeps degree
// sign, pi, square, root, golden ratio.

TEST_F(FigureWindowTest, AsciiValuesAreTakenInTheDialogsOrder) {
  const std::array<int16_t, 5> before = Window().figureOptions.specialCharacters;
  EXPECT_EQ(before, (std::array<int16_t, 5>{248, 227, 253, 251, 232}));
  backend_.QueueDialog(DialogScript("ASCII")
                           .Type(ASCII::DEGREE, "1")
                           .Type(ASCII::PI, " 2 ")
                           .Type(ASCII::ROOT, "3")
                           .Type(ASCII::SQUARE, "4")
                           .Type(ASCII::GOLDEN, "255")
                           .Press(kOkButton));
  Window().ExecuteCommand(CM_ASCII_VALUES);
  EXPECT_EQ(Window().figureOptions.specialCharacters, (std::array<int16_t, 5>{1, 2, 4, 3, 255}));
}

TEST_F(FigureWindowTest, AsciiValueOutsideItsRangeChangesNothing) {
  const std::array<int16_t, 5> before = Window().figureOptions.specialCharacters;
  for (const char* typed : {"0", "256", "-3", "7x", "", "2.5"}) {
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ASCII").Type(ASCII::DEGREE, "65").Type(ASCII::SQUARE, typed).Press(kOkButton));
    Window().ExecuteCommand(CM_ASCII_VALUES);
    EXPECT_EQ(Window().figureOptions.specialCharacters, before) << typed;  // not even the valid first code is taken
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << typed;
    EXPECT_EQ(LastBoxText(backend_), "izvan def. raspona") << typed;
  }
  // Cancelled: nothing changes and nothing is said.
  const size_t boxes = backend_.MessageBoxes().size();
  backend_.QueueDialog(DialogScript("ASCII").Type(ASCII::DEGREE, "65").Press(kCancelButton));
  Window().ExecuteCommand(CM_ASCII_VALUES);
  EXPECT_EQ(Window().figureOptions.specialCharacters, before);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
}

// The temporary trace list and its trail.

TEST_F(FigureWindowTest, TemporaryTraceKeepsTheExistingPoints) {
  BuildTriangleAndSegments(0);  // A, B, C
  Window().ClearModified();
  EXPECT_FALSE(CommandChecked(Window(), CM_TEMPORARY_TRACE));
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "CzA").Press(kOkButton));  // Z names no point
  Window().ExecuteCommand(CM_TEMPORARY_TRACE);
  const auto& list = Window().TemporaryTracePoints();
  EXPECT_EQ(list[0], Window().Points().FindPointByLabel("C"));
  EXPECT_EQ(list[1], Window().Points().FindPointByLabel("A"));
  EXPECT_EQ(list[2], -1);
  EXPECT_TRUE(Window().IsModified());
  EXPECT_TRUE(CommandChecked(Window(), CM_TEMPORARY_TRACE));

  // Each record adds the listed points that stand in the picture.
  Window().RecordTrailPoints();
  Window().RecordTrailPoints();
  ASSERT_EQ(Window().Trail().size(), 4u);
  const Point2 c = Window().Points().Arrays().plane[list[0]];
  EXPECT_EQ(Window().Trail()[0].world.x, c.x);
  EXPECT_EQ(Window().Trail()[0].world.y, c.y);

  // The dialog proposes the current list; a new list starts a new trail.
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  Window().ExecuteCommand(CM_TEMPORARY_TRACE);
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "CA");
  EXPECT_TRUE(Window().Trail().empty());
  EXPECT_EQ(Window().TemporaryTracePoints()[1], list[1]);

  // A new document forgets the list and the trail.
  Window().RecordTrailPoints();
  Window().ClearDocument();
  EXPECT_EQ(Window().TemporaryTracePoints()[0], -1);
  EXPECT_TRUE(Window().Trail().empty());
}

TEST_F(FigureWindowTest, CancelledTemporaryTraceKeepsTheList) {
  BuildTriangleAndSegments(0);
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "B").Press(kOkButton));
  Window().ExecuteCommand(CM_TEMPORARY_TRACE);
  Window().RecordTrailPoints();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "A").Press(kCancelButton));
  Window().ExecuteCommand(CM_TEMPORARY_TRACE);
  EXPECT_EQ(Window().TemporaryTracePoints()[0], Window().Points().FindPointByLabel("B"));
  EXPECT_EQ(Window().Trail().size(), 1u);
}

// The text windows and the history listing.

TEST_F(FigureWindowTest, TextWindowsExistHiddenFromTheStart) {
  for (TTextWin* text : {Window().HistoryWindow(), Window().DataWindow(), Window().LinesWindow(),
                         Window().CirclesWindow(), Window().PointsWindow()}) {
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsVisible());
  }
}

TEST_F(FigureWindowTest, HistoryListingShowsTheNumberedHistoryAndTheParameters) {
  CommandState state;
  Window().QueryCommand(CM_LIST_HISTORY, state);
  EXPECT_FALSE(state.enabled);  // no point yet
  BuildTriangleAndSegments(1);
  Window().QueryCommand(CM_LIST_HISTORY, state);
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(Window().ExecuteCommand(CM_LIST_HISTORY));
  TTextWin& text = *Window().HistoryWindow();
  EXPECT_TRUE(text.IsVisible());
  EXPECT_EQ(text.Title(), "povijest od " + Window().DocumentTitle());
  const std::string& listing = text.StoredText();
  const std::string head = Window().Figure().Title() + "\r\n\r\n00: ";
  EXPECT_EQ(listing.rfind(head, 0), 0u) << listing;
  EXPECT_NE(listing.find("\r\n01: "), std::string::npos) << listing;
  EXPECT_EQ(listing.find("\r\n02: "), std::string::npos) << listing;
  const std::string parameters = "\r\n\r\nvrijednosti odabranog parametra:\r\n # = ";
  EXPECT_NE(listing.find(parameters), std::string::npos) << listing;
  EXPECT_NE(listing.find("\r\n ? = "), std::string::npos) << listing;
  EXPECT_NE(listing.find("\r\n[t] = "), std::string::npos) << listing;
  // No user functions, traces or measures: no headings for them.
  EXPECT_EQ(listing.find("tragovi"), std::string::npos);
  EXPECT_EQ(listing.find(Utf8ToCp1250("Korisnički")), std::string::npos);
}

// With user functions, traces and measures, each has its section after the parameters, in that order: a heading,
// a line per item (a measure whose expression flag is off has none) and an empty line.
TEST_F(FigureWindowTest, HistoryListingEndsWithTheFunctionsTheTracesAndTheShownMeasures) {
  BuildTriangleAndSegments(1);
  Window().Evaluator().Functions().Append("F", "X*X");
  Window().Evaluator().Functions().Append("G", "X+1");
  TraceNode trace;
  trace.mode = static_cast<int16_t>(TraceMode::WholeFigure);
  Window().Traces().push_back(trace);
  TextItem shown;
  shown.text = "AB";
  TextItem hidden;
  hidden.text = "CA";
  hidden.visible = 0;
  Window().ValueTexts() = {shown, hidden};
  ASSERT_TRUE(Window().ExecuteCommand(CM_LIST_HISTORY));
  const std::string& listing = Window().HistoryWindow()->StoredText();
  const std::string tail = std::string(ResourceStringOrEmpty(STR_USER_FUNCTIONS_HEADING)) +
                           ":\r\nF(X) = X*X\r\nG(X) = X+1\r\n\r\n" + ResourceStringOrEmpty(STR_TRACES_HEADING) +
                           ":\r\n" + DescribeTrace(trace, Window().Points()) + "\r\n\r\n" +
                           ResourceStringOrEmpty(STR_CURRENT_MEASURE) + ":\r\nAB" +
                           Window().Evaluator().FormatExpressionValue("AB") + "\r\n\r\n";
  ASSERT_GE(listing.size(), tail.size()) << listing;
  EXPECT_EQ(listing.substr(listing.size() - tail.size()), tail) << listing;
  EXPECT_EQ(listing.find("\r\nCA"), std::string::npos) << listing;
}

// The history text of a replay.

TEST_F(FigureWindowTest, FailingStepReadsImpossibleAndLaterStepsKeepTheirLabels) {
  BuildTriangleAndSegments(0);
  StepList steps = Window().History().DoneList();
  steps.push_back(MakeFigureStep(STEP_SEGMENTS, {0, 77, -1, 0, 0, 0}));  // no point 77
  steps.push_back(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}));
  Window().History().ReplaceDoneList(steps);
  std::string text;
  Window().Figure().RebuildFigure(&text);
  EXPECT_NE(text.find(Utf8ToCp1250("\r\n01: nemoguć korak\r\n02: ")), std::string::npos) << text;
  EXPECT_EQ(Window().Objects().circles.Last(), 0);  // the step after the failing one still ran
  // Replaying again gives the same text and the same tables.
  std::string again;
  const int points = Window().Points().LastPoint();
  Window().Figure().RebuildFigure(&again);
  EXPECT_EQ(again, text);
  EXPECT_EQ(Window().Points().LastPoint(), points);
}

TEST_F(FigureWindowTest, HistoryTextStopsAtItsLimitWithWholeLines) {
  StepList steps;
  for (int i = 0; i < 3000; ++i) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1, -1, -1, -1, -1, -1, static_cast<short>(i), 0);
    steps.push_back(step);
  }
  Window().History().ReplaceDoneList(steps);
  std::string text = "x";
  Window().Figure().RebuildFigure(&text);
  EXPECT_GE(text.size(), HISTORY_TEXT_LIMIT);
  // The line that crossed the limit is whole; nothing follows it.
  EXPECT_LE(text.size(), HISTORY_TEXT_LIMIT + 4 + 2 + 255 + 2);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::size_t lastLine = text.rfind("\r\n", text.size() - 3) + 2;
  EXPECT_LT(lastLine, HISTORY_TEXT_LIMIT);
  EXPECT_EQ(text.rfind("x0000: ", 0), 0u);  // four digits for 3000 steps, after what the text held
  EXPECT_EQ(Window().Points().LastPoint(), 2999);  // the steps beyond the text are replayed all the same
}

struct WidthCase {
  int lastSequence;
  int width;
};

TEST(HistoryNumbers, WidthFollowsTheLastStepsNumber) {
  const WidthCase cases[] = {{0, 2}, {98, 2}, {99, 2}, {100, 3}, {149, 3}, {999, 3}, {1000, 4}, {32766, 4}};
  for (const WidthCase& c : cases) EXPECT_EQ(HistoryNumberWidth(c.lastSequence), c.width) << c.lastSequence;
}

TEST(HistoryNumbers, LinesAreNumberedAndEndedAndNoneIsAddedAtTheLimit) {
  std::string text;
  EXPECT_TRUE(AppendHistoryLine(text, 3, 7, "a"));
  EXPECT_TRUE(AppendHistoryLine(text, 2, 1234, "b"));  // a longer number is written whole
  EXPECT_EQ(text, "007: a\r\n1234: b\r\n");
  std::string full(HISTORY_TEXT_LIMIT - 1, 'x');
  EXPECT_TRUE(AppendHistoryLine(full, 2, 5, std::string(255, 'y')));
  EXPECT_EQ(full.size(), HISTORY_TEXT_LIMIT - 1 + 4 + 255 + 2);
  const std::string before = full;
  EXPECT_FALSE(AppendHistoryLine(full, 2, 6, "z"));
  EXPECT_EQ(full, before);
}

}  // namespace
