// The free-text (and measure-text) block: an int16 count and 179-byte records. What is read is drawn into a
// metafile as the screen and the nine-times copy set its font (which must come out sound), written back, and that
// block reads again and writes the same bytes.
#include "draw/TextList.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/EmfReader.h"
#include "platform/EmfWriter.h"
#include "platform/headless/RecordingDeviceContext.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  TextList list;
  if (!ReadTextList(in, false, list)) return 0;
  EmfWriter metafile(RecordingDeviceContext::DefaultCaps(), {0, 0, 10000, 7500}, "");
  RecordingDeviceContext screen;
  for (const TextItem& item : list) {
    LogFontRecord font = item.font;
    for (DeviceContext* dc : {static_cast<DeviceContext*>(&metafile), static_cast<DeviceContext*>(&screen)}) {
      dc->SetFont(font);
      const DeviceSize extent = dc->TextExtent(item.text);
      dc->FillRect({100, 50, 100 + extent.width, 50 + extent.height}, DeviceBrush::Solid(0));
      dc->TextOut(100, 50, item.text);
    }
    font.height = -(std::abs(static_cast<int>(item.pointSize)) * 9);
    metafile.SetFont(font);
    metafile.TextOut(100, 50, item.text);
  }
  Require(EmfPicture::FromBytes(metafile.Finish()).has_value(), "the texts drawn into a metafile make a sound one");
  BinWriter out;
  WriteTextList(out, list);
  BinReader again(out.Data());
  TextList reread;
  Require(ReadTextList(again, false, reread), "a written text block is read again");
  Require(reread.size() == list.size(), "the same number of texts reads back");
  Require(again.Remaining() == 0, "the block is read to its end");
  BinWriter second;
  WriteTextList(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
