#include "platform/EmfWriter.h"
#include "platform/MetafileClipboard.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/platform/EmfTestFiles.h"

#include <gtest/gtest.h>

namespace {

EmfPicture BlueBox() {
  // A frame of 25.4 by 12.7 mm on a device of 4 pixels a millimetre: 101.6 by 50.8 of its pixels.
  EmfWriter writer(emftest::ExactScreen(), {0, 0, 2540, 1270}, "");
  writer.SetPen(DevicePen::Null());
  writer.SetBrush(DeviceBrush::Solid(MakeRgb(0, 0, 255)));
  writer.FillRect({0, 0, 400, 200}, DeviceBrush::Solid(MakeRgb(0, 0, 255)));
  return *EmfPicture::FromBytes(writer.Finish());
}

TEST(MetafileClipboard, ACopiedPictureComesBackWithItsPreviewBesideIt) {
  HeadlessBackend backend;
  const EmfPicture picture = BlueBox();
  backend.SetClipboardMetafile(picture);
  const ClipboardPicture taken = TakeClipboardPicture(backend);
  ASSERT_EQ(taken.state, ClipboardPictureState::Found);
  EXPECT_EQ(*taken.picture, picture);
  Bitmap preview;
  ASSERT_TRUE(backend.ClipboardBitmap(preview));
  // The preview has the picture's own pixels, whatever the screen's resolution.
  EXPECT_EQ(preview.Width(), 102);
  EXPECT_EQ(preview.Height(), 51);
  EXPECT_EQ(preview.Pixel(10, 10), MakeRgb(0, 0, 255));
  // Copying text replaces the picture.
  backend.SetClipboardText("x");
  EXPECT_EQ(TakeClipboardPicture(backend).state, ClipboardPictureState::None);
}

TEST(MetafileClipboard, DamagedBytesFromAnotherProgramAreRefusedWithTheReason) {
  HeadlessBackend backend;
  std::vector<uint8_t> bytes = BlueBox().Bytes();
  bytes[bytes.size() - 20] = 0x77;  // the EOF record's type
  backend.SetClipboardMetafileBytes(bytes);
  const ClipboardPicture taken = TakeClipboardPicture(backend);
  EXPECT_EQ(taken.state, ClipboardPictureState::Damaged);
  EXPECT_FALSE(taken.picture.has_value());
  EXPECT_FALSE(taken.reason.empty());
}

}  // namespace
