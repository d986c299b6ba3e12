#include "plane/TKestEWin.h"

#include "plane/model/PlaneExpressionResolver.h"

#include "base/Random.h"
#include "base/RandomSource.h"
#include "figwin/PointDrawingColours.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TConicDlgs.h"
#include "plane/TEquationDlgs.h"
#include "plane/TPoincareDlg.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

namespace {

FigureGeometry PlaneGeometry(int hyperbolic, int halfPlane) {
  if (hyperbolic == 0) return FigureGeometry::Euclidean;
  return halfPlane != 0 ? FigureGeometry::HyperbolicHalfPlane : FigureGeometry::HyperbolicDisk;
}

// Colours of a window that has no settings file yet: a white background with the figure, its labels and the axes
// in black and measured values in blue. A settings file, once written, brings the user's own choice back.
constexpr int16_t kWhite = 1;
constexpr int16_t kBlack = 0;
constexpr int16_t kBlue = 6;
constexpr int kAxesColourSlot = 3;
// In a hyperbolic window the grid's slot colours the inside of the model.
constexpr int kModelColourSlot = 10;

// Random figures draw from the program's one generator.
class ProgramRandom : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override { return RandomRealFromDraw(a, b, NextRandom()); }
};

ProgramRandom& ProgramRandomSource() {
  static ProgramRandom source;
  return source;
}

}  // namespace

TKestEWin::TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane)
    : CommandLayer(parent, title, std::make_unique<PlaneFigure>(PlaneGeometry(hyperbolic, halfPlane))) {
  static_cast<PlaneFigure&>(Figure()).SetCoordinatesText([this](Point2 p) {
    std::string x, y;
    FormatMeasure(p.x, x);
    FormatMeasure(p.y, y);
    return "(" + x + "," + y + ")";
  });
  Figure().SetRandomSource(&ProgramRandomSource());
  markScreenWidth_ = CurrentBackend().Screen().width;
  static_cast<PlaneFigure&>(Figure()).SetViewBox([this] {
    const View& view = GetView();
    return PlaneFigure::ViewBox{view.Centre(), view.HalfSizes(), view.UnitsPerPixel().x};
  });
  SetMeasureResolver(std::make_unique<PlaneExpressionResolver>(Figure()));
  ColorSlotAt(kBackgroundColourSlot).index = kWhite;
  ColorSlotAt(kFigureColourSlot).index = kBlack;
  ColorSlotAt(kAxesColourSlot).index = kBlack;
  ColorSlotAt(kValueTextColourSlot).index = kBlue;
  if (hyperbolic != 0) {
    // The grid's slot colours the inside of the model: its picker says so, and a new colour repaints the model.
    ColorSlot& model = ColorSlotAt(kModelColourSlot);
    model.index = kWhite;
    model.caption = STR_DISK_INTERIOR_COLOUR;
    model.refreshKind = 0;
  }
  // A new window draws segments with the mouse until another tool is chosen (or a document names its own).
  SetMouseToolMode(CM_TOOL_SEGMENTS);
}

TKestEWin::~TKestEWin() = default;

short TKestEWin::CheckPointUnused(int point) {
  return static_cast<const PlaneFigure&>(Figure()).CheckPointUnused(point);
}

void TKestEWin::ClearDocument() {
  TMacWin::ClearDocument();
  billiard_.on = false;
  SetDefaultHyperbolicView();
}

void TKestEWin::SetDefaultHyperbolicView() {
  const DefaultViewBox* box = KindOfFigure().defaultView;
  if (box == nullptr) return;
  RecomputeView();  // the box is fitted to the drawing area as it is now
  GetView().FitViewToBox(box->centreX, box->centreY, box->halfWidth, box->halfHeight, false);
  RecomputeView();
  InvalidateLayer(kBackgroundLayer);
}

void TKestEWin::SetupWindow() {
  TKest10Win::SetupWindow();
  // The labels' contrast colour follows the figure colour, and measured values never vanish into the background.
  int16_t derivedFrom = -1;
  DeriveContrastColor(*this, derivedFrom);
  AvoidBackgroundColor(*this, kValueTextColourSlot);
  SetDefaultHyperbolicView();
}

void TKestEWin::CleanupWindow() {
  EndCoveringDemo();
  DestroyKeptDialogs(conicDialogs_);
  DestroyKeptDialogs(equationDialogs_);
  DestroyKeptDialogs(poincareDialog_);
  TMacWin::CleanupWindow();
}
