// The Qt back end's own dialogs and boxes (offscreen): Qt's standard texts in Croatian, message boxes wide enough
// for their caption and lines, and Escape or the close box of a resource dialog kept apart from its button 2.
#include "ModalAnswers.h"

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "base/TextEncoding.h"
#include "tests/support/QtBackendTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace {

// A dialog of two buttons that records which of its ways out was taken.
const DialogControlResource kTwoButtons[] = {
    {ControlKind::Button, 1, "dodaj", 0, ""},
    {ControlKind::Button, 2, "makni", 0, ""},
};
const DialogResource kTwoButtonDialog{"WAYSOUT", "izlazi", kTwoButtons, 2};

class WaysOutDialog : public Dialog {
 public:
  WaysOutDialog() : Dialog(nullptr, &kTwoButtonDialog) {}
  int cancels = 0;
  int dismissals = 0;

 protected:
  void Cancel() override {
    ++cancels;
    Dialog::Cancel();
  }
  void Dismiss() override {
    ++dismissals;
    EndDialog(kIdCancel);
  }
};

}  // namespace

TEST_F(QtBackendTest, QtsStandardTextsAreCroatian) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + "/qtbase_hr.qm")) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Open"), QString("Open"));
}

TEST_F(QtBackendTest, MessageBoxesShowTheirCaptionAndLinesWhole) {
  struct Row {
    const char* name;
    std::string caption;  // UTF-8
    std::string text;
  };
  const std::string longLine =
      "Konstrukcija je spremljena, ali datoteka s postavkama prozora ne može se zapisati u mapu postavki korisnika";
  const Row rows[] = {
      {"short caption, short text", "hmm ...", "ne mogu otvoriti datoteku"},
      {"long caption, one word", "upozorenje o zaštiti konstrukcije i autorskim podacima", "x"},
      {"a long line among short ones", "O programu", "Quelmar\r\n" + longLine + "\r\nkraj"},
  };
  for (const Row& row : rows) {
    const QString caption = QString::fromStdString(row.caption);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(caption);
    bool seen = false;
    WhenModal(caption, [&](QWidget* box) {
      seen = true;
      // Room for the caption beside a title bar's icon and buttons.
      EXPECT_GE(box->width(), captionWidth + 100) << row.name;
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_NE(label, nullptr) << row.name;
      const int lines = static_cast<int>(label->text().count('\n')) + 1;
      EXPECT_EQ(lines, row.text.find('\n') == std::string::npos ? 1 : 3) << row.name;
      EXPECT_LE(label->height(), lines * QFontMetrics(label->font()).lineSpacing() + 8)
          << row.name << ": no line is wrapped";
      PressOkOfMessageBox(box);
    });
    MessageBox(nullptr, Utf8ToCp1250(row.text), Utf8ToCp1250(row.caption), MessageBoxButtons::Ok);
    EXPECT_TRUE(seen) << row.name;
  }
}

TEST_F(QtBackendTest, EscapeAndTheCloseBoxAreNotButtonTwo) {
  {
    WaysOutDialog dialog;
    WhenModal("izlazi", [](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });  // Escape, the close box
    EXPECT_EQ(dialog.Execute(), kIdCancel);
    EXPECT_EQ(dialog.dismissals, 1);
    EXPECT_EQ(dialog.cancels, 0);
  }
  {
    WaysOutDialog dialog;
    WhenModal("izlazi", [](QWidget* shown) { Press(shown, 2); });
    EXPECT_EQ(dialog.Execute(), kIdCancel);
    EXPECT_EQ(dialog.dismissals, 0);
    EXPECT_EQ(dialog.cancels, 1);
  }
}
