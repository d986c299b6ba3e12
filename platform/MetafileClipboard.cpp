#include "platform/MetafileClipboard.h"

#include "platform/EmfPlayer.h"

#include <algorithm>
#include <cmath>

ClipboardPicture TakeClipboardPicture(const Backend& backend) {
  ClipboardPicture result;
  std::vector<uint8_t> bytes;
  if (!backend.ClipboardHasMetafile() || !backend.ClipboardMetafile(bytes)) return result;
  result.picture = EmfPicture::FromBytes(std::move(bytes), &result.reason);
  result.state = result.picture ? ClipboardPictureState::Found : ClipboardPictureState::Damaged;
  return result;
}

namespace {

int PreviewSide(long double hundredthsOfMm, int ppi) {
  const long double pixels = hundredthsOfMm * ppi / 2540.0L;
  if (!(pixels >= 1)) return 1;
  return static_cast<int>(std::min<long double>(std::roundl(pixels), 4096));
}

}  // namespace

Bitmap MetafilePreview(const EmfPicture& picture, Backend& backend) {
  const emf::Rect32& frame = picture.Header().frame;
  const int ppi = backend.ScreenPixelsPerInch() > 0 ? backend.ScreenPixelsPerInch() : 96;
  const int width = PreviewSide(static_cast<long double>(frame.right) - frame.left, ppi);
  const int height = PreviewSide(static_cast<long double>(frame.bottom) - frame.top, ppi);
  Bitmap preview(width, height);
  if (std::unique_ptr<DeviceContext> dc = backend.CreateBitmapContext(preview)) {
    PlayMetafile(picture, *dc, {0, 0, width, height});
  }
  return preview;
}
