/*
 * Carries out the view commands and keeps the axes and grid in a cached bitmap, layer 0. A command
 * changes the view or the settings and asks for a repaint; Paint then redraws the bitmap if it is
 * stale and copies it to the window. The two dialogs are made on first use and held by this
 * object, and the view dialog is refilled from RecomputeView.
 */
#include "draw/TGridWin.h"

#include "base/NumberText.h"
#include "draw/DeviceCanvas.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"

TGridWin::TGridWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TGridWin::~TGridWin() { DestroyDialogs(); }

void TGridWin::DestroyDialogs() { DestroyKeptDialogs(gridDialog_, viewDialog_); }

void TGridWin::CleanupWindow() {
  DestroyDialogs();
  TOAKWing::CleanupWindow();
}

CommandTable<TGridWin> TGridWin::Commands() {
  static constexpr CommandEntry<TGridWin> kTable[] = {
      {CM_ZOOM_OUT, &TGridWin::CmZoomOut, nullptr},
      {CM_ZOOM_IN, &TGridWin::CmZoomIn, nullptr},
      {CM_LAST_VIEW, &TGridWin::CmLastView, &TGridWin::CeLastView},
      {CM_EQUAL_SCALES, &TGridWin::CmEqualScales, &TGridWin::CeEqualScales},
      {CM_DEFAULT_VIEW, &TGridWin::CmDefaultView, nullptr},
      {CM_GRID_SETTINGS, &TGridWin::CmGridSettings, nullptr},
      {CM_VIEW, &TGridWin::CmView, nullptr},
  };
  return kTable;
}

void TGridWin::RecomputeView() {
  TOAKWing::RecomputeView();
  // A hidden dialog is skipped, since CmView fills it again when it is shown.
  if (viewDialog_ != nullptr && viewDialog_->IsCreated() && !viewDialog_->IsHidden()) FillViewDialog(false);
}

Point2 TGridWin::RandomPointInView() const {
  const View& view = GetView();
  const Real r1 = RandomReal(0, 1);
  const Real r2 = RandomReal(0, 1);
  // The half sizes are doubled to span the whole view: with xmin -5, half width 5 and r1 0.25, x
  // is -5 + 0.25 * 10 = -2.5.
  return {view.Corners().xmin + r1 * 2 * view.HalfSizes().x, view.Corners().ymin + r2 * 2 * view.HalfSizes().y};
}

void TGridWin::CmEqualScales() {
  const View& view = GetView();
  if (!view.CornerMode()) return;
  const Point2 unit = view.UnitsPerPixel();
  // The coarser of the two scales serves both axes, so the whole former box stays in view.
  const Real k = unit.y < unit.x ? 1 : unit.y / unit.x;
  // Centre and half width are read before SetAspect alters the view. With 0.01 and 0.02 units per
  // pixel, k is 2 and a half width of 5 becomes 10.
  const Point2 centre = view.Centre();
  const Real halfWidth = k * view.HalfSizes().x;
  GetView().SetAspect(1);
  SetViewCentre(centre.x, centre.y, halfWidth);
}

void TGridWin::CmDefaultView() {
  ResetView();
  InvalidateLayer(viewRefreshLayer);
  SetModified();
  Invalidate();
}

void TGridWin::CmGridSettings() { ShowDialogOnFirstUse(gridDialog_, *this, gridDialogResource); }

void TGridWin::CmView() {
  if (ShowDialogOnFirstUse(viewDialog_, *this, viewDialogResource) == nullptr) return;
  FillViewDialog(true);
}

void TGridWin::MarkAxesChanged() {
  UpdateWorldMarkSizes();
  SetModified();
  axesChanged = true;
  Invalidate();
}

void TGridWin::ExportSvg() {
  if (!OpenSvgFile()) return;
  // The window's picture measures the texts.
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    if (std::unique_ptr<Canvas> canvas = ExportCanvas(*dc)) DrawExportedPicture(*canvas);
  }
  // Runs even when there was no context or canvas to draw with, so the opened file does not stay
  // open.
  CloseSvgFile();
}

void TGridWin::Paint(DeviceContext& dc, const DeviceRect& /*area*/) {
  // UpdatePictureSize stands first so that it runs on every paint; a missing bitmap counts as a
  // resize too.
  const bool resized = UpdatePictureSize() || LayerBitmap(0) == nullptr;
  if (resized) {
    RebuildPictureBitmaps(0, dc);
    RecomputeView();
  }
  View& view = GetView();
  if (!view.viewPainted || axesChanged) InvalidateLayer(0);
  if (!LayerUpToDate(0)) {
    std::unique_ptr<DeviceContext> layer = dc.CreateBitmapContext(*LayerBitmap(0));
    PaintBackground(*layer);
    DeviceCanvas canvas(*layer, view);
    DrawAxesAndGrid(canvas);
    SetLayerUpToDate(0);
    view.viewPainted = true;
  }
  BlitPictureLayer(0, dc);
}
