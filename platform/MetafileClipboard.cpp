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

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = (static_cast<uint32_t>(bytes[i]) << 16) |
                       (i + 1 < bytes.size() ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0u) |
                       (i + 2 < bytes.size() ? static_cast<uint32_t>(bytes[i + 2]) : 0u);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

std::string SvgShowingPng(const std::vector<uint8_t>& png, int width, int height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
         "width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n"
         "<image x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" xlink:href=\"data:image/png;base64," +
         Base64(png) + "\"/>\n</svg>\n";
}
