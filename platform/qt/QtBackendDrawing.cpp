// The Qt back end's drawing surfaces, font dialog and clipboard.
#include "platform/MetafileClipboard.h"
#include "platform/Window.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QMimeData>
#include <QScreen>

#include <cmath>

namespace {

// The cast holds because CreateNativeWindow makes nothing but QtWindow objects. A null result
// gives a dialog without a parent.
QWidget* OwnerWidget(Window* owner) {
  if (owner == nullptr || owner->Native() == nullptr) return nullptr;
  return static_cast<QtWindow*>(owner->Native())->Widget();
}

}  // namespace

// Without a screen the answer is 96. The lower bound of 1 matters because CreateBitmapContext
// divides by this value.
int QtBackend::ScreenPixelsPerInch() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 96;
  return std::max(1, static_cast<int>(std::lround(screen->logicalDotsPerInchY())));
}

std::unique_ptr<DeviceContext> QtBackend::CreateBitmapContext(Bitmap& target) {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::Memory;
  caps.logPixelsX = caps.logPixelsY = ScreenPixelsPerInch();
  const ScreenSize screen = Screen();
  // An inch is 25.4 mm, kept in integers as 254 / 10 and rounded down: 1920 pixels at 96 ppi give
  // 1920 * 254 / 960 = 508 mm, and 1080 give 285.
  caps.horzSizeMm = screen.width * 254 / (caps.logPixelsX * 10);
  caps.vertSizeMm = screen.height * 254 / (caps.logPixelsY * 10);
  return std::make_unique<QtImageDeviceContext>(target, caps);
}

// Works on local copies and writes to data only at the end, so cancelling the font dialog returns
// false with data untouched. The colour dialog follows only when effects are wanted.
bool QtBackend::ShowFontDialog(Window* owner, FontDialogData& data) {
  QFont initial = QtFontFor(data.font);
  if (data.pointSizeTenths > 0) initial.setPointSizeF(data.pointSizeTenths / 10.0);
  // The dialogs run their own event loop, in which the owner may be destroyed. The QPointer then
  // turns null, and the colour dialog opens without a parent instead of using a dangling pointer.
  QPointer<QWidget> parent = OwnerWidget(owner);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent, ToQt(data.caption), QFontDialog::DontUseNativeDialog);
  if (!ok) return false;
  ColorRef color = data.color;
  if (data.effects) {
    const QColor picked = QColorDialog::getColor(QColor(RedOf(color), GreenOf(color), BlueOf(color)), parent,
                                                 ToQt(data.caption));
    // Cancelling the colour dialog gives an invalid colour: the old one stays, while the font
    // already chosen is still taken.
    if (picked.isValid()) color = MakeRgb(picked.red(), picked.green(), picked.blue());
  }
  LogFontRecord font = data.font;
  // The face keeps its stored name while the user stays with its substitute.
  if (QtFontFor(data.font).family() != chosen.family()) font.SetFaceName(FromQt(chosen.family()));
  // pointSizeF is -1 for a font whose size was set in pixels, hence the fallback of 12 points.
  const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : 12.0;
  // A negative height means the em height rather than the cell height, as in a Windows LOGFONT. At
  // 96 ppi, 10.5 points give 10.5 * 96 / 72 = 14, stored as -14, with 105 in pointSizeTenths.
  font.height = -static_cast<int32_t>(std::lround(points * ScreenPixelsPerInch() / 72.0));
  font.width = 0;
  font.weight = static_cast<int32_t>(chosen.weight());
  font.italic = chosen.italic() ? 1 : 0;
  // Without effects, underline and strikeout keep the values they came in with, whatever the
  // dialog returned.
  if (data.effects) {
    font.underline = chosen.underline() ? 1 : 0;
    font.strikeOut = chosen.strikeOut() ? 1 : 0;
  }
  data.font = font;
  data.pointSizeTenths = static_cast<int>(std::lround(points * 10));
  data.color = color;
  return true;
}

bool QtBackend::ClipboardHasText() const { return QGuiApplication::clipboard()->mimeData()->hasText(); }

std::string QtBackend::ClipboardText() const { return FromQt(QGuiApplication::clipboard()->text()); }

void QtBackend::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

bool QtBackend::ClipboardHasBitmap() const { return QGuiApplication::clipboard()->mimeData()->hasImage(); }

bool QtBackend::ClipboardBitmap(Bitmap& out) const {
  // RGB32 holds one 32-bit value per pixel, which lets the rows be copied whole. Converting a null
  // image gives a null image again, so one test after the conversion is enough.
  const QImage image = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return false;
  Bitmap picture(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), picture.Data() + static_cast<size_t>(y) * static_cast<size_t>(image.width()));
  }
  // Assigned last, so out is unchanged when there is no image.
  out = std::move(picture);
  return true;
}

void QtBackend::SetClipboardBitmap(const Bitmap& bitmap) {
  const QImage image(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                     bitmap.Width() * 4, QImage::Format_RGB32);
  // The QImage above only borrows the bitmap's memory. The clipboard keeps its image after this
  // call returns, so it must get a deep copy.
  QGuiApplication::clipboard()->setImage(image.copy());
}

namespace {

const char* const kEmfMime = "image/emf";
const char* const kEmfMimeOld = "image/x-emf";

}  // namespace

bool QtBackend::ClipboardHasMetafile() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && (data->hasFormat(kEmfMime) || data->hasFormat(kEmfMimeOld));
}

// Tries the current MIME name first and the older one when that yields nothing. Data above
// kMaxMetafileBytes is refused before it is copied, and out is written only on success.
bool QtBackend::ClipboardMetafile(std::vector<uint8_t>& out) const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return false;
  QByteArray bytes = data->data(kEmfMime);
  if (bytes.isEmpty()) bytes = data->data(kEmfMimeOld);
  if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) > kMaxMetafileBytes) return false;
  out.assign(reinterpret_cast<const uint8_t*>(bytes.constData()),
             reinterpret_cast<const uint8_t*>(bytes.constData()) + bytes.size());
  return true;
}

void QtBackend::SetClipboardMetafile(const EmfPicture& picture) {
  const Bitmap preview = MetafilePreview(picture, *this);
  // Borrows the memory of preview, which is enough here: the PNG is encoded before preview goes
  // out of scope.
  const QImage image(reinterpret_cast<const uchar*>(preview.Data()), preview.Width(), preview.Height(),
                     preview.Width() * 4, QImage::Format_RGB32);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // Both formats go into one QMimeData because each clipboard call replaces the whole content. A
  // program that cannot read the metafile can still take the PNG. setMimeData takes ownership, so
  // the object is not deleted here.
  auto* data = new QMimeData;
  const std::vector<uint8_t>& emf = picture.Bytes();
  data->setData(kEmfMime, QByteArray(reinterpret_cast<const char*>(emf.data()), static_cast<qsizetype>(emf.size())));
  data->setData("image/png", png);
  QGuiApplication::clipboard()->setMimeData(data);
}
