// The Qt drawing surfaces (offscreen): the picture layer's background over a bitmap, the colour picker's cells,
// text in the substituted faces, and a printout into a PDF file.
#include "docwin/Palette.h"
#include "docwin/TColWin.h"
#include "docwin/TOAKWin.h"
#include "platform/Printer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtWindow.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The tests draw into a window's picture, a plain bitmap or a print job, and then read back the
// pixels or the finished file. Bitmap contexts come from backend_ and file paths from folders_,
// both inherited.
class DrawingSurfaceOnScreen : public QtBackendTest {};

// Counts the paints a widget gets, and keeps the area of the last one.
class PaintWatch : public QObject {
 public:
  // Qt drops an event filter when its object is destroyed, so a watch needs no removal at the end
  // of a test.
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;
  QRegion last;

 protected:
  // The cast holds only because the type was checked first. Returning false passes the event on;
  // true would swallow it and the widget would not paint at all.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      last = static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

// The pixels where the image, from row `top` down, differs from the picture (colours only).
int PixelsUnlikeThePicture(const QImage& image, int top, const Bitmap& picture) {
  // The loops run over the picture's size, so the image must be at least as wide and have `top`
  // more rows; the caller asserts both sizes first.
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The mask drops the top byte, where a QImage pixel keeps its alpha, so that equal colours
      // compare equal.
      const uint32_t shown = image.pixel(x, y + top) & 0xFFFFFFu;
      // Pixels lie row after row: in a picture 100 wide, (3, 2) is at 2 * 100 + 3 = 203.
      const uint32_t drawn = picture.Data()[static_cast<size_t>(y) * picture.Width() + x] & 0xFFFFFFu;
      count += shown != drawn ? 1 : 0;
    }
  }
  return count;
}

TEST_F(DrawingSurfaceOnScreen, AChangedPictureOrAPaintAskedForRepaintsOnlyTheDrawingAreaAndShowsItPixelForPixel) {
  TKest2Win window(nullptr, "lik.ql2", 0);
  ASSERT_TRUE(window.Create());
  window.SetFrame({20, 20, 420, 300});
  window.Show();
  // Lets the paints caused by showing the window happen now, before the watches are set, so that
  // they are not counted below.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto* top = dynamic_cast<QMainWindow*>(static_cast<QtWindow*>(window.Native())->Widget());
  ASSERT_NE(top, nullptr);
  QMenuBar* bar = top->menuBar();
  ASSERT_TRUE(bar->isVisible());
  const int barHeight = bar->height();
  ASSERT_GT(barHeight, 0);

  PaintWatch barPaints(bar);
  PaintWatch topPaints(top);
  {
    // The block ends the drawing context before the picture is shown.
    std::unique_ptr<DeviceContext> dc = window.DrawingContext();
    dc->SetPen(DevicePen::Null());
    dc->SetBrush(DeviceBrush::Solid(MakeRgb(200, 0, 0)));
    dc->Rectangle({10, 10, 60, 40});
  }
  window.ShowPicture();
  EXPECT_EQ(barPaints.paints, 0);
  // No events are processed between ShowPicture and this check, so the one paint has to happen
  // inside the call, not be queued for later.
  EXPECT_EQ(topPaints.paints, 1);
  const QRect drawingArea(0, barHeight, top->width(), top->height() - barHeight);
  EXPECT_EQ(topPaints.last.boundingRect(), drawingArea);

  // Painted whole, the window shows its picture below the bar pixel for pixel, and the bar's strip as the bar
  // alone shows it.
  const Bitmap& picture = window.Picture();
  EXPECT_EQ(picture.Pixel(30, 20), MakeRgb(200, 0, 0));
  // Both grabs are brought to the same format because QImage's == treats images of different
  // formats as unequal.
  const QImage shot = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.width(), picture.Width());
  ASSERT_EQ(shot.height(), barHeight + picture.Height());
  EXPECT_EQ(PixelsUnlikeThePicture(shot, barHeight, picture), 0);
  const QImage barShot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.copy(bar->geometry()), barShot);

  // A window asked to paint itself (a new view, say) paints its drawing area, not its menu bar (the grabs above
  // painted the bar into their pictures).
  const int paintsBefore = topPaints.paints;
  const int barPaintsBefore = barPaints.paints;
  window.Invalidate();
  // Here the events do run before the check: however many rounds it takes, the request must end in
  // exactly one more paint.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(barPaints.paints, barPaintsBefore);
  EXPECT_EQ(topPaints.paints, paintsBefore + 1);
  EXPECT_EQ(topPaints.last.boundingRect(), drawingArea);
  window.Destroy();
}

TEST_F(DrawingSurfaceOnScreen, BackgroundOfALayerIsTheSlotColourUnderTheSmallPicture) {
  TOAKWin window(nullptr, "slika.ql2");
  ASSERT_TRUE(window.Create());
  window.ColorSlotAt(0).index = 12;
  window.SetPicture(40, 30, {0, 0});
  backend_.SetClipboardBitmap([] {
    Bitmap b(10, 5);
    b.Fill(MakeRgb(0, 0, 255));
    // Red marks the last pixel of the 10 by 5 bitmap. Finding it at (9, 4) of the layer shows that
    // the bitmap was placed at the corner, neither stretched nor shifted.
    b.SetPixel(9, 4, MakeRgb(255, 0, 0));
    return b;
  }());
  ASSERT_TRUE(window.ExecuteCommand(CM_PASTE_BACKGROUND_BITMAP));

  Bitmap layer(40, 30);
  std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(layer);
  window.PaintBackground(*dc);
  // The context is let go before the layer's pixels are read.
  dc.reset();
  EXPECT_EQ(window.ActualBackgroundColor(), PaletteColor(12));
  EXPECT_EQ(layer.Pixel(0, 0), MakeRgb(0, 0, 255));
  EXPECT_EQ(layer.Pixel(9, 4), MakeRgb(255, 0, 0));
  // The first column to the right of the bitmap: columns 0 to 9 are its own, so from 10 on the
  // slot's colour shows.
  EXPECT_EQ(layer.Pixel(10, 4), PaletteColor(12));
  EXPECT_EQ(layer.Pixel(39, 29), PaletteColor(12));
  window.Destroy();
}

TEST_F(DrawingSurfaceOnScreen, LinesLeaveOutTheirEndPixelAndXorUndoesItself) {
  Bitmap picture(20, 20);
  std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(picture);
  dc->SetPen(DevicePen::Solid(MakeRgb(0, 0, 0)));
  dc->MoveTo(2, 5);
  // From 2 to 12 the line inks ten pixels, 2 to 11. The end pixel stays white, so a line that
  // continues from there does not ink it twice.
  dc->LineTo(12, 5);
  EXPECT_EQ(dc->Pixel(2, 5), MakeRgb(0, 0, 0));
  EXPECT_EQ(dc->Pixel(11, 5), MakeRgb(0, 0, 0));
  EXPECT_EQ(dc->Pixel(12, 5), MakeRgb(255, 255, 255));

  const Bitmap before = picture;
  dc->SetRasterOp(RasterOp::Xor);
  // White has all colour bits set, so Xor inverts what it meets: white 255 ^ 255 gives black 0,
  // and the second rectangle turns 0 back into 255. The null brush keeps the inside out of it.
  dc->SetPen(DevicePen::Solid(MakeRgb(255, 255, 255)));
  dc->SetBrush(DeviceBrush::Null());
  dc->Rectangle({1, 1, 15, 15});
  EXPECT_EQ(dc->Pixel(1, 1), MakeRgb(0, 0, 0));
  dc->Rectangle({1, 1, 15, 15});
  EXPECT_EQ(picture, before);
}

TEST_F(DrawingSurfaceOnScreen, TextIsMeasuredInTheSubstitutedFaces) {
  Bitmap picture(200, 60);
  std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(picture);
  LogFontRecord courier;
  // A negative height gives the em itself, 16 pixels; the metrics' height takes in ascent and
  // descent, so it is tested as at least 16.
  courier.height = -16;
  courier.weight = 400;
  courier.SetFaceName("Courier New");
  dc->SetFont(courier);
  const DeviceSize one = dc->TextExtent("M");
  EXPECT_GT(one.width, 0);
  EXPECT_EQ(dc->TextExtent("iiii").width, dc->TextExtent("MMMM").width);  // a fixed-pitch face
  EXPECT_GE(dc->GetTextMetrics().height, 16);
  LogFontRecord symbol = courier;
  symbol.SetFaceName("Symbol");
  // The symbol face is addressed by Latin letters, so the text has to be translated to Greek
  // before Qt draws it.
  EXPECT_EQ(QtTextFor(symbol, "p").toStdString(), "\xCF\x80");  // pi
  dc->SetFont(symbol);
  dc->SetTextColor(MakeRgb(0, 0, 0));
  dc->SetBackgroundMode(BackgroundMode::Transparent);
  dc->TextOut(10, 10, "p");
  bool inked = false;
  // One fully black pixel in the 20 by 20 box from the text's origin is enough; the glyph's shape
  // is left open because it depends on the installed face.
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) inked = inked || picture.Pixel(x, y) == MakeRgb(0, 0, 0);
  EXPECT_TRUE(inked);
}

// A positive height counts the leading, so the face's em is 7/8 of it; above 306,783,378 seven times the height
// is more than an int holds. The pixel sizes are worked out by hand.
TEST_F(DrawingSurfaceOnScreen, FontPixelSizesOfAnyHeightAreTakenWithoutWrappingRound) {
  // Positive heights are multiplied by 7 and then divided by 8, rounding down: 16 gives 112 / 8 =
  // 14, and 2147483653 / 8 = 268435456.6 gives 268435456. Negative heights lose only their sign,
  // and 0 stands for a default of 16.
  struct Row {
    int32_t height;
    int pixels;
  } rows[] = {
      {16, 14},
      {-16, 16},
      {0, 16},
      {306783379, 268435456},   // 2147483653 / 8
      {INT32_MAX, 1879048191},  // 15032385529 / 8
      {-INT32_MAX, INT32_MAX},
      {INT32_MIN, INT32_MAX},   // its size does not fit an int32 either: the largest there is
  };
  for (const Row& row : rows) {
    LogFontRecord font;
    font.height = row.height;
    font.SetFaceName("Courier New");
    EXPECT_EQ(QtFontFor(font).pixelSize(), row.pixels) << row.height;
  }
}

TEST_F(DrawingSurfaceOnScreen, PickerCellsShowThePalette) {
  TOAKWin window(nullptr, "boje.ql2");
  ASSERT_TRUE(window.Create());
  // Editing a slot comes first; the picker asked for on the next line must then exist.
  window.EditColorSlot(0);
  TColWin* picker = window.ColorPicker();
  ASSERT_NE(picker, nullptr);
  picker->SetPicture(160, 160, {0, 0});
  Bitmap layer(160, 160);
  std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(layer);
  picker->DrawPicker(*dc);
  dc.reset();
  for (int index = 1; index <= 24; ++index) {
    // Six colours to a row in cells of 20 pixels, tested at their centres. Index 1 is column 1,
    // row 1, so (30, 70); index 24 is column 23 % 6 + 1 = 6, row 23 / 6 + 1 = 4, so (130, 130).
    const int column = (index - 1) % 6 + 1, row = (index - 1) / 6 + 1;
    EXPECT_EQ(layer.Pixel(column * 20 + 10, (row + 2) * 20 + 10), PaletteColor(index)) << index;
  }
  // Colour 0 stands above the others: column 1 and row 0 in the same reckoning, (0 + 2) * 20 + 10
  // = 50.
  EXPECT_EQ(layer.Pixel(30, 50), PaletteColor(0));
  EXPECT_EQ(layer.Pixel(60, 20), MakeRgb(0, 0, 0));  // the outline of the current colour
  window.Destroy();
}

TEST_F(DrawingSurfaceOnScreen, PrintsIntoAPdfFile) {
  const std::string pdf = folders_.Dir().File("ispis.pdf");
  PrinterSettings settings;
  settings.pdfPath = pdf;
  settings.documentName = "slika";
  std::unique_ptr<PrintJob> job = StartPrintJob(settings);
  ASSERT_NE(job, nullptr);
  const DeviceCaps caps = job->Page().Caps();
  EXPECT_TRUE(caps.IsPrinter());
  EXPECT_GE(caps.logPixelsY, 300);
  // A printer page cannot be read back, so asking for a pixel gives kNoColor, not a colour.
  EXPECT_EQ(job->Page().Pixel(5, 5), kNoColor);
  job->Page().SetPen(DevicePen::Solid(MakeRgb(255, 0, 0), 5));
  job->Page().MoveTo(0, 0);
  job->Page().LineTo(caps.horzRes / 2, caps.vertRes / 2);
  // Ends the page with the line and starts the one for the text, which makes the two pages counted
  // below.
  ASSERT_TRUE(job->NewPage());
  job->Page().TextOut(100, 100, "Quelmar");
  // The job is finished and released before the file is looked at, so pdfinfo reads a complete
  // document.
  ASSERT_TRUE(job->Finish());
  job.reset();
  ASSERT_TRUE(std::filesystem::exists(pdf));

  const std::string command = "pdfinfo '" + pdf + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string info;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) info += buffer;
  ASSERT_EQ(pclose(pipe), 0) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  // The PDF's title is the documentName from the settings, not the file's name, which is "ispis".
  EXPECT_NE(info.find("Title:           slika\n"), std::string::npos) << info;
}

}  // namespace
