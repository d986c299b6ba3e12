// The space window's face commands: every face white or every face transparent, each one step; and the check
// that a point may be deleted.
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"

void TKestRMWin::CmWhiteFaces() {
  ConstructionStep step;
  NewConstructionStep(step, STEP_WHITE_FACES);
  RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
}

void TKestRMWin::CmTransparentFaces() {
  ConstructionStep step;
  NewConstructionStep(step, STEP_ALL_FACES_VISIBLE);
  RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
}

short TKestRMWin::CheckPointUnused(int point) {
  const SpaceFigure& figure = Space();
  if (PointUsedByRoundSurface(figure, point)) return ERR_CIRCLE_DATA_NEEDED;
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists != 0 && FindFaceVertex(face, static_cast<short>(point)) >= 0) return ERR_SEGMENT_NEEDED;
  }
  return 0;
}
