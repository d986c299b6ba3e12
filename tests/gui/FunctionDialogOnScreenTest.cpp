// The user-function dialog on the Qt back end (offscreen): the expression edit and the list show pi and the
// square as their symbols, while the figure keeps their token bytes.
#include "figure/FigureModel.h"
#include "figwin/TFuncDlg.h"
#include "platform/qt/QtDialog.h"
#include "tests/support/QtBackendTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

// Drives one user function through the dialog and back: typed text goes into the edits, a click
// stores it in the figure's evaluator, and the list and the reloaded edit are read again. The
// symbols must survive both conversions.
class FunctionDialogOnScreen : public QtBackendTest {};

TEST_F(FunctionDialogOnScreen, SymbolsAreTypedAndShownAsSymbols) {
  {
    // Declared before the dialog, which writes into it, so it is destroyed after it.
    FigureModel figure;
    TFuncDlg dialog(nullptr, figure);
    ASSERT_TRUE(dialog.Create());
    QDialog* widget = static_cast<QtDialog*>(dialog.Native())->Widget();
    auto* nameEdit = widget->findChild<QLineEdit*>("control-211");
    auto* bodyEdit = widget->findChild<QLineEdit*>("control-212");
    auto* list = widget->findChild<QListWidget*>("control-293");
    auto* enter = widget->findChild<QAbstractButton*>("control-91");
    ASSERT_NE(nameEdit, nullptr);
    ASSERT_NE(bodyEdit, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(enter, nullptr);
    nameEdit->setText("f");
    bodyEdit->setText(QString::fromUtf8("x\u00B2+\u03C0"));
    enter->click();
    ASSERT_EQ(figure.Evaluator().Functions().Count(), 1);
    // The typed x comes back as a capital X, the square as the single byte FD and pi as E3.
    EXPECT_EQ(figure.Evaluator().Functions().At(0).body, "X\xFD+\xE3");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("F(X) = X\u00B2+\u03C0"));
    // The row must be current before the click, which loads that function back into the edit as
    // index 0.
    list->setCurrentRow(0);
    widget->findChild<QAbstractButton*>("control-51")->click();
    EXPECT_EQ(bodyEdit->text(), QString::fromUtf8("X\u00B2+\u03C0"));
    EXPECT_EQ(dialog.EditedIndex(), 0);
    dialog.Destroy();
  }
}
