// Enhanced metafiles as they come from the clipboard or an .emf file: what the reader accepts is sized for a
// paste on two screens, fitted beside a click, played onto a painted surface and into a metafile of our own, and
// that metafile must be one the reader accepts in turn.
#include "draw/pictures/PicturePlacement.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/EmfWriter.h"
#include "platform/headless/RecordingDeviceContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<EmfPicture> picture = EmfPicture::FromBytes(std::vector<uint8_t>(data, data + size));
  if (!picture) return 0;
  for (const DeviceCaps& screen : {RecordingDeviceContext::DefaultCaps(), DeviceCaps{}}) {
    const DeviceSize pasted = PastedPictureSize(*picture, screen);
    if (pasted.width > 0 && pasted.height > 0) {
      const DeviceRect placed = FitPastedPicture(pasted, {10, 20}, {400, 300});
      Require(placed.left == 10 && placed.top == 20, "a pasted picture lands at the click");
      Require(placed.right <= 400 && placed.bottom <= 300, "a pasted picture fits the space beside the click");
    }
  }
  Bitmap canvas(64, 48);
  RecordingDeviceContext painted(RecordingDeviceContext::DefaultCaps(), &canvas);
  PlayMetafile(*picture, painted, {0, 0, 64, 48});
  EmfWriter writer(RecordingDeviceContext::DefaultCaps(), picture->Header().frame, "");
  PlayMetafile(*picture, writer, {0, 0, 64, 48});
  std::string why;
  Require(EmfPicture::FromBytes(writer.Finish(), &why).has_value(), "a played metafile is written as a sound one");
  return 0;
}
