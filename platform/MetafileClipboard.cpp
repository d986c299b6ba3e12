/*
 * Takes a metafile from the clipboard as a checked picture, and draws such a picture into a bitmap
 * as a preview. The preview's size is the picture's frame, in hundredths of a millimetre, times a
 * pixel density worked out for each axis.
 */
#include "platform/MetafileClipboard.h"

#include "platform/EmfPlayer.h"

#include <algorithm>
#include <cmath>

ClipboardPicture TakeClipboardPicture(const Backend& backend) {
  ClipboardPicture result;
  std::vector<uint8_t> bytes;
  // A metafile whose bytes cannot be fetched also counts as None; Damaged needs bytes that the
  // reader refused.
  if (!backend.ClipboardHasMetafile() || !backend.ClipboardMetafile(bytes)) return result;
  result.picture = EmfPicture::FromBytes(std::move(bytes), &result.reason);
  result.state = result.picture ? ClipboardPictureState::Found : ClipboardPictureState::Damaged;
  return result;
}

namespace {

int PreviewSide(long double hundredthsOfMm, long double pixelsPerHundredth) {
  const long double pixels = hundredthsOfMm * pixelsPerHundredth;
  // Negated so that a NaN also gives 1, like a zero or negative size.
  if (!(pixels >= 1)) return 1;
  return static_cast<int>(std::min<long double>(std::roundl(pixels), 4096));
}

// Pixels per hundredth of a millimetre of the device the picture was recorded on, so that the preview has the
// picture's own pixels; the screen's resolution for a picture that names no device.
long double PixelsPerHundredth(int32_t devicePixels, int32_t deviceMillimetres, int screenPpi) {
  // 1920 pixels over 480 mm give 0.04, so a frame 21000 wide becomes 840 pixels.
  if (devicePixels > 0 && deviceMillimetres > 0) return static_cast<long double>(devicePixels) / deviceMillimetres / 100;
  return static_cast<long double>(screenPpi) / 2540;
}

}  // namespace

Bitmap MetafilePreview(const EmfPicture& picture, Backend& backend) {
  const emf::Header& header = picture.Header();
  const emf::Rect32& frame = header.frame;
  const int ppi = backend.ScreenPixelsPerInch() > 0 ? backend.ScreenPixelsPerInch() : 96;
  // Widened before subtracting, as the difference of two int32 edges may overflow.
  const int width = PreviewSide(static_cast<long double>(frame.right) - frame.left,
                                PixelsPerHundredth(header.deviceWidth, header.millimetresWidth, ppi));
  const int height = PreviewSide(static_cast<long double>(frame.bottom) - frame.top,
                                 PixelsPerHundredth(header.deviceHeight, header.millimetresHeight, ppi));
  Bitmap preview(width, height);
  if (std::unique_ptr<DeviceContext> dc = backend.CreateBitmapContext(preview)) {
    PlayMetafile(picture, *dc, {0, 0, width, height});
  }
  return preview;
}
