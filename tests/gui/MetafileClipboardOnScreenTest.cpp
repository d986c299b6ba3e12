// Metafiles on Qt's clipboard (offscreen): offered as image/emf with a PNG of the same picture and no SVG, taken
// back from image/emf or image/x-emf.
#include "platform/EmfWriter.h"
#include "platform/MetafileClipboard.h"
#include "tests/support/QtBackendTest.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

class MetafileClipboardOnScreen : public QtBackendTest {
 protected:
  static EmfPicture RedBox() {
    DeviceCaps screen;
    screen.horzRes = 1000;
    screen.vertRes = 800;
    screen.horzSizeMm = 250;
    screen.vertSizeMm = 200;
    EmfWriter writer(screen, {0, 0, 2540, 2540}, "");
    writer.FillRect({0, 0, 100, 100}, DeviceBrush::Solid(MakeRgb(255, 0, 0)));
    return *EmfPicture::FromBytes(writer.Finish());
  }
};

TEST_F(MetafileClipboardOnScreen, OffersTheMetafileWithAPngBesideItAndNoPictureDressedAsSvg) {
  const EmfPicture picture = RedBox();
  backend_.SetClipboardMetafile(picture);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat("image/emf"));
  const QImage png = QImage::fromData(data->data("image/png"), "PNG");
  ASSERT_FALSE(png.isNull());
  // The picture's own pixels: an inch on its device of 4 pixels a millimetre (101.6).
  const int side = 102;
  EXPECT_EQ(png.width(), side);
  EXPECT_EQ(QColor(png.pixel(side / 2, side / 2)), QColor(255, 0, 0));
  // An SVG would have to be real vectors; a bitmap in an SVG wrapper is not offered.
  EXPECT_FALSE(data->hasFormat("image/svg+xml"));

  const ClipboardPicture taken = TakeClipboardPicture(backend_);
  ASSERT_EQ(taken.state, ClipboardPictureState::Found);
  EXPECT_EQ(*taken.picture, picture);
}

TEST_F(MetafileClipboardOnScreen, ReadsTheOlderTypeNameAndRefusesDamage) {
  const EmfPicture box = RedBox();
  const std::vector<uint8_t>& bytes = box.Bytes();
  auto* data = new QMimeData;
  data->setData("image/x-emf", QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
  EXPECT_EQ(TakeClipboardPicture(backend_).state, ClipboardPictureState::Found);

  auto* damaged = new QMimeData;
  damaged->setData("image/emf", QByteArray(reinterpret_cast<const char*>(bytes.data()), 100));
  QGuiApplication::clipboard()->setMimeData(damaged);
  EXPECT_EQ(TakeClipboardPicture(backend_).state, ClipboardPictureState::Damaged);

  QGuiApplication::clipboard()->setText("tekst");
  EXPECT_EQ(TakeClipboardPicture(backend_).state, ClipboardPictureState::None);
}

}  // namespace
