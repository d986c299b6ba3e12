// The picture block of the documents: an int16 count (negative with anchors) and records that carry enhanced
// metafiles. What is read is drawn through the player, written back, and that block reads again to the same bytes.
#include "draw/pictures/PictureList.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/EmfPlayer.h"
#include "platform/headless/RecordingDeviceContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  std::optional<PictureList> list = ReadPictures(in);
  if (!list) return 0;
  for (const PictureItem& item : *list) {
    RecordingDeviceContext dc;
    PlayMetafile(*item.metafile, dc, {0, 0, 200, 100});
  }
  BinWriter out;
  WritePictures(out, *list);
  BinReader again(out.Data());
  std::optional<PictureList> reread = ReadPictures(again);
  Require(reread.has_value(), "a written picture block is read again");
  Require(reread->size() == list->size(), "the same number of pictures reads back");
  Require(again.Remaining() == 0, "the block is read to its end");
  BinWriter second;
  WritePictures(second, *reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
