// The typed-input constructions of the shared command set: the segment of a typed length and direction, the
// Apollonius circle, angle bisectors, extensions of segments, circles that touch about three centres, escribed
// circles, the deletion of typed points, and new random places for the points that slide on objects.
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "commands/SharedTypedRows.h"
#include "commands/TKest11Win.h"
#include "figwin/TypedTextDialog.h"
#include "figure/ObjectLookup.h"
#include "figure/TypedLabels.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"

namespace {

constexpr std::size_t kValueLength = 40;
constexpr std::size_t kBisectLength = 40;
constexpr std::size_t kExtendLength = 41;
constexpr std::size_t kDeleteLength = 41;
constexpr std::size_t kCentresLength = 50;
constexpr int kSegmentPen = 3;
constexpr int kBisectorPen = 3;
constexpr int kTangentCirclesPen = 4;
constexpr int kExcirclePen = 6;
// The segment of given length needs two free point slots.
constexpr int kLastPointBeforeSegment = LAST_POINT_SLOT - 1;
// The circles that touch need three free circle slots and three point slots.
constexpr int kLastCircleBeforeTangentCircles = 997;
constexpr int kLastPointBeforeTangentCircles = LAST_POINT_SLOT - 3;
// A sliding point's new place: this share of its object from either end at least.
constexpr Real kSlideMargin = 0.1L;

// Where point p stands in the segment's list of points (1 on), 0 when it is not there.
int PlaceOnSegment(const SegmentRecord& segment, int p) {
  const int count = std::min<int>(segment.count, SEGMENT_POINT_SLOTS - 1);
  for (int k = 1; k <= count; ++k) {
    if (segment.points[k] == p) return k;
  }
  return 0;
}

}  // namespace

short TKest11Win::CmSegmentOfLength() {
  if (LastPoint() >= kLastPointBeforeSegment) return FinishCommand(ERR_NOT_FOUND, false);
  std::string length = "1.0";
  if (!AskTypedText(this, STR_NEW_SEGMENT, STR_LENGTH_PROMPT, length, kValueLength)) return 0;
  // On the sphere a segment has no direction to ask for.
  std::string angle = "0.0";
  if (KindOfFigure().directedSegments) {
    const std::string prompt = std::string(ResourceStringOrEmpty(STR_ANGLE_WORD)) + " (" +
                               ResourceStringOrEmpty(STR_DEGREES_PROMPT) + ")";
    TInpDlg angleDialog(this, ResourceStringOrEmpty(STR_DEGREES_PROMPT), prompt, &angle, kValueLength);
    if (angleDialog.Execute() != kIdOk) return 0;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_SEGMENT_LENGTH_DIRECTION);
  SetStepTextPiece(step, 0, length);
  SetStepTextPiece(step, 1, angle);
  StoreStepPen(step, kSegmentPen, Figure().CurrentPen());
  return RunCreatingStep(step);
}

short TKest11Win::CmApolloniusCircle() {
  if (LastPoint() < 1) return 0;
  const short status = RunTypedConstruction(*this, SharedTypedRows::kApolloniusCircle, [this](const ConstructionStep& step) {
    const short made = RunCreatingStep(step);
    if (made <= 0) RefreshDialogs();
    return made;
  });
  return status;
}

short TKest11Win::CmBisectAngles() {
  std::string text;
  if (!AskTypedText(this, STR_BISECT_ANGLES_CAPTION, STR_WRITE_LIST, text, kBisectLength)) return 0;
  const LabelGroups groups = TypedLabelGroups(Points(), text);
  if (LabelCount(groups) <= 2) return FinishCommand(ERR_UNINTELLIGIBLE, false);
  short status = 0;
  bool made = false;
  bool named = false;
  // Every three labels of a group make an angle (the vertex in the middle); one whose points are not all there
  // is passed over.
  for (const std::vector<int>& group : groups) {
    for (std::size_t k = 0; k + 2 < group.size() && status <= 0; k += 3) {
      if (group[k] < 0 || group[k + 1] < 0 || group[k + 2] < 0) continue;
      named = true;
      ConstructionStep step;
      NewConstructionStep(step, STEP_ANGLE_BISECTOR, static_cast<short>(group[k]), static_cast<short>(group[k + 1]),
                          static_cast<short>(group[k + 2]));
      StoreStepPen(step, kBisectorPen, Figure().CurrentPen());
      status = RunQuietStep(step);
      made = made || status <= 0;
    }
    if (status > 0) break;
  }
  if (!named && status <= 0) status = ERR_NOT_FOUND;
  return FinishCommand(status, made);
}

short TKest11Win::CmExtendLines() {
  std::string text;
  SuggestLineLabels(Figure(), 0, text, nullptr);
  if (!AskTypedText(this, STR_EXTEND_LINES_CAPTION, STR_WRITE_LIST, text, kExtendLength)) return 0;
  const LabelGroups groups = TypedLabelGroups(Points(), text);
  if (LabelCount(groups) <= 1) return FinishCommand(ERR_UNINTELLIGIBLE, false);
  short status = 0;
  bool made = false;
  // Each two labels of a group name a segment and the end beyond which it grows (or stops growing): beyond the
  // second one.
  for (const std::vector<int>& group : groups) {
    for (std::size_t k = 0; k + 1 < group.size() && status <= 0; k += 2) {
      const int a = group[k];
      const int b = group[k + 1];
      const int segment = a < 0 || b < 0 ? -1 : FindSegment(Figure(), a, b);
      if (a < 0 || b < 0) {
        status = ERR_NOT_FOUND;
      } else if (a == b) {
        status = ERR_LABEL_EXISTS;
      } else if (segment < 0) {
        status = ERR_NO_SUCH_LINE;
      } else {
        const SegmentRecord& record = Objects().segments[segment];
        const int order = PlaceOnSegment(record, b) - PlaceOnSegment(record, a);
        ConstructionStep step;
        NewConstructionStep(step, STEP_EXTEND_SEGMENT, static_cast<short>(order), static_cast<short>(segment));
        status = RunQuietStep(step);
        made = made || status <= 0;
      }
    }
    if (status > 0) break;
  }
  if (made) InvalidateLayer(kFigureLayer);
  return FinishCommand(status, made);
}

short TKest11Win::CmTangentCircles() {
  const PointTables& points = Points();
  if (LastPoint() < 2 || LastPoint() > kLastPointBeforeTangentCircles ||
      LastCircle() > kLastCircleBeforeTangentCircles) {
    return 0;
  }
  std::string text = FirstPointLabels(points, 3);
  if (!AskTypedText(this, STR_TANGENT_CIRCLES_CAPTION, STR_THREE_CENTRES_PROMPT, text, kCentresLength)) return 0;
  const std::vector<int> centres = Flatten(TypedLabelGroups(points, text));
  if (centres.size() < 3) return FinishCommand(ERR_UNINTELLIGIBLE, false);
  if (centres[0] < 0 || centres[1] < 0 || centres[2] < 0) return FinishCommand(ERR_NOT_FOUND, false);
  ConstructionStep step;
  NewConstructionStep(step, STEP_TANGENT_CIRCLES, static_cast<short>(centres[0]), static_cast<short>(centres[1]),
                      static_cast<short>(centres[2]), 0);
  StoreStepPen(step, kTangentCirclesPen, Figure().CurrentPen());
  const short status = RunCreatingStep(step);
  if (status <= 0) RefreshDialogs();
  return status;
}

short TKest11Win::CmExcircle() { return ConstructForTriangles(STR_EXCIRCLE_CAPTION, STEP_EXCIRCLE, kExcirclePen); }

short TKest11Win::CmDeletePoints() {
  std::string text;
  if (!AskTypedText(this, STR_DELETE_POINT_CAPTION, STR_WRITE_LIST, text, kDeleteLength)) return 0;
  short status = 0;
  bool made = false;
  for (int p : Flatten(TypedLabelGroups(Points(), text))) {
    if (p < 0 || !Points().PointExists(p)) continue;
    // A point that a circle or a segment still needs stays; the last such refusal is reported.
    const short needed = CheckPointUnused(p);
    if (needed > 0) {
      status = needed;
      continue;
    }
    ConstructionStep step;
    NewConstructionStep(step, STEP_DELETE_POINT, static_cast<short>(p));
    SetStepTextPiece(step, 0, Points().PointLabelText(p));
    const short deleted = RunQuietStep(step);
    if (deleted > 0) {
      status = deleted;
    } else {
      made = true;
    }
  }
  if (!made && status <= 0) status = ERR_NOTHING_TO_DO;
  if (made) {
    RefreshDialogs();
    InvalidateLayer(kFigureLayer);
  }
  return FinishCommand(status, made);
}

bool TKest11Win::CmRandomizeSlidingPoints() {
  PointTables& points = Points();
  bool changed = false;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.PointExists(i)) continue;
    PointDefinition& definition = points.Definition(i);
    if (definition.references[0] < 0 && definition.references[1] < 0) continue;
    definition.parameter = Figure().Random().RandomReal(kSlideMargin, 1 - kSlideMargin);
    changed = true;
  }
  if (!changed) return false;
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
  return true;
}
