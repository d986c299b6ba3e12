/*
 * Builds metafiles in memory with EmfWriter, writes them to temporary files and runs the installed
 * outside readers on each. The scene goes out at one and nine times its size. A figure with
 * nothing drawn covers the shortest stream.
 */
#include "platform/EmfWriter.h"
#include "base/FileIo.h"
#include "tests/platform/EmfOutsideReaders.h"
#include "tests/platform/EmfTestFiles.h"

namespace {

// Draws the scene at `scale` times its size, as a high-resolution copy of the figure does.
class Scaled {
 public:
  static std::vector<uint8_t> Write(int scale) {
    // The frame is in hundredths of a millimetre, 25 to a pixel of the exact screen, so scale 1 is
    // 400 by 300 pixels and scale 9 is 3600 by 2700.
    EmfWriter writer(emftest::ExactScreen(), {0, 0, 10000 * scale, 7500 * scale},
                     std::string("Quelmar\0/tmp/crtez.qel\0\0", 24));
    if (scale == 1) {
      emftest::DrawScene(writer);
    } else {
      writer.SetPen(DevicePen::Solid(MakeRgb(0, 0, 0), scale));
      writer.Rectangle({10 * scale, 10 * scale, 390 * scale, 290 * scale});
      LogFontRecord font;
      font.height = -12 * scale;
      font.SetFaceName("Liberation Sans");
      writer.SetFont(font);
      writer.TextOut(20 * scale, 20 * scale, "P = 1/2 \xB7 a \xB7 v");
    }
    Bitmap dot(3, 3);
    dot.SetPixel(1, 1, MakeRgb(255, 0, 0));
    writer.DrawBitmap(380 * scale, 5 * scale, {3, 3}, dot, 0, 0, RasterOp::Copy);
    return writer.Finish();
  }
};

TEST(EmfOutsideReaders, OpenTheSceneAtOneAndNineTimesTheScreen) {
  for (int scale : {1, 9}) {
    const std::string path = emftest::TempPath("scene-" + std::to_string(scale) + ".emf");
    ASSERT_TRUE(WriteFileAtomically(path, Scaled::Write(scale)));
    emftest::ExpectOutsideReadersOpen(path);
  }
}

TEST(EmfOutsideReaders, OpenAnEmptyFigure) {
  EmfWriter writer(emftest::ExactScreen(), {0, 0, 10000, 7500}, "");
  const std::string path = emftest::TempPath("empty.emf");
  ASSERT_TRUE(WriteFileAtomically(path, writer.Finish()));
  emftest::ExpectOutsideReadersOpen(path);
}

}  // namespace
