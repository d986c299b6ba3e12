#pragma once
// The graph window of a figure window (its owner): two of the owner's measure texts as the horizontal and the
// vertical variable, on axes with a grid; a marker at the point of their current values, the trail of such points
// left while the figure moves, and a curve swept by running one parameter of the figure over a range. Every value
// comes from the owner's evaluator; the window keeps no history of its own, and the owner keeps its state in its
// document.
#include <optional>
#include <string>
#include <vector>

#include "figwin/LinkedGraph.h"
#include "figwin/TKest10Win.h"
#include "special/graph/GraphModel.h"

class TGraphWin : public CommandLayer<TGraphWin, TKest10Win>, public LinkedGraph {
 public:
  explicit TGraphWin(TKest10Win& owner);
  static CommandTable<TGraphWin> Commands();

  // LinkedGraph
  Window& GraphWindow() override { return *this; }
  void RepaintGraphNow() override;
  void RecordTrailPoint() override;
  void ClearGraphTrail() override { trail_.clear(); }
  void FitAxesToParameter(int parameter) override;
  void ApplyGraphState(const FigureGraphState& state) override;
  void StoreGraphState(FigureGraphState& state) const override;

  // The graph window asks nothing when it goes: its state is the owner's.
  bool CanClose() override { return true; }
  bool CanExportPicture() const override { return true; }
  // The axes, the grid and the curve.
  void PaintFigureLayer(Canvas& canvas) override;
  // The variables' names and the free texts, then the marker.
  void PaintOverlay(Canvas& canvas, int flags) override;
  // The exports and the printed page: axes, curve, texts and marker; a metafile shows no marker.
  void DrawPointsAndTexts(Canvas& canvas) override;
  void DrawOnMetafile(DeviceContext& dc) override;
  // A new view places the variables' names again and empties the trail.
  void SetViewCentre(Real cx, Real cy, Real halfWidth) override;
  void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) override;

  TKest10Win& Owner() const { return owner_; }
  // The values of the two variables now; nothing when either cannot be evaluated.
  std::optional<Point2> EvaluateGraphPoint();
  const std::vector<Point2>& GraphTrail() const { return trail_; }
  int MarkerMode() const { return owner_.GraphStateOfFigure().fields.markerKind; }
  int HorizontalIndex() const { return horizontal_; }
  int VerticalIndex() const { return vertical_; }
  // The texts of the variables (empty when the index names no text).
  std::string HorizontalText() const;
  std::string VerticalText() const;
  // New variables (indices into the window's text list): the curve goes, the names are placed again.
  void SetVariables(int horizontal, int vertical);
  // Fits the axes whose variables name an animation parameter (FitGraphAxes); true when one was fitted, and the
  // view is then in corner mode.
  bool FitGraphToParameters(int parameter, int mode);
  // The names of the variables at the ends of the axes, and the caption "vertical vs horizontal".
  void LabelGraphAxes();
  // The curve's definition, when there is one, and its pieces as the last paint swept them.
  const std::optional<TraceNode>& Curve() const { return curve_; }
  const GraphCurve& SweptCurve() const { return swept_; }
  // Sweeps the curve now (the owner's figure is rebuilt at every step and put back); Q stops it.
  GraphCurve SweepCurve();

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  void OnMouseDown(const MouseEvent& event) override;

 private:
  void CmMarker();
  void CeMarker(CommandState& state) const;
  void CmGraphVariables();
  void CmPlotGraph();
  void CmGraphDelete();
  void CmCloseGraph() { Hide(); }
  void CmLabelAxes();
  void PaintGraphMarker(Canvas& canvas);
  void DrawCurve(Canvas& canvas);
  // Points of the view, borders included.
  bool InGraphView(Point2 p) const;
  std::string TextAt(int index) const;

  TKest10Win& owner_;
  int horizontal_ = 0;
  int vertical_ = 1;
  std::vector<Point2> trail_;
  std::optional<TraceNode> curve_;
  GraphCurve swept_;
  bool drawingMetafile_ = false;
};

// Installs the maker through which figure windows make their graph windows.
void InstallGraphWindowMaker();
