#pragma once
// The classical tessellation window: one of thirteen periodic tilings of the Euclidean plane, built as an
// ordinary figure history (the tiling's seed step, its coloured tiles, and translation steps that copy the patch
// into a large piece), so every display and export command of the plane window applies to it. Panning and zooming
// stay inside the region the copies cover by moving the view by periods of the tiling: the user can pan without
// end.
#include <string>
#include <vector>

#include "special/tessellations/PlaneTessellationWindow.h"
#include "special/tessellations/ClassicalTilings.h"

class TKestTWin : public CommandLayer<TKestTWin, PlaneTessellationWindow> {
 public:
  TKestTWin(Window* parent, const std::string& title);
  static CommandTable<TKestTWin> Commands();

  // Zooming is refused where the view would leave the covered box; panning moves the view back by periods.
  void ZoomView(bool out) override;
  void PanView(Real dx, Real dy) override;

  // A new figure of the tiling, turned by the window's slant.
  void BuildTiling(const ClassicalTiling& tiling);
  // The angle, in radians, by which the next tiling is turned.
  Real Slant() const { return slant_; }
  void SetSlant(Real slant) { slant_ = slant; }
  StepCode TilingCode() const { return tilingCode_; }
  const std::vector<Point2>& Periods() const { return periods_; }
  const WorldRect& CoveredBox() const { return covered_; }

 protected:
  void SetupWindow() override;

 private:
  void CmTiling(int index);
  void CmTilingSlant();
  void AddTilingFill(const TilingFill& fill);
  void ReplicateTilingPatch(const ClassicalTiling& tiling);
  void RunTranslation(short from, short to, const std::string& points, int multiple, bool previousImage);
  // The view in the middle of the covered box, as large as fits inside it, then a fifth smaller.
  void FitViewInsideCoveredBox();
  // The view's centre moved by periods towards the origin.
  void RecentreTilingView();
  bool ViewInsideCoveredBox() const { return ViewInsideBox(GetView().Corners(), covered_); }
  // The periods of the tiling as its base points stand now (the rectangular tiling's may be dragged).
  void ComputeTilingPeriods(Real slant);

  Real slant_ = 0;
  StepCode tilingCode_ = 0;
  std::vector<Point2> periods_;
  WorldRect covered_{};
};
