/*
 * Joins the space figure to its window: projects the points, fits the view, works out which points
 * are visible and hands the shapes to SpacePainter. ProjectAllPoints renews the pixel positions,
 * the face boxes and the face planes together, so it has to run after a change of figure or view.
 * PrepareVisibility comes before every use of the painter here. The overlay with texts, values and
 * points is drawn after the figure layer, as DrawPointsAndTexts shows.
 */
#include "space/TKestPWin.h"

#include <cmath>

#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "figure/StepCodes.h"
#include "figwin/TypedConstruction.h"
#include "figwin/PointDrawingColours.h"
#include "kernel/Constants.h"
#include "kernel/SpaceLines3.h"
#include "resources/CommandIds.h"
#include "space/model/SpaceMeasures.h"
#include "space/SpacePainter.h"

namespace {

// Colours of a window without a settings file: black on white, measured values in blue, new solids white.
constexpr int16_t kWhite = 1;
constexpr int16_t kBlack = 0;
constexpr int16_t kBlue = 6;
constexpr int kTextBackgroundSlot = 0;
ColorRef SlotColour(const TKestPWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

}  // namespace

TKestPWin::MadeFigure TKestPWin::MakeSpaceFigure() {
  MadeFigure made{std::make_unique<SpaceFigure>()};
  // The camera belongs to the figure, which stays at its place on the heap, so this pointer
  // remains good when the owning pointer is moved into the base class.
  made.camera = &made.figure->View();
  return made;
}

TKestPWin::TKestPWin(Window* parent, const std::string& title) : TKestPWin(parent, title, MakeSpaceFigure()) {}

TKestPWin::TKestPWin(Window* parent, const std::string& title, MadeFigure made)
    : TSpaceViewWin(parent, title, std::move(made.figure), made.camera) {
  ColorSlotAt(kBackgroundColourSlot).index = kWhite;
  ColorSlotAt(kFigureColourSlot).index = kBlack;
  ColorSlotAt(kValueTextColourSlot).index = kBlue;
  ColorSlotAt(kSolidColourSlot).index = kWhite;
  // The axes are named when they are shown.
  axes.namesShown = true;
  SetExpressionResolver(std::make_unique<SpaceExpressionResolver>(Space()));
  SetupProjection();
}

TKestPWin::~TKestPWin() = default;

void TKestPWin::SetupWindow() {
  TSpaceViewWin::SetupWindow();
  FitViewToFigure(0);
}

// Projection.

void TKestPWin::ProjectAllPoints(int start) {
  TSpaceViewWin::ProjectAllPoints(start);
  SpaceFigure& figure = Space();
  PointTables& points = figure.Points();
  const View& view = GetView();
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    // The box starts inside out, so the first vertex can set both sides: in a picture 800 wide,
    // vertices at x = 100 and x = 300 give left 100 and right 300.
    FaceBox box{view.PictureWidth(), view.PictureHeight(), 0, 0};
    for (int k = 0; k < face.vertexCount && k < FACE_MAX_VERTICES; ++k) {
      const short v = face.vertices[k];
      if (v < 0 || v > LAST_POINT_SLOT) continue;
      const ScreenPosition& at = points.Screen(v);
      if (at.x < box.left) box.left = at.x;
      if (at.x > box.right) box.right = at.x;
      if (at.y < box.top) box.top = at.y;
      if (at.y > box.bottom) box.bottom = at.y;
    }
    figure.FaceBoxAt(f) = box;
  }
  figure.RecomputeFacePlanes(start);
}

void TKestPWin::FitViewToFigure(int /*mode*/) {
  // The order matters: the view is fitted to the box just computed, and the pixels come from the
  // fitted view. The mode is not read, so 0 and 1 do the same.
  ComputeSceneBox();
  FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  Invalidate();
}

void TKestPWin::DuplicatePoint(int point) {
  SpaceFigure& figure = Space();
  PointTables& points = figure.Points();
  if (!figure.PointExists(point)) {
    ShowStatus(ERR_NOT_FOUND);
    return;
  }
  if (!figure.HasRoomForPoints(1)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  if (points.LowestFreeLabel() < 0) {
    ShowStatus(ERR_OUT_OF_LABELS);
    return;
  }
  // The checks above come first, so a copy they refuse writes nothing to the tables. The copy
  // takes the slot after the last point, and its position is set before the step runs.
  const int slot = points.LastPoint() + 1;
  figure.SetPosition(slot, figure.Position(point));
  points.LabelRecord(slot).shown = 1;
  ConstructionStep step;
  step.code = STEP_FREE_POINT;
  if (ExecuteStep(step) == 0) FitViewToFigure(1);
}

// Painting.

void TKestPWin::PaintFigureLayer(Canvas& canvas) {
  // The mouse finds points by their pixels: they follow the figure and the view.
  ProjectAllPoints(-1);
  if (History().DoneList().empty()) return;
  PrepareVisibility();
  SpacePainter(*this, canvas).PaintFigureLayer();
}

void TKestPWin::DrawFigureShapes(Canvas& canvas) {
  ProjectAllPoints(-1);
  PrepareVisibility();
  SpacePainter(*this, canvas).PaintShapes();
}

int TKestPWin::DrawSpaceAxes(Canvas& canvas) {
  PrepareVisibility();
  SpacePainter(*this, canvas).DrawSpaceAxes();
  return 0;
}

void TKestPWin::PrepareVisibility() {
  const SpaceRenderSettings& render = RenderSettings();
  const int16_t mode = render.displayMode;
  const bool dotted = mode == DISPLAY_HIDDEN_DOTTED || mode == DISPLAY_COLOURED_DOTTED;
  visibility_.Prepare(Space(), Projection(), mode == DISPLAY_HIDDEN_SHOWN);
  // In the two dotted modes the labels setting decides whether hidden points count as visible too.
  const bool everyPoint = mode == DISPLAY_HIDDEN_SHOWN || (dotted && render.labelsInDottedView);
  PointTables& points = Space().Points();
  for (int i = 0; i <= points.LastPoint() && i <= LAST_POINT_SLOT; ++i) {
    // The || binds tighter than the ?:, so a point gets 1 when every point is wanted or when its
    // own place is visible; in the first case the visibility test is skipped.
    points.Visible(i) = everyPoint || visibility_.PointVisible(Space().Position(i)) ? 1 : 0;
  }
}

void TKestPWin::PaintOverlay(Canvas& canvas, int /*flags*/) {
  DrawTexts(canvas, kTextBackgroundSlot);
  if (!History().DoneList().empty()) {
    ValueTextLayer texts = MeasureTextLayer();
    DrawValueTexts(texts, canvas, SlotColour(*this, kValueTextColourSlot));
    DrawPoints(FigurePointLayer(), canvas, -1, SlotColour(*this, kFigureColourSlot));
  }
  DrawPictures(canvas);
}

void TKestPWin::PaintSurfaceHighlight(Canvas& canvas, int surface) {
  if (surface < 0 || surface > Space().LastRoundSurface()) return;
  PrepareVisibility();
  SpacePainter(*this, canvas).DrawRoundSurfaceHighlighted(surface);
  // The points stay over it.
  DrawPoints(FigurePointLayer(), canvas, -1, SlotColour(*this, kFigureColourSlot));
}

void TKestPWin::RedrawWithSurfaceHighlighted(int surface) {
  InvalidateLayer(kFigureLayer);
  // The figure is repainted at once to remove an earlier highlight, since the new one is painted
  // straight onto the device context and not through a layer's repaint. A negative surface
  // therefore just clears the highlight.
  RepaintNow();
  if (surface < 0) return;
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return;
  {
    DeviceCanvas canvas(*dc, GetView());
    PaintSurfaceHighlight(canvas, surface);
  }
  // The canvas refers to the context, so its block ends first; the context is then released before
  // the picture is shown.
  dc.reset();
  ShowPicture();
}

void TKestPWin::DrawPointsAndTexts(Canvas& canvas) {
  PaintFigureLayer(canvas);
  PaintOverlay(canvas, kAllOverlay);
}

void TKestPWin::ClearDocument() {
  TSpaceViewWin::ClearDocument();
  Space().ClearSpaceDocument();
  FitViewToFigure(0);
}

short TKestPWin::ReadWholeNumber(const std::string& text, int& n) { return ReadTypedWhole(Evaluator(), text, n); }

void TKestPWin::ShowPointLabels(int first) {
  // A negative first means from the beginning. Markers already chosen stay; only a marker of 0 is
  // replaced by the default.
  for (int i = first < 0 ? 0 : first; i <= Points().LastPoint(); ++i) {
    PointLabelRecord& label = Points().LabelRecord(i);
    label.shown = 1;
    if (label.marker == 0) label.marker = DEFAULT_MARKER_KIND;
  }
}
