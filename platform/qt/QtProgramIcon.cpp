/*
 * Draws the icon afresh at each of four sizes, scaling every length from the size, with pens at
 * least one pixel wide.
 */
#include "platform/qt/QtProgramIcon.h"

#include "base/Angles.h"

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <cmath>

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap starts uninitialised, and the corners outside the rounded square are never
  // painted.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double s = size;
  painter.setPen(QPen(QColor(90, 90, 90), std::max(1.0, s / 32)));
  painter.setBrush(QColor(250, 250, 240));
  // The half-pixel inset keeps a one-pixel outline on whole pixels.
  painter.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 8, s / 8);
  // The circle and the triangle inscribed in it, its corners a third of a turn apart.
  const QPointF centre(s / 2, s / 2);
  const double r = s * 0.36;
  painter.setPen(QPen(QColor(0, 70, 200), std::max(1.0, s / 16)));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, r, r);
  QPolygonF triangle;
  for (int k = 0; k < 3; ++k) {
    // Y grows downwards: -90 degrees is the top corner, then 30 (lower right) and 150 (lower
    // left).
    const double a = static_cast<double>(-HALF_PI + k * TWO_PI / 3);
    triangle << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
  }
  painter.setPen(QPen(QColor(200, 20, 20), std::max(1.0, s / 16)));
  painter.setBrush(QColor(200, 20, 20, 60));
  painter.drawPolygon(triangle);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}
