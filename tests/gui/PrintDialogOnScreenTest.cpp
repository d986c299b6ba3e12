// The Qt print dialog keeps a chosen PDF file, paper and orientation both ways: it starts from the settings and
// gives back what it confirmed; cancelled, it leaves them alone.
#include "platform/Printer.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the first print dialog that comes up: accepted or rejected.
void AnswerPrintDialog(bool accept) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, accept] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (accept) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
  timer->start();
}

class PrintDialogOnScreen : public QtBackendTest {};

TEST_F(PrintDialogOnScreen, AConfirmedDialogGivesBackThePdfFileAndThePaper) {
  PrinterSettings settings;
  settings.pdfPath = folders_.Dir().File("izlaz.pdf");
  settings.paperWidthMm = 210;
  settings.paperHeightMm = 297;
  settings.landscape = true;
  AnswerPrintDialog(true);
  ASSERT_TRUE(RunPrintDialog(nullptr, PrintDialogKind::Print, settings));
  EXPECT_EQ(settings.pdfPath, folders_.Dir().File("izlaz.pdf"));
  EXPECT_TRUE(settings.landscape);
  EXPECT_NEAR(settings.paperWidthMm, 210, 1);
  EXPECT_NEAR(settings.paperHeightMm, 297, 1);

  PrinterSettings kept = settings;
  kept.landscape = false;
  AnswerPrintDialog(false);
  EXPECT_FALSE(RunPrintDialog(nullptr, PrintDialogKind::Setup, kept));
  EXPECT_FALSE(kept.landscape);
  EXPECT_EQ(kept.pdfPath, settings.pdfPath);
}

}  // namespace
