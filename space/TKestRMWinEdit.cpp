// The space window's measurements dialog and default view, the switch of the convexity the painting assumes, and
// when SVG pictures are offered.
#include <vector>

#include "space/TKestRMWin.h"

void TKestRMWin::ShowMeasurementsDialog() {
  // Every label is shown while the measures are typed, so that the user sees what to name; afterwards each label
  // is shown or hidden as before.
  PointTables& points = Points();
  std::vector<unsigned char> shown;
  for (int i = 0; i <= points.LastPoint(); ++i) shown.push_back(points.LabelRecord(i).shown);
  points.ShowAllLabels(1);
  ReprojectAndRedraw(false);
  TKestQWin::ShowMeasurementsDialog();
  for (int i = 0; i <= points.LastPoint() && i < static_cast<int>(shown.size()); ++i) {
    points.LabelRecord(i).shown = shown[static_cast<std::size_t>(i)];
  }
  RepaintAllLayers();
}

void TKestRMWin::RestoreDefaultView() {
  ComputeSceneBox();
  InvalidateLayer(kBackgroundLayer);
  ReprojectAndRedraw(true);
}

void TKestRMWin::CmAssumedConvexity() {
  RenderSettings().assumedConvexity = !RenderSettings().assumedConvexity;
  RefreshMenuChecks(true);
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestRMWin::CeSvgFile(CommandState& state) const { state.enabled = RenderSettings().displayMode != DISPLAY_SHADED; }
