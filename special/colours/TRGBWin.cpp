/*
 * Builds a fixed eight-point figure and paints it as a colour mixer. The colour is not stored:
 * CurrentColour derives it from the figure's points and the brightness parameter whenever it is
 * asked, so dragging, the slider and typed values need only change those and repaint. Painting
 * also refreshes the values dialog while that is visible. Both dialogs are made on first use and
 * destroyed before the base window is cleaned up.
 */
#include "special/colours/TRGBWin.h"

#include <climits>

#include "base/NumberText.h"
#include "base/PaletteColours.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "figwin/TSlideDlg.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "special/colours/TRGBDlg.h"

namespace {

constexpr int kBrightness = 0;  // parameter "#"
constexpr int kMixingPoint = 3;
constexpr int kBackgroundSlot = 0;
// Only the mixing point shows its marker.
constexpr short kHiddenMarker = 0;
constexpr short kMixingMarker = 2;

constexpr ColourTriangle kTriangleCorners{{{-2, -3.5L}, {4.3L, -3.5L}, {3, 4}}};
constexpr Point2 kSquareCorners[4] = {{-4, 0}, {-1, 0}, {-1, 3}, {-4, 3}};

constexpr MixedColour kRed{255, 0, 0};
constexpr MixedColour kGreen{0, 255, 0};
constexpr MixedColour kBlue{0, 0, 255};

// The palette colour nearest to a mixed one: what an export that shades by palette index shows.
int16_t NearestPaletteIndex(MixedColour colour) {
  int16_t best = 0;
  long bestDistance = LONG_MAX;
  for (int16_t i = 0; i < kPaletteColorCount; ++i) {
    const ColorRef c = PaletteColor(i);
    const long dr = RedOf(c) - colour.red;
    const long dg = GreenOf(c) - colour.green;
    const long db = BlueOf(c) - colour.blue;
    const long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index when two palette colours are equally near. The
    // largest possible distance, 3 * 255 * 255 = 195075, fits a long easily.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace

TRGBWin::TRGBWin(Window* parent, const std::string& title) : CommandLayer(parent, title, 0, 0) {
  AssignMenu(MenuName{"RGBMENU"});
  LoadAccelerators(AcceleratorName{"RGBMENU"});
  SetSettingsFileName("qlrgb.ini");
  SetMainHelpName("QLRGBHELP");
}

TRGBWin::~TRGBWin() = default;

CommandTable<TRGBWin> TRGBWin::Commands() {
  static constexpr CommandEntry<TRGBWin> kTable[] = {
      {CM_RGB_VALUES, &TRGBWin::CmRgbValues, nullptr},
      {CM_SLIDER_HASH, &TRGBWin::CmBrightness, nullptr},
  };
  return kTable;
}

void TRGBWin::SetupWindow() {
  TKestEWin::SetupWindow();
  ColorSlotAt(kBackgroundSlot).index = PALETTE_WHITE;
  // The figure comes before the dialogs, because the values dialog fills its fields from the
  // figure's points as it opens.
  BuildRgbFigure();
  ShowBrightnessSlider();
  ShowRgbDialog();
}

void TRGBWin::CleanupWindow() {
  if (values_ != nullptr) values_->Destroy();
  if (brightness_ != nullptr) brightness_->Destroy();
  TKestEWin::CleanupWindow();
}

void TRGBWin::BuildRgbFigure() {
  ClearDocument();
  // This pointer is used until the end of the corner loops, so the coordinate array must not move
  // while the three steps run.
  Point2* places = Points().Arrays().plane;
  // The random triangle and rectangle draw their corners on the first run only; a replay keeps what the slots
  // hold, so the corners written there after the first run are the figure's.
  ConstructionStep triangle;
  NewConstructionStep(triangle, STEP_RANDOM_TRIANGLE);
  // The order of the steps fixes the numbering that the painting relies on: the triangle takes
  // points 0 to 2, the mixing point 3 and the square 4 to 7.
  Figure().ExecuteNewStep(triangle);
  // The mixing point near the centroid, a little off it at random.
  const Point2 centroid = (kTriangleCorners[0] + kTriangleCorners[1] + kTriangleCorners[2]) * (1.0L / 3);
  const Real g = RandomReal(0, 1);
  const Real l = RandomReal(0, 1);
  // Each coordinate is shifted by between -0.2 and 0.2: a random 0 adds 0.2, a random 1 takes 0.2
  // away. The centroid is about (1.77, -1), so the point starts well inside the triangle.
  places[kMixingPoint] = {centroid.x + 0.2L - 0.4L * l, centroid.y + 0.2L - 0.4L * g};
  ConstructionStep mixing;
  NewConstructionStep(mixing, STEP_FREE_POINT, static_cast<short>(kMixingPoint));
  Figure().ExecuteNewStep(mixing);
  ConstructionStep square;
  NewConstructionStep(square, STEP_RANDOM_RECTANGLE);
  Figure().ExecuteNewStep(square);
  for (int i = 0; i < 3; ++i) places[i] = kTriangleCorners[static_cast<std::size_t>(i)];
  for (int i = 0; i < 4; ++i) places[4 + i] = kSquareCorners[i];
  // Rebuilding after the corners are overwritten brings the figure into line with the fixed
  // coordinates instead of the random ones.
  Figure().RebuildFigure(nullptr);
  for (int i = 0; i <= Points().LastPoint(); ++i) {
    PointLabelRecord& label = Points().LabelRecord(i);
    label.shown = 0;
    label.marker = i == kMixingPoint ? kMixingMarker : kHiddenMarker;
  }
  SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  FitViewToFigure(0);
  // Comes last, so that building the figure does not count as a change to the document.
  ClearModified();
}

ColourTriangle TRGBWin::Corners() const {
  return {Figure().Plane(0), Figure().Plane(1), Figure().Plane(2)};
}

Point2 TRGBWin::MixingPoint() const { return Figure().Plane(kMixingPoint); }

Real TRGBWin::BrightnessFraction() const {
  const AnimationParameter& p = Figure().Evaluator().Parameters()[kBrightness];
  const Real range = p.upper - p.lower;
  // A value of 3 in the range 2 to 6 gives 0.25. An empty or reversed range gives 0, which avoids
  // dividing by zero.
  return range > 0 ? (p.value - p.lower) / range : 0;
}

void TRGBWin::SetBrightness(Real fraction) {
  AnimationParameter& p = Evaluator().Parameters()[kBrightness];
  // The inverse of BrightnessFraction: 0.25 in the range 2 to 6 puts 3 into the parameter. The
  // fraction is not clamped here, so callers pass 0 to 1.
  p.value = p.lower + fraction * (p.upper - p.lower);
  if (brightness_ != nullptr) brightness_->ShowSliderValue();
}

bool TRGBWin::CurrentColour(MixedColour& out) const {
  if (Points().LastPoint() < kMixingPoint) return false;
  return MixColourAt(Corners(), MixingPoint(), BrightnessFraction(), out);
}

bool TRGBWin::RefusesPointAt(int point, Point2 world) const {
  // With fewer than four points there is no mixing point to protect, so no move is refused.
  if (Points().LastPoint() < kMixingPoint) return false;
  return RefusesColourPlace(Corners(), MixingPoint(), point, world);
}

void TRGBWin::FillColourPolygon(Canvas& canvas, std::initializer_list<int> points, MixedColour colour) {
  std::vector<Point2> polygon;
  for (int i : points) polygon.push_back(Figure().Plane(i));
  const ColorRef rgb = MakeRgb(colour.red, colour.green, colour.blue);
  // The brush carries both the exact colour and the nearest palette index, so output limited to
  // the palette still gets a close shade.
  canvas.SetBrush({DeviceBrush::Solid(rgb), NearestPaletteIndex(colour), 0, rgb});
  canvas.FillPolygon(polygon, true);
}

void TRGBWin::PaintFigureLayer(Canvas& canvas) {
  ProjectAllPoints(-1);
  MixedColour mixed;
  if (CurrentColour(mixed)) {
    CanvasStateScope scope(canvas);
    FillColourPolygon(canvas, {4, 5, 6, 7}, mixed);
    // Each part lies opposite the corner of its own primary: points 1, 2, 3 leave out corner 0,
    // which is red. The part's share of the whole area equals that corner's weight, so the red
    // area shows how much red is mixed in.
    FillColourPolygon(canvas, {1, 2, 3}, kRed);
    FillColourPolygon(canvas, {2, 0, 3}, kGreen);
    FillColourPolygon(canvas, {0, 1, 3}, kBlue);
  }
  DrawAxesAndGrid(canvas);
  if (values_ != nullptr && !values_->IsHidden()) values_->ShowRgbValues();
}

short TRGBWin::ApplyRgbValues(const std::array<std::string, 3>& texts) {
  const RgbRequest request = ReadRgbValues(texts, Corners());
  // Leaves before anything is touched, so a refused entry keeps both the brightness and the point.
  if (request.status != 0) return request.status;
  if (request.setsBrightness) SetBrightness(request.brightness);
  // Typing 255, 0, 0 sets the brightness to 1 and puts the point on corner 0. The point is written
  // directly, without asking RefusesPointAt.
  if (request.movesPoint) Points().Arrays().plane[kMixingPoint] = request.point;
  Figure().RebuildFigure(nullptr);
  InvalidateLayer(kFigureLayer);
  RepaintNow();
  return 0;
}

TSlideDlg* TRGBWin::ShowBrightnessSlider() {
  // Must be read before DialogOnFirstUse fills the pointer; it limits setting the caption to the
  // call that makes the slider.
  const bool kept = brightness_ != nullptr;
  if (DialogOnFirstUse(brightness_, *this, kBrightness, false) == nullptr) return nullptr;
  if (!kept) brightness_->SetTitle(ResourceStringOrEmpty(STR_BRIGHTNESS_CAPTION));
  brightness_->ShowDialog();
  return brightness_.get();
}

TRGBDlg* TRGBWin::ShowRgbDialog() {
  if (DialogOnFirstUse(values_, *this) == nullptr) return nullptr;
  values_->ShowDialog();
  // An existing dialog may have been hidden while the colour changed, and painting skips hidden
  // dialogs, so the fields are refreshed here.
  values_->ShowRgbValues();
  return values_.get();
}
