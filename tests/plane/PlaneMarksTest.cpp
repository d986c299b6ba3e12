// Marks on segments and angles in a plane window on the headless back end: the marks dialog (adding, deleting one
// or all, the list's lines), command 971 and its enabling, the marks kept in the document byte for byte, and what
// each kind paints, measured against sizes worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "plane/model/Marks.h"
#include "plane/TKest2Win.h"
#include "plane/TMarkDlg.h"
#include "platform/EmfReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/TempDir.h"

namespace {

// Lines, arcs and arrowheads as a canvas is asked to draw them, in world coordinates.
class ShapeCatcher : public Canvas {
 public:
  ShapeCatcher(const View& view, DeviceContext& measure) : Canvas(view, measure, kEveryForm) {}
  struct Segment {
    Point2 p, q;
  };
  struct ArcDrawn {
    Point2 centre, start;
    Real sweep;
  };
  struct Head {
    Point2 tip, direction;
    Real length;
  };
  std::vector<Segment> lines;
  std::vector<ArcDrawn> arcs;
  std::vector<Head> heads;

 protected:
  void DrawLine(Point2 P, Point2 Q, bool) override { lines.push_back({P, Q}); }
  void DrawBeginPolyline(Point2) override {}
  void DrawPolylineTo(Point2) override {}
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2, Real sweep) override { arcs.push_back({Z, S, sweep}); }
  void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool, Real) override {
    heads.push_back({tip, direction, length});
  }
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2>, bool) override {}
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}
};

Mark MarkOf(short kind, short a, short b, short third, short count = 1, short sizeStep = 0) {
  Mark m;
  m.kind = kind;
  m.a = a;
  m.b = b;
  m.third = third;
  m.count = count;
  m.sizeStep = sizeStep;
  return m;
}

// A screen 1000 pixels wide, and a window whose 400-pixel drawing area shows -2..2: 0.01 world units a pixel.
class PlaneMarks : public ::testing::Test {
 protected:
  PlaneMarks() : backend_(ScreenSize{1000, 800}) { SetCurrentBackend(&backend_); }
  ~PlaneMarks() override {
    if (window_) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& Open() {
    window_ = std::make_unique<TKest2Win>(nullptr, "lik", 0);
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->SetFrame({0, 0, 400, 800 - window_->ClientSize().height});
    window_->Show();
    window_->PaintPicture();
    window_->GetView().SetViewCentre(0, 0, 2);
    window_->RecomputeView();
    return *window_;
  }

  // Free points at the places, then segments between the pairs of points given.
  void Build(const std::vector<Point2>& places, const std::vector<std::pair<short, short>>& segments) {
    BaseFigure& f = window_->Figure();
    for (const Point2 p : places) {
      f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
      ConstructionStep step;
      NewConstructionStep(step, STEP_FREE_POINT);
      ASSERT_EQ(f.ExecuteNewStep(step), 0);
    }
    for (const auto& [a, b] : segments) {
      ConstructionStep step;
      NewConstructionStep(step, STEP_SEGMENTS, a, b, -1, 2, 0, 0);
      ASSERT_EQ(f.ExecuteNewStep(step), 0);
    }
  }

  std::vector<Mark> Marks() const {
    std::vector<Mark> marks;
    const KeptRecordList& list = window_->PlaneLists().marks;
    for (int i = 0; i < list.Count(); ++i) marks.push_back(DecodeMark(list.Record(i)));
    return marks;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKest2Win> window_;
};

TEST_F(PlaneMarks, TheDialogAddsMarksNewestFirstAndListsThem) {
  TKest2Win& w = Open();
  Build({{0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {1, 2}});
  TMarkDlg dialog(w);
  ASSERT_TRUE(dialog.Create());
  // A tick on AB: the segment is found.
  dialog.SetControlText(ACCENTS::LABELS, "ab");
  EXPECT_TRUE(dialog.ApplyMark());
  // Three arcs of the angle ABC at B, 1.5 times as large.
  dialog.SetControlText(ACCENTS::KIND, "luk kuta");
  dialog.SetControlText(ACCENTS::COUNT, "3");
  dialog.SetControlText(ACCENTS::SIZE, "1.5");
  dialog.SetControlText(ACCENTS::LABELS, "ABC");
  EXPECT_TRUE(dialog.ApplyMark());
  // A right-angle mark keeps one square whatever the count.
  dialog.SetControlText(ACCENTS::KIND, "znak pravog kuta");
  dialog.SetControlText(ACCENTS::SIZE, "1.0");
  dialog.SetControlText(ACCENTS::LABELS, "ABC");
  EXPECT_TRUE(dialog.ApplyMark());
  // Labels that do not all name points, or too few or too many of them, add nothing.
  for (const char* wrong : {"ABZ", "AB", "ABCA", ""}) {
    dialog.SetControlText(ACCENTS::LABELS, wrong);
    EXPECT_FALSE(dialog.ApplyMark()) << wrong;
  }
  const std::vector<Mark> marks = Marks();
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].kind, MARK_RIGHT_ANGLE);
  EXPECT_EQ(marks[0].count, 1);
  EXPECT_EQ(marks[1].kind, MARK_ANGLE_ARC);
  EXPECT_EQ(marks[1].third, 2);
  EXPECT_EQ(marks[1].count, 3);
  EXPECT_EQ(marks[1].sizeStep, 5);
  EXPECT_EQ(marks[2].kind, MARK_TICK);
  EXPECT_EQ(marks[2].a, 0);
  EXPECT_EQ(marks[2].b, 1);
  EXPECT_EQ(marks[2].third, 0);  // segment AB
  ASSERT_EQ(dialog.ListCount(ACCENTS::MARKS), 3);
  EXPECT_EQ(dialog.ListItem(ACCENTS::MARKS, 0), "znak pravog kuta u ABC");
  EXPECT_EQ(dialog.ListItem(ACCENTS::MARKS, 1), "luk kuta (3) u ABC (mult 1.5)");
  EXPECT_EQ(dialog.ListItem(ACCENTS::MARKS, 2), "kva\xE8ica u AB");
  EXPECT_TRUE(w.IsModified());
  dialog.Destroy();
}

TEST_F(PlaneMarks, DeletingOneNeedsASelectionOnlyWhenThereAreSeveral) {
  TKest2Win& w = Open();
  Build({{0, 0}, {1, 0}}, {{0, 1}});
  TMarkDlg dialog(w);
  ASSERT_TRUE(dialog.Create());
  dialog.SetControlText(ACCENTS::LABELS, "AB");
  ASSERT_TRUE(dialog.ApplyMark());
  dialog.DeleteMark();  // the only one goes without a selection
  EXPECT_TRUE(Marks().empty());
  dialog.DeleteMark();  // nothing to delete: nothing happens
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  for (const char* kind : {"kva\xE8ica", "strelica", "zraka/vektor"}) {
    dialog.SetControlText(ACCENTS::KIND, kind);
    dialog.SetControlText(ACCENTS::LABELS, "AB");
    ASSERT_TRUE(dialog.ApplyMark());
  }
  dialog.SelectListItem(ACCENTS::MARKS, -1);
  dialog.DeleteMark();
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_NE(backend_.MessageBoxes()[0].text.find("odaberi"), std::string::npos);
  EXPECT_EQ(Marks().size(), 3u);
  // The middle line (the arrow) goes; the same line is selected again.
  dialog.SelectListItem(ACCENTS::MARKS, 1);
  dialog.DeleteMark();
  ASSERT_EQ(Marks().size(), 2u);
  EXPECT_EQ(Marks()[0].kind, MARK_VECTOR);
  EXPECT_EQ(Marks()[1].kind, MARK_TICK);
  EXPECT_EQ(dialog.SelectedListItem(ACCENTS::MARKS), 1);
  // The last line goes; the selection goes back to the first.
  dialog.DeleteMark();
  EXPECT_EQ(dialog.SelectedListItem(ACCENTS::MARKS), 0);
  // Deleting all asks first.
  backend_.QueueMessageBoxAnswer(kIdNo);
  dialog.DeleteAllMarks();
  EXPECT_EQ(Marks().size(), 1u);
  backend_.QueueMessageBoxAnswer(kIdYes);
  dialog.DeleteAllMarks();
  EXPECT_TRUE(Marks().empty());
  EXPECT_EQ(dialog.ListCount(ACCENTS::MARKS), 0);
  dialog.Destroy();
}

TEST_F(PlaneMarks, TheCommandIsThereWhileASegmentExistsAndTheMarksAreSavedByteForByte) {
  TKest2Win& w = Open();
  Build({{0, 0}, {1, 0}, {1, 1}}, {});
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_MARKS, state));
  EXPECT_FALSE(state.enabled);
  Build({}, {{0, 1}});
  ASSERT_TRUE(w.QueryCommand(CM_MARKS, state));
  EXPECT_TRUE(state.enabled);
  backend_.QueueDialog(DialogScript("ACCENTS").Type(ACCENTS::LABELS, "AB").Press(ACCENTS::APPLY)
                           .Type(ACCENTS::KIND, "orijentiran luk").Type(ACCENTS::LABELS, "CBA")
                           .Press(ACCENTS::APPLY).Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(CM_MARKS));
  ASSERT_EQ(Marks().size(), 2u);

  const std::string first = folders_.Dir().File("oznake.ql2");
  const std::string second = folders_.Dir().File("oznake2.ql2");
  w.SetDocumentPath(first, true);
  ASSERT_TRUE(w.WriteDocument());
  TKest2Win other(nullptr, "drugi", 0);
  other.Create();
  other.SetDocumentPath(first, true);
  ASSERT_EQ(other.ReadDocument(), 0);
  ASSERT_EQ(other.PlaneLists().marks.Bytes(), w.PlaneLists().marks.Bytes());
  other.SetDocumentPath(second, true);
  ASSERT_TRUE(other.WriteDocument());
  TKest2Win third(nullptr, "tri", 0);
  third.Create();
  third.SetDocumentPath(second, true);
  ASSERT_EQ(third.ReadDocument(), 0);
  EXPECT_EQ(third.PlaneLists().marks.Bytes(), w.PlaneLists().marks.Bytes());
  third.Destroy();
  other.Destroy();
}

// The labels and the list are shown in the window's font of tables and lists (slot 6), the combos in the dialog's
// own; closing the dialog hides the colour picker.
TEST_F(PlaneMarks, TheLabelsAndTheListUseTheListFontAndClosingHidesThePicker) {
  TKest2Win& w = Open();
  Build({{0, 0}, {1, 0}}, {{0, 1}});
  w.FontSlotAt(6).font.SetFaceName("Lists Face");
  w.FontSlotAt(6).font.height = -17;
  w.FontSlotAt(0).font.SetFaceName("Labels Face");
  w.EditColorSlot(4);
  ASSERT_TRUE(w.ColorPickerShown());
  backend_.QueueDialog(DialogScript("ACCENTS").Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(CM_MARKS));
  const auto& shown = backend_.Dialogs().back().shown;
  for (const ControlId id : {ACCENTS::LABELS, ACCENTS::MARKS}) {
    SCOPED_TRACE(id == ACCENTS::LABELS ? "labels" : "marks");
    ASSERT_TRUE(shown.at(id).ownFont);
    EXPECT_EQ(shown.at(id).font.FaceName(), "Lists Face");
    EXPECT_EQ(shown.at(id).font.height, -17);
  }
  EXPECT_FALSE(shown.at(ACCENTS::KIND).ownFont);
  EXPECT_FALSE(w.ColorPickerShown());
}

// The figure as a metafile: the right-angle square at B is drawn in the mark's colour, where the sizes say, in
// pixels of the window (10 pixels a side at 0.01 world units a pixel on a screen 1000 pixels wide).
TEST_F(PlaneMarks, TheMetafileHoldsTheMarksInTheirColour) {
  TKest2Win& w = Open();
  Build({{1, 0}, {0, 0}, {0, 1}}, {{0, 1}, {1, 2}});
  Mark square;
  square.kind = MARK_RIGHT_ANGLE;
  square.a = 0;
  square.b = 1;
  square.third = 2;
  square.count = 1;
  square.colour = 12;
  w.AddMark(square);
  ASSERT_TRUE(w.FigureToMetafile(true));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  ASSERT_EQ(CheckMetafile(bytes), "");

  const auto u32 = [&](std::size_t at) { return emf::GetU32(bytes.data() + at); };
  const auto i32 = [&](std::size_t at) { return emf::GetI32(bytes.data() + at); };
  const ColorRef markColour = PaletteColor(12);
  std::vector<uint32_t> markPens;
  std::vector<uint32_t> penHandles;
  int markPenCount = 0;
  bool markPenSelected = false;
  std::vector<std::pair<DevicePoint, DevicePoint>> drawn;  // the lines drawn with the mark's pen
  DevicePoint at{0, 0};
  for (std::size_t offset = 0; offset + 8 <= bytes.size();) {
    const uint32_t type = u32(offset);
    const uint32_t size = u32(offset + 4);
    ASSERT_GE(size, 8u);
    if (type == emf::kCreatePen) {
      // A handle may be made again for another pen.
      const uint32_t handle = u32(offset + 8);
      penHandles.push_back(handle);
      markPens.erase(std::remove(markPens.begin(), markPens.end(), handle), markPens.end());
      if (u32(offset + 24) == markColour) {
        markPens.push_back(handle);
        ++markPenCount;
      }
    }
    if (type == emf::kSelectObject) {
      // Only the selection of a pen changes the pen; brushes and fonts have handles of their own.
      const uint32_t handle = u32(offset + 8);
      if (std::find(penHandles.begin(), penHandles.end(), handle) != penHandles.end()) {
        markPenSelected = std::find(markPens.begin(), markPens.end(), handle) != markPens.end();
      }
    }
    if (type == emf::kMoveToEx) at = {i32(offset + 8), i32(offset + 12)};
    if (type == emf::kLineTo && markPenSelected) {
      const DevicePoint to{i32(offset + 8), i32(offset + 12)};
      drawn.push_back({at, to});
      at = to;
    }
    if ((type == emf::kPolyline || type == emf::kPolyline16) && markPenSelected) {
      const bool small = type == emf::kPolyline16;
      const uint32_t count = u32(offset + 24);
      const std::size_t first = offset + 28;
      for (uint32_t k = 0; k + 1 < count; ++k) {
        const auto point = [&](uint32_t n) {
          return small ? DevicePoint{static_cast<int16_t>(emf::GetU16(bytes.data() + first + 4 * n)),
                                     static_cast<int16_t>(emf::GetU16(bytes.data() + first + 4 * n + 2))}
                       : DevicePoint{i32(first + 8 * n), i32(first + 8 * n + 4)};
        };
        drawn.push_back({point(k), point(k + 1)});
      }
    }
    offset += size;
  }
  ASSERT_GT(markPenCount, 0);
  ASSERT_EQ(drawn.size(), 2u);
  // The sides from (0.1, 0) and from (0, 0.1) to the corner (0.1, 0.1): pixels (210, 200), (200, 190), (210, 190).
  const DevicePoint expected[2][2] = {{{210, 200}, {210, 190}}, {{200, 190}, {210, 190}}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    for (int end = 0; end < 2; ++end) {
      const DevicePoint p = end == 0 ? drawn[static_cast<std::size_t>(k)].first : drawn[static_cast<std::size_t>(k)].second;
      EXPECT_NEAR(p.x, expected[k][end].x, 1);
      EXPECT_NEAR(p.y, expected[k][end].y, 1);
    }
  }
}

// The sizes at 0.01 world units a pixel on a screen 1000 pixels wide: tick 11 / 2 thousandths, so half a tick
// is 0.055; arc radius 0.3; right-angle square 0.1; arrowhead 0.11.
TEST_F(PlaneMarks, EachKindPaintsItsShape) {
  TKest2Win& w = Open();
  // A (-1.5, 0), B (0.5, 0), C (0.5, 1); D (-1.5, 1).
  Build({{-1.5L, 0}, {0.5L, 0}, {0.5L, 1}, {-1.5L, 1}}, {{0, 1}});
  const auto paint = [&](const Mark& mark) {
    w.PlaneLists().marks.Clear();
    w.AddMark(mark);
    RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps());
    auto catcher = std::make_unique<ShapeCatcher>(w.GetView(), dc);
    w.PaintMarks(*catcher);
    return catcher;
  };
  const auto near = [](Point2 got, Point2 want) {
    return std::fabs(got.x - want.x) < 1e-12L && std::fabs(got.y - want.y) < 1e-12L;
  };
  {
    SCOPED_TRACE("three ticks at 55 % of AB, 0.055 apart, each 0.11 long");
    const auto c = paint(MarkOf(MARK_TICK, 0, 1, 0, 3));
    ASSERT_EQ(c->lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const Real x = -1.5L + 0.55L * 2 + 0.055L * i;
      EXPECT_TRUE(near(c->lines[i].p, {x, -0.055L}) || near(c->lines[i].q, {x, -0.055L})) << i;
      EXPECT_TRUE(near(c->lines[i].p, {x, 0.055L}) || near(c->lines[i].q, {x, 0.055L})) << i;
    }
  }
  {
    SCOPED_TRACE("a tick on a deleted or missing segment paints nothing");
    EXPECT_TRUE(paint(MarkOf(MARK_TICK, 0, 1, -1))->lines.empty());
  }
  {
    SCOPED_TRACE("two arrowheads towards B, the first at 40 % of AB");
    const auto c = paint(MarkOf(MARK_ARROW, 0, 1, 0, 2));
    ASSERT_EQ(c->heads.size(), 2u);
    EXPECT_TRUE(near(c->heads[0].tip, {-0.7L, 0}));
    EXPECT_TRUE(near(c->heads[1].tip, {-0.7L + 0.11L, 0}));
    EXPECT_GT(c->heads[0].direction.x, 0);
    EXPECT_NEAR(static_cast<double>(c->heads[0].length), 0.11, 1e-12);
  }
  {
    SCOPED_TRACE("a right-angle square at B, twice the size");
    const auto c = paint(MarkOf(MARK_RIGHT_ANGLE, 0, 1, 2, 1, 10));
    ASSERT_EQ(c->lines.size(), 2u);
    const Point2 corner{0.5L - 0.2L, 0.2L};
    for (const auto& l : c->lines) EXPECT_TRUE(near(l.p, corner) || near(l.q, corner));
  }
  {
    SCOPED_TRACE("two arcs of the angle ABC at B, radius 0.3 and 1.12 times it: from BA to BC is a quarter turn "
                 "clockwise");
    const auto c = paint(MarkOf(MARK_ANGLE_ARC, 0, 1, 2, 2));
    ASSERT_EQ(c->arcs.size(), 2u);
    EXPECT_TRUE(near(c->arcs[0].centre, {0.5L, 0}));
    EXPECT_TRUE(near(c->arcs[0].start, {0.5L - 0.3L, 0}));
    EXPECT_TRUE(near(c->arcs[1].start, {0.5L - 0.336L, 0}));
    EXPECT_NEAR(static_cast<double>(c->arcs[0].sweep), -M_PI / 2, 1e-12);
  }
  {
    SCOPED_TRACE("with counter-clockwise angles the arc sweeps the reflex angle");
    w.SetAngleOptions(false, true);
    const auto c = paint(MarkOf(MARK_ORIENTED_ARC, 0, 1, 2));
    ASSERT_EQ(c->arcs.size(), 1u);
    EXPECT_NEAR(static_cast<double>(c->arcs[0].sweep), 1.5 * M_PI, 1e-12);
    ASSERT_EQ(c->heads.size(), 1u);
    EXPECT_TRUE(near(c->heads[0].tip, {0.5L, 0.3L}));
    w.SetAngleOptions(false, false);
  }
  {
    SCOPED_TRACE("a vector from A to B");
    const auto c = paint(MarkOf(MARK_VECTOR, 0, 1, 0));
    ASSERT_EQ(c->lines.size(), 1u);
    ASSERT_EQ(c->heads.size(), 1u);
    EXPECT_TRUE(near(c->heads[0].tip, {0.5L, 0}));
  }
  {
    SCOPED_TRACE("a mark whose point is gone paints nothing");
    const auto c = paint(MarkOf(MARK_ANGLE_ARC, 0, 1, 9));
    EXPECT_TRUE(c->arcs.empty());
  }
}

// A mark's fields at their byte offsets: A, B and the third point, kind + 10 x size step, count + 100 x colour,
// then the link; what is read is written back byte for byte, the link as it was.
TEST(MarkRecords, FieldsSitAtTheirOffsetsAndWriteBackByteForByte) {
  struct Row {
    short a, b, third, kind, sizeStep, count, colour;
    uint32_t link;
  };
  const Row rows[] = {
      {2, 0, 5, MARK_ORIENTED_ARC, 13, 4, 24, 0xA1B2C3D4u},
      {-1, 7, -1, MARK_TICK, 0, 1, 0, 0},
      {3, 4, 1, MARK_RIGHT_ANGLE, MARK_MOST_SIZE_STEP, MARK_MOST_COUNT, 9, 0x00000001u},
  };
  for (const Row& row : rows) {
    BinWriter out;
    for (int v : {int{row.a}, int{row.b}, int{row.third}, row.kind + 10 * row.sizeStep, row.count + 100 * row.colour}) {
      out.I16(static_cast<int16_t>(v));
    }
    out.I32(static_cast<int32_t>(row.link));
    const std::vector<uint8_t>& bytes = out.Data();
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(MARK_RECORD_SIZE));
    const Mark mark = DecodeMark(bytes.data());
    EXPECT_EQ(mark.a, row.a);
    EXPECT_EQ(mark.b, row.b);
    EXPECT_EQ(mark.third, row.third);
    EXPECT_EQ(mark.kind, row.kind);
    EXPECT_EQ(mark.sizeStep, row.sizeStep);
    EXPECT_EQ(mark.count, row.count);
    EXPECT_EQ(mark.colour, row.colour);
    EXPECT_EQ(mark.link, row.link);
    std::vector<uint8_t> again(MARK_RECORD_SIZE, 0xEE);
    EncodeMark(mark, again.data());
    EXPECT_EQ(again, bytes) << "kind " << row.kind;
  }
}

}  // namespace
