#include "space/TKestPWin.h"

#include <cmath>

#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "figure/StepCodes.h"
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
// The eye climbs a fortieth of the way to the zenith at each step.
constexpr Real kRaiseShare = 0.025L;
// Below this horizontal distance from the vertical axis the eye has no elevation to change.
constexpr Real kVerticalAxis = 1e-13L;

ColorRef SlotColour(const TKestPWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

}  // namespace

TKestPWin::TKestPWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title, std::make_unique<SpaceFigure>()), projected_(POINT_CAPACITY) {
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

CommandTable<TKestPWin> TKestPWin::Commands() {
  static constexpr CommandEntry<TKestPWin> kTable[] = {
      {CM_TURN_RIGHT, &TKestPWin::CmTurnRight, nullptr},
      {CM_TURN_LEFT, &TKestPWin::CmTurnLeft, nullptr},
      {CM_TURN_UP, &TKestPWin::CmTurnUp, nullptr},
      {CM_TURN_DOWN, &TKestPWin::CmTurnDown, nullptr},
  };
  return kTable;
}

void TKestPWin::SetupWindow() {
  TMacWin::SetupWindow();
  FitViewToFigure(0);
}

// Projection.

void TKestPWin::SetupProjection() { projection_ = MakeProjectionFrame(Camera().eye, Camera().lookAt); }

Point2 TKestPWin::ProjectSpacePoint(const Point3& P) const { return ::ProjectPoint3(projection_, P); }

void TKestPWin::ProjectToPixel(const Point3& P, int32_t& x, int32_t& y) const {
  const Point2 q = ProjectSpacePoint(P);
  const View& view = GetView();
  x = RoundToInt(view.WorldToScreenXReal(q.x));
  y = RoundToInt(view.WorldToScreenYReal(q.y));
}

void TKestPWin::ProjectAllPoints(int start) {
  SpaceFigure& figure = Space();
  PointTables& points = figure.Points();
  const int first = start < 0 ? 0 : start;
  const int last = start < 0 ? points.LastPoint() : start;
  for (int i = first; i <= last && i <= LAST_POINT_SLOT; ++i) {
    const Point3 P = figure.Position(i);
    projected_[static_cast<std::size_t>(i)] = ProjectSpacePoint(P);
    int32_t x = 0;
    int32_t y = 0;
    ProjectToPixel(P, x, y);
    points.Screen(i) = ScreenPosition{x, y};
  }
  const View& view = GetView();
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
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

Point3 TKestPWin::UnprojectPoint(const Point2& q) const { return ::UnprojectPoint(projection_, q); }

bool TKestPWin::ScreenToSpherePoint(DevicePoint pixel, Point3& out) const {
  Point2 world;
  ScreenToWorld(pixel, world);
  const Point3 onPlane = UnprojectPoint(world);
  Point3 second;
  if (IntersectLineSphere3(onPlane, Camera().eye, ORIGIN3, 1, out, second) == ERR_MISMATCH) return false;
  return true;
}

Point2 TKestPWin::ProjectedPoint(int i) const {
  if (i < 0 || i > LAST_POINT_SLOT) return {};
  return projected_[static_cast<std::size_t>(i)];
}

// The eye.

short TKestPWin::SetEyePoint(const Point3& E) {
  if (!std::isfinite(E.x) || !std::isfinite(E.y) || !std::isfinite(E.z)) return ERR_UNINTELLIGIBLE;
  if (EyeTooClose(E)) return ERR_EYE_TOO_CLOSE;
  if (EyeTooFar(E)) return ERR_TOO_BIG;
  Camera().eye = E;
  ReprojectAndRedraw(true);
  return 0;
}

void TKestPWin::TurnEye(Real angle) {
  Point3& E = Camera().eye;
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  E = {c * E.x - s * E.y, s * E.x + c * E.y, E.z};
  EyeMoved();
}

void TKestPWin::RaiseEye(bool up) {
  Point3& E = Camera().eye;
  const Real r = std::hypot(E.x, E.y);
  if (r < kVerticalAxis) return;
  Real e = std::atan(E.z / r);
  if (up) {
    e += e > 0 ? kRaiseShare * (HALF_PI - e) : kRaiseShare * HALF_PI;
  } else {
    e -= e > 0 ? kRaiseShare * HALF_PI : kRaiseShare * (HALF_PI + e);
  }
  E.z = r * std::tan(e);
  EyeMoved();
}

void TKestPWin::EyeMoved() {
  ClearTrail();
  SetupProjection();
  SetModified();
  InvalidateLayer(kBackgroundLayer);
  ReprojectAndRedraw(false);
}

void TKestPWin::ReprojectAndRedraw(bool refit) {
  if (refit) FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  RepaintNow();
}

void TKestPWin::FitViewToSceneBox() {
  View& view = GetView();
  const Point2 oldHalf = view.HalfSizes();
  SetupProjection();
  const ViewFit fit = FitViewToBox(projection_, Camera().box);
  view.FitViewToBox(fit.centre.x, fit.centre.y, fit.half.x, fit.half.y, false);
  RecomputeView();
  ViewExtentsChanged(view.HalfSizes(), oldHalf);
}

void TKestPWin::FitViewToFigure(int /*mode*/) {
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
  const int16_t mode = render_.displayMode;
  const bool dotted = mode == DISPLAY_HIDDEN_DOTTED || mode == DISPLAY_COLOURED_DOTTED;
  visibility_.Prepare(Space(), projection_, mode == DISPLAY_HIDDEN_SHOWN);
  const bool everyPoint = mode == DISPLAY_HIDDEN_SHOWN || (dotted && render_.labelsInDottedView);
  PointTables& points = Space().Points();
  for (int i = 0; i <= points.LastPoint() && i <= LAST_POINT_SLOT; ++i) {
    points.Visible(i) = everyPoint || visibility_.PointVisible(Space().Position(i)) ? 1 : 0;
  }
}

void TKestPWin::SetDisplayMode(int16_t mode) {
  if (mode < DISPLAY_COLOURED || mode > DISPLAY_COLOURED_DOTTED || mode == render_.displayMode) return;
  render_.displayMode = mode;
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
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
  RepaintNow();
  if (surface < 0) return;
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return;
  {
    DeviceCanvas canvas(*dc, GetView());
    PaintSurfaceHighlight(canvas, surface);
  }
  dc.reset();
  ShowPicture();
}

void TKestPWin::DrawPointsAndTexts(Canvas& canvas) {
  PaintFigureLayer(canvas);
  PaintOverlay(canvas, kAllOverlay);
}

void TKestPWin::ClearDocument() {
  TMacWin::ClearDocument();
  Space().ClearSpaceDocument();
  FitViewToFigure(0);
}

short TKestPWin::ReadWholeNumber(const std::string& text, int& n) {
  Real value = 0;
  if (Evaluator().EvaluateNumber(std::string_view(text), value) != 0 || !std::isfinite(value) ||
      std::fabs(value - std::round(value)) > 1e-9L || std::fabs(value) > 32767) {
    return ERR_UNINTELLIGIBLE;
  }
  n = static_cast<int>(std::lround(value));
  return 0;
}

void TKestPWin::ShowPointLabels(int first) {
  for (int i = first < 0 ? 0 : first; i <= Points().LastPoint(); ++i) {
    PointLabelRecord& label = Points().LabelRecord(i);
    label.shown = 1;
    if (label.marker == 0) label.marker = DEFAULT_MARKER_KIND;
  }
}
