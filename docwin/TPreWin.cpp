/*
 * Keeps a drawing window's picture in cached bitmaps, so that a repaint can copy pixels and redraw
 * only what is out of date. Changes clear the up-to-date flags; painting draws the layer again and
 * sets its flag, after making new bitmaps if the picture size has changed. Higher layer numbers
 * lie lower, and a layer may borrow the bitmap of the one below it. A new background picture takes
 * effect by clearing the flag of the layer set as the background layer.
 */
#include "docwin/TPreWin.h"

#include "docwin/Palette.h"
#include "platform/BmpFile.h"
#include "base/FileIo.h"
#include "base/Paths.h"
#include "resources/CommandIds.h"
#include "docwin/StringResource.h"
#include "base/StatusCodes.h"
#include "resources/StringIds.h"
#include "base/TextEncoding.h"

namespace {

}  // namespace

TPreWin::TPreWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {
  colorSlots_[0].refreshKind = 0;
  MakeClipPolygon();
}

// The window must not show a layer that goes with this object.
TPreWin::~TPreWin() { ForgetShownLayer(); }

void TPreWin::SetupWindow() {
  TFontWin::SetupWindow();
  SetBackgroundColor(PaletteColor(colorSlots_[0].index));
  MakeClipPolygon();
  bitmapDialog_.filter = StringResource(STR_BITMAP_FILTER);
  bitmapDialog_.defaultExtension = "bmp";
}

// The corners run clockwise from the top left: a picture of 100 by 50 at (10, 20) gives (10, 20),
// (110, 20), (110, 70), (10, 70). SetPicture does not call this, so after a new size the polygon
// is old until RebuildPictureBitmaps runs.
void TPreWin::MakeClipPolygon() {
  const int x = pictureOrigin_.x, y = pictureOrigin_.y;
  clip_ = {{x, y}, {x + pictureWidth_, y}, {x + pictureWidth_, y + pictureHeight_}, {x, y + pictureHeight_}};
}

void TPreWin::SetPicture(int width, int height, DevicePoint origin) {
  // At least 1 pixel each way, so that a client area shrunk to nothing does not lead to empty
  // layer bitmaps.
  pictureWidth_ = std::max(1, width);
  pictureHeight_ = std::max(1, height);
  pictureOrigin_ = origin;
}

void TPreWin::FitPictureSizeToClient() {
  const ScreenSize client = ClientSize();
  SetPicture(client.width, client.height, {0, 0});
}

bool TPreWin::UpdatePictureSize() {
  const int width = pictureWidth_, height = pictureHeight_;
  // Only the size is compared; the origin also goes back to (0, 0), but that alone does not count
  // as a change.
  FitPictureSizeToClient();
  return width != pictureWidth_ || height != pictureHeight_;
}

void TPreWin::RebuildPictureBitmaps(int last, DeviceContext& dc) {
  last = std::clamp(last, 0, kPictureLayerCount - 1);
  // A layer the window shows straight goes now: what it showed is copied into the window's picture first, and the
  // window forgets it (a new layer may take its address).
  SettleShownLayer();
  ForgetShownLayer();
  // Sharing ends for all three layers, even those numbered past last, whose bitmaps and flags stay
  // as they were.
  heldIn_ = {0, 1, 2};
  for (int k = 0; k <= last; ++k) {
    layers_[static_cast<size_t>(k)] = std::make_unique<Bitmap>(pictureWidth_, pictureHeight_);
    upToDate_[static_cast<size_t>(k)] = false;
  }
  // This layer's flag stays false although it has its background: the owner still has to draw on
  // it and call SetLayerUpToDate.
  std::unique_ptr<DeviceContext> memory = dc.CreateBitmapContext(*layers_[static_cast<size_t>(last)]);
  PaintBackground(*memory);
  MakeClipPolygon();
}

void TPreWin::PaintSingleLayer(DeviceContext& dc, const std::function<void(DeviceContext& layer)>& draw) {
  if (UpdatePictureSize() || LayerBitmap(0) == nullptr) RebuildPictureBitmaps(0, dc);
  // An out-of-date layer of unchanged size still holds its old pixels, as nothing here clears
  // them, so draw has to cover them itself. The layer's context ends with the block, before the
  // bitmap is copied to dc.
  if (!LayerUpToDate(0)) {
    std::unique_ptr<DeviceContext> layer = dc.CreateBitmapContext(*LayerBitmap(0));
    draw(*layer);
    SetLayerUpToDate(0);
  }
  BlitPictureLayer(0, dc);
}

void TPreWin::ShareLayerBelow(int layer) {
  const size_t slot = LayerSlot(layer);
  // The slot number is copied, not followed later, so layers must share from the bottom up: when 1
  // shares 2 first, 0 then gets 2 as well; in the other order 0 would stay with 1. Slot 2 has
  // nothing below it.
  if (slot + 1 < kPictureLayerCount) heldIn_[slot] = HeldIn(slot + 1);
}

void TPreWin::BlitPictureLayer(int layer, DeviceContext& dc) {
  const Bitmap* bitmap = LayerBitmap(layer);
  if (bitmap == nullptr) return;
  dc.DrawBitmap(pictureOrigin_.x, pictureOrigin_.y, {pictureWidth_, pictureHeight_}, *bitmap, 0, 0, RasterOp::Copy);
}

void TPreWin::BlitPictureLayer(int layer, DeviceContext& dc, const DeviceRect& area) {
  const Bitmap* bitmap = LayerBitmap(layer);
  if (bitmap == nullptr) return;
  // The bitmap may date from an earlier picture size, so the part is held within the smaller of
  // the two. A part beginning at (5, 5) in a picture at (10, 20) is drawn at (15, 25).
  const DeviceRect part = RectInPicture(area, std::min(pictureWidth_, bitmap->Width()),
                                        std::min(pictureHeight_, bitmap->Height()));
  if (IsEmptyRect(part)) return;
  dc.DrawBitmap(pictureOrigin_.x + part.left, pictureOrigin_.y + part.top, {part.Width(), part.Height()}, *bitmap,
                part.left, part.top, RasterOp::Copy);
}

void TPreWin::InvalidateLayer(int layer) {
  // LayerSlot would turn a negative number into layer 0, so it is stopped here.
  if (layer < 0) return;
  upToDate_[LayerSlot(layer)] = false;
}

void TPreWin::RepaintAllLayers() {
  for (int layer = 0; layer < kPictureLayerCount; ++layer) InvalidateLayer(layer);
  Invalidate();
}

bool TPreWin::ChooseSlotFont(int slot) {
  if (!TFontWin::ChooseSlotFont(slot)) return false;
  RepaintAllLayers();
  return true;
}

void TPreWin::OnResize(ScreenSize /*size*/) {
  for (int layer = 0; layer < kPictureLayerCount; ++layer) InvalidateLayer(layer);
}

void TPreWin::PaintBackground(DeviceContext& dc) {
  dc.FillRect({0, 0, pictureWidth_, pictureHeight_}, DeviceBrush::Solid(PaletteColor(colorSlots_[0].index)));
  // Read before the background picture is drawn; otherwise a pixel of that picture could be taken
  // for the fill colour.
  const ColorRef actual = dc.Pixel(5, 5);
  // Printers and metafiles cannot be read back: they show the colour that was asked for.
  actualBackground_ = actual != kNoColor ? actual : PaletteColor(colorSlots_[0].index);
  if (background_) dc.DrawBitmap(0, 0, {pictureWidth_, pictureHeight_}, *background_, 0, 0, RasterOp::Copy);
}

void TPreWin::BackgroundChanged() {
  InvalidateLayer(backgroundLayer_);
  Invalidate();
}

// Takes ownership of the picture, which must not be null. The size warning does not reject it.
void TPreWin::TakeBackground(std::unique_ptr<Bitmap> picture, bool fromFile) {
  background_ = std::move(picture);
  backgroundFromFile_ = fromFile;
  if (background_->Width() > ScreenWidth() || background_->Height() > ScreenHeight()) ErrorBox(ERR_TOO_BIG);
  BackgroundChanged();
}

int16_t TPreWin::LoadBackgroundBitmap() {
  const std::string& path = bitmapDialog_.path;
  if (!FileExists(path)) return ERR_NOT_FOUND;
  auto picture = std::make_unique<Bitmap>();
  // Reading into a new bitmap leaves the present background alone when the file fails.
  if (!LoadBmpFile(path, *picture)) return ERR_CANNOT_OPEN;
  TakeBackground(std::move(picture), true);
  return 0;
}

bool TPreWin::PasteBackgroundBitmap() {
  auto picture = std::make_unique<Bitmap>();
  if (!CurrentBackend().ClipboardBitmap(*picture)) return false;
  TakeBackground(std::move(picture), false);
  return true;
}

void TPreWin::RemoveBackgroundBitmap() {
  background_.reset();
  backgroundFromFile_ = false;
}

bool TPreWin::BackgroundBitmapFileName(std::string& out, const std::string& documentPath) {
  out = documentPath;
  // Only the last dot counts: "a.b.dat" gives "a.b1.bmp". Without a dot, out still holds the
  // unchanged path.
  const size_t dot = out.rfind('.');
  if (dot == std::string::npos) return false;
  out.replace(dot, std::string::npos, "1.bmp");
  return true;
}

bool TPreWin::SaveDocument() {
  // The document is saved first; a picture that is then refused or cannot be written does not
  // change the true result.
  if (!TFontWin::SaveDocument()) return false;
  std::string name;
  if (background_ && !backgroundFromFile_ && BackgroundBitmapFileName(name, DocumentPath())) {
    const std::string caption =
        StringResource(STR_SAVE_BITMAP_QUESTION) + " " + PathToCp1250(FileTitleOf(name)) + "?";
    // An existing picture of that name is replaced only when the user agrees, as with every other save.
    if (AskBox(caption, "", 1) == kIdYes && ConfirmOverwrite(name)) {
      bitmapDialog_.path = name;
      if (!SaveBmpFile(name, *background_)) ErrorBox(ERR_CANNOT_SAVE);
    }
  }
  return true;
}

std::array<int16_t, kColorSlotCount> TPreWin::ColorSlots() const {
  std::array<int16_t, kColorSlotCount> indices{};
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = colorSlots_[i].index;
  return indices;
}

// Nothing is repainted here, so the caller has to put the layers that use these colours out of
// date.
void TPreWin::SetColorSlotIndices(const std::array<int16_t, kColorSlotCount>& indices) {
  for (size_t i = 0; i < indices.size(); ++i) colorSlots_[i].index = indices[i];
}

void TPreWin::CmLoadBackgroundBitmap() {
  if (!RunOpenFileDialog(this, bitmapDialog_)) return;
  const int16_t status = LoadBackgroundBitmap();
  if (status > 0) ErrorBox(status);
}

void TPreWin::CmPasteBackgroundBitmap() {
  RemoveBackgroundBitmap();
  // A successful paste repaints through TakeBackground. After a failed one the old background is
  // already gone, so the repaint is asked for here.
  if (!PasteBackgroundBitmap()) BackgroundChanged();
}

void TPreWin::CmRemoveBackgroundBitmap() {
  RemoveBackgroundBitmap();
  BackgroundChanged();
}

CommandTable<TPreWin> TPreWin::Commands() {
  static constexpr CommandEntry<TPreWin> kTable[] = {
      {CM_LOAD_BACKGROUND_BITMAP, &TPreWin::CmLoadBackgroundBitmap, nullptr},
      {CM_PASTE_BACKGROUND_BITMAP, &TPreWin::CmPasteBackgroundBitmap, &TPreWin::CePasteBackgroundBitmap},
      {CM_REMOVE_BACKGROUND_BITMAP, &TPreWin::CmRemoveBackgroundBitmap, &TPreWin::CeRemoveBackgroundBitmap},
  };
  return kTable;
}

void TPreWin::CePasteBackgroundBitmap(CommandState& state) const {
  state.enabled = CurrentBackend().ClipboardHasBitmap();
}

void TPreWin::CeRemoveBackgroundBitmap(CommandState& state) const { state.enabled = background_ != nullptr; }
