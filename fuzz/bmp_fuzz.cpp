// .bmp pictures as they come from disk: a picture decoded is encoded again, and that decodes to the same pixels.
#include "fuzz/support/FuzzSupport.h"
#include "platform/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  Bitmap picture;
  if (!DecodeBmp(bytes, picture)) return 0;
  const std::vector<uint8_t> encoded = EncodeBmp(picture);
  Bitmap again;
  Require(DecodeBmp(encoded, again), "an encoded picture decodes again");
  Require(again.Width() == picture.Width() && again.Height() == picture.Height(), "the same size");
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Require(again.Pixel(x, y) == picture.Pixel(x, y), "the same pixels");
    }
  }
  return 0;
}
