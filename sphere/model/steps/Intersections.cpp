// Where lines and circles of the sphere meet: two lines (103), a line and a circle (104), two circles (105). Two
// great circles always meet in a pair of opposite points, and a line meets a circle, or two circles meet, in up to
// two points; each candidate that lies on the drawn parts of both objects and is not the point they are known to
// share (operand 6) becomes a new point in their point lists, every other one keeps a dead slot, so a step always
// takes two point numbers. The new points take the group their operands share. Text piece 2 receives the labels
// of the new points for the history line and is emptied again after it.
#include <string>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/MeetingCases.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// A candidate this close (taxicab) to the shared point is that point.
constexpr Real kSamePoint = 1e-13L;

// What a meeting writes into its objects' lists: the line (-1: none) and up to two circles.
struct MeetingObjects {
  int segment = -1;
  int circle1 = -1;
  int circle2 = -1;
};

// Makes the two candidates that `valid` accepts, in order, keeping a dead slot for each other one, and renders the
// line with the labels of the points made.
void MakeCandidates(StepRun& run, const Position candidates[2], const bool valid[2], const MeetingObjects& on) {
  SphereFigure& figure = run.As<SphereFigure>();
  const short group = figure.Points().CommonDefinitionGroup(run.Operand(0), run.Operand(1), run.Operand(2),
                                                            run.Operand(3));
  const short shared = run.Operand(6);
  const bool sharedExists = figure.Points().PointExists(shared);
  std::string labels;
  for (int k = 0; k < 2; ++k) {
    const bool atShared = sharedExists && TaxicabDistance3(candidates[k], figure.Position(shared)) < kSamePoint;
    if (!valid[k] || atShared) {
      run.KeepPointSlot();
      continue;
    }
    const int point = figure.AddPointAt(candidates[k], group);
    if (on.segment >= 0) InsertPointOnLine(figure, point, on.segment);
    if (on.circle1 >= 0) AddPointToCircle(figure, point, on.circle1);
    if (on.circle2 >= 0) AddPointToCircle(figure, point, on.circle2);
    if (!labels.empty()) labels += ',';
    labels += figure.Points().PointLabelText(point);
  }
  SetStepTextPiece(run.step, 2, labels);
  run.Render();
  SetStepTextPiece(run.step, 2, "");
}

// Operands 0, 1 and 2, 3 the lines' points, 4 and 5 the lines; their great circles meet in X and -X. Two lines of
// one great circle have no meeting (143).
short LineLine(StepRun& run) {
  const SphereFigure& figure = run.As<SphereFigure>();
  Position meeting;
  if (run.Geo().MeetLines(figure.Position(run.Operand(0)), figure.Position(run.Operand(1)),
                          figure.Position(run.Operand(2)), figure.Position(run.Operand(3)), meeting) != 0) {
    return ERR_COPLANAR_POINTS;
  }
  const Position candidates[2] = {meeting, meeting * Real{-1}};
  const int s1 = run.Operand(4);
  const int s2 = run.Operand(5);
  bool valid[2];
  for (int k = 0; k < 2; ++k) valid[k] = figure.OnSegment(s1, candidates[k]) && figure.OnSegment(s2, candidates[k]);
  MakeCandidates(run, candidates, valid, {s1, -1, -1});
  return 0;
}

// Operands 0, 1 the line's points, 2 the circle's pole and 3 its point, 4 the line, 5 the circle. 2 when the
// great circle misses the circle.
short LineCircle(StepRun& run) {
  const SphereFigure& figure = run.As<SphereFigure>();
  Position candidates[2];
  const short meeting =
      run.Geo().MeetLineCircle(figure.Position(run.Operand(0)), figure.Position(run.Operand(1)),
                               figure.Position(run.Operand(2)), figure.Position(run.Operand(3)), candidates);
  if (meeting == MEET_NONE) return ERR_NOT_FOUND;
  const int segment = run.Operand(4);
  const int circle = run.Operand(5);
  bool valid[2];
  for (int k = 0; k < 2; ++k) {
    valid[k] = figure.OnSegment(segment, candidates[k]) && figure.OnCircle(circle, candidates[k]);
  }
  MakeCandidates(run, candidates, valid, {segment, circle, -1});
  return 0;
}

// Operands 0, 1 and 2, 3 the circles' poles and points, 4 and 5 the circles. 2 when they do not meet.
short CircleCircle(StepRun& run) {
  const SphereFigure& figure = run.As<SphereFigure>();
  Position candidates[2];
  const short meeting = run.Geo().MeetCircles(figure.Position(run.Operand(0)), figure.Position(run.Operand(1)),
                                              figure.Position(run.Operand(2)), figure.Position(run.Operand(3)),
                                              candidates);
  if (meeting == CIRCLES_APART) return ERR_NOT_FOUND;
  const int c1 = run.Operand(4);
  const int c2 = run.Operand(5);
  bool valid[2];
  for (int k = 0; k < 2; ++k) valid[k] = figure.OnCircle(c1, candidates[k]) && figure.OnCircle(c2, candidates[k]);
  MakeCandidates(run, candidates, valid, {-1, c1, c2});
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_LINE_LINE_INTERSECTION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Segment(4), op::Segment(5),
                          op::Value(6), op::LineText(2)),
     .history = HT_LINE_CIRCLE_INTERSECTION_NAMED, .reserves = Reserves(2), .refused = ERR_NO_SUCH_SEGMENT,
     .execute = LineLine},
    {.code = STEP_LINE_CIRCLE_INTERSECTION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Segment(4), op::Circle(5),
                          op::Value(6), op::LineText(2)),
     .history = HT_LINE_CIRCLE_INTERSECTION_NAMED, .reserves = Reserves(2), .execute = LineCircle},
    {.code = STEP_CIRCLE_CIRCLE_INTERSECTION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Circle(4), op::Circle(5),
                          op::Value(6), op::LineText(2)),
     .history = HT_LINE_CIRCLE_INTERSECTION_NAMED, .reserves = Reserves(2), .execute = CircleCircle},
};

}  // namespace

StepFamily SphericalIntersectionSteps() { return MakeStepFamily("sphere intersections", kRows); }
