// The pyramid or prism over a base polygon that a plane window sent to a new space window (step 300): the first
// step of that window. The base vertices stand in point slots 0..n-1 at height 0, put there by the window before
// the step first ran; a replay finds them there again. Operand 0 is n (3..24), operands 1..n the labels the
// vertices bore in the plane window, the variant byte 1 for a prism, and reals 0..2 the vector from the first base
// vertex to the apex, or from the base to the top.
#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "resources/StringIds.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;

// A top vertex takes the label of its base vertex this many labels on (one more prime).
constexpr int kTopLabelShift = 2626;
constexpr short kSolidGroup = 1;

short RunSolidOverPlaneBase(StepRun& run) {
  SpaceFigure& figure = run.As<SpaceFigure>();
  const ConstructionStep& step = run.step;
  const int n = step.operands[0];
  const bool prism = step.variant != 0;
  // The base fills the first slots of the tables: it opens its window's figure.
  if (figure.Points().LastPoint() >= 0 || figure.LastFace() >= 0) return ERR_CONTRADICTORY_DATA;
  const int points = prism ? 2 * n : n + 1;
  const Point3 v{step.reals[0], step.reals[1], step.reals[2]};
  figure.SetSolidGroupCounter(kSolidGroup);
  PointTables& table = figure.Points();
  for (int i = 0; i < n; ++i) table.AddSpacePoint(figure.Position(i), kSolidGroup, step.operands[1 + i]);
  if (prism) {
    for (int i = 0; i < n; ++i) {
      const int label = table.LabelRecord(i).code + kTopLabelShift;
      // A label in use or past the last one gives way to the lowest free label.
      table.AddSpacePoint(figure.Position(i) + v, kSolidGroup, IsLabelCode(label) ? label : -1);
    }
  } else {
    table.AddSpacePoint(figure.Position(0) + v, kSolidGroup, -1);
  }
  short ring[SOLID_MAX_SIDES];
  for (int i = 0; i < n; ++i) ring[i] = static_cast<short>(i);
  figure.AddFace(n, ring, 1);
  if (prism) {
    for (int i = 0; i < n; ++i) ring[i] = static_cast<short>(n + i);
    figure.AddFace(n, ring, 1);
    for (int i = 0; i < n; ++i) {
      const short j = static_cast<short>((i + 1) % n);
      const short side[4] = {static_cast<short>(i), j, static_cast<short>(n + j), static_cast<short>(n + i)};
      figure.AddFace(4, side, 1);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      const short side[3] = {static_cast<short>(i), static_cast<short>((i + 1) % n), static_cast<short>(n)};
      figure.AddFace(3, side, 1);
    }
  }
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_PYRAMID_OVER_2D_BASE));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(points));
    tpl.SetWord(0, prism ? STR_PRISM : STR_PYRAMID);
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

// The base's points with the apex or the top, and the faces; nothing for a count the row refuses.
StepShare SolidOverPlaneBaseShare(const ConstructionStep& step) {
  StepShare share;
  const int n = step.operands[0];
  if (n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES) return share;
  const bool prism = step.variant != 0;
  share.counts[RESERVED_POINTS] = prism ? 2 * n : n + 1;
  share.roomOnly[ROOM_FACES] = prism ? n + 2 : n + 1;
  return share;
}

constexpr StepRow kRows[] = {
    {.code = STEP_PYRAMID_OVER_2D_BASE, .operands = Operands(op::Count(0, SOLID_MIN_SIDES, SOLID_MAX_SIDES)),
     .reserves = ReservesBy(SolidOverPlaneBaseShare), .refused = ERR_OUT_OF_RANGE, .execute = RunSolidOverPlaneBase},
};

}  // namespace

StepFamily SolidOverPlaneBaseSteps() { return MakeStepFamily("solid over a plane base", kRows); }
