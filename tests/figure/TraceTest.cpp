#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "figure/FigureModel.h"
#include "figure/Traces.h"
#include "tests/support/Bytes.h"

namespace {

// A figure whose traced point sits at (driver, 0) and is visible only while the driver lies in [lo, hi].
class RecordingTraceHost : public TraceHost {
 public:
  Real driver = 0.25L;
  Real visibleFrom = -1e9L;
  Real visibleTo = 1e9L;
  int stopAtPoll = -1;  // the poll (counted from 0) that answers "stop"
  bool goneAtStop = false;
  std::vector<Real> visited;
  std::vector<std::string> events;
  int rebuilds = 0;
  int polls = 0;

  Real DriverValue(const TraceNode&) override { return driver; }
  void SetDriverValue(const TraceNode&, Real value) override { driver = value; }
  void RebuildFigure() override {
    ++rebuilds;
    visited.push_back(driver);
  }
  bool TracedPointVisible(const TraceNode&, Point2& position) override {
    position = {driver, 0};
    return driver >= visibleFrom && driver <= visibleTo;
  }
  void StartPath(const Point2&) override { events.push_back("start"); }
  void ContinuePath(const Point2&) override { events.push_back("line"); }
  void EndPath() override { events.push_back("end"); }
  void DrawFigure(bool withPoints) override { events.push_back(withPoints ? "figure+points" : "figure"); }
  Poll PollStop() override {
    if (polls++ == stopAtPoll) return goneAtStop ? Poll::Gone : Poll::Stop;
    return Poll::Continue;
  }
};

TraceNode MakeTrace(Real start, Real end, int16_t steps, int16_t mode = 1) {
  TraceNode node;
  InitTraceNode(node, mode, kTraceDriverAnimationParameter, 0, 0, start, end, steps, 4, 0);
  return node;
}

TEST(TraceNode, NewTraceDefaultsAreThoseOfTheTraceDialog) {
  const TraceNode node;
  EXPECT_EQ(node.mode, 1);
  EXPECT_EQ(node.driverKind, kTraceDriverAnimationParameter);
  EXPECT_EQ(node.steps, 100);
  EXPECT_EQ(node.colour, 4);
  EXPECT_EQ(node.width, 0);
  EXPECT_EQ(node.start, 0);
  EXPECT_EQ(node.end, 1);
}

// Each direction visits steps + 1 values, from start to end inclusive, and then the driver and the figure are
// back as they were.
TEST(TraceWalk, HundredStepsVisitHundredAndOneValuesBothWays) {
  struct Case {
    Real start, end;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{-2, 3}}) {
    RecordingTraceHost host;
    const TraceNode node = MakeTrace(c.start, c.end, 100);
    EXPECT_EQ(TraceWalk(node, host), TraceOutcome::Completed);
    ASSERT_EQ(host.visited.size(), 102u);  // 101 values and the rebuild that puts the figure back
    EXPECT_EQ(host.visited.front(), c.start);
    EXPECT_EQ(host.visited[100], c.end);
    const Real step = (c.end - c.start) / 100;
    EXPECT_NEAR(static_cast<double>(host.visited[37]), static_cast<double>(c.start + 37 * step), 1e-15);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_EQ(host.visited[k] > host.visited[k - 1], c.end > c.start) << k;
    }
    EXPECT_EQ(host.driver, 0.25L);
    EXPECT_EQ(host.visited.back(), 0.25L);
  }
}

TEST(TraceWalk, ZeroStepsDrawTheSinglePositionWithoutDividing) {
  RecordingTraceHost host;
  const TraceNode node = MakeTrace(0.5L, 2, 0);
  EXPECT_EQ(TraceWalk(node, host), TraceOutcome::Completed);
  ASSERT_EQ(host.visited.size(), 2u);
  EXPECT_EQ(host.visited[0], 0.5L);
  EXPECT_EQ(host.events, (std::vector<std::string>{"start", "end"}));
  EXPECT_EQ(host.driver, 0.25L);
}

TEST(TraceWalk, PointLeavingTheViewSplitsThePath) {
  // Values 0, 2, ..., 10 with the point visible up to 4: one path, ended when the point leaves.
  RecordingTraceHost host;
  host.visibleFrom = 0;
  host.visibleTo = 4;
  TraceWalk(MakeTrace(0, 10, 5), host);
  EXPECT_EQ(host.events, (std::vector<std::string>{"start", "line", "line", "end"}));

  // Values 0, 4, 8, 12, 16 with the point outside at 12: two paths, no chord across the gap.
  struct TwoWindows : RecordingTraceHost {
    bool TracedPointVisible(const TraceNode& n, Point2& p) override {
      RecordingTraceHost::TracedPointVisible(n, p);
      return driver < 11 || driver > 13;
    }
  } twice;
  TraceWalk(MakeTrace(0, 16, 4), twice);
  EXPECT_EQ(twice.events, (std::vector<std::string>{"start", "line", "line", "end", "start", "end"}));
}

TEST(TraceWalk, WholeFigureModesDrawTheFigureAtEveryStep) {
  for (const int16_t mode : {int16_t{2}, int16_t{3}}) {
    RecordingTraceHost host;
    TraceWalk(MakeTrace(0, 1, 3, mode), host);
    ASSERT_EQ(host.events.size(), 4u);
    EXPECT_EQ(host.events[0], mode == 3 ? "figure+points" : "figure");
  }
  RecordingTraceHost none;
  TraceWalk(MakeTrace(0, 1, 3, 0), none);
  EXPECT_TRUE(none.events.empty());
  EXPECT_EQ(none.visited.size(), 5u);
}

// Q during the second of three traces: the walk reports the stop, the driver goes back, and the caller draws
// no further trace.
TEST(TraceWalk, StopDuringSecondOfThreeTraces) {
  RecordingTraceHost host;
  host.stopAtPoll = 100 + 1 + 5;  // the sixth step of the second trace
  std::vector<TraceOutcome> outcomes;
  for (int i = 0; i < 3; ++i) {
    const TraceOutcome outcome = TraceWalk(MakeTrace(0, 1, 100), host);
    outcomes.push_back(outcome);
    if (outcome != TraceOutcome::Completed) break;
  }
  EXPECT_EQ(outcomes, (std::vector<TraceOutcome>{TraceOutcome::Completed, TraceOutcome::Stopped}));
  EXPECT_EQ(host.driver, 0.25L);
  EXPECT_EQ(host.visited.back(), 0.25L);
  EXPECT_EQ(host.events.back(), "end");
}

TEST(TraceWalk, WindowGoneDuringTheTraceTouchesNothingMore) {
  RecordingTraceHost host;
  host.stopAtPoll = 3;
  host.goneAtStop = true;
  EXPECT_EQ(TraceWalk(MakeTrace(0, 1, 10), host), TraceOutcome::Gone);
  EXPECT_EQ(host.rebuilds, 4);
  EXPECT_NE(host.events.back(), "end");
}

// A walk cut into slices of three steps visits the same values and draws the same paths as the whole walk; at
// every pause the driver and the figure are back as they were, and an open path goes on in the next slice.
TEST(TraceWalker, SlicesWalkLikeTheWholeWalk) {
  RecordingTraceHost whole;
  whole.visibleFrom = 0;
  whole.visibleTo = 0.55L;
  ASSERT_EQ(TraceWalk(MakeTrace(0, 1, 10), whole), TraceOutcome::Completed);

  RecordingTraceHost sliced;
  sliced.visibleFrom = 0;
  sliced.visibleTo = 0.55L;
  TraceWalker walker(MakeTrace(0, 1, 10));
  std::vector<Real> values;
  std::vector<std::string> events;
  int runs = 0;
  TraceWalker::Result result = TraceWalker::Result::Paused;
  while (result == TraceWalker::Result::Paused) {
    ASSERT_LT(++runs, 20);
    int steps = 0;
    result = walker.Run(sliced, [&] { return ++steps == 3; });
    // Each slice ends with the rebuild that puts the figure back.
    EXPECT_EQ(sliced.visited.back(), 0.25L);
    EXPECT_EQ(sliced.driver, 0.25L);
    values.insert(values.end(), sliced.visited.begin(), sliced.visited.end() - 1);
    sliced.visited.clear();
  }
  EXPECT_EQ(result, TraceWalker::Result::Completed);
  EXPECT_EQ(runs, 4);  // 3 + 3 + 3 + 2 values
  EXPECT_EQ(walker.StepsWalked(), 11);
  EXPECT_TRUE(walker.Ended());
  whole.visited.pop_back();
  EXPECT_EQ(values, whole.visited);
  // Visible at 0 .. 0.5: one path through six positions, started once and ended once across two pauses.
  EXPECT_EQ(sliced.events, whole.events);
  EXPECT_EQ(sliced.events, (std::vector<std::string>{"start", "line", "line", "line", "line", "line", "end"}));
  // A finished walk walks nothing more.
  EXPECT_EQ(walker.Run(sliced), TraceWalker::Result::Completed);
  EXPECT_TRUE(sliced.visited.empty());
}

// A stop in a later slice ends the open path at once and reports the stop; the last value needs no pause after it.
TEST(TraceWalker, StopInALaterSliceEndsThePath) {
  RecordingTraceHost host;
  host.stopAtPoll = 4;  // the fifth step, in the second slice
  TraceWalker walker(MakeTrace(0, 1, 100));
  int asked = 0;
  EXPECT_EQ(walker.Run(host, [&] { return ++asked == 3; }), TraceWalker::Result::Paused);
  EXPECT_EQ(host.events, (std::vector<std::string>{"start", "line", "line"}));
  EXPECT_EQ(walker.Run(host, [] { return false; }), TraceWalker::Result::Stopped);
  EXPECT_EQ(walker.StepsWalked(), 5);
  EXPECT_EQ(host.events, (std::vector<std::string>{"start", "line", "line", "line", "line", "end"}));
  EXPECT_EQ(host.driver, 0.25L);
  EXPECT_TRUE(walker.Ended());

  RecordingTraceHost single;
  TraceWalker one(MakeTrace(0, 1, 0));
  int askedOnce = 0;
  EXPECT_EQ(one.Run(single, [&] { return ++askedOnce > 0; }), TraceWalker::Result::Completed);
  EXPECT_EQ(askedOnce, 0);
}

TEST(TraceBlock, ThreeTracesRoundTripNumberedInOrder) {
  TraceList traces(3);
  InitTraceNode(traces[0], 1, 1, 2, 7, -1.5L, 2.25L, 100, 4, 0);
  InitTraceNode(traces[1], 2, 0, 5, 0, 0, 1, 40, 13, 3);
  InitTraceNode(traces[2], 3, 1, 6, 9, 10, -10, 1, 24, 1);
  traces[0].number = 7;
  traces[1].number = 7;
  traces[2].number = -4;
  BinWriter out;
  WriteTraces(out, traces);
  ASSERT_EQ(out.Size(), 2 + 3 * kTraceNodeSize);
  BinReader in(out.Data());
  TraceList read;
  ASSERT_TRUE(ReadTraces(in, read));
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(read.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TraceNode& a = traces[static_cast<std::size_t>(i)];
    const TraceNode& b = read[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.number, i);
    EXPECT_EQ(b.mode, a.mode);
    EXPECT_EQ(b.driverKind, a.driverKind);
    EXPECT_EQ(b.driver, a.driver);
    EXPECT_EQ(b.tracedPoint, a.tracedPoint);
    EXPECT_EQ(b.steps, a.steps);
    EXPECT_EQ(b.colour, a.colour);
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.start, a.start);
    EXPECT_EQ(b.end, a.end);
  }
}

TEST(TraceBlock, RecordLayoutIsFieldByField) {
  TraceNode node;
  InitTraceNode(node, 2, 0, 0x0102, 0x0304, -0.5L, 2.75L, 0x0506, 7, 8);
  node.number = 0x0A0B;
  BinWriter out;
  WriteTraces(out, {node});
  const std::vector<uint8_t>& block = out.Data();
  ASSERT_EQ(block.size(), 2 + kTraceNodeSize);
  EXPECT_EQ(I16At(block, 0), 1);
  const std::vector<uint8_t> b(block.begin() + 2, block.end());
  EXPECT_EQ(I16At(b, 0), 0x0A0B);
  EXPECT_EQ(I16At(b, 2), 2);
  EXPECT_EQ(b[4], 0);
  EXPECT_EQ(I16At(b, 5), 0x0102);
  EXPECT_EQ(I16At(b, 7), 0x0304);
  EXPECT_EQ(I16At(b, 9), 0x0506);
  EXPECT_EQ(b[11], 7);
  EXPECT_EQ(b[12], 8);
  EXPECT_EQ(I32At(b, 13), 0);  // the link
  EXPECT_EQ(Real80At(b, 17), -0.5L);
  EXPECT_EQ(Real80At(b, 27), 2.75L);
}

// A link stored in a file is no part of the node: read and written again, it becomes zero.
TEST(TraceBlock, AStoredLinkIsIgnored) {
  BinWriter out;
  WriteTraces(out, {TraceNode{}});
  std::vector<uint8_t> bytes = out.Data();
  PutI32(bytes, 2 + 13, 0x01020304);
  BinReader in(bytes);
  TraceList read;
  ASSERT_TRUE(ReadTraces(in, read));
  BinWriter again;
  WriteTraces(again, read);
  EXPECT_EQ(again.Data(), out.Data());
}

TEST(TraceBlock, DamagedBlocksAreRefusedAndLeaveTheList) {
  TraceList traces(2);
  BinWriter good;
  WriteTraces(good, traces);
  std::vector<uint8_t> shortBlock = good.Data();
  shortBlock.pop_back();
  std::vector<uint8_t> negative = {0xFF, 0xFF};
  std::vector<uint8_t> huge = {0xFF, 0x7F, 1, 2, 3};
  for (const std::vector<uint8_t>* bytes : {&shortBlock, &negative, &huge}) {
    TraceList list(1);
    list[0].steps = 55;
    BinReader in(*bytes);
    EXPECT_FALSE(ReadTraces(in, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].steps, 55);
  }
}

TEST(TraceText, DescribesDriverPenAndColour) {
  FigureModel figure;
  figure.Points().AddPlanePoint({0, 0}, 0, 0);   // A
  figure.Points().AddPlanePoint({1, 0}, 0, 27);  // B_0
  TraceNode node;
  InitTraceNode(node, 1, kTraceDriverAnimationParameter, 1, 1, 0, 1, 100, 4, 0);
  EXPECT_EQ(DescribeTrace(node, figure.Points()), "provjera $; pero na B_0; boja crvena");
  InitTraceNode(node, 3, kTraceDriverPointParameter, 0, 1, 0, 1, 100, 0, 0);
  EXPECT_EQ(DescribeTrace(node, figure.Points()), "provjera A; cijela figura; boja crno");
}

}  // namespace
