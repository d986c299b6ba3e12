#pragma once
// The shared figure-window layer: the layered paint of every figure window (a background picture with the
// traces, a figure picture over it, the points, labels and texts on top), the figure's fill list, the exports of
// the whole figure, the mouse tools and a new empty document; the slow replay of the history, the text windows
// (history, data, lines, circles, points) and the history listing, the data table, the trail of the temporary
// traces, the graph state kept for the figure's graph window, the fill-mode, angle and redraw options, the special
// characters, and the builders that the construction dialogs call.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figwin/FigureWindowSettings.h"
#include "figwin/GraphStateBlock.h"
#include "figwin/InputDialogs.h"

#include "draw/DeviceCanvas.h"
#include "draw/LayerReuse.h"
#include "figure/FigureMeasureResolver.h"
#include "figure/FillPolygon.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingValueTexts.h"
#include "figwin/TKest09Win.h"
#include "platform/CommandRouting.h"
#include "resources/CommandIds.h"

class LinkedGraph;
class TCTSDlg;
class TDoUndoDlg;
class TSlideDlg;
class TToolDlg;
class TTextWin;

// One row of the data table: the values of up to six shown measures (missing columns are 0).
inline constexpr int DATA_TABLE_COLUMNS = 6;
struct DataRow {
  std::array<Real, DATA_TABLE_COLUMNS> columns{};
};

// One point of the trail: where a point of the temporary trace list stood, on the screen and in the world.
struct TrailPoint {
  DevicePoint device;
  Point2 world;
};

// At most this many points leave a trail; the list is ended by -1.
inline constexpr int TEMPORARY_TRACE_POINTS = 20;

class TKest10Win : public CommandLayer<TKest10Win, TKest09Win> {
 public:
  TKest10Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TKest10Win() override;

  static CommandTable<TKest10Win> Commands();

  // The picture layers: 2 the background with the traces, 1 the figure, 0 the points, labels and texts.
  static constexpr int kBackgroundLayer = 2;
  static constexpr int kFigureLayer = 1;
  static constexpr int kOverlayLayer = 0;
  static constexpr int kAllOverlay = -1;

  // Slots of the window kinds: the figure's lines, circles and fills (with the axes and the grid in plane
  // windows), and the overlay (flags: -1 everything, else the point drawn highlighted).
  virtual void PaintFigureLayer(Canvas& canvas) { (void)canvas; }
  virtual void PaintOverlay(Canvas& canvas, int flags) {
    (void)canvas;
    (void)flags;
  }
  // The area of the plane's model under every figure layer (the hyperbolic disk or half-plane); nothing in the
  // Euclidean plane. The background paint, the printed page and the SVG file draw it.
  virtual void DrawHyperbolicModel(Canvas& canvas) { (void)canvas; }
  // Rebuilds the stale layers from the lowest one up and copies the top picture to the device.
  void PaintFromLayers(DeviceContext& dc, int flags) override;
  // Repaints at once from the layers, on the window's own picture.
  void RepaintNow(int flags = kAllOverlay);
  // What the last repaints of the figure and overlay layers drew (see LayerReuse).
  const LayerReuse::Report& FigureLayerPaint() const { return figureReuse_.LastPaint(); }
  const LayerReuse::Report& OverlayLayerPaint() const { return overlayReuse_.LastPaint(); }
  // The part of the window's picture the last RepaintNow changed, and showed: the rectangle round it, and the
  // rectangles it was shown as.
  const DeviceRect& LastPictureChange() const { return pictureShown_.Bounds(); }
  const RectList& LastPictureParts() const { return pictureShown_; }

  // The figure's filled polygons and circle regions, in painting order.
  std::vector<FillPolygon>& Fills() { return fills_; }
  const std::vector<FillPolygon>& Fills() const { return fills_; }
  // The tessellation windows' fill colour, slot 5: a palette colour from 4 to 10 drawn at random, whose picker
  // reports a change with refresh kind 8; TakeTessellationFillColour then gives it to every fill.
  static constexpr int kTessellationFillSlot = 5;
  static constexpr int32_t kTessellationFillRefresh = 8;
  void DrawTessellationFillColour();
  void TakeTessellationFillColour();
  // Paints the fill list unless fills are hidden, in the window's fill mode.
  void PaintFills(Canvas& canvas);
  // One circle region: the disk or the sector of the fill's circle.
  virtual void PaintCircleFill(Canvas& canvas, const FillPolygon& fill);
  // Before the fills are painted, and for each fill: whether it still stands on the objects it was made on (every
  // fill here).
  virtual void PrepareFillPaint() {}
  virtual bool FillPaintable(const FillPolygon& fill) const {
    (void)fill;
    return true;
  }
  // Settings of the figure window: its fill mode, redraw, special characters, grain and data table; the sliders'
  // scale.
  FigureOptions figureOptions;
  SliderScale sliderScale;

  // The points and measure texts as the drawing routines see them, for the current output.
  PointLayer FigurePointLayer();
  ValueTextLayer MeasureTextLayer();
  // The colour slot that opaque labels are boxed in: the background here.
  virtual int LabelBoxSlot() const { return 0; }
  // Frame-anchored free texts and measure texts keep their pixel when the view's size changes.
  void ViewExtentsChanged(Point2 newHalf, Point2 oldHalf) override;
  // The traces of the figure, with the window kind's whole-figure drawing for the figure modes.
  bool DrawFigureTraces(Canvas& canvas);

  // A new figure: no steps, points, objects, fills, texts, measure texts, traces or pictures; the default view.
  void ClearDocument() override;
  bool CanExportPicture() const override { return !History().DoneList().empty(); }
  void DrawOnMetafile(DeviceContext& dc) override;
  bool DrawBitmapCopy(DeviceContext& dc) override;
  // The figure on a printer page: the view mapped onto the printed picture, the fonts scaled for the printer,
  // everything cut to the picture; the screen's view and fonts come back afterwards.
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override;
  // SVG and PiCTeX show the figure, the points and the texts, and the traces over them.
  void ExportSvg() override;
  void CmPictexFile();

  // Animates parameter p on the window's timers (see TKestWin::RunAnimationLoop): each frame rebuilds the figure
  // and draws it straight into the window's picture; the layers are drawn anew when it ends.
  bool AnimateParameter(int p, int mode, bool stopAt = false, Real stopValue = 0,
                        std::function<void()> finished = {});
  // One frame of an animation: background, figure and overlay into the window's picture, then shown.
  void RenderFrame();

  // The centring click of the coordinates tool: the world point under the mouse becomes the view centre.
  void ShowClickCoordinates(DevicePoint mouse);

  // The slow replay (command 1163): the history is replayed a step at a time, each step painted straight into
  // the window (background, figure, points); space goes on to the next step, Q (q, or any accelerator key, whose
  // command then runs on the whole figure) replays the rest at once. It runs on the window's timer and key queue,
  // so the program stays responsive; a command that changes the figure meanwhile finishes it first. A protected
  // history refuses it unless the password is given.
  void ReplaySlowly();
  bool SlowReplayRunning() const { return slowReplay_; }
  bool FigureShownWhole() const override { return !slowReplay_; }
  // Whether the traces follow every new value of a parameter ("Anim > Pregledaj tragove"); no in this layer.
  virtual bool ReviewsTraces() const { return false; }
  static constexpr int kSlowReplayTimerId = 479;
  static constexpr int kSlowReplayIntervalMs = 30;

  // The five text windows, made hidden when the window is set up (null before).
  TTextWin* HistoryWindow() const { return historyWindow_; }
  TTextWin* DataWindow() const { return dataWindow_; }
  TTextWin* LinesWindow() const { return linesWindow_; }
  TTextWin* CirclesWindow() const { return circlesWindow_; }
  TTextWin* PointsWindow() const { return pointsWindow_; }
  // Puts a text into a text window with its caption and shows it.
  void ShowInTextWindow(TTextWin* window, const std::string& caption, const std::string& text);
  // A list in its text window: captioned "<count> <word> (<document title>)", saved as "<word>.txt".
  void ShowObjectList(TTextWin* window, StringId word, int count, const std::string& text);
  // The figure's lines or circles listed (with coordinates when CoordinateListing) and shown by ShowObjectList;
  // "nothing to show" when there are none or the window has no list window.
  using FigureListing = std::string (*)(const BaseFigure& figure, bool withCoordinates, int& count);
  void ListObjects(TTextWin* window, StringId word, FigureListing listing);
  // The history listing (command 748): the figure's title, its numbered history, the animation parameters, the
  // user functions, the traces and the shown measures, in the history window. A protected history refuses it
  // unless the password is given.
  void ListHistory();
  std::string HistoryListing();
  // The point listing (command 811): one line per existing point, "label = (x,y) (konstrukcija g)" with g the
  // point's construction group (a hyperbolic window that hides its axes leaves the coordinates out), in the point
  // window; the caption counts the points listed, "listed/slots" when some slots hold deleted points. count
  // gets the number listed.
  void ListPoints();
  std::string PointsListing(int& count);

  // The data table: rows of measured values (the column width is one of the figure options).
  std::vector<DataRow>& DataTable() { return dataTable_; }
  const std::vector<DataRow>& DataTable() const { return dataTable_; }
  void ClearDataTable() { dataTable_.clear(); }

  // The trail: the positions that the points of the temporary trace list pass through while the figure moves.
  const std::vector<TrailPoint>& Trail() const { return trail_; }
  // Adds the current position of every existing point of the temporary trace list that lies on the screen.
  void RecordTrailPoints();
  void ClearTrail() { trail_.clear(); }
  // Every trail point as a dot of the marker size in the animation colour (slot 12); on paper and in exports the
  // world positions are mapped again.
  void PaintTrail(Canvas& canvas);
  // After each move of a drag or rotation of the mouse tools: the layers follow, the trail, the linked graph and
  // the data window record the new state, and the window is repainted with the point highlighted; the linked graph
  // fits its axes again when the traces are reviewed.
  void FigureMovedByMouse(int point, bool reviewTraces);
  // The right button of the text tool: the label under the mouse is renamed; else the measure text there is
  // attached to a point; else a free text is edited or placed there.
  void EditLabelOrTextAt(DevicePoint mouse);
  // The points whose positions go into the trail, ended by -1.
  const std::array<int16_t, TEMPORARY_TRACE_POINTS + 1>& TemporaryTracePoints() const { return temporaryTrace_; }
  void SetTemporaryTracePoints(const std::array<int16_t, TEMPORARY_TRACE_POINTS + 1>& points) {
    temporaryTrace_ = points;
  }
  // Command 1133: asks for the labels; the existing points among the first 20 become the list.
  void CmTemporaryTrace();

  // The graph state kept for the figure's graph window (its document block and the defaults of a new figure).
  FigureGraphState& GraphStateOfFigure() { return graphState_; }
  const FigureGraphState& GraphStateOfFigure() const { return graphState_; }
  void ResetGraphState();

  // The angle options say how measured angles that turn clockwise are shown; the typed expressions of a window
  // kind that measures its figure follow them.
  bool NegativeAngles() const { return negativeAngles_; }
  bool CounterclockwiseAngles() const { return counterclockwiseAngles_; }
  void SetAngleOptions(bool negative, bool counterclockwise);
  // A window kind that measures its figure in typed expressions gives its resolver here; it follows the options.
  void SetMeasureResolver(std::unique_ptr<FigureMeasureResolver> resolver);
  // The options the typed expressions use (a window with a measure resolver only).
  AngleOptions& MeasuredAngles() { return measureResolver_->angles; }

  // Slots of the window kinds.
  // Whether a circle or segment still needs the point (the status to report: 134 circle, 133 segment); 0 here.
  virtual short CheckPointUnused(int point) {
    (void)point;
    return 0;
  }
  // The plane windows' polygon-covering demonstration (command 7778); nothing here.
  virtual void PolygonCoveringDemo() {}
  // The images of transformed fills (the transformation commands); nothing here.
  virtual void TransformFills() {}

  // Builders of the construction dialogs. Each runs its step as a creating command does: on success the step is
  // committed and the view fitted; on failure the step is dropped, what its executor reserved is taken back and
  // the status is shown. They return the status.
  // The arc dialog: mode 1 circle by centre and point, 2 by centre and radius, 3 arc by centre and two points
  // (variant: the other way round), 4 arc by centre, start point and angle. Labels that name no point give 2.
  short MakeCircleOrArc(int mode, const std::string& centre, const std::string& second, const std::string& third,
                        unsigned char variant = 0);
  // The attribute dialogs: the pen of the listed segments (segments true) or circles; a dashed style is drawn
  // solid when the line is thicker than 1.
  short SetObjectAttributes(bool segments, const std::string& text, const std::vector<short>& indices,
                            short colour, short style, short width);
  // The copy dialog's scaled copy of the listed points (upper-cased, at most 7878 labels) by the scale
  // expression: 1 when it does not evaluate, 14 when its size is below the zero tolerance, 2 when the copies would
  // not fit in the point table.
  short MakeScaledCopy(const std::string& labels, const std::string& scale, unsigned char variant = 0);

  // The construction-input dialogs: the first use of a dialog of the table makes it with the given texts (the
  // window's input kind and undo code: the space and hyperbolic forms where the table has them) and shows it;
  // later uses show it again as the user left it. Null when it could not be made.
  TDoUndoDlg* ShowInputDialog(InputDialogId id, const InputDialogTexts& texts);
  TDoUndoDlg* InputDialog(InputDialogId id) const { return inputDialogs_[static_cast<std::size_t>(id)].get(); }
  // "Uredi > Oznake > Zamijeni ...": the label swap dialog with the labels of the first and the last point.
  void CmSwapLabels();

  // The tool palette (command 1149): made on first use and shown; the menu's item is checked while it is shown.
  TToolDlg* ShowToolPalette();
  TToolDlg* ToolPalette() const { return toolPalette_.get(); }
  // The menu's checks, and the palette's button of the current tool while the palette is shown.
  void RefreshMenuChecks(bool redrawMenuBar) override;

  // The sliders of the seven animation parameters (0 "#" to 6 "[t]"): made on first use (the full form) and shown;
  // null when the dialog could not be made.
  TSlideDlg* OpenParameterSlider(int p);
  TSlideDlg* ParameterSlider(int p) const { return sliders_[static_cast<std::size_t>(p)].get(); }
  // The point-marker dialog (command 783): shown labels and markers of listed points.
  void CmLabelsIndividually();
  // The current pen dialog (command 879): made on first use and shown. Null when it could not be made.
  TCTSDlg* ShowPenDialog();
  TCTSDlg* PenDialog() const { return penDialog_.get(); }
  // The colour picker's refresh kind for the current pen's colour.
  static constexpr int32_t kCurrentPenRefresh = CM_PEN_AND_INK;
  void ColorSlotChanged(int32_t refreshKind) override;
  // The trace list (command 740).
  void CmDrawTrace();
  // The lists of lines (746) and circles (787) in their text windows; "nemam što pokazati" when there is none.
  // Plane windows with the axes shown add the equations and coordinates.
  void CmListLines();
  void CmListCircles();
  // The data table: a row of the shown measures (a point gives x and y) unless an equal row is there already,
  // its header (returns the number of columns), its text, the data window with it and its caption.
  bool RecordDataRow();
  int DataTableHeader(std::string& text) const;
  std::string DataTableText() const;
  void ShowDataTable();
  void SetDataWindowCaption();
  bool DataWindowShown() const { return dataWindowShown_; }
  // The figure moved (a slider, an animation frame, a drag): the next paint records the shown measures as a row
  // while the data window is shown.
  void RequestDataRow() { dataRowPending_ = true; }
  bool DataRowPending() const { return dataRowPending_; }
  // Asks "briši podatke" and empties the data table.
  void ClearDataList();
  // Points from the clipboard's text (command 734): pairs of numbers in plane windows, triples in the others,
  // each through the window's input of a point by its coordinates. 9 for an empty clipboard or nothing made, 1
  // for a number that is not one, else the last point's status.
  short PastePointsFromClipboard();
  short AddPastedPoints(std::string_view text);
  // Points from `first` on were just made from typed or pasted coordinates: a plane window widens its view until
  // they show.
  virtual void ShowPointsFromCoordinates(int first) { (void)first; }

  // The graph window linked to the figure (TKest10WinGraph.cpp): command 1116 makes it on first use, once the
  // figure has two measure texts (else 141), and shows it with the figure's kept graph state; it goes with the
  // window. The figure window tells it when the figure moves, when the parameters' bounds change and what to keep
  // before a save. Null before it was made.
  void CmGraphWindow();
  LinkedGraph* GraphWindowOf() const { return graph_; }
  // The graph window went (it was destroyed): the figure window forgets it.
  void ForgetLinkedGraph(const LinkedGraph* graph);
  // Copies the graph window's state into the figure's kept graph state; false when there is no graph window.
  bool SaveGraphWindowState();
  virtual void RepaintLinkedGraph();
  virtual void RecordLinkedGraphPoint();
  virtual void ClearLinkedGraphTrail();
  virtual void FitLinkedGraphAxes();
  // The hook after a parameter's step: nothing at this layer.
  virtual void AfterParameterStep() {}

 protected:
  void Paint(DeviceContext& dc, const DeviceRect& area) override;
  void SetupWindow() override;
  void CleanupWindow() override;
  void OnTimer(int id) override;
  // Runs a creating step with the first run on: commits and fits the view on success, else takes back what the
  // executor reserved and shows the status.
  short RunCreatingStep(const ConstructionStep& step);
  TraceWalker::Result WalkTraceSlice(TraceWalker& walker, TraceDrawingRecord& record,
                                     const std::function<bool()>& sliceOver) override;

 private:
  // The window's own figure as the animation loop sees it.
  class FrameSource : public AnimatedFigure {
   public:
    explicit FrameSource(TKest10Win& window) : window_(window) {}
    AnimationParameters& Parameters() override { return window_.Evaluator().Parameters(); }
    void RebuildFrame() override;
    void RenderFrame() override { window_.RenderFrame(); }
    void AnimationEnded() override;

   private:
    TKest10Win& window_;
  };

  int ChosenMouseTool() const { return MouseToolMode(); }
  void ChooseMouseTool(int tool) { SetMouseToolMode(static_cast<int16_t>(tool)); }
  // The window kind's whole-figure drawing for the figure modes of the traces.
  TraceDrawingHooks FigureTraceHooks();
  void CeFigureExport(CommandState& state) const { state.enabled = CanExportPicture(); }
  void CmRedrawTrace();
  void CeRedrawTrace(CommandState& state) const { state.enabled = !Traces().empty(); }
  void CmResetMeasurePositions();
  void CeResetMeasurePositions(CommandState& state) const;
  void CeReplaySlowly(CommandState& state) const { state.enabled = !History().DoneList().empty() && !slowReplay_; }
  // The fill mode is stored as the id of its command.
  int ChosenFillMode() const { return figureOptions.fillMode; }
  void SetFillMode(int mode);
  void CmEraseOnRedraw();
  void CeEraseOnRedraw(CommandState& state) const { state.checked = figureOptions.eraseOnRedraw; }
  void CmNegativeAngles() { SetAngleOptions(!negativeAngles_, !negativeAngles_ ? true : counterclockwiseAngles_); }
  void CeNegativeAngles(CommandState& state) const { state.checked = negativeAngles_; }
  void CmCounterclockwiseAngles() {
    SetAngleOptions(counterclockwiseAngles_ ? false : negativeAngles_, !counterclockwiseAngles_);
  }
  void CeCounterclockwiseAngles(CommandState& state) const { state.checked = counterclockwiseAngles_; }
  void CmAsciiValues();
  void CeTemporaryTrace(CommandState& state) const { state.checked = temporaryTrace_[0] >= 0; }
  void CmPolygonCoveringGame() { PolygonCoveringDemo(); }
  void CeListHistory(CommandState& state) const { state.enabled = Points().LastPoint() >= 0; }
  void CmToolbar() { ShowToolPalette(); }
  void CeToolbar(CommandState& state) const;
  // The slider of parameter `index` (CM_SLIDER_HASH .. CM_SLIDER_TIME in the order of the parameters).
  void CmParameterSlider(int index) {
    OpenParameterSlider(index);
    SetModified();
  }

  void CmPenAndInk() { ShowPenDialog(); }
  bool CoordinateListing() const;
  void CeListLines(CommandState& state) const { state.enabled = Figure().Objects().segments.Last() >= 0; }
  void CeListCircles(CommandState& state) const { state.enabled = Figure().Objects().circles.Last() >= 0; }
  void CmDataWindow();
  void CeDataWindow(CommandState& state) const;
  void CeDeleteData(CommandState& state) const { state.enabled = !dataTable_.empty(); }
  void CmColumnWidth();
  void CmPastePoints();
  void CePastePoints(CommandState& state) const;

  // The overlay layer's paint: the points, labels and texts, and the trail.
  void PaintOverlayLayer(Canvas& canvas, int flags);
  // How many device primitives the overlay's paint has; nothing is drawn on `dc`.
  std::size_t OverlayPrimitives(DeviceContext& dc, int flags);
  // The slow replay between its steps: the keys waiting, the step painted, the end.
  void SlowReplayTick();
  void PaintSlowReplayStep();
  void EndSlowReplay();
  // The command of an accelerator key, or 0.
  int AcceleratorCommandOf(const KeyPress& press) const;
  // The window's modeless dialogs go with it.
  void DestroyInputDialogs();

  std::vector<FillPolygon> fills_;
  std::array<std::unique_ptr<TDoUndoDlg>, INPUT_DIALOG_COUNT> inputDialogs_;
  std::array<std::unique_ptr<TSlideDlg>, ANIMATION_PARAMETER_COUNT> sliders_;
  std::unique_ptr<TToolDlg> toolPalette_;
  std::unique_ptr<TCTSDlg> penDialog_;
  bool dataWindowShown_ = false;
  bool dataRowPending_ = false;
  FrameSource frameSource_{*this};
  bool slowReplay_ = false;
  unsigned slowReplayGeneration_ = 0;
  TTextWin* historyWindow_ = nullptr;
  TTextWin* dataWindow_ = nullptr;
  TTextWin* linesWindow_ = nullptr;
  TTextWin* circlesWindow_ = nullptr;
  TTextWin* pointsWindow_ = nullptr;
  std::vector<DataRow> dataTable_;
  std::vector<TrailPoint> trail_;
  std::array<int16_t, TEMPORARY_TRACE_POINTS + 1> temporaryTrace_{-1};
  FigureGraphState graphState_;
  LinkedGraph* graph_ = nullptr;  // a child window of this one
  bool negativeAngles_ = false;
  bool counterclockwiseAngles_ = false;
  FigureMeasureResolver* measureResolver_ = nullptr;  // owned by the evaluator layer
  // The figure and overlay layers keep what a repaint left unchanged (a drag moves a few objects of many); the
  // versions count the repaints of the layers under them.
  // A drag's first frame finds the figure's change by walking its pieces and the overlay's on its own: the
  // overlay takes its parts then, the figure in the next frame, so that no frame takes both.
  LayerReuse figureReuse_{LayerReuse::PartsAfterWalk::NextPaint};
  LayerReuse overlayReuse_;
  // The window picture's handout (Window::PictureHandouts) through which the overlay was last copied to it (0:
  // none known), and where it went; the part of the picture the last repaint from the layers changed, and the part
  // the last RepaintNow changed and showed.
  uint64_t overlayCopiedAt_ = 0;
  DeviceRect overlayCopiedTo_;
  RectList pictureChanged_;
  RectList pictureShown_;
  // RepaintNow shows the overlay layer straight when it lies within the window's picture: PaintFromLayers then
  // copies nothing and leaves the part of the layer it changed; the layers' contexts are made by one on the host.
  bool ShowsLayerStraight();
  bool showingStraight_ = false;
  RectList straightChanged_;
  bool straightOverPicture_ = false;
  Bitmap contextHost_{1, 1};
  // The extents of the labels and texts of the figure and overlay layers, kept from one repaint to the next.
  TextExtentCache textExtents_;
  // The arcs of the figure cut to the view, kept in the same way.
  ArcCutCache arcCuts_;
  uint64_t backgroundVersion_ = 0;
  uint64_t figureVersion_ = 0;
  // The version of the figure layer the overlay layer was last painted over or shared.
  std::optional<uint64_t> overlayBase_;
};
