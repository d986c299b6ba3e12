/*
 * Shows the figure's existing points as the sites of a Voronoi diagram and lets the mouse add,
 * delete and drag them. No cell is stored: each painting collects the sites from the point tables
 * and computes their cells for the current view, so an edit needs only to change the points and
 * repaint the figure layer. The outline width has no field of its own either; it lives in the
 * figure's current pen.
 */
#include "special/voronoi/TKestVWin.h"

#include <cstdint>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "plane/PlaneDocumentFile.h"
#include "plane/PlanePicking.h"
#include "platform/MessageBox.h"
#include "resources/CommandIds.h"
#include "docwin/StringResource.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr int kLabelColourSlot = 1;
constexpr int16_t kInitialOutlineWidth = 2;
// The marker a new site gets: a small disc.
constexpr short kSiteMarker = 1;
constexpr std::size_t kWidthTextSize = 40;

}  // namespace

TKestVWin::TKestVWin(Window* parent, const std::string& title) : CommandLayer(parent, title, 0) {
  AssignMenu(MenuName{"VORMENU"});
  LoadAccelerators(AcceleratorName{"VORMENU"});
  SetFileKind(VORONOI_FILE_KIND, kFormatVersion);
  SetDocumentFilter(ResourceStringOrEmpty(STR_VORONOI_FILE_FILTER), "vor");
  SetSettingsFileName("voronoi.ini");
  ColorSlotAt(kLabelColourSlot).index = 0;
  drawing.opaqueLabels = false;
}

CommandTable<TKestVWin> TKestVWin::Commands() {
  static constexpr CommandEntry<TKestVWin> kTable[] = {
      {CM_HELP, &TKestVWin::CmHelpVoronoi, nullptr},
      {CM_GRID_SCREEN_WIDTH, &TKestVWin::CmOutlineWidth, &TKestVWin::CeOutlineWidth},
  };
  return kTable;
}

void TKestVWin::SetupWindow() {
  TKest2Win::SetupWindow();
  SetOutlineWidth(kInitialOutlineWidth);
}

void TKestVWin::SetOutlineWidth(int16_t width) {
  // The figure keeps its pen as the steps store it, each value less one.
  const PenSpec pen = Figure().CurrentPen();
  // Width 2 is passed as 1. Colour and style are read back and passed with the same shift, so they
  // stay as they were.
  SetCurrentPen(static_cast<short>(pen.color - 1), static_cast<short>(width - 1), static_cast<short>(pen.style - 1));
}

std::vector<TKestVWin::Site> TKestVWin::Sites() const {
  std::vector<Site> sites;
  const PointTables& points = Points();
  for (int i = 0; i <= points.LastPoint() && static_cast<int>(sites.size()) < VORONOI_SITE_LIMIT; ++i) {
    // Deleted points leave gaps in the slots, but the colours run on without any: if points 0, 2
    // and 3 exist, they get colours 1, 2 and 3. Deleting a site therefore changes the colours of
    // the sites after it.
    if (!points.PointExists(i)) continue;
    // The colours follow the slots: the j-th existing site is painted in palette colour j.
    sites.push_back({i, Figure().Plane(i), static_cast<int16_t>(sites.size() + 1)});
  }
  return sites;
}

// Unlike Sites(), this count does not stop at the limit.
int TKestVWin::LiveSiteCount() const {
  int count = 0;
  for (int i = 0; i <= Points().LastPoint(); ++i) count += Points().PointExists(i) ? 1 : 0;
  return count;
}

int16_t TKestVWin::OutlineWidth() const { return Figure().CurrentPen().width; }

void TKestVWin::PaintFigureLayer(Canvas& canvas) {
  // The mouse finds the sites by their pixels: they follow the view.
  ProjectAllPoints(-1);
  // The cells come first because filled ones would cover the axes and the grid.
  PaintCells(canvas);
  DrawAxesAndGrid(canvas);
}

void TKestVWin::PaintCells(Canvas& canvas) {
  const std::vector<Site> sites = Sites();
  if (sites.empty()) return;
  std::vector<Point2> places;
  places.reserve(sites.size());
  // The places keep the order of the sites, so one index serves both lists below.
  for (const Site& site : sites) places.push_back(site.place);
  const WorldRect& box = GetView().Corners();
  // Over a background picture the cells are only outlined, so that the picture stays visible.
  const bool outlined = BackgroundBitmap() != nullptr;
  // Paper output draws the outline one unit wider, so width 2 becomes 3.
  const int16_t width = static_cast<int16_t>(OutlineWidth() + (PaperOutput() ? 1 : 0));
  CanvasStateScope scope(canvas);
  for (std::size_t i = 0; i < sites.size(); ++i) {
    const std::vector<Point2> cell = VoronoiCell(places, i, box);
    // A cell is empty when no part of the view belongs to its site or when an earlier site lies at
    // the same place. Taking front() of it below would be undefined.
    if (cell.empty()) continue;
    const int16_t colour = sites[i].colour;
    if (outlined) {
      canvas.SetPen({CreateScaledPen(PaletteColor(colour), width, PenStyle::Solid), PenSpec{colour, width, 0}});
      canvas.BeginPolyline(cell.front());
      for (std::size_t k = 1; k < cell.size(); ++k) canvas.PolylineTo(cell[k]);
      // The cell does not repeat its first corner, so the outline has to be closed explicitly.
      canvas.PolylineTo(cell.front());
      canvas.EndPolyline();
    } else {
      canvas.SetBrush({DeviceBrush::Solid(PaletteColor(colour)), colour, 0});
      canvas.FillPolygon(cell, false);
    }
  }
}

void TKestVWin::MouseLeftDown(DevicePoint mouse) {
  Point2 world;
  ScreenToWorld(mouse, world);
  DragPointWithMouse(world, mouse);
}

void TKestVWin::MouseRightDown(DevicePoint mouse) {
  const int status = AddOrDeleteSite(mouse);
  // Only positive statuses are errors to show; the others pass without a message.
  if (status > 0) ErrorBox(status);
}

int TKestVWin::AddOrDeleteSite(DevicePoint mouse) {
  Point2 world;
  ScreenToWorld(mouse, world);
  const Point2 pixel = GetView().UnitsPerPixel();
  // The reach is given in pixels and converted to world units for each axis, so it stays the same
  // on the screen at any zoom.
  const int hit = FindPointAtClick(Points(), world, {kPointHitPixels * pixel.x, kPointHitPixels * pixel.y});
  int status = 0;
  if (hit >= 0) {
    // A deleted site keeps its slot; the limit counts the sites alive, so a deletion always makes room again.
    ConstructionStep step;
    NewConstructionStep(step, STEP_DELETE_POINT, static_cast<short>(hit));
    // The label is read before the step runs, while the point still exists.
    SetStepTextPiece(step, 0, Points().PointLabelText(hit));
    status = Figure().ExecuteCreatingStep(step);
  } else if (LiveSiteCount() >= VORONOI_SITE_LIMIT) {
    // Nothing has changed at this point, so the repaint below is skipped.
    return ERR_DOMAIN_EXHAUSTED;
  } else {
    const int before = Points().LastPoint();
    status = CreatePointAtClick(world);
    const int made = Points().LastPoint();
    // The slot must be a new one. If the table has not grown, made is the index of an older point,
    // whose label and marker must not be touched.
    if (status == 0 && made > before) {
      PointLabelRecord& label = Points().LabelRecord(made);
      label.shown = 0;
      label.marker = kSiteMarker;
    }
  }
  InvalidateLayer(kFigureLayer);
  RepaintNow();
  return status;
}

void TKestVWin::CmHelpVoronoi() {
  const std::string text = StringResource(STR_VORONOI_HELP_FIRST) + ",\r\n" +
                           StringResource(STR_VORONOI_HELP_SECOND) + ".";
  MessageBox(this, text, StringResource(STR_VORONOI_HELP_CAPTION));
}

void TKestVWin::CmOutlineWidth() {
  std::string text = std::to_string(OutlineWidth());
  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(STR_SCREEN_PEN_WIDTH_PROMPT), &text,
                 kWidthTextSize);
  if (dialog.Execute() != kIdOk) return;
  const int32_t typed = ParseLeadingInteger(text);
  // The range is tested before the narrowing: 40000 is refused here instead of wrapping round to
  // -25536.
  if (typed < 0 || typed > INT16_MAX) {
    ErrorBox(typed < 0 ? ERR_NOT_POSITIVE : ERR_OUT_OF_RANGE);
    return;
  }
  const auto width = static_cast<int16_t>(typed);
  // Confirming the same width neither repaints nor marks the document as modified.
  if (width == OutlineWidth()) return;
  SetOutlineWidth(width);
  InvalidateLayer(kFigureLayer);
  RepaintNow();
  SetModified();
}

// The width matters only for outlined cells, and PaintCells outlines them only over a background
// picture.
void TKestVWin::CeOutlineWidth(CommandState& state) const { state.enabled = BackgroundBitmap() != nullptr; }
