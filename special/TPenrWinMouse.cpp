// The Penrose window's mouse tools and its view of the patch.
#include <algorithm>

#include "base/StatusCodes.h"
#include "special/TPenrWin.h"

namespace {

// The view's box about a patch with no vertex yet (there is always one): empty, so any vertex widens it.
constexpr Real kEmptyBox = 1e42L;

}  // namespace

void TPenrWin::OnMouseDown(const MouseEvent& event) {
  if (event.action != MouseAction::Press) return;
  const bool left = event.button == MouseButton::Left;
  if (!left && event.button != MouseButton::Right) return;
  const DevicePoint point{event.x, event.y};
  switch (MouseToolMode()) {
    case kPenroseToolAttach:
      AttachTileAtClick(left ? 0 : 1, point);
      break;
    case kPenroseToolRecolour:
      if (left) {
        RecolorTileAt(point);
      } else {
        CentreViewAt(point);
      }
      break;
    case kPenroseToolTexts:
      if (left ? DragText(point) : EditTextAt(point)) {
        SetModified();
        OverlayChanged();
      }
      break;
    case kPenroseToolPictures:
      if (left ? DragPicture(point) : PictureClick(point)) {
        SetModified();
        OverlayChanged();
      }
      break;
    default:
      break;
  }
}

void TPenrWin::AttachTileAtClick(int kind, DevicePoint point) {
  Point2 world;
  ScreenToWorld(point, world);
  const TileColours colours{ColorSlotAt(1).index, ColorSlotAt(2).index};
  // The engine's switches are the window's options.
  tiling_.forcedTiling = display_.forcedTiling;
  tiling_.matchingCheck = display_.matchingCheck;
  const PenroseTiling::ClickResult result = tiling_.AttachAtClick(world, GetView().UnitsPerPixel(), kind, colours);
  if (!result.attempted) return;
  if (result.code == ERR_OK || result.code == kSideOccupied) {
    TilingChanged();
    FitViewToTiling(true);
    SetModified();
  } else {
    ErrorBox(result.code);
  }
  RefreshMenuChecks(false);
}

void TPenrWin::RecolorTileAt(DevicePoint point) {
  if (display_.colourScheme != 0) return;
  Point2 world;
  ScreenToWorld(point, world);
  const int tile = tiling_.TileAt(world);
  if (tile < 0) return;
  tiling_.RecolourTile(tile, ColorSlotAt(6).index);
  // The colour is kept in the tile's record, so the document has changed.
  SetModified();
  TilingChanged();
}

void TPenrWin::CentreViewAt(DevicePoint point) {
  Point2 world;
  ScreenToWorld(point, world);
  // The old view goes on the view stack, so that "Posljednji prozor" brings it back.
  SetViewCentre(world.x, world.y, GetView().HalfSizes().x);
  TilingChanged();
}

void TPenrWin::FitViewToTiling(bool keep) {
  const View& view = GetView();
  Real xmin = kEmptyBox;
  Real xmax = -kEmptyBox;
  Real ymin = kEmptyBox;
  Real ymax = -kEmptyBox;
  if (keep) {
    const WorldRect& corners = view.Corners();
    xmin = corners.xmin;
    xmax = corners.xmax;
    ymin = corners.ymin;
    ymax = corners.ymax;
  }
  bool widened = false;
  for (const Point2& v : tiling_.Vertices()) {
    if (v.x < xmin || v.x > xmax || v.y < ymin || v.y > ymax) widened = true;
    xmin = std::min(xmin, v.x);
    xmax = std::max(xmax, v.x);
    ymin = std::min(ymin, v.y);
    ymax = std::max(ymax, v.y);
  }
  // A view that already shows every vertex stays as it is (no view pushed, the document not modified).
  if (keep && !widened) return;
  Point2 centre{(xmin + xmax) / 2, (ymin + ymax) / 2};
  Real share = 0;
  if (!keep) {
    // A margin about the centre, so that even a single edge gets a box.
    xmin = std::min(xmin, centre.x - 0.1L);
    xmax = std::max(xmax, centre.x + 0.1L);
    ymin = std::min(ymin, centre.y - 0.1L);
    ymax = std::max(ymax, centre.y + 0.1L);
    centre = {(xmin + xmax) / 2, (ymin + ymax) / 2};
    share = 0.65L;
  } else {
    share = 0.6L;
  }
  SetViewBox(centre.x, centre.y, share * (xmax - xmin), share * (ymax - ymin), false);
}

void TPenrWin::RecomputeView() {
  TFillWin::RecomputeView();
  InvalidateLayer(kTilingLayer);
  InvalidateLayer(kOverlayLayer);
}

void TPenrWin::FitPictureToClient() {
  TFillWin::FitPictureToClient();
  FitViewToTiling(true);
}
