/*
 * Works out where a pasted picture lands and how large it is, converts between pixels and
 * centimetres, and prepares the frame, description and file name of an export. A paste runs from
 * the metafile's size on the screen through fitting beside the click to a world rectangle, which
 * is appended to the list.
 */
#include "draw/pictures/PicturePlacement.h"

#include <cmath>

DeviceSize PastedPictureSize(const EmfPicture& picture, const DeviceCaps& screen) {
  return {picture.FrameWidthPixels(screen.horzRes, screen.horzSizeMm),
          picture.FrameHeightPixels(screen.vertRes, screen.vertSizeMm)};
}

DeviceRect FitPastedPicture(DeviceSize size, DevicePoint click, DeviceSize client) {
  long double width = size.width, height = size.height;
  const long double spaceX = client.width - click.x, spaceY = client.height - click.y;
  // A 400 by 200 picture clicked at (300, 100) in a 500 by 400 client has 200 pixels to the right,
  // so it becomes 200 by 100. The height is scaled while width still holds the old value. The
  // second step can only narrow the picture further, so the first fit still holds.
  if (width > spaceX && width > 0) {
    height = std::roundl(height * spaceX / width);
    width = spaceX;
  }
  if (height > spaceY && height > 0) {
    width = std::roundl(width * spaceY / height);
    height = spaceY;
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  return {click.x, click.y, click.x + w, click.y + h};
}

PictureSizeCm PictureSizeInCm(const DeviceRect& rect, int ppi) {
  if (ppi <= 0) return {};
  return {static_cast<long double>(rect.right - rect.left) * 2.54L / ppi,
          static_cast<long double>(rect.bottom - rect.top) * 2.54L / ppi};
}

bool ApplyPictureSizeCm(PictureRect& rect, PictureSizeCm size, long double unitsPerPixelX, long double unitsPerPixelY,
                        int ppi, const ViewExtent& view) {
  // Written as a negated comparison so that a size that is not a number is refused too.
  if (!(size.width >= 0.1L) || !(size.height >= 0.1L)) return false;
  // At 96 pixels per inch and 0.02 units per pixel, 5.08 cm is 192 pixels or 3.84 units. Both new
  // edges are checked before either is stored.
  const long double xRight = rect.xLeft + unitsPerPixelX * size.width * ppi / 2.54L;
  const long double yBottom = rect.yTop - unitsPerPixelY * size.height * ppi / 2.54L;
  if (xRight > view.xMax || yBottom < view.yMin) return false;
  rect.xRight = xRight;
  rect.yBottom = yBottom;
  return true;
}

MetafileScale FigureMetafileScale(const DeviceCaps& screen, int multiplier) {
  MetafileScale s;
  // A screen 1000 pixels and 250 mm wide gives 25, or 225 with multiplier 9. Without a resolution
  // the scale stays 0 and the frame shrinks to nothing on that axis.
  if (screen.horzRes > 0) s.x = static_cast<long double>(multiplier) * 100 * screen.horzSizeMm / screen.horzRes;
  if (screen.vertRes > 0) s.y = static_cast<long double>(multiplier) * 100 * screen.vertSizeMm / screen.vertRes;
  return s;
}

emf::Rect32 FigureMetafileFrame(const DeviceRect& client, MetafileScale scale) {
  auto scaled = [](int v, long double k) { return static_cast<int32_t>(std::lroundl(v * k)); };
  return {scaled(client.left, scale.x), scaled(client.top, scale.y), scaled(client.right, scale.x),
          scaled(client.bottom, scale.y)};
}

std::string FigureMetafileDescription(const std::string& applicationText, const std::string& documentName) {
  std::string out = applicationText;
  // The zeros are added as characters, since a string literal holding only a zero would append
  // nothing. The result must be passed on with its length, not as a zero-terminated string.
  out += '\0';
  out += documentName;
  out += '\0';
  out += '\0';
  return out;
}

std::string MetafileNameFor(const std::string& documentName) { return ExportNameFor(documentName, "emf"); }

std::string ExportNameFor(const std::string& documentName, const std::string& extension) {
  const size_t slash = documentName.find_last_of('/');
  const size_t dot = documentName.find_last_of('.');
  // A dot counts only after the last slash, so "a.b/fig" becomes "a.b/fig.emf" and the directory
  // name stays whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    return documentName.substr(0, dot) + "." + extension;
  }
  return documentName + "." + extension;
}

bool PlacePastedPicture(PictureList& list, std::shared_ptr<const EmfPicture> metafile, DevicePoint click,
                        DeviceSize client, const DeviceCaps& screen, const PictureView& view) {
  if (!metafile) return false;
  const DeviceSize size = PastedPictureSize(*metafile, screen);
  if (size.width <= 0 || size.height <= 0) return false;
  const DeviceRect device = FitPastedPicture(size, click, client);
  const WorldPoint topLeft = view.DeviceToWorld({device.left, device.top});
  const WorldPoint bottomRight = view.DeviceToWorld({device.right, device.bottom});
  // The values follow the field order of PictureRect: left, right, bottom, top.
  AppendPastedPicture(list, std::move(metafile), {topLeft.x, bottomRight.x, bottomRight.y, topLeft.y});
  return true;
}
