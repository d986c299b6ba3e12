// A generic dialog built from its resource on the Qt back end (offscreen): its controls, their limits, typing,
// pressing OK, and the buffer that receives the value.
#include "ModalAnswers.h"

#include "shell/TInpDlg.h"
#include "tests/support/QtBackendTest.h"

#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

class DialogOnScreen : public QtBackendTest {};

TEST_F(DialogOnScreen, InputDialogFromItsResourceTakesTheTypedValue) {
  {
    std::string value = "2";
    bool seen = false;
    WhenModal(QString::fromUtf8("istovremen ispis"), [&seen](QWidget* dialog) {
      seen = true;
      auto* prompt = dialog->findChild<QLabel*>("control-231");
      auto* edit = dialog->findChild<QLineEdit*>("control-211");
      ASSERT_NE(prompt, nullptr);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(prompt->text(), QString("broj datoteka"));
      EXPECT_EQ(edit->text(), QString("2"));
      EXPECT_EQ(edit->maxLength(), 8);
      EXPECT_NE(dialog->findChild<QAbstractButton*>("control-2"), nullptr);
      dialog->grab().save(QString::fromStdString(std::string(QUELMAR_BUILD_DIR) + "/dialog-screenshot.png"));
      edit->setText("1234567890");  // the edit keeps eight characters
      Press(dialog, 1);
    });
    TInpDlg dialog(nullptr, "istovremen ispis", "broj datoteka", &value, 10);
    EXPECT_EQ(dialog.Execute(), kIdOk);
    EXPECT_TRUE(seen);
    EXPECT_EQ(value, "12345678");
    EXPECT_FALSE(dialog.IsCreated());
  }
}
