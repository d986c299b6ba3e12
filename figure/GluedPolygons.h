#pragma once
// What the regular polygons glued on a segment (149) share in every geometry: what the step takes of the tables
// and its history line.
#include "figure/ConstructionStep.h"
#include "figure/PointTables.h"
#include "figure/StepExecutor.h"

// The largest vertex count of a glued polygon.
inline constexpr int GLUED_POLYGON_MAX_VERTICES = LAST_POINT_SLOT + 1;

// n - 2 points and the sides (n - 1 with a given side, operand 3); nothing for a vertex count out of range, which
// the dispatcher refuses.
StepShare GluedPolygonShare(const ConstructionStep& step);
// The row's line with the n - 2 new labels and n patched in.
void RenderGluedPolygonLine(const StepRun& run, int n);
