/*
 * Shows the palette as a grid of cells and writes the index of a clicked cell through a pointer to
 * the variable being edited. SetTarget names that variable first; painting then draws the grid and
 * records the cell size, by which a later click is turned back into a cell. After a pick the owner
 * is told through the refresh kind it supplied.
 */
#include "docwin/TColWin.h"

#include "docwin/Palette.h"
#include "docwin/TOAKWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"

namespace {

// The caption of the background colour: a picker given neither a caption string nor a text.
constexpr const char* kBackgroundCaption = "boja podloge";

}  // namespace

void DrawPaletteRectangle(DeviceContext& dc, int left, int top, int right, int bottom, int index, bool outline) {
  const DevicePen pen = dc.Pen();
  const DeviceBrush brush = dc.Brush();
  dc.SetBrush(DeviceBrush::Solid(PaletteColor(index)));
  dc.SetPen(outline ? DevicePen::Solid(MakeRgb(0, 0, 0)) : DevicePen::Null());
  dc.Rectangle({left, top, right, bottom});
  dc.SetPen(pen);
  dc.SetBrush(brush);
}

TColWin::TColWin(TOAKWin& owner) : CommandLayer(&owner, "color"), owner_(owner) {}

CommandTable<TColWin> TColWin::Commands() {
  static constexpr CommandEntry<TColWin> kTable[] = {{CM_CLOSE, &TColWin::CmClose, nullptr}};
  return kTable;
}

void TColWin::SetupWindow() {
  TPreWin::SetupWindow();
  AssignMenu(MenuName{"COLWMENU"});
  ColorSlotAt(0).index = 19;
  SetBackgroundColor(PaletteColor(19));
  const int side = ScreenWidth() / 6;
  const int top = CurrentBackend().MenuBarHeight() + CurrentBackend().CaptionHeight() + 40;
  SetFrame({ScreenWidth() / 4, top, side, side});
}

// Keeps the pointer itself, so the variable must live as long as the picker can be clicked with
// this target.
void TColWin::SetTarget(int16_t* variable, int32_t refreshKind, StringId caption, std::string captionText) {
  variable_ = variable;
  refreshKind_ = refreshKind;
  caption_ = caption;
  captionText_ = std::move(captionText);
}

void TColWin::Paint(DeviceContext& dc, const DeviceRect& /*area*/) {
  PaintSingleLayer(dc, [this](DeviceContext& layer) { DrawPicker(layer); });
}

void TColWin::DrawPicker(DeviceContext& dc) {
  PaintBackground(dc);
  // At least one pixel, because PickAt divides by the cell size.
  const int cw = std::max(1, PictureWidth() / 8);
  const int ch = std::max(1, PictureHeight() / 8);
  cellWidth_ = cw;
  cellHeight_ = ch;
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 4; ++j) {
      // Colours 1 to 24 fill four rows of six from row 3 down: i = 3, j = 2 gives colour 9 in
      // column 3, row 4.
      DrawPaletteRectangle(dc, i * cw, (j + 2) * ch, (i + 1) * cw + 1, (j + 3) * ch + 1, 6 * (j - 1) + i, false);
    }
  }
  // Colour 0 stands alone in row 2, above the first column of the grid.
  DrawPaletteRectangle(dc, cw, 2 * ch, 2 * cw + 1, 3 * ch + 1, 0, false);
  const int current = variable_ != nullptr ? *variable_ : 0;
  // The sample of the current colour is two cells wide; without a variable it shows colour 0.
  DrawPaletteRectangle(dc, 3 * cw, ch, 5 * cw, 2 * ch, current, true);
  const char* text = ResourceString(caption_);
  if (text != nullptr) {
    SetTitle(text);
  } else if (!captionText_.empty()) {
    SetTitle(captionText_);
  } else {
    SetTitle(kBackgroundCaption);
  }
}

void TColWin::PickAt(int x, int y) {
  // Rows are counted from the one that holds colour 0, so window row 3 is passed as 1.
  const int index = PickColorCell(x / cellWidth_, y / cellHeight_ - 2);
  // y / ch - 2 truncates towards zero for the rows above the grid; those never pick anything.
  if (y < 2 * cellHeight_ || index < 0 || variable_ == nullptr) return;
  *variable_ = static_cast<int16_t>(index);
  // The layer is invalidated as well as the window, so that the sample is drawn again with the new
  // index.
  InvalidateLayer(0);
  Invalidate();
  owner_.ColorSlotChanged(refreshKind_);
}

void TColWin::OnMouseDown(const MouseEvent& event) {
  if (event.button == MouseButton::Left) PickAt(event.x, event.y);
}

void TColWin::CmClose() {
  hidden_ = true;
  Hide();
}
