// The tip of the day on the Qt back end (offscreen): every tip shows whole, wrapped in a text column of a fixed
// width, left-aligned, the dialog keeping its size from tip to tip; the icon static shows the program's icon.
#include "docwin/TTipsDlg.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The tips by their string-table numbers, which CurrentTip reports.
const int32_t kFirstTip = STR_TIPS.first.Number();
const int32_t kLastTip = STR_TIPS.last.Number();

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

QDialog* ShownDialog(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == title) return dialog;
  }
  return nullptr;
}

}  // namespace

using TipsDialogOnScreen = QtBackendTest;

TEST_F(TipsDialogOnScreen, EveryTipShowsWholeInADialogThatKeepsItsSize) {
  TempDir dir;
  DialogPosition position{100, 100};
  TTipsDlg dialog(nullptr, DialogName{"TIPS"}, STR_TIPS, true, dir.File("ql.tip"), &position, kFirstTip, 1);
  ASSERT_TRUE(dialog.Create());
  dialog.ShowDialog();
  Settle();
  QDialog* shown = ShownDialog(QString::fromUtf8("Jeste li znali da ..."));
  ASSERT_NE(shown, nullptr);
  auto* tip = shown->findChild<QLabel*>("control-231");
  ASSERT_NE(tip, nullptr);
  auto* icon = shown->findChild<QLabel*>("control-299");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull()) << "no icon";

  const QSize first = shown->size();
  for (int32_t id = kFirstTip; id <= kLastTip; ++id) {
    Settle();
    ASSERT_EQ(dialog.CurrentTip(), id);
    EXPECT_TRUE(tip->wordWrap()) << id;
    EXPECT_TRUE(tip->alignment() & Qt::AlignLeft) << id;
    EXPECT_FALSE(tip->alignment() & Qt::AlignRight) << id;
    // The whole text fits the label's box: the lines it wraps into are no higher than the label.
    EXPECT_LE(tip->heightForWidth(tip->width()), tip->height()) << id << ": " << tip->text().toStdString();
    EXPECT_EQ(shown->size(), first) << id;
    dialog.ButtonPressed(TIPS::NEXT);
  }
  dialog.Destroy();
  Settle();
}
