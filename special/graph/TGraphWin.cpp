/*
 * Shows one measure of the owner's figure against another in a window of its own. The window keeps
 * indices of two texts, an optional curve setup and a trail of points, while the measures are
 * evaluated and the driver is swept in the owner's figure. The swept curve is drawn in the figure
 * layer, the texts and the marker in the overlay, so a moving marker needs only the overlay
 * redrawn. ApplyGraphState and StoreGraphState move the settings from and to the state kept with
 * the owner's figure, and changes to the variables or the curve mark the owner as modified.
 */
#include "special/graph/TGraphWin.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/AnimationKey.h"
#include "docwin/Palette.h"
#include "figwin/PointDrawingSegments.h"
#include "figwin/TTraceDlg.h"
#include "figwin/TraceDrawing.h"
#include "resources/CommandIds.h"
#include "docwin/StringResource.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "special/graph/TVblDlg.h"

namespace {

constexpr int32_t kGraphFileKind = 289;
constexpr int kMarkerSlot = 12;
constexpr int kTextBackgroundSlot = 0;
constexpr int kCrossHalf = 7;  // pixels
constexpr int kQuitKey = 'Q';
constexpr short kDashed = 2;
// The names stand this many pixels clear of the axes' ends.
constexpr int kNameGap = 4;

}  // namespace

TGraphWin::TGraphWin(TKest10Win& owner) : CommandLayer(&owner, ""), owner_(owner) {
  AssignMenu(MenuName{"GRAFMENU"});
  LoadAccelerators(AcceleratorName{"GRAFMENU"});
  SetFileKind(kGraphFileKind, 0);
  SetSettingsFileName("qlgraf.ini");
  SetMainHelpName("QL2HELP");
  SetDocumentFilter("Kest Files (*.QLG)|*.qlg", "qlg");
}

CommandTable<TGraphWin> TGraphWin::Commands() {
  static constexpr CommandEntry<TGraphWin> kTable[] = {
      {CM_MARKER, &TGraphWin::CmMarker, &TGraphWin::CeMarker},
      {CM_GRAPH_VARIABLES, &TGraphWin::CmGraphVariables, nullptr},
      {CM_DRAW_TRACE, &TGraphWin::CmPlotGraph, nullptr},
      {CM_GRAPH_DELETE, &TGraphWin::CmGraphDelete, nullptr},
      {CM_RESET_MEASURE_POSITIONS, &TGraphWin::CmLabelAxes, nullptr},
      {CM_CLOSE, &TGraphWin::CmCloseGraph, nullptr},
  };
  return kTable;
}

void TGraphWin::SetupWindow() {
  TKest10Win::SetupWindow();
  ClearDocument();
  axes.shown = true;
  axes.arrows = false;
  SetMouseToolMode(CM_TOOL_TEXT);
}

void TGraphWin::CleanupWindow() {
  // The owner is told to drop its link before this window is taken down, so that it does not go on
  // using a closed graph.
  owner_.ForgetLinkedGraph(this);
  TKest10Win::CleanupWindow();
}

std::string TGraphWin::TextAt(int index) const {
  // An index of -1 or one past the list gives an empty text, which EvaluateGraphPoint treats as a
  // measure without a value. Callers therefore need not check the indices first.
  if (index < 0 || static_cast<std::size_t>(index) >= Texts().size()) return {};
  return Texts()[static_cast<std::size_t>(index)].text;
}

std::string TGraphWin::HorizontalText() const { return TextAt(horizontal_); }
std::string TGraphWin::VerticalText() const { return TextAt(vertical_); }

std::optional<Point2> TGraphWin::EvaluateGraphPoint() {
  ExpressionEvaluator& evaluator = owner_.Evaluator();
  const MeasureValue value = [&evaluator](const std::string& text) -> std::optional<Real> {
    Real x = 0;
    // Empty text is turned away before it reaches the evaluator, and a status above 0 counts as
    // failure. Either one leaves the graph without a point.
    if (text.empty() || evaluator.EvaluateToNumber(text, x) > 0) return std::nullopt;
    return x;
  };
  return GraphPointOf(value, HorizontalText(), VerticalText());
}

bool TGraphWin::InGraphView(Point2 p) const {
  const WorldRect& view = GetView().Corners();
  // Points exactly on the border count as inside.
  return p.x >= view.xmin && p.x <= view.xmax && p.y >= view.ymin && p.y <= view.ymax;
}

void TGraphWin::ApplyGraphState(const FigureGraphState& state) {
  const GraphState& fields = state.fields;
  TextList texts = state.texts;
  // A figure that kept no texts of its graph gives its measure texts.
  if (fields.hasOwnTexts == 0 || texts.empty()) texts = owner_.ValueTexts();
  // LabelGraphAxes writes text positions in world units, so each text has to be anchored to the
  // world, including those taken over from the owner.
  for (TextItem& text : texts) text.anchor = kAnchorWorld;
  Texts() = std::move(texts);
  RenumberTexts(Texts());
  horizontal_ = fields.horizontalText;
  vertical_ = fields.verticalText;
  if (fields.hasCurve != 0) curve_ = fields.curve;
  const Real* r = fields.axisRanges;
  // The stored order is left, right, bottom, top, and unless both ranges are non-empty the view
  // stays as it is. SetViewBox wants a centre and half sizes: 0, 10, -2, 4 becomes the centre (5,
  // 1) with the half sizes 5 and 3.
  if (r[0] < r[1] && r[2] < r[3]) {
    SetViewBox((r[0] + r[1]) / 2, (r[2] + r[3]) / 2, (r[1] - r[0]) / 2, (r[3] - r[2]) / 2, true);
  }
  const std::string title = StringResource(STR_GRAPHS) + " " + StringResource(STR_GRAPHS_FOR) + " " +
                            owner_.DocumentTitle();
  SetDocumentPath(Cp1250ToPath(title), false);
  SetTitle(title);
  // Runs after the texts, the indices and the view are in place, since it reads all three. When
  // both variables have a text it also replaces the title set just above.
  LabelGraphAxes();
  InvalidateLayer(kBackgroundLayer);
}

void TGraphWin::StoreGraphState(FigureGraphState& state) const {
  GraphState& fields = state.fields;
  fields.horizontalText = static_cast<int16_t>(horizontal_);
  fields.verticalText = static_cast<int16_t>(vertical_);
  const WorldRect& view = GetView().Corners();
  // The order must match the one ApplyGraphState reads: xmin, xmax, ymin, ymax.
  fields.axisRanges[0] = view.xmin;
  fields.axisRanges[1] = view.xmax;
  fields.axisRanges[2] = view.ymin;
  fields.axisRanges[3] = view.ymax;
  fields.axesFitted = GetView().CornerMode() ? 1 : 0;
  fields.hasCurve = curve_ ? 1 : 0;
  if (curve_) fields.curve = *curve_;
  // Set even for an empty list; ApplyGraphState tests for that separately and then falls back to
  // the owner's measure texts.
  fields.hasOwnTexts = 1;
  state.texts = Texts();
}

void TGraphWin::SetVariables(int horizontal, int vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  // The curve setup belongs to the old pair of variables, so it goes together with the points
  // swept from it.
  curve_.reset();
  swept_ = {};
  LabelGraphAxes();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

bool TGraphWin::FitGraphToParameters(int parameter, int mode) {
  // Works on a copy of the corners, in which an axis that is not fitted keeps its present bounds
  // when the whole box is set again.
  WorldRect view = GetView().Corners();
  const bool fitted =
      FitGraphAxes(HorizontalText(), VerticalText(), parameter, mode, owner_.Evaluator().Parameters(), view);
  if (!fitted) return false;
  SetViewBox((view.xmin + view.xmax) / 2, (view.ymin + view.ymax) / 2, (view.xmax - view.xmin) / 2,
             (view.ymax - view.ymin) / 2, true);
  RecomputeView();
  return true;
}

void TGraphWin::FitAxesToParameter(int parameter) {
  // A negative parameter asks for mode 3, which fits each axis whose variable names a parameter.
  // Otherwise mode -1 matches no axis by itself, and only an axis showing this very parameter is
  // fitted.
  if (!FitGraphToParameters(parameter, parameter < 0 ? 3 : -1)) return;
  LabelGraphAxes();
  trail_.clear();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TGraphWin::SetViewCentre(Real cx, Real cy, Real halfWidth) {
  TKest10Win::SetViewCentre(cx, cy, halfWidth);
  // The base class changes the view first, because the label positions are worked out from the new
  // corners and pixel size.
  LabelGraphAxes();
  trail_.clear();
}

void TGraphWin::SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  TKest10Win::SetViewBox(cx, cy, halfWidth, halfHeight, exact);
  LabelGraphAxes();
  trail_.clear();
}

void TGraphWin::LabelGraphAxes() {
  const std::size_t count = Texts().size();
  // Without texts there is nothing to place, and the title stays too.
  if (count == 0) return;
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  const auto extent = [&dc](const TextItem& item) {
    // With no device context to measure on, a character is taken as 8 pixels wide and a line as 16
    // high, so a text of three characters counts as 24 by 16.
    if (dc == nullptr) return DeviceSize{static_cast<int>(item.text.size()) * 8, 16};
    dc->SetFont(item.font);
    return dc->TextExtent(item.text);
  };
  const WorldRect& view = GetView().Corners();
  const Point2 unit = GetView().UnitsPerPixel();
  if (horizontal_ >= 0 && static_cast<std::size_t>(horizontal_) < count) {
    TextItem& item = Texts()[static_cast<std::size_t>(horizontal_)];
    const DeviceSize size = extent(item);
    // At the right end of the horizontal axis, above it, kept inside the view.
    Real y = unit.y * size.height / 2;
    // With 0.1 units to a pixel and a text 16 pixels high, y starts at 0.8. In a view from 2 to 10
    // the axis lies below the bottom edge, and the lower limit 2 + 0.1 * 18 lifts y to 3.8.
    y = std::clamp(y, view.ymin + unit.y * (size.height + 2), view.ymax - 2 * unit.y);
    item.leftX = view.xmax - unit.x * (size.width + kNameGap);
    item.topY = y;
  }
  if (vertical_ >= 0 && static_cast<std::size_t>(vertical_) < count) {
    TextItem& item = Texts()[static_cast<std::size_t>(vertical_)];
    const DeviceSize size = extent(item);
    // At the top of the vertical axis, kept inside the view.
    Real x = -unit.x * size.width / 2;
    // With 0.1 units to a pixel and a text 20 pixels wide, x starts at -1, centred on the axis. A
    // view from 2 to 10 moves it to 2.2, just inside the left edge; a view from -10 to -1 moves it
    // to -3.2, so that the text ends before the right edge.
    if (x + unit.x * (size.width + 2) > view.xmax) {
      x = view.xmax - unit.x * (size.width + 2);
    } else if (x + 2 * unit.x < view.xmin) {
      x = view.xmin + 2 * unit.x;
    }
    item.leftX = x;
    item.topY = view.ymax - kNameGap * unit.y;
  }
  if (!VerticalText().empty() && !HorizontalText().empty()) SetTitle(VerticalText() + " vs " + HorizontalText());
  InvalidateLayer(kOverlayLayer);
}

void TGraphWin::CmLabelAxes() {
  LabelGraphAxes();
  RepaintNow();
}

void TGraphWin::RepaintGraphNow() {
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

void TGraphWin::RecordTrailPoint() {
  // A point that cannot be evaluated adds nothing. One outside the view is still recorded and is
  // left out only when the trail is painted.
  if (const std::optional<Point2> point = EvaluateGraphPoint()) trail_.push_back(*point);
}

// Painting.

void TGraphWin::PaintFigureLayer(Canvas& canvas) {
  DrawAxesAndGrid(canvas);
  DrawCurve(canvas);
}

void TGraphWin::DrawCurve(Canvas& canvas) {
  if (!curve_) return;
  // The curve is swept anew each time it is drawn, so it follows changes in the owner's figure.
  // This makes drawing as costly as rebuilding that figure at each step of the driver.
  swept_ = SweepCurve();
  // The colour is capped at the last palette index and the width raised to at least 1, so a node
  // with larger or zero values still gives a usable pen.
  const int16_t colour = static_cast<int16_t>(std::min<int>(curve_->colour, kPaletteColorCount - 1));
  const int16_t width = static_cast<int16_t>(std::max<int>(1, curve_->width));
  CanvasStateScope scope(canvas);
  canvas.SetPen({CreateScaledPen(PaletteColor(colour), width, PenStyle::Solid), PenSpec{colour, width, 0}});
  for (const std::vector<Point2>& piece : swept_.pieces) {
    // A piece is opened with its first point already in it, so front() is valid, and a piece of
    // one point simply skips the loop below.
    canvas.BeginPolyline(piece.front());
    for (std::size_t k = 1; k < piece.size(); ++k) canvas.PolylineTo(piece[k]);
    canvas.EndPolyline();
  }
}

GraphCurve TGraphWin::SweepCurve() {
  if (!curve_) return {};
  // Joins the two windows for the sweep: the driver and the rebuilding belong to the owner's
  // figure, while the view test and the key polling belong to the graph.
  class Host : public GraphSweepHost {
   public:
    explicit Host(TGraphWin& graph) : graph_(graph), owner_(graph.Owner()) {}
    Real DriverValue(const TraceNode& node) override { return TraceDriverValue(owner_.Figure(), node); }
    void SetDriverValue(const TraceNode& node, Real value) override { TraceDriverValue(owner_.Figure(), node) = value; }
    void RebuildFigure() override { owner_.Figure().RebuildFigure(nullptr); }
    std::optional<Point2> GraphPoint() override { return graph_.EvaluateGraphPoint(); }
    bool InView(Point2 p) override { return graph_.InGraphView(p); }
    bool StopRequested() override {
      const int key = graph_.PollAnimationKey();
      return key == kQuitKey || key == kAcceleratorKeyCode;
    }

   private:
    TGraphWin& graph_;
    TKest10Win& owner_;
  };
  // A driver is either a parameter number or a point number, and each kind has its own range test.
  // It must pass before the sweep, because TraceDriverValue uses the number to reach into the
  // owner's figure.
  const bool validDriver = curve_->driverKind == kTraceDriverAnimationParameter
                               ? curve_->driver >= 0 && curve_->driver < ANIMATION_PARAMETER_COUNT
                               : owner_.Points().PointExists(curve_->driver);
  if (!validDriver) return {};
  Host host(*this);
  // Key collecting is switched on just around the sweep, in which StopRequested polls for keys,
  // and has to be ended again before returning.
  BeginCollectingKeys();
  GraphCurve curve = SweepGraphCurve(*curve_, host);
  EndCollectingKeys();
  return curve;
}

void TGraphWin::PaintOverlay(Canvas& canvas, int flags) {
  (void)flags;
  DrawTexts(canvas, kTextBackgroundSlot);
  PaintGraphMarker(canvas);
}

void TGraphWin::DrawPointsAndTexts(Canvas& canvas) {
  PaintFigureLayer(canvas);
  DrawTexts(canvas, kTextBackgroundSlot);
  // A metafile gets the curve and the texts without the marker, which shows only the momentary
  // state of the figure.
  if (!drawingMetafile_) PaintGraphMarker(canvas);
}

void TGraphWin::DrawOnMetafile(DeviceContext& dc) {
  // The flag has to be set before the base class draws and cleared afterwards, or later drawing
  // would lose its marker.
  drawingMetafile_ = true;
  TKest10Win::DrawOnMetafile(dc);
  drawingMetafile_ = false;
}

void TGraphWin::PaintGraphMarker(Canvas& canvas) {
  const int16_t colour = ColorSlotAt(kMarkerSlot).index;
  // A marker in the background's colour would not show: the device takes the contrasting one then.
  const ColorRef shown = ContrastingColor(colour);
  const int radius = std::max<int>(1, figureOptions.grainSize + 1);
  CanvasStateScope scope(canvas);
  canvas.SetBrush({DeviceBrush::Solid(shown), colour, 0});
  const int mode = MarkerMode();
  // Mode -1 draws the recorded trail instead of the current point and returns early, so the tests
  // below see modes 0 to 5 only.
  if (mode < 0) {
    canvas.SetPen({CreateScaledPen(shown, 1, PenStyle::Solid), PenSpec{colour, 1, 0}});
    for (const Point2& p : trail_) {
      if (InGraphView(p)) canvas.Marker(p, MarkerShape::FilledDisc, radius);
    }
    return;
  }
  // A point that cannot be evaluated is no point: nothing is drawn for it.
  const std::optional<Point2> point = EvaluateGraphPoint();
  if (!point || !InGraphView(*point)) return;
  const Point2 p = *point;
  const PenSpec pen{colour, 1, static_cast<short>(mode > 1 ? kDashed : 0)};
  const Point2 unit = GetView().UnitsPerPixel();
  if (mode == 0) {
    // The arms are 7 pixels long, converted to world units for each axis separately, so the cross
    // keeps its size at any zoom.
    DrawSegmentInView(*this, canvas, {p.x - kCrossHalf * unit.x, p.y}, {p.x + kCrossHalf * unit.x, p.y}, pen);
    DrawSegmentInView(*this, canvas, {p.x, p.y + kCrossHalf * unit.y}, {p.x, p.y - kCrossHalf * unit.y}, pen);
  } else if (mode > 1) {
    // One line runs from the vertical axis to the point and the other from the point to the
    // horizontal axis, so their feet mark the two values.
    DrawSegmentInView(*this, canvas, {0, p.y}, p, pen);
    DrawSegmentInView(*this, canvas, p, {p.x, 0}, pen);
  }
  // The odd modes 1, 3 and 5 carry the disc; mode 1 has nothing else.
  if (mode % 2 != 0) {
    canvas.SetPen({CreateScaledPen(shown, 1, PenStyle::Solid), PenSpec{colour, 1, 0}});
    canvas.Marker(p, MarkerShape::FilledDisc, radius);
  }
  // Modes 4 and 5 write the values at the feet of the drop lines, using the owner's number of
  // decimals so that they agree with its measures.
  if (mode > 3) {
    const int shownDecimals = owner_.GetNumberFormat().decimals;
    std::string x, y;
    FormatReal(p.x, shownDecimals + 2, shownDecimals, x);
    FormatReal(p.y, shownDecimals + 2, shownDecimals, y);
    DevicePoint at;
    CanvasText text;
    text.font = FontSlotAt(0).font;
    text.colour = shown;
    // Each value is written only if its foot can be projected to the screen, so one may appear
    // without the other.
    if (GetView().WorldToScreen({p.x, 0}, at)) {
      text.text = x;
      text.at = {at.x, at.y + kNameGap};
      text.h = 0;
      text.v = -1;
      canvas.Text(text);
    }
    if (GetView().WorldToScreen({0, p.y}, at)) {
      text.text = y;
      text.at = {at.x - kNameGap, at.y};
      text.h = -1;
      text.v = 0;
      canvas.Text(text);
    }
  }
}

// Commands.

void TGraphWin::CmMarker() {
  // A reference into the state kept with the owner's figure, so the assignment below changes the
  // mode there and no copy in this window has to follow.
  int16_t& mode = owner_.GraphStateOfFigure().fields.markerKind;
  mode = static_cast<int16_t>(NextMarkerMode(mode));
  RefreshMenuChecks(false);
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TGraphWin::CeMarker(CommandState& state) const { state.checked = MarkerMode() >= 0; }

void TGraphWin::CmGraphVariables() {
  TVblDlg dialog(*this);
  if (dialog.Execute() != kIdOk) return;
  curve_.reset();
  swept_ = {};
  // Parameter -1 with mode 3 fits both axes wherever the new variables name a parameter. If
  // neither does, the view and the labels are left alone.
  if (FitGraphToParameters(-1, 3)) LabelGraphAxes();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  owner_.SetModified();
}

void TGraphWin::CmPlotGraph() {
  TraceNode node;
  if (curve_) {
    // The dialog edits a copy, which becomes the curve only after OK.
    node = *curve_;
  } else {
    // The graph point is the curve's: no point of the figure is traced.
    InitTraceNode(node, static_cast<int16_t>(TraceMode::WholeFigure), kTraceDriverAnimationParameter, 0, 0, 0, 1,
                  100, 4, 0);
  }
  TTrEditDlg dialog(owner_, node);
  // Cancelled, the graph and its owner stay as they were.
  if (dialog.Execute() != kIdOk) return;
  curve_ = node;
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  owner_.SetModified();
}

void TGraphWin::CmGraphDelete() {
  // Removes the trail, the curve and the traces but keeps the texts, the chosen variables and the
  // view, so a new curve can be plotted at once.
  trail_.clear();
  curve_.reset();
  swept_ = {};
  ClearTraces();
  RefreshMenuChecks(false);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  owner_.SetModified();
}

void TGraphWin::OnMouseDown(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  if (event.button == MouseButton::Left && DragText(mouse)) {
    // The texts are painted in the overlay, so the figure layer, and with it the costly sweep, is
    // not invalidated for a dragged text.
    InvalidateLayer(kOverlayLayer);
    RepaintNow();
  }
  if (event.button == MouseButton::Right && EditTextAt(mouse)) RepaintNow();
}

void InstallGraphWindowMaker() {
  SetLinkedGraphMaker([](TKest10Win& owner) -> LinkedGraph* {
    // Adopt takes over the unique_ptr and the plain pointer is used from here on, so this function
    // must not delete the window.
    auto* graph = owner.Adopt(std::make_unique<TGraphWin>(owner));
    // Set before Create, so that it already holds while the window is being made.
    graph->readSettings = false;
    // The caller gets null when the window could not be created and has to be ready for that.
    if (!graph->Create()) return nullptr;
    return graph;
  });
}
