#pragma once
// Pictures of a figure window on the Qt back end, to hold a repaint against: the window's layers painted as one
// paint each (nothing kept from earlier paints), what the screen shows of the window's picture, and the pixels
// where two pictures differ.
#include "draw/DeviceCanvas.h"
#include "figwin/TKest10Win.h"
#include "platform/Backend.h"
#include "platform/RectList.h"
#include "platform/qt/QtWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include <memory>

// The pixels where two pictures of one size differ (colours only); -1 for pictures of other sizes.
inline int DifferentPixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  }
  return count;
}

// The pixels that differ between `before` and `after` outside the rectangles `changed` (one or a list).
inline int ChangedPixelsOutside(const Bitmap& before, const Bitmap& after, const RectList& changed) {
  int count = 0;
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) {
      bool inside = false;
      for (const DeviceRect& r : changed) inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      if (!inside && before.Pixel(x, y) != after.Pixel(x, y)) ++count;
    }
  }
  return count;
}

// The window's figure painted over its background layer and its overlay over that, each as one whole paint.
inline Bitmap WholeLayersPaint(Backend& backend, TKest10Win& window) {
  // Contexts made on a picture of its own: the window's picture is left alone.
  Bitmap host(1, 1);
  std::unique_ptr<DeviceContext> maker = backend.CreateBitmapContext(host);
  Bitmap picture = *window.LayerBitmap(TKest10Win::kBackgroundLayer);
  {
    std::unique_ptr<DeviceContext> dc = maker->CreateBitmapContext(picture);
    dc->SetBackgroundColor(window.ActualBackgroundColor());
    DeviceCanvas canvas(*dc, window.GetView());
    window.PaintFigureLayer(canvas);
  }
  std::unique_ptr<DeviceContext> dc = maker->CreateBitmapContext(picture);
  DeviceCanvas canvas(*dc, window.GetView());
  window.PaintOverlay(canvas, TKest10Win::kAllOverlay);
  return picture;
}

// What the screen shows of a document window's picture (below its menu bar).
inline Bitmap ScreenPictureOf(Window& window) {
  auto* widget = qobject_cast<QMainWindow*>(static_cast<QtWindow*>(window.Native())->Widget());
  // Its size only: reading Picture() would copy a layer shown straight into it.
  const Bitmap& picture = window.PictureUnderLayer();
  const QImage shown = QGuiApplication::primaryScreen()
                           ->grabWindow(widget->winId(), 0, widget->menuBar()->height(), picture.Width(),
                                        picture.Height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  Bitmap out(shown.width(), shown.height());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb c = shown.pixel(x, y);
      out.SetPixel(x, y, MakeRgb(static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                 static_cast<uint8_t>(qBlue(c))));
    }
  }
  return out;
}
