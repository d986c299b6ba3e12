#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/View.h"
#include "figwin/TraceRecording.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

class TraceRecordingTest : public ::testing::Test {
 protected:
  TraceRecordingTest() {
    view_.SetPicture(200, 200, 0, 0);
    view_.SetViewCentre(0, 0, 10);
  }

  // The journal of the record drawn on a canvas that draws nothing.
  std::vector<std::string> Replayed(const TraceDrawingRecord& record) {
    RecordingCanvas target(view_, measure_);
    record.Replay(target);
    return target.Journal();
  }

  View view_;
  RecordingDeviceContext measure_;
};

// Every kind of primitive drawn on the recording canvas, each in a state of its own, comes back from the record in
// the same order and the same state: the journals (which name the pen, brush, forms, raster operation and tag of
// each primitive) agree line for line.
TEST_F(TraceRecordingTest, EveryPrimitiveComesBackInItsOwnState) {
  TraceDrawingRecord record;
  std::vector<std::string> drawn;
  {
    TraceRecordingCanvas recorder(view_, measure_, record);
    recorder.KeepJournal(&drawn);
    recorder.SetPen({DevicePen{PenStyle::Dash, 2, 0x0000FF}, PenSpec{4, 2, 2}});
    recorder.Line({0, 0}, {1, 2}, true);
    recorder.SetPickTag({3, 7});
    recorder.BeginPolyline({1, 1});
    recorder.PolylineTo({2, 1});
    recorder.PolylineTo({2, 3});
    recorder.EndPolyline();
    recorder.Arc({0, 0}, {1, 0}, {0, 1}, 1.5L);
    recorder.SetBrush({DeviceBrush::Hatched(0x00FF00, HatchStyle::Vertical), 11, 6});
    recorder.Arrowhead({5, 5}, {1, 0}, 0.25L, true, 0.5L);
    recorder.Marker({-1, -2}, MarkerShape::FilledDisc, 3, 4);
    recorder.SetRasterOp(RasterOp::Xor);
    const Point2 polygon[] = {{0, 0}, {3, 0}, {0, 3}};
    recorder.FillPolygon(polygon, true);
    const Point2 outline[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    recorder.FillDisc({0, 0}, 2, {2, 0}, outline, false);
    recorder.SetForms(kSvgForm);
    CanvasText text;
    const std::string chars = "oznaka";
    text.text = chars;
    text.at = {40, 50};
    text.colour = 0x123456;
    text.box = TextBox::Filled;
    text.exportSize = 12;
    recorder.Text(text);
    recorder.Typeset({"x_1", {1.25L, -3}, "[t]", true});
    recorder.KeepJournal(nullptr);
  }
  ASSERT_EQ(drawn.size(), 12u);  // nine primitives, the polyline in four lines
  EXPECT_EQ(Replayed(record), drawn);
  EXPECT_EQ(record.Primitives(), 9u);
  EXPECT_FALSE(record.Full());
}

// A locus kept as its points draws one polyline per path in the locus pen, whatever state the canvas had; the
// canvas gets its own state back.
TEST_F(TraceRecordingTest, LocusPathsAreKeptAsPoints) {
  TraceDrawingRecord record;
  const CanvasPen pen{DevicePen::Solid(0x0000FF, 2), PenSpec{4, 2, 0}};
  record.BeginLocus(pen, {0, 0});
  record.LocusTo({1, 0});
  record.LocusTo({1, 1});
  record.BeginLocus(pen, {5, 5});
  EXPECT_EQ(record.Primitives(), 2u);

  RecordingCanvas target(view_, measure_);
  const CanvasPen before{DevicePen::Solid(0x00FF00, 7), PenSpec{9, 7, 0}};
  target.SetPen(before);
  record.Replay(target);
  EXPECT_EQ(target.Pen(), before);

  // The same paths drawn straight on a canvas in the locus pen.
  RecordingCanvas direct(view_, measure_);
  direct.SetPen(pen);
  direct.BeginPolyline({0, 0});
  direct.PolylineTo({1, 0});
  direct.PolylineTo({1, 1});
  direct.EndPolyline();
  direct.BeginPolyline({5, 5});
  direct.EndPolyline();
  EXPECT_EQ(target.Journal(), direct.Journal());
}

// The budget bounds what a record holds: once a primitive does not fit, the record is full, keeps nothing more
// (not even further points of the open locus), and draws what it kept. Clearing gives the room back.
TEST_F(TraceRecordingTest, AFullRecordKeepsNothingMore) {
  TraceDrawingRecord record(2048);
  const CanvasPen pen{DevicePen::Solid(0), PenSpec{}};
  record.BeginLocus(pen, {0, 0});
  int kept = 1;
  for (int k = 1; k < 1000 && !record.Full(); ++k) {
    record.LocusTo({static_cast<Real>(k), 0});
    if (!record.Full()) ++kept;
  }
  ASSERT_TRUE(record.Full());
  EXPECT_LE(record.Bytes(), 2048u);
  EXPECT_GT(kept, 10);
  record.LocusTo({-1, -1});
  record.BeginLocus(pen, {7, 7});
  EXPECT_EQ(record.Primitives(), 1u);
  // What was kept: the points 0 .. kept - 1 along the x axis, as one path.
  RecordingCanvas direct(view_, measure_);
  direct.SetPen(pen);
  direct.BeginPolyline({0, 0});
  for (int k = 1; k < kept; ++k) direct.PolylineTo({static_cast<Real>(k), 0});
  direct.EndPolyline();
  EXPECT_EQ(Replayed(record), direct.Journal());

  {
    TraceRecordingCanvas recorder(view_, measure_, record);
    recorder.Line({0, 0}, {1, 1});
  }
  EXPECT_EQ(record.Primitives(), 1u);
  record.Clear();
  EXPECT_TRUE(record.Empty());
  EXPECT_FALSE(record.Full());
  {
    TraceRecordingCanvas recorder(view_, measure_, record);
    recorder.Line({0, 0}, {1, 1});
  }
  EXPECT_EQ(record.Primitives(), 1u);
}

}  // namespace
