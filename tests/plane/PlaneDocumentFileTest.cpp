// The plane and hyperbolic documents as a whole, through the real document window on the headless back end: the
// settings, view and animation blocks in their places (offsets worked out by hand from the block sizes), a window
// with every setting changed reopening as it was, a document with every block filled reading and writing back
// byte for byte, the reader's repairs, the refused values, the older versions, the sliders and the tool palette,
// and the background picture named by a document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TToolDlg.h"
#include "docwin/Protection.h"
#include "docwin/TNoteWin.h"
#include "figure/HistoryBlock.h"
#include "figure/StepCodes.h"
#include "plane/PlaneDocumentFile.h"
#include "platform/BmpFile.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneDocumentLayout.h"
#include "tests/plane/PlaneDocumentReadFixture.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

using namespace plane_layout;

// The value no field of the format may hold. It is compared through the reader's result or through
// the replaced point, since a NaN is unequal even to itself.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// A document with every block there and filled: three points of a triangle, a protection block with the author,
// the two macro lists, a temporary trace, a title, the history, a free text, a fill, a user function, the graph
// state, the notebook and a conic of each list.
PlaneDocument FilledDocument(TKest2Win& source) {
  // The point numbers used below are 0, 1 and 2, so `source` must already hold the triangle when
  // this is called.
  PlaneDocument document;
  // Starting from a real window's state gives the fields not set below values that a window has,
  // and brings in the points and the history of the triangle.
  source.CollectDocument(document);
  PlaneFileSettings& settings = document.settings;
  // This short goes with the protection block: the author and the e-mail below belong to the block
  // it announces, and a test finds the same value again at short 27.
  settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] = kShowAuthorData;
  settings.shorts[FIGURE_SHORT_MACRO_FIRST] = 1;
  settings.shorts[FIGURE_SHORT_MACRO_LAST] = 2;
  // The two billiard marks get the same value, and the bounces a number of their own. A field the
  // reader dropped would show up as differing bytes when the document is saved again.
  settings.shorts[PLANE_SHORT_BILLIARD_MARK] = PLANE_BILLIARD_SHOWN;
  settings.shorts[PLANE_SHORT_BILLIARD_MARK_AGAIN] = PLANE_BILLIARD_SHOWN;
  settings.shorts[PLANE_SHORT_BILLIARD_BOUNCES] = 12;
  settings.flags[PLANE_SPHERE_FLAG_AUTO_EXTEND] = 1;
  settings.flags[PLANE_SPHERE_FLAG_REVIEW_TRACES] = 1;
  settings.characters[PLANE_CHAR_MEASURE_5] = 200;
  settings.measureDialogX = 40;
  settings.measureDialogY = 30;
  // The byte above 127 shows that texts go through as bytes: a conversion on the way in or out
  // would change it.
  document.protection.author = "Ana \x8a";
  document.protection.email = "ana@example.org";
  // The point lists end at -1, so the three below differ in length: two points, two points and
  // one. The two macro lists also hold different points, so a reader that swapped them would be
  // noticed.
  document.macroVariables = {0, 1, -1};
  document.mapOnto = {2, 0, -1};
  document.temporaryTrace = {2, -1};
  // The literal is split because a hex escape takes in every hex digit that follows. Unsplit, the
  // 'e' of "etiri" would become part of the escape \xe8.
  document.title = "Trokut \xe8" "etiri";
  TextItem text;
  text.text = "tekst";
  document.lists.texts.push_back(text);
  FillPolygon fill;
  // The corners are point numbers of the triangle, so the fill refers to points the document
  // really has.
  SetFillVertices(fill, {0, 1, 2});
  fill.color = 5;
  document.lists.fills.push_back(fill);
  // The first function in the list, which is why the test finds "F" at index 0 after reading.
  document.lists.functions.Append("F", "X*2");
  // The member that decides whether the block is written. It turns flag 7 from 1 to 0, as
  // `hasNotebook` does for flag 24: both flags mean "left out" when they are 1.
  document.hasGraphState = true;
  document.graphState.fields.settingA = 14;
  document.graphState.fields.gridColour = 7;
  document.hasNotebook = true;
  document.notebook = "bilje\x9aka";
  return document;
}

// Joins a settings header taken from a saved file to the body of `document`, because
// WritePlaneDocument writes the body alone. `header` may be the whole saved file: only its first
// kSettingsHeaderSize bytes are used, and it must have at least that many.
std::vector<uint8_t> DocumentBytes(const std::vector<uint8_t>& header, const PlaneDocument& document) {
  BinWriter out;
  out.Bytes(header.data(), kSettingsHeaderSize);
  WritePlaneDocument(out, document);
  return out.Data();
}

// Fixture for tests that mostly work the same way: a window saves a file, the test changes bytes
// at offsets from plane_layout, and another window reads the result. Reading into a second window
// matters, because a value the file failed to carry would otherwise still be there from the first.
class PlaneDocumentFile : public PlaneDocumentReadTest {
 protected:
  // A triangle ABC saved from a fresh window: the bytes.
  std::vector<uint8_t> TriangleFile(int hyperbolic = 0) {
    // `hyperbolic` selects both the kind of window and the suffix of the saved file, so the two
    // agree.
    TKest2Win& window = NewWindow(hyperbolic);
    // One step gives the three points 0 to 2 and a history of one entry. The check is EXPECT, not
    // ASSERT, because a failing ASSERT returns without a value and this method has to return one.
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"0.3", "0.4", "0.5"})), 0);
    return Bytes(Save(window, hyperbolic ? "trokut.qlh" : "trokut.ql2"));
  }
};

// Pins the defaults of a fresh window at their offsets. The later tests rely on these places when
// they damage a single field, so a moved block should fail here first.
TEST_F(PlaneDocumentFile, ANewFigureWritesTheSettingsBlocksInTheirPlaces) {
  // Nothing is done to the window before saving, so each value checked is a default.
  TKest2Win& window = NewWindow();
  const std::vector<uint8_t> saved = Bytes(Save(window, "novo.ql2"));
  // No points, an empty history, eight empty lists to the pictures, then conic lists C and A.
  ASSERT_EQ(saved.size(), kPointTables + 2 + 8 * 2 + 2 * 2);
  EXPECT_EQ(I32At(saved, 0), 625);
  EXPECT_EQ(I32At(saved, kVersion), 28);
  // -1 stands for no points: the field holds the number of the last point, not a count, and a
  // triangle has 2 here.
  EXPECT_EQ(I16At(saved, kLastPoint), -1);
  EXPECT_EQ(I16At(saved, ShortAt(7)), 4);
  // Shorts 19 and 20 are the label frequencies of the x and y ticks, 24 is the fill mode and 26
  // the parameter count, as the damage cases further down show.
  EXPECT_EQ(I16At(saved, ShortAt(19)), 1);
  EXPECT_EQ(I16At(saved, ShortAt(20)), 1);
  EXPECT_EQ(I16At(saved, ShortAt(24)), 901);
  EXPECT_EQ(I16At(saved, ShortAt(26)), 3);
  EXPECT_EQ(I16At(saved, ShortAt(29)), 0);
  // Flags of the optional blocks: no graph state, the second macro list, the special characters, no notebook,
  // conic lists C and A, list B in its current form, no background picture.
  const struct {
    // The optional-block flags are negative: 1 says the block is left out. So 7, 24 and 27 are 1
    // for the missing graph state, notebook and picture, while 17, 21, 25 and 26 are 0 for blocks
    // that are there.
    int flag;
    uint8_t value;
  } flags[] = {{7, 1}, {17, 0}, {21, 0}, {24, 1}, {25, 0}, {26, 0}, {27, 1}, {29, 0}};
  for (const auto& f : flags) EXPECT_EQ(saved[FlagAt(f.flag)], f.value) << f.flag;
  // The comparison is by bytes, so the expected value needs the L suffix: 1.01 rounded to a double
  // first would differ in the low bits of the 80-bit real.
  EXPECT_TRUE(Real80BytesAt(saved, RealAt(6), 1.01L));
  EXPECT_TRUE(Real80BytesAt(saved, RealAt(9), 100));
  EXPECT_TRUE(Real80BytesAt(saved, RealAt(10), 10));
  // Reals 7 and 8 carried the value and upper bound of [t] up to version 23. The current form
  // keeps them in the parameter block and writes zeros here.
  for (int k : {7, 8, 11, 19}) EXPECT_TRUE(Real80BytesAt(saved, RealAt(k), 0)) << k;
  // The special characters in the order degree, pi, square, root, golden ratio.
  const int16_t characters[] = {248, 227, 253, 251, 232};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(I16At(saved, CharacterAt(k)), characters[k]) << k;
  // An empty point list has -1 as its first entry. Each list takes a fixed 42 bytes, so the second
  // macro list starts 42 after the first whatever the first one holds.
  for (std::size_t list : {kTemporaryTrace, kMacroLists, kMacroLists + 42}) EXPECT_EQ(I16At(saved, list), -1);
  // Parameter "#" at 2/3, "$" at 1/3, "[t]" at 0, each from 0 to 1, stopping at 8.
  EXPECT_TRUE(Real80BytesAt(saved, kParameters + 10, 2.0L / 3));
  // A parameter record is four reals of 10 bytes: lower bound, value, upper bound, stop-at. "$" is
  // record 1, so its value stands at 40 + 10 = 50; "[t]" is record 6, with its value at 250 and
  // its stop-at at 270.
  EXPECT_TRUE(Real80BytesAt(saved, kParameters + 40 + 10, 1.0L / 3));
  EXPECT_TRUE(Real80BytesAt(saved, kParameters + 6 * 40 + 10, 0));
  EXPECT_TRUE(Real80BytesAt(saved, kParameters + 6 * 40 + 30, 8));
}

// Changes settings through the window's own members and methods, saves, and compares a second
// window with what was set. A setting that is missing from either the collecting or the applying
// side fails on its own line.
TEST_F(PlaneDocumentFile, AWindowWithEverySettingChangedReopensAsItWas) {
  for (int hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic);
    TKest2Win& first = NewWindow(hyperbolic);
    ASSERT_EQ(first.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"0.3", "0.4", "0.5"})),
              0);
    // The format is fetched, changed and set as a whole, so that the field width stays at the 5
    // expected after reading.
    NumberFormat format = first.GetNumberFormat();
    format.decimals = 3;
    first.SetNumberFormat(format);
    // The mouse tool has a range the reader enforces: 119 and 129 refuse the file, and 123 lies
    // between them.
    first.SetMouseToolMode(123);
    first.drawing.opaqueLabels = false;
    first.drawing.dottedLineColor = 7;
    // 4 is still accepted as the kind of axes, while 5 refuses the file. Fill mode 903 below is
    // likewise next to the refused 904.
    first.axes.kind = 4;
    first.axes.tickLength = 14;
    first.figureOptions.dataColumnWidth = 9;
    // Two bits at once, 16 + 1 = 17, so a reader that kept only one of them would be caught.
    first.axes.gridFlags = 16 | 1;
    first.tickSettings.labelFlags = 3;
    first.tickSettings.xDecimals = 2;
    first.tickSettings.yDecimals = 4;
    first.figureOptions.fillMode = 903;
    first.pictexSettings.mode = 2;
    first.SetPrinterPenWidth(3);
    first.Evaluator().SetShowUnits(true);
    first.History().SetKeepLabels(false);
    first.axes.gridDots = true;
    first.axes.shown = true;
    first.tickSettings.ticks = false;
    first.axes.arrows = true;
    first.drawing.coloredDottedLines = true;
    first.SetAngleOptions(true, true);
    first.figureOptions.eraseOnRedraw = true;
    first.axes.filledArrowheads = true;
    // The arguments are the centre's x and y and then the half width. A half width of 0 would make
    // the file unreadable.
    first.GetView().SetViewCentre(0.25L, -0.5L, 1.75L);
    // 0.35 has no exact binary form, so the exact comparison after reading holds only if the value
    // stays a long double the whole way. The same goes for the zoom factor 1.2.
    first.Animation().Settings().speed = 0.35L;
    first.tickSettings.interval = {0.5L, 0.25L};
    first.viewSteps.zoomFactor = 1.2L;
    first.sliderScale.steps = 50;
    first.sliderScale.pageStep = 5;
    first.figureOptions.specialCharacters = {176, 112, 178, 86, 102};
    first.axes.piCharacter = 80;
    // The pointer leads into the window's own settings, so writing through it changes the window
    // directly. Entry 1 is left alone and is expected to come back as its default, 30.
    short* marks = first.MarkSizeSettings();
    marks[0] = 12;
    marks[3] = 13;
    // The order is lower bound, value, upper bound, stop-at: here -2, 1.5, 4 and 3. The four
    // numbers differ, so fields read in the wrong order would show.
    first.Evaluator().Parameters()[PARAM_AT] = {-2, 1.5L, 4, 3};
    first.Evaluator().Parameters()[PARAM_TIME] = {0, 0.75L, 2, 1};
    first.SetTemporaryTracePoints({1, 2, -1});
    const std::vector<uint8_t> saved = Bytes(Save(first, hyperbolic ? "sve.qlh" : "sve.ql2"));

    TKest2Win& second = ReaderWindow(hyperbolic);
    // Reading gives 0 on success and an error code otherwise.
    ASSERT_EQ(ReadBytes(second, saved, hyperbolic ? "u.qlh" : "u.ql2"), 0);
    EXPECT_EQ(second.GetNumberFormat().decimals, 3);
    EXPECT_EQ(second.GetNumberFormat().fieldWidth, 5);
    EXPECT_EQ(second.MouseToolMode(), 123);
    EXPECT_FALSE(second.drawing.opaqueLabels);
    EXPECT_EQ(second.drawing.dottedLineColor, 7);
    EXPECT_EQ(second.axes.kind, 4);
    EXPECT_EQ(second.axes.tickLength, 14);
    EXPECT_EQ(second.figureOptions.dataColumnWidth, 9);
    EXPECT_EQ(second.axes.gridFlags, 17);
    EXPECT_EQ(second.tickSettings.labelFlags, 3);
    EXPECT_EQ(second.tickSettings.xDecimals, 2);
    EXPECT_EQ(second.tickSettings.yDecimals, 4);
    EXPECT_EQ(second.figureOptions.fillMode, 903);
    EXPECT_EQ(second.pictexSettings.mode, 2);
    EXPECT_EQ(second.PrinterPenWidth(), 3);
    EXPECT_TRUE(second.Evaluator().ShowUnits());
    EXPECT_FALSE(second.History().KeepLabels());
    EXPECT_TRUE(second.axes.gridDots);
    EXPECT_TRUE(second.axes.shown);
    EXPECT_FALSE(second.tickSettings.ticks);
    EXPECT_TRUE(second.axes.arrows);
    EXPECT_TRUE(second.drawing.coloredDottedLines);
    EXPECT_TRUE(second.NegativeAngles());
    EXPECT_TRUE(second.CounterclockwiseAngles());
    EXPECT_TRUE(second.figureOptions.eraseOnRedraw);
    EXPECT_TRUE(second.axes.filledArrowheads);
    EXPECT_EQ(second.GetView().Centre().x, 0.25L);
    EXPECT_EQ(second.GetView().Centre().y, -0.5L);
    EXPECT_EQ(second.GetView().HalfSizes().x, 1.75L);
    EXPECT_EQ(second.Animation().Settings().speed, 0.35L);
    EXPECT_EQ(second.tickSettings.interval.x, 0.5L);
    EXPECT_EQ(second.tickSettings.interval.y, 0.25L);
    EXPECT_EQ(second.viewSteps.zoomFactor, 1.2L);
    EXPECT_EQ(second.sliderScale.steps, 50);
    EXPECT_EQ(second.sliderScale.pageStep, 5);
    EXPECT_EQ(second.figureOptions.specialCharacters, (std::array<int16_t, 5>{176, 112, 178, 86, 102}));
    EXPECT_EQ(second.axes.piCharacter, 80);
    EXPECT_EQ(second.MarkSizeSettings()[0], 12);
    EXPECT_EQ(second.MarkSizeSettings()[1], 30);
    EXPECT_EQ(second.MarkSizeSettings()[3], 13);
    EXPECT_EQ(second.Evaluator().Parameters()[PARAM_AT].lower, -2);
    EXPECT_EQ(second.Evaluator().Parameters()[PARAM_AT].stopAt, 3);
    EXPECT_EQ(second.Evaluator().Parameters()[PARAM_TIME].value, 0.75L);
    EXPECT_EQ(second.TemporaryTracePoints()[1], 2);
    EXPECT_EQ(second.TemporaryTracePoints()[2], -1);
    // The file carries steps as well as settings: the one triangle step is in the history of the
    // second window.
    EXPECT_EQ(second.History().DoneList().size(), 1u);
    EXPECT_EQ(second.Evaluator().Functions().Find("G"), -1);
    // Applying the file's settings must not count as an edit, or closing a document that was just
    // opened would ask to save it.
    EXPECT_FALSE(second.IsModified());
    // Saved again, everything after the settings header is the same.
    const std::vector<uint8_t> again = Bytes(Save(second, hyperbolic ? "opet.qlh" : "opet.ql2"));
    // The sizes are compared first because std::equal with three iterators takes the length from
    // the first range and would read past the end of a shorter second one. The settings header is
    // skipped because it names the file, and the two files have different names.
    ASSERT_EQ(again.size(), saved.size());
    EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), saved.begin() + kSettingsHeaderSize));
  }
}

// Goes from a document to bytes, to a window and back to bytes. The comparison also covers fields
// without a check of their own, such as the measurements dialog's position and the billiard
// shorts.
TEST_F(PlaneDocumentFile, EveryBlockFilledReadsAndWritesBackByteForByte) {
  for (int hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic);
    const std::vector<uint8_t> triangle = TriangleFile(hyperbolic);
    TKest2Win& source = NewWindow(hyperbolic);
    // The source has to read the triangle before FilledDocument runs, because the macro lists, the
    // trace and the fill name its points.
    ASSERT_EQ(ReadBytes(source, triangle, hyperbolic ? "t.qlh" : "t.ql2"), 0);
    const PlaneDocument document = FilledDocument(source);
    const std::vector<uint8_t> bytes = DocumentBytes(triangle, document);
    // The optional blocks are all there.
    EXPECT_EQ(bytes[FlagAt(7)], 0);
    // 0 means the notebook is there. Without these checks, a writer that left the optional blocks
    // out could still pass the round trip.
    EXPECT_EQ(bytes[FlagAt(24)], 0);
    EXPECT_EQ(I16At(bytes, ShortAt(27)), kShowAuthorData);

    TKest2Win& reader = ReaderWindow(hyperbolic);
    ASSERT_EQ(ReadBytes(reader, bytes, hyperbolic ? "sve.qlh" : "sve.ql2"), 0);
    EXPECT_EQ(reader.ProtectionFlags(), kShowAuthorData);
    EXPECT_EQ(reader.Protection().author, "Ana \x8a");
    // The number of the last point, so 2 means the three points of the triangle.
    EXPECT_EQ(reader.Points().LastPoint(), 2);
    ASSERT_EQ(reader.Texts().size(), 1u);
    ASSERT_EQ(reader.Fills().size(), 1u);
    EXPECT_EQ(reader.Evaluator().Functions().Find("F"), 0);
    EXPECT_EQ(reader.GraphStateOfFigure().fields.settingA, 14);
    EXPECT_EQ(reader.TemporaryTracePoints()[0], 2);
    const std::vector<uint8_t> again = Bytes(Save(reader, hyperbolic ? "opet.qlh" : "opet.ql2"));
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), bytes.begin() + kSettingsHeaderSize));
  }
}

// Cuts the file at each length from 0 to one byte short of the whole, so each field gets its turn
// at being the one that is incomplete. The reader therefore has to take in the whole body before
// it changes the window.
TEST_F(PlaneDocumentFile, EveryPrefixOfAFilledDocumentIsRefusedWithTheWindowUnchanged) {
  const std::vector<uint8_t> triangle = TriangleFile();
  TKest2Win& source = NewWindow();
  ASSERT_EQ(ReadBytes(source, triangle, "t.ql2"), 0);
  const std::vector<uint8_t> bytes = DocumentBytes(triangle, FilledDocument(source));
  TKest2Win& reader = ReaderWindow();
  // One snapshot serves the whole loop, because each refused read must leave the window as it was.
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  for (size_t size = 0; size < bytes.size(); ++size) {
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    // ASSERT stops at the first length that goes wrong and prints it, which points to the field
    // where the cut fell. EXPECT could repeat the failure for thousands of lengths.
    ASSERT_EQ(ReadBytes(reader, prefix), ERR_CANNOT_OPEN) << size;
    ASSERT_EQ(DocumentSnapshot(reader), before) << size;
  }
  // The same window then takes the whole file. This shows that the refusals came from the cut
  // alone and that they left the window able to read.
  EXPECT_EQ(ReadBytes(reader, bytes), 0);
}

TEST_F(PlaneDocumentFile, TheReaderRepairsWhatCannotBeUsed) {
  // `damage` alters a good file in place and `check` looks at the outcome. It gets the file saved
  // again as well, because some repairs, such as the dialog's position, are looked up in the bytes
  // and not in the window.
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::function<void(TKest2Win&, const std::vector<uint8_t>&)> check;  // the window, and its file saved again
  };
  const Case cases[] = {
      {"zoom factor 0", [](auto& b) { PutReal80(b, RealAt(6), 0); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.viewSteps.zoomFactor, 1.01L); }},
      {"zoom factor just below 1e-13", [](auto& b) { PutReal80(b, RealAt(6), 9e-14L); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.viewSteps.zoomFactor, 1.01L); }},
      {"zoom factor 1e-13 kept", [](auto& b) { PutReal80(b, RealAt(6), 1e-13L); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.viewSteps.zoomFactor, 1e-13L); }},
      {"slider steps 2", [](auto& b) { PutReal80(b, RealAt(9), 2); },
       [](TKest2Win& w, const auto&) {
         // 2 steps are too few: 3 is the least that is kept. Steps and page step are reset
         // together to 100 and 10, although only the steps were damaged.
         EXPECT_EQ(w.sliderScale.steps, 100);
         EXPECT_EQ(w.sliderScale.pageStep, 10);
       }},
      {"page step 1", [](auto& b) { PutReal80(b, RealAt(10), 1.5L); },
       [](TKest2Win& w, const auto&) {
         // 1.5 is cut to 1, below the least page step of 2, and again the pair goes back to the
         // defaults, not just the bad half.
         EXPECT_EQ(w.sliderScale.steps, 100);
         EXPECT_EQ(w.sliderScale.pageStep, 10);
       }},
      {"steps 3 and page 2 truncated",
       [](auto& b) {
         // The reals are truncated, not rounded: 3.9 gives 3 and 2.5 gives 2, both the smallest
         // values kept.
         PutReal80(b, RealAt(9), 3.9L);
         PutReal80(b, RealAt(10), 2.5L);
       },
       [](TKest2Win& w, const auto& saved) {
         EXPECT_EQ(w.sliderScale.steps, 3);
         EXPECT_EQ(w.sliderScale.pageStep, 2);
         // The truncated number is what gets written, so the fraction is gone after one save.
         EXPECT_TRUE(Real80BytesAt(saved, RealAt(9), 3));
       }},
      {"steps beyond the int32 range", [](auto& b) { PutReal80(b, RealAt(9), 2147483648.0L); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.sliderScale.steps, 100); }},
      {"steps 1e30", [](auto& b) { PutReal80(b, RealAt(9), 1e30L); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.sliderScale.steps, 100); }},
      {"the most steps a calibration gives kept",
       [](auto& b) {
         // 2147483647 is the largest int32 and is kept; one more, in the case above, falls back to
         // 100. The limit has to be tested on the real, before it is converted, as a conversion
         // out of range is undefined.
         PutReal80(b, RealAt(9), 2147483647.0L);
         PutReal80(b, RealAt(10), 2147483647.0L);
       },
       [](TKest2Win& w, const auto&) {
         EXPECT_EQ(w.sliderScale.steps, 2147483647);
         EXPECT_EQ(w.sliderScale.pageStep, 2147483647);
       }},
      {"fill mode 0", [](auto& b) { PutI16(b, ShortAt(24), 0); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.figureOptions.fillMode, 901); }},
      {"fill mode 902 kept", [](auto& b) { PutI16(b, ShortAt(24), 902); },
       [](TKest2Win& w, const auto&) { EXPECT_EQ(w.figureOptions.fillMode, 902); }},
      {"label frequencies 3 and 7",
       [](auto& b) {
         // Two different bad values, each replaced by 1 on its own axis.
         PutI16(b, ShortAt(19), 3);
         PutI16(b, ShortAt(20), 7);
       },
       [](TKest2Win& w, const auto&) {
         EXPECT_EQ(w.tickSettings.xLabelFrequency, 1);
         EXPECT_EQ(w.tickSettings.yLabelFrequency, 1);
       }},
      {"opaque labels 5", [](auto& b) { PutI16(b, ShortAt(4), 5); },
       [](TKest2Win& w, const auto& saved) {
         // A value other than 0 counts as true and is written back as 1, so the 5 does not survive
         // a save.
         EXPECT_TRUE(w.drawing.opaqueLabels);
         EXPECT_EQ(I16At(saved, ShortAt(4)), 1);
       }},
      // The headless screen is 1280 by 1024 pixels; the dialog is 200 by 100.
      {"dialog beyond the screen's right edge", [](auto& b) { PutI32(b, kMeasureDialog, 1081); },
       [](TKest2Win&, const auto& saved) { EXPECT_EQ(I32At(saved, kMeasureDialog), -1); }},
      {"dialog at the screen's corner",
       [](auto& b) {
         // The last position where the dialog fits: 1280 - 200 = 1080 across and 1024 - 100 = 924
         // down. One pixel further in either direction, 1081 or 925, gives -1.
         PutI32(b, kMeasureDialog, 1080);
         PutI32(b, kMeasureDialog + 4, 924);
       },
       [](TKest2Win&, const auto& saved) {
         EXPECT_EQ(I32At(saved, kMeasureDialog), 1080);
         EXPECT_EQ(I32At(saved, kMeasureDialog + 4), 924);
       }},
      {"dialog below the screen",
       [](auto& b) {
         // x is fine here, so only y can cause the repair: 925 + 100 = 1025 is one pixel past the
         // bottom of the screen.
         PutI32(b, kMeasureDialog, 10);
         PutI32(b, kMeasureDialog + 4, 925);
       },
       [](TKest2Win&, const auto& saved) { EXPECT_EQ(I32At(saved, kMeasureDialog), -1); }},
      {"dialog at a negative y",
       [](auto& b) {
         // Only y is out of range again, this time above the screen. The x written back is -1 even
         // though the 10 in the file was usable.
         PutI32(b, kMeasureDialog, 10);
         PutI32(b, kMeasureDialog + 4, -1);
       },
       [](TKest2Win&, const auto& saved) { EXPECT_EQ(I32At(saved, kMeasureDialog), -1); }},
      {"dialog x near the largest int32", [](auto& b) { PutI32(b, kMeasureDialog, 0x7fffff00); },
       [](TKest2Win&, const auto& saved) { EXPECT_EQ(I32At(saved, kMeasureDialog), -1); }},
  };
  // The dialog cases are worked out from this screen size. If the headless screen changes, the
  // test stops here instead of failing with puzzling positions.
  ASSERT_EQ(CurrentBackend().Screen().width, 1280);
  ASSERT_EQ(CurrentBackend().Screen().height, 1024);
  const std::vector<uint8_t> triangle = TriangleFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = triangle;
    c.damage(bytes);
    // A new window for each case, so that a value repaired in one case cannot pass for a repair in
    // the next.
    TKest2Win& reader = ReaderWindow();
    ASSERT_EQ(ReadBytes(reader, bytes), 0);
    c.check(reader, Bytes(Save(reader, "popravljeno.ql2")));
  }
}

TEST_F(PlaneDocumentFile, ValuesOutsideTheDataModelRefuseTheFileWithTheWindowUnchanged) {
  // No check of its own per case, since the outcome is the same for each: the error code and an
  // unchanged window.
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // These sit next to the repaired values: fill mode 0 is repaired but 904 refused, and 1e30
  // slider steps are repaired but NaN refused. The last four cases set a flag that contradicts the
  // bytes. Claiming that the second macro list is missing, for example, leaves its 42 bytes in the
  // file, and whatever follows is read from the wrong place.
  const Case cases[] = {
      {"last point 7878", [](auto& b) { PutI16(b, kLastPoint, 7878); }},
      {"last point -2", [](auto& b) { PutI16(b, kLastPoint, -2); }},
      {"last point past the bytes", [](auto& b) { PutI16(b, kLastPoint, 40); }},
      {"parameter count 4", [](auto& b) { PutI16(b, ShortAt(26), 4); }},
      {"parameter count -1", [](auto& b) { PutI16(b, ShortAt(26), -1); }},
      {"decimals 16", [](auto& b) { PutI16(b, ShortAt(0), 16); }},
      {"mouse tool 119", [](auto& b) { PutI16(b, ShortAt(1), 119); }},
      {"mouse tool 129", [](auto& b) { PutI16(b, ShortAt(1), 129); }},
      {"dotted-line colour 25", [](auto& b) { PutI16(b, ShortAt(5), 25); }},
      {"axes kind 5", [](auto& b) { PutI16(b, ShortAt(11), 5); }},
      {"fill mode 904", [](auto& b) { PutI16(b, ShortAt(24), 904); }},
      {"PiCTeX form 4", [](auto& b) { PutI16(b, ShortAt(25), 4); }},
      {"negative print thickening", [](auto& b) { PutI16(b, ShortAt(28), -1); }},
      {"half width 0", [](auto& b) { PutReal80(b, RealAt(2), 0); }},
      {"view centre no number", [](auto& b) { PutReal80(b, RealAt(0), kNaN); }},
      {"infinite tick interval",
       [](auto& b) { PutReal80(b, RealAt(5), std::numeric_limits<long double>::infinity()); }},
      {"slider steps no number", [](auto& b) { PutReal80(b, RealAt(9), kNaN); }},
      {"parameter no number", [](auto& b) { PutReal80(b, kParameters + 40 * 3 + 20, kNaN); }},
      {"temporary trace point 7878", [](auto& b) { PutI16(b, kTemporaryTrace, 7878); }},
      {"macro variable -2", [](auto& b) { PutI16(b, kMacroLists + 2, -2); }},
      {"a graph state that is not there", [](auto& b) { PutU8(b, FlagAt(7), 0); }},
      {"a notebook that is not there", [](auto& b) { PutU8(b, FlagAt(24), 0); }},
      {"no second macro list", [](auto& b) { PutU8(b, FlagAt(17), 1); }},
      {"no special characters", [](auto& b) { PutU8(b, FlagAt(21), 1); }},
  };
  const std::vector<uint8_t> triangle = TriangleFile();
  TKest2Win& reader = ReaderWindow();
  // The window is shared by the cases, so a refused file that changed anything would also show in
  // the cases after it.
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = triangle;
    c.damage(bytes);
    // EXPECT lets the remaining cases run, so one run lists each value that is wrongly accepted.
    EXPECT_EQ(ReadBytes(reader, bytes), ERR_CANNOT_OPEN);
    EXPECT_EQ(DocumentSnapshot(reader), before);
  }
}

// The bytes of `saved` with the animation parameters rewritten in the form of `version`: up to 23 six records of
// three reals with [t]'s value and upper bound - 1 in view reals 7 and 8.
std::vector<uint8_t> WithVersion(const std::vector<uint8_t>& saved, int32_t version, Real tValue, Real tUpperLess1) {
  // Keeps everything in front of the parameter block; the block itself is built anew below.
  std::vector<uint8_t> bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(kParameters));
  PutI32(bytes, kVersion, version);
  // Written for each version, also from 24 on, where the reader must take [t] from its own record
  // and ignore these two.
  PutReal80(bytes, RealAt(7), tValue);
  PutReal80(bytes, RealAt(8), tUpperLess1);
  BinWriter parameters;
  // Each number can be traced to its record: record 5, "?", gets -6, 5.5, 15 and, from version 24,
  // stop-at 25. A reader using the wrong record length would land on other numbers.
  for (int i = 0; i < 6; ++i) {
    parameters.Real80(-1 - i);
    parameters.Real80(0.5L + i);
    parameters.Real80(10 + i);
    // Without the stop-at a record has 30 bytes, so the block is 6 x 30 = 180 bytes long up to
    // version 23 and 7 x 40 = 280 from version 24.
    if (version >= 24) parameters.Real80(20 + i);
  }
  if (version >= 24) {
    // The seventh record, [t], continues the row with -7, 16 and 26. Its value is 0.125 and not
    // 6.5, to tell it from the 0.25 that the caller puts into view real 7.
    for (Real r : {Real(-7), Real(0.125L), Real(16), Real(26)}) parameters.Real80(r);
  }
  bytes.insert(bytes.end(), parameters.Data().begin(), parameters.Data().end());
  // From the temporary trace on, the file is the same in each version handled here, so the rest is
  // copied unchanged.
  bytes.insert(bytes.end(), saved.begin() + static_cast<std::ptrdiff_t>(kTemporaryTrace), saved.end());
  return bytes;
}

TEST_F(PlaneDocumentFile, OlderVersionsReadTheirParametersAndColumnWidth) {
  std::vector<uint8_t> saved = TriangleFile();
  // Unlike the 12 the reader's window starts with, so the test can tell a width that was read from
  // one that was left alone.
  PutI16(saved, ShortAt(13), 21);  // the data column width
  struct Case {
    int32_t version;
    Real tValue, tUpper, tStop;  // parameter [t] after reading
    Real questionStop;           // stop-at value of "?" after reading
    int16_t columnWidth;
  };
  // The reader's window has stop-at 8 everywhere and column width 12 before it reads.
  const Case cases[] = {
      {22, 0.25L, 4, 8, 8, 12},
      {23, 0.25L, 4, 8, 8, 12},
      {24, 0.125L, 16, 26, 25, 12},
      {25, 0.125L, 16, 26, 25, 21},
      {28, 0.125L, 16, 26, 25, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    TKest2Win& reader = ReaderWindow();
    ASSERT_EQ(reader.figureOptions.dataColumnWidth, 12);
    // The 3 is the upper bound less 1, so versions 22 and 23 give 3 + 1 = 4. From version 24 the
    // record's 0.125 and 16 must win over these arguments.
    ASSERT_EQ(ReadBytes(reader, WithVersion(saved, c.version, 0.25L, 3)), 0);
    const AnimationParameters& p = reader.Evaluator().Parameters();
    EXPECT_EQ(p[PARAM_HASH].lower, -1);
    EXPECT_EQ(p[PARAM_HASH].value, 0.5L);
    EXPECT_EQ(p[PARAM_QUESTION].upper, 15);
    // Versions 22 and 23 have no stop-at in the file, so the window's own 8 stays. From version 24
    // it is 20 + 5 = 25.
    EXPECT_EQ(p[PARAM_QUESTION].stopAt, c.questionStop);
    EXPECT_EQ(p[PARAM_TIME].value, c.tValue);
    EXPECT_EQ(p[PARAM_TIME].upper, c.tUpper);
    EXPECT_EQ(p[PARAM_TIME].stopAt, c.tStop);
    // The width is read from version 25 on. Version 24 already has the longer parameter records
    // but still keeps the window's 12, so the two changes need separate version tests in the
    // reader.
    EXPECT_EQ(reader.figureOptions.dataColumnWidth, c.columnWidth);
    // Written again in the current form, with view reals 7 and 8 zero.
    const std::vector<uint8_t> again = Bytes(Save(reader, "nova.ql2"));
    // The old version number is not kept: saving writes the current form whatever was read.
    EXPECT_EQ(I32At(again, kVersion), 28);
    EXPECT_TRUE(Real80BytesAt(again, RealAt(7), 0));
    EXPECT_TRUE(Real80BytesAt(again, kParameters + 6 * 40 + 10, c.tValue));
  }
  // A newer version is refused unread, and the window keeps its background picture.
  TKest2Win& reader = ReaderWindow();
  const std::string picture = folders_.Dir().File("pozadina.bmp");
  ASSERT_TRUE(SaveBmpFile(picture, Bitmap(4, 3)));
  reader.BackgroundBitmapDialog().path = picture;
  ASSERT_EQ(reader.LoadBackgroundBitmap(), 0);
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  std::vector<uint8_t> newer = saved;
  // One above the current 28. It has an error code of its own, so the user can be told that the
  // file is too new and not that it is damaged.
  PutI32(newer, kVersion, 29);
  EXPECT_EQ(ReadBytes(reader, newer), ERR_INCOMPATIBLE_VERSION);
  EXPECT_EQ(DocumentSnapshot(reader), before);
  EXPECT_NE(reader.BackgroundBitmap(), nullptr);
}

// Every calibration that "Anim > Gradiraj traku klizača" takes comes back from the file as it was, a million
// steps and more among them.
TEST_F(PlaneDocumentFile, ACalibrationTheDialogTakesComesBackFromTheFile) {
  struct Row {
    const char* small;
    const char* medium;
    int32_t steps;
    int32_t page;
  };
  // The page step is the small steps divided by the medium ones, without the remainder: 1000001 /
  // 7 gives 142857, as 7 x 142857 = 999999 leaves 2. The last row reaches the largest int32 in
  // both numbers.
  const Row rows[] = {{"50", "10", 50, 5}, {"1000001", "7", 1000001, 142857}, {"5000000", "1000", 5000000, 5000},
                      {"2147483647", "1", 2147483647, 2147483647}};
  for (const Row& row : rows) {
    TKest2Win& first = ShownWindow();
    // The answers are queued before the command runs, because the command opens the dialog and
    // goes through it before it returns.
    backend_.QueueDialog(DialogScript("CALIB").Type(CALIB::SMALL_STEPS, row.small).Type(CALIB::MEDIUM_STEPS, row.medium).Press(kOkButton));
    ASSERT_TRUE(first.ExecuteCommand(CM_CALIBRATE_SLIDER));
    ASSERT_EQ(first.sliderScale.steps, row.steps) << row.small;
    ASSERT_EQ(first.sliderScale.pageStep, row.page) << row.small;
    const std::string path = Save(first, "kalibracija.ql2");
    TKest2Win& second = ShownWindow();
    second.SetDocumentPath(path, true);
    // Reads through the path set just before, as opening a document does, and not through bytes
    // changed by the test.
    ASSERT_EQ(second.ReadDocument(), 0);
    EXPECT_EQ(second.sliderScale.steps, row.steps) << row.small;
    EXPECT_EQ(second.sliderScale.pageStep, row.page) << row.small;
  }
}

TEST_F(PlaneDocumentFile, SlidersAndTheToolPaletteOpenAsTheyWereSaved) {
  TKest2Win& first = ShownWindow();
  ASSERT_NE(first.OpenParameterSlider(0), nullptr);
  ASSERT_NE(first.OpenParameterSlider(3), nullptr);
  ASSERT_NE(first.OpenParameterSlider(5), nullptr);
  // The slider object still exists after this, so the writer has to look at visibility and not
  // merely at whether there is a slider.
  first.ParameterSlider(5)->Hide();  // a hidden slider counts as closed
  ASSERT_NE(first.ShowToolPalette(), nullptr);
  const std::vector<uint8_t> saved = Bytes(Save(first, "klizaci.ql2"));
  // Sliders 1-3 are marked 1 when open, sliders 4-6 0 when open.
  const uint8_t expected[] = {1, 0, 0, 1, 0, 1, 1};  // flags 10, 11, 12, 13 (palette), 18, 19, 20
  // Parameters 0 to 2 have flags 10 to 12 and parameters 3 to 5 flags 18 to 20, with opposite
  // meanings. Open slider 0 gives 1 at flag 10, open slider 3 gives 0 at flag 18, and hidden
  // slider 5 gives 1 at flag 20.
  const int at[] = {10, 11, 12, 13, 18, 19, 20};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(saved[FlagAt(at[i])], expected[i]) << at[i];

  TKest2Win& second = ShownWindow();
  second.SetDocumentPath(folders_.Dir().File("klizaci.ql2"), true);
  ASSERT_EQ(second.ReadDocument(), 0);
  // Goes up to 6, the slider of "[t]", which has no flag among those above and must stay closed.
  for (int p = 0; p < 7; ++p) {
    const bool open = p == 0 || p == 3;
    // A slider that was not made and one that is not visible both count as closed.
    const TSlideDlg* slider = second.ParameterSlider(p);
    EXPECT_EQ(slider != nullptr && slider->IsVisible(), open) << p;
  }
  ASSERT_NE(second.ToolPalette(), nullptr);
  EXPECT_TRUE(second.ToolPalette()->IsVisible());
}

TEST_F(PlaneDocumentFile, TheBackgroundPictureComesBackFromBesideTheDocument) {
  const std::string picture = folders_.Dir().File("pozadina.bmp");
  ASSERT_TRUE(SaveBmpFile(picture, Bitmap(5, 4)));
  TKest2Win& first = NewWindow();
  first.BackgroundBitmapDialog().path = picture;
  ASSERT_EQ(first.LoadBackgroundBitmap(), 0);
  const std::vector<uint8_t> saved = Bytes(Save(first, "slika.ql2"));
  // 0 means that a picture is named; the flag is 1 in a document without one.
  EXPECT_EQ(saved[FlagAt(27)], 0);
  // Stored relative to the document's folder, so the pair can move together.
  EXPECT_EQ(TextAt(saved, kPictureName, 256), "pozadina.bmp");

  struct Case {
    const char* name;
    const char* stored;
    bool loaded;
  };
  const Case cases[] = {
      {"beside the document", "pozadina.bmp", true},
      {"an absolute path of another machine: its name beside the document", "C:\\slike\\pozadina.bmp", true},
      {"an absolute path: only its name counts", "/nekamo/drugdje/pozadina.BMP", false},
      {"a missing picture", "nema.bmp", false},
      {"a file that is no picture file by its name", "../../../etc/passwd", false},
      {"an empty name", "", false},
  };
  // "/nekamo/drugdje/pozadina.BMP" names pozadina.BMP beside the document, which is not there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = saved;
    // The whole field is cleared first. Otherwise a shorter name such as "nema.bmp" would keep the
    // tail of "pozadina.bmp" behind it.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(kPictureName),
              bytes.begin() + static_cast<std::ptrdiff_t>(kPictureName + 256), 0);
    // Copied without its terminator: the zeros just written end the name, provided it is shorter
    // than the 256 bytes of the field.
    std::copy(c.stored, c.stored + std::strlen(c.stored), bytes.begin() + static_cast<std::ptrdiff_t>(kPictureName));
    TKest2Win& reader = ReaderWindow();
    // The back end's list of messages grows from case to case, so only the difference counts.
    const size_t boxes = backend_.MessageBoxes().size();
    // The document opens either way; a picture that cannot be had is said once.
    ASSERT_EQ(ReadBytes(reader, bytes), 0);
    EXPECT_EQ(reader.History().DoneList().size(), 0u);
    EXPECT_EQ(reader.BackgroundBitmap() != nullptr, c.loaded);
    // Exactly one more message when the picture cannot be had, and none when it loads.
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + (c.loaded ? 0 : 1));
    if (c.loaded) {
      // The saved picture is 5 by 4, so the width shows that it is this picture and not some other
      // bitmap.
      EXPECT_EQ(reader.BackgroundBitmap()->Width(), 5);
      EXPECT_TRUE(reader.BackgroundFromFile());
    }
  }
  // Without the flag the name is ignored.
  std::vector<uint8_t> bytes = saved;
  // The name itself stays in the bytes, so a reader that looked at the name and not at the flag
  // would load the picture here.
  PutU8(bytes, FlagAt(27), 1);
  TKest2Win& reader = ReaderWindow();
  const size_t boxes = backend_.MessageBoxes().size();
  ASSERT_EQ(ReadBytes(reader, bytes), 0);
  EXPECT_EQ(reader.BackgroundBitmap(), nullptr);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
}

TEST_F(PlaneDocumentFile, AWholeFileOfTheEarlierLayoutIsRefused) {
  // The earlier layout: the protection flags and the point tables straight after the settings header, then the
  // history and the lists; no settings, view or parameter blocks.
  TKest2Win& first = NewWindow();
  // The file needs points, so that the point tables standing straight after the header have some
  // content.
  ASSERT_EQ(first.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
  const std::vector<uint8_t> saved = Bytes(Save(first, "sada.ql2"));
  BinWriter old;
  old.Bytes(saved.data(), kSettingsHeaderSize);
  // The protection flags of that layout, with 0 for no protection.
  old.I16(0);
  WritePlanePointTables(old, first.Points());
  // The argument is the number of the last point: with 2, the history starts after the tables of
  // three points. What follows is taken over unchanged from the current file.
  old.Bytes(saved.data() + HistoryAt(2), saved.size() - HistoryAt(2));
  TKest2Win& reader = ReaderWindow();
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  // The code is the one for unreadable contents, not the one for an incompatible version: the file
  // is turned down by what it holds and not by its version number.
  EXPECT_EQ(ReadBytes(reader, old.Data()), ERR_CANNOT_OPEN);
  EXPECT_EQ(DocumentSnapshot(reader), before);
}

// The notebook's edits count as saved once the document holding them is saved, so closing the window afterwards
// asks nothing; a save that failed leaves them unsaved. A notebook read into a window that does not offer one is
// written back as it came.
TEST_F(PlaneDocumentFile, TheNotebookIsSavedWithItsDocument) {
  struct Case {
    const char* name;
    const char* file;
    bool saved;
  };
  for (const Case& c : {Case{"saved", "biljeske.ql2", true}, Case{"no such folder", "nema/biljeske.ql2", false}}) {
    // Built here by hand because `notebookEnabled` has to be set before Create. The window is held
    // by pointer, so the reference stays valid when further windows are added to the vector.
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", 0));
    TKest2Win& window = *windows_.back();
    window.notebookEnabled = true;
    ASSERT_TRUE(window.Create()) << c.name;
    TNoteWin* note = window.NoteWindow();
    ASSERT_NE(note, nullptr) << c.name;
    note->Edit().text = "bilje\x9aka";
    // Set by hand, since assigning the text directly is not an edit by the user.
    note->Edit().modified = true;
    // The folder "nema" does not exist in the second case, so opening the file for writing fails
    // there.
    window.SetDocumentPath(folders_.Dir().File(c.file), true);
    const size_t boxes = backend_.MessageBoxes().size();
    EXPECT_EQ(window.SaveDocument(), c.saved) << c.name;
    // The mark may be cleared only after the save has succeeded. Clearing it earlier would let the
    // window close and lose the notes.
    EXPECT_EQ(note->Edit().modified, !c.saved) << c.name;
    // The rest needs the saved file, which the failing case does not have.
    if (!c.saved) continue;
    EXPECT_TRUE(window.CanClose()) << c.name;
    // No new message box means that closing did not ask about unsaved changes.
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes) << c.name;

    // This window is made without the notebook option, yet it must carry the notes along, or
    // opening and saving a document in it would drop them.
    TKest2Win& plain = NewWindow();
    ASSERT_EQ(ReadBytes(plain, Bytes(folders_.Dir().File(c.file))), 0);
    const std::string path = Save(plain, "bez.ql2");
    const std::vector<uint8_t> again = Bytes(path);
    const std::vector<uint8_t> first = Bytes(folders_.Dir().File(c.file));
    ASSERT_EQ(again.size(), first.size());
    // The settings header names the file; everything after it is the same.
    EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), first.begin() + kSettingsHeaderSize));
  }
}

}  // namespace

// A replay may leave a constructed point at no finite place (a damaged step of a file that was accepted): the
// document still saves to a file that opens again, the point computed anew by the replay of the reopened file.
TEST_F(PlaneDocumentFile, APointAtNoFinitePlaceIsSavedSoThatTheFileOpensAgain) {
  TKest2Win& window = NewWindow();
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
  // Kept before it is overwritten, as the place the replay has to find again.
  const Point2 c = window.Points().Arrays().plane[2];
  // Written straight into the arrays, past the steps, so the history still holds the undamaged
  // triangle step from which the point can be computed.
  window.Points().Arrays().plane[2] = {kNaN, kNaN};
  const std::vector<uint8_t> saved = Bytes(Save(window, "nan.ql2"));
  TKest2Win& reader = ReaderWindow();
  // NaN in other reals, such as the view centre, refuses a file, so a point saved as it stands
  // could make the document impossible to open.
  ASSERT_EQ(ReadBytes(reader, saved), 0);
  // Exact equality is right here, because the replay computes the point from the same step and the
  // same side lengths. A NaN left over would fail as well, being equal to nothing.
  EXPECT_EQ(reader.Points().Arrays().plane[2].x, c.x);
  EXPECT_EQ(reader.Points().Arrays().plane[2].y, c.y);
}
