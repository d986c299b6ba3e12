// The inputs a space figure builds by itself, without its window: the point at typed coordinates.
#include "figure/StepCodes.h"
#include "space/model/SpaceFigure.h"
#include "space/model/CreatingStep.h"

namespace {

// The radio buttons: 1 a movable point (also when none is checked), 2 a fixed one, 3 one of a unit.
constexpr int kFixed = 2;
constexpr int kOfTheUnit = 3;

}  // namespace

short SpaceFigure::InputPointXYZ(const InputArgs& args) {
  if (!HasRoomForPoints(1)) return ERR_OUT_OF_LABELS;
  for (int k = 0; k < 3; ++k) {
    // A coordinate is never cut short: a shorter text would be another number.
    if (args.text[k].size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_UNINTELLIGIBLE;
  }
  short group = 0;
  if (args.choice == kFixed) {
    group = -1;
  } else if (args.choice == kOfTheUnit) {
    const int point = Points().FindPointByLabel(args.text[3]);
    group = PointExists(point) ? Points().Definition(point).group : short{0};
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_POINT_XYZ, group);
  for (int k = 0; k < 3; ++k) SetStepTextPiece(step, k, args.text[k]);
  StepNeeds needs;
  needs.points = 1;
  needs.pointsFull = ERR_OUT_OF_LABELS;
  return RunCreatingStep(*this, step, needs);
}
