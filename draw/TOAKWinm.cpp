/*
 * Keeps the window's metafile pictures and carries out what the user does to them: paste, edit,
 * drag, draw, read and write. The geometry is left to list functions, which reach the window
 * through WindowPictureView for coordinates and anchor points. An anchored picture is stored
 * relative to its anchor, so editing and dragging first make it absolute, change it, and make it
 * relative again; a step that skips either conversion would shift the picture. User changes end in
 * PicturesChanged, while a list read from a file goes through TakeOverPictures.
 */
#include "draw/TOAKWinm.h"

#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "draw/TMetaDlg.h"
#include "resources/CommandIds.h"
#include "draw/pictures/PicturePlacement.h"
#include "platform/MetafileClipboard.h"

namespace {

// Device coordinates of pictures far outside the window stay well inside int, widths and heights included.
int DeviceCoordinate(long double value) {
  // Two edges at opposite limits differ by 2^30 = 1073741824, which an int still holds, so
  // subtracting them for a width cannot overflow.
  constexpr long double kLimit = 1 << 29;
  // The negated comparison also catches NaN, which fails every comparison; it ends at the lower
  // limit and never reaches lroundl.
  if (!(value > -kLimit)) return -static_cast<int>(kLimit);
  if (!(value < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::lroundl(value));
}

}  // namespace

// The window's view as the picture operations see it: unclamped device points (a picture partly outside the
// window keeps its size), and the anchor points of the window's objects.
class TOAKWinm::WindowPictureView final : public PictureView {
 public:
  explicit WindowPictureView(const TOAKWinm& window) : window_(window) {}

  DevicePoint WorldToDevice(WorldPoint p) const override {
    const View& view = window_.GetView();
    return {DeviceCoordinate(view.WorldToScreenXReal(p.x)), DeviceCoordinate(view.WorldToScreenYReal(p.y))};
  }
  WorldPoint DeviceToWorld(DevicePoint p) const override {
    const View& view = window_.GetView();
    return {view.ScreenToWorldX(p.x), view.ScreenToWorldY(p.y)};
  }
  bool AnchorPoint(int32_t anchor, WorldPoint& out) const override {
    Point2 point;
    if (!window_.PictureAnchorPoint(anchor, point)) return false;
    out = {point.x, point.y};
    return true;
  }

 private:
  // The window owns this view through pictureView_, so the reference stays valid as long as the
  // view exists.
  const TOAKWinm& window_;
};

DeviceCaps ScreenReferenceCaps() {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::RasterDisplay;
  const Backend& backend = CurrentBackend();
  const ScreenSize screen = backend.Screen();
  // The value is a divisor below, so a backend that reports zero or less gets 96 instead.
  const int ppi = backend.ScreenPixelsPerInch() > 0 ? backend.ScreenPixelsPerInch() : 96;
  caps.horzRes = screen.width;
  caps.vertRes = screen.height;
  caps.logPixelsX = caps.logPixelsY = ppi;
  // An inch is 25.4 mm, written as 254 / 10 to stay in integers: 1920 pixels at 96 per inch give
  // 487680 / 960 = 508 mm. Fractions are cut off.
  caps.horzSizeMm = screen.width * 254 / (ppi * 10);
  caps.vertSizeMm = screen.height * 254 / (ppi * 10);
  return caps;
}

TOAKWinm::TOAKWinm(Window* parent, const std::string& title)
    : CommandLayer(parent, title), pictureView_(std::make_unique<WindowPictureView>(*this)) {
  metafileDialog_.defaultExtension = "emf";
}

// Defined here because the unique_ptr needs the complete WindowPictureView to delete it, and the
// header only declares that class.
TOAKWinm::~TOAKWinm() = default;

bool TOAKWinm::PictureAnchorsAvailable() const { return anchorsAvailable; }

// The pictures use the free texts' anchor list: the rows the text layer fills, each row's object from its table.
std::vector<int32_t> TOAKWinm::FillPictureAnchorList(Dialog& dialog, ControlId listId, int32_t currentAnchor) {
  // The range is checked before narrowing: 65536 cast straight to int16_t would become object 0.
  // An index outside the table is passed on as -1.
  const bool inTable = currentAnchor >= 0 && currentAnchor < kAnchorTableSize;
  const int16_t current = inTable ? static_cast<int16_t>(currentAnchor) : -1;
  // Must come before the table is copied, since filling the list is what sets the table's rows.
  // The whole table is returned, not just the rows in use.
  FillAnchorList(dialog, listId, current);
  return {AnchorTable().begin(), AnchorTable().end()};
}

bool TOAKWinm::PictureAnchorPoint(int32_t anchor, Point2& out) const {
  // On failure `out` is left untouched, so callers must look at the result before using the point.
  if (!anchorsAvailable || anchor < 0 || anchor >= kAnchorTableSize) return false;
  out = AnchorPoint(static_cast<int16_t>(anchor));
  return true;
}

void TOAKWinm::RefreshMenuChecks(bool redrawMenuBar) {
  GetMenu().Check(CM_HIGH_RESOLUTION, highResolution_);
  TOAKWint::RefreshMenuChecks(redrawMenuBar);
}

void TOAKWinm::CleanupWindow() {
  FreePictureItems();
  TOAKWint::CleanupWindow();
}

// For changes made by the user. TakeOverPictures does not come through here, so loading a list
// does not mark the document as modified.
void TOAKWinm::PicturesChanged() {
  SetModified();
  InvalidateLayer(0);
  Invalidate();
}

void TOAKWinm::DrawPictures(Canvas& canvas) {
  if (pictures_.empty()) return;
  canvas.PlayOnDevice([this](DeviceContext& dc) {
    ::DrawPictures(pictures_, *pictureView_, dc, PaletteColor(ColorSlots()[0]), ColoredBackground());
  });
}

const PictureView& TOAKWinm::PictureViewOfWindow() const { return *pictureView_; }

void TOAKWinm::FreePictureItems() { pictures_.clear(); }

// The leading :: is needed: inside the class the plain name finds this member, which hides the
// list function.
void TOAKWinm::DeletePictureItem(int index) { ::DeletePictureItem(pictures_, index); }

std::shared_ptr<const EmfPicture> TOAKWinm::PasteMetafileFromClipboard() {
  ClipboardPicture taken = TakeClipboardPicture(CurrentBackend());
  switch (taken.state) {
    case ClipboardPictureState::Found:
      return std::make_shared<const EmfPicture>(std::move(*taken.picture));
    case ClipboardPictureState::Damaged:
      ErrorBox(ERR_CANNOT_PASTE);
      return nullptr;
    case ClipboardPictureState::None:
      // An empty clipboard leaves the switch and gets the message below it.
      break;
  }
  ErrorBox(ERR_NO_CLIPBOARD_GRAPHICS);
  return nullptr;
}

bool TOAKWinm::PictureClick(DevicePoint point) {
  const int hit = PictureAt(pictures_, *pictureView_, point);
  return hit >= 0 ? EditPicture(hit) : PastePictureAt(point);
}

bool TOAKWinm::PastePictureAt(DevicePoint point) {
  // Fetched before anything else, so a failed paste has shown its message and leaves the list as
  // it was.
  std::shared_ptr<const EmfPicture> metafile = PasteMetafileFromClipboard();
  if (!metafile) return false;
  const View& view = GetView();
  const DeviceSize client{view.PictureWidth(), view.PictureHeight()};
  if (!PlacePastedPicture(pictures_, std::move(metafile), point, client, ScreenReferenceCaps(), *pictureView_)) {
    // A frame without an extent has no size to show.
    ErrorBox(ERR_CANNOT_PASTE);
    return false;
  }
  PicturesChanged();
  return true;
}

bool TOAKWinm::EditPicture(int index) {
  // A reference into the list, edited in place by the dialog. `index` must be valid, and the list
  // must not change while the dialog is open.
  PictureItem& item = pictures_[static_cast<size_t>(index)];
  // Kept because converting to absolute and back may round; cancelling restores this copy instead
  // of converting.
  const PictureItem stored = item;
  MakePictureAbsolute(item, *pictureView_);
  const View& view = GetView();
  PictureDialogContext context;
  context.pixelsPerInch = CurrentBackend().ScreenPixelsPerInch();
  context.deviceRect = PictureDeviceRect(item, *pictureView_);
  context.unitsPerPixelX = view.UnitsPerPixel().x;
  context.unitsPerPixelY = view.UnitsPerPixel().y;
  context.view = {view.Corners().xmin, view.Corners().xmax, view.Corners().ymin, view.Corners().ymax};
  context.anchorsAvailable = PictureAnchorsAvailable();
  context.fillAnchorList = [this](Dialog& dialog, ControlId listId, int32_t current) {
    return FillPictureAnchorList(dialog, listId, current);
  };
  const int result = TMetaDlg(*this, item, std::move(context)).Execute();
  // The copy has to precede the deletion, as `item` refers to the list entry that
  // DeletePictureItem removes. A cut passes through both conditions.
  if (result == CM_COPY || result == CM_CUT) CurrentBackend().SetClipboardMetafile(*item.metafile);
  if (result == CM_DELETE || result == CM_CUT) {
    DeletePictureItem(index);
  } else if (result == kIdOk) {
    // Converted only when the picture stays; after a deletion `item` must not be touched any more.
    MakePictureRelative(item, *pictureView_);
  } else {
    item = stored;  // exactly the numbers it had: nothing was changed
    return false;
  }
  PicturesChanged();
  return true;
}

bool TOAKWinm::DragPicture(DevicePoint point) {
  const int hit = PictureAt(pictures_, *pictureView_, point);
  if (hit < 0) return false;
  PictureItem& item = pictures_[static_cast<size_t>(hit)];
  MakePictureAbsolute(item, *pictureView_);
  const DeviceRect rect = PictureDeviceRect(item, *pictureView_);
  const DevicePoint start{rect.left, rect.top};
  // The second argument is where inside the picture it was grabbed: a click at (130, 90) on a
  // picture whose corner is (100, 80) gives (30, 10). The result is used as the new top left
  // corner, not as the pointer's position.
  const DevicePoint end =
      DragRubberBox(*this, start, {point.x - rect.left, point.y - rect.top}, {rect.Width(), rect.Height()}, 0);
  MovePictureTopLeft(item, pictureView_->DeviceToWorld(end));
  MakePictureRelative(item, *pictureView_);
  PicturesChanged();
  return true;
}

void TOAKWinm::WritePictures() { ::WritePictures(OpenFile().Out(), pictures_); }

bool TOAKWinm::ReadPictures(PictureList& list) {
  std::optional<PictureList> read = ::ReadPictures(OpenFile().In());
  // A refused block leaves the caller's list unchanged.
  if (!read) return false;
  list = std::move(*read);
  return true;
}

void TOAKWinm::TakeOverPictures(PictureList list) {
  pictures_ = std::move(list);
  InvalidateLayer(0);
}

void TOAKWinm::SetHighResolution(bool on) {
  highResolution_ = on;
  RefreshMenuChecks(false);
}

void TOAKWinm::SetApplicationText(const std::string& text) { applicationText_ = text.substr(0, 19); }

void TOAKWinm::CmCopyToClipboard() { FigureToMetafile(true); }

void TOAKWinm::CmSaveMetafile() { FigureToMetafile(false); }

void TOAKWinm::CmHighResolution() { SetHighResolution(!highResolution_); }

void TOAKWinm::CeHighResolution(CommandState& state) const {
  state.enabled = CanExportPicture();
  state.checked = highResolution_;
}

CommandTable<TOAKWinm> TOAKWinm::Commands() {
  static constexpr CommandEntry<TOAKWinm> kTable[] = {
      {CM_COPY_TO_CLIPBOARD, &TOAKWinm::CmCopyToClipboard, &TOAKWinm::CeExport},
      {CM_SAVE_METAFILE, &TOAKWinm::CmSaveMetafile, &TOAKWinm::CeExport},
      {CM_HIGH_RESOLUTION, &TOAKWinm::CmHighResolution, &TOAKWinm::CeHighResolution},
  };
  return kTable;
}
