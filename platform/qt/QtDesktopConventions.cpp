#include "platform/qt/QtDesktopConventions.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

QTranslator* InstallCroatianQtTexts() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_hr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

void FitMessageBoxWidth(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  // The caption: a window manager draws it in a bold title font beside the window icon and three buttons, each
  // about as wide as the title bar is high.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  const int titleBarButtons = 4 * (title.height() + 12);
  const int captionNeeds = title.horizontalAdvance(box.windowTitle()) + titleBarButtons;
  // The lines of the text, each on one line.
  const QFontMetrics text(label->font());
  int widestLine = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    widestLine = std::max(widestLine, text.horizontalAdvance(line));
  }
  // What the box puts beside its label: the icon, and the margins.
  const int iconRoom = box.iconPixmap().isNull() ? 0 : box.iconPixmap().width() + text.height();
  const int around = iconRoom + 4 * text.height();
  int limit = 800;
  if (const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen()) {
    const int available = screen->availableGeometry().width();
    // The box itself never grows beyond min(available - 480, 1000), or the whole screen when that is small.
    limit = available <= 1024 ? available : std::min(available - 480, 1000);
  }
  const int labelWidth = std::min(std::max(widestLine + 2, captionNeeds - iconRoom), limit - around);
  if (labelWidth > label->minimumWidth()) label->setMinimumWidth(labelWidth);
}
