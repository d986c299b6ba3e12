// The reflection typed into the mirror dialog of the space window.
#include <string>

#include "figure/StepCodes.h"
#include "base/TextUtilities.h"
#include "space/model/CreatingStep.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"

// The mirror must name exactly three existing points, which become the step's plane operands. The
// vertex list is not parsed here but stored as the second text for the step to read.
short SpaceFigure::InputReflection(const InputArgs& args) {
  std::string mirror = args.text[0];
  short plane[4];
  if (Points().ParseExistingPoints(mirror, plane, 3) != 3) return ERR_NOT_FOUND;
  std::string vertices = args.text[1];
  UpperCaseText(vertices);
  ConstructionStep step;
  NewConstructionStep(step, STEP_REFLECTION_3D, plane[0], plane[1], plane[2]);
  SetStepTextPiece(step, 1, vertices);
  // With labels kept, -1 leaves snapping on; otherwise 1 makes every image a new point.
  step.operands[TRANSFORM_SNAP_OPERAND] = static_cast<short>(History().KeepLabels() ? -1 : 1);
  return RunCreatingStep(*this, step, StepNeeds{});
}

short SpaceFigure::InputCommonPerpendicular(const InputArgs& args) {
  short lines[2][4];
  std::string texts[2];
  for (int k = 0; k < 2; ++k) {
    texts[k] = args.text[k];
    UpperCaseText(texts[k]);
    // Parsing works on a copy, so the text stored in the step stays complete.
    std::string parsed = texts[k];
    // A third label is accepted, but only the first two define the line.
    if (Points().ParseExistingPoints(parsed, lines[k], 3) < 2) return ERR_NOT_FOUND;
    // The same point twice gives no direction.
    if (lines[k][0] == lines[k][1]) return ERR_LABEL_EXISTS;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_COMMON_PERPENDICULAR, lines[0][0], lines[0][1], lines[1][0], lines[1][1]);
  SetStepTextPiece(step, 0, texts[0]);
  SetStepTextPiece(step, 1, texts[1]);
  return RunCreatingStep(*this, step, Needs(2, 1, 0));
}

// Needs exactly two points for the line and three for the plane; either failing gives the same
// status.
short SpaceFigure::InputIntersection(const InputArgs& args) {
  std::string segment = args.text[0];
  std::string plane = args.text[1];
  UpperCaseText(segment);
  UpperCaseText(plane);
  // Both arrays have one place more than the count requested, as do the others here.
  short ends[3], through[4];
  std::string parsedSegment = segment, parsedPlane = plane;
  if (Points().ParseExistingPoints(parsedSegment, ends, 2) != 2 ||
      Points().ParseExistingPoints(parsedPlane, through, 3) != 3) {
    return ERR_CONTRADICTORY_DATA;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_LINE_PLANE_INTERSECTION, ends[0], ends[1], through[0], through[1], through[2]);
  SetStepTextPiece(step, 0, segment);
  SetStepTextPiece(step, 1, plane);
  return RunCreatingStep(*this, step, Needs(1, 0, 0));
}
