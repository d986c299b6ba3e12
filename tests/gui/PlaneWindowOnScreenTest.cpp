// The plane window on the Qt back end (offscreen): the save question on closing, saving and reopening its
// document and settings file, and a protected document that asks for its password before it is saved.
#include "ModalAnswers.h"

#include "resources/CommandIds.h"
#include "plane/TKest2Win.h"
#include "platform/qt/QtWindow.h"
#include "shell/TMsgDlg.h"
#include "frame/TKestFrame.h"
#include "tests/support/QtBackendTest.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

QString TitleOf(const Window& window) { return static_cast<QtWindow*>(window.Native())->Widget()->windowTitle(); }

TKest2Win* NewestPlane(TKestFrame& frame) { return dynamic_cast<TKest2Win*>(frame.Children().back().get()); }

}  // namespace

class PlaneWindowOnScreen : public QtBackendTest {};

TEST_F(PlaneWindowOnScreen, AsksSavesReopensAndGuardsItsProtectedDocument) {
  const std::string path = folders_.Dir().File("ravnina.ql2");
  {
    TKestFrame frame(nullptr, "Quelmar");
    ASSERT_TRUE(frame.Create());
    frame.Show();
    frame.ExecuteCommand(CM_USE_SUGGESTED);  // new windows read their settings files

    // A modified plane window asks "spremi promjene ..." when its close box is used; "da" saves it.
    ASSERT_TRUE(frame.ExecuteCommand(CM_NEW_2D_WINDOW));
    TKest2Win* plane = NewestPlane(frame);
    ASSERT_NE(plane, nullptr);
    plane->SetDocumentPath(path, true);
    plane->SetModified();
    QString question;
    WhenModal(QString::fromUtf8("pažljivo!"), [&question](QWidget* dialog) {
      if (auto* text = dialog->findChild<QLabel*>("control-231")) question = text->text();
      Press(dialog, CM_YES);
    });
    EXPECT_TRUE(plane->CloseWindow());
    EXPECT_EQ(question, QString("spremi promjene ravnina.ql2?"));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(folders_.ConfigFile("quelmar2.ini")), 2059u);

    // Opened again by its extension, the document comes back under its own name.
    frame.OpenDocumentByExtension(path);
    plane = NewestPlane(frame);
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(plane->HasName());
    EXPECT_EQ(TitleOf(*plane), QString("ravnina.ql2"));
    EXPECT_TRUE(plane->SettingsRead());

    // Its author protects saving with a password and saves.
    plane->SetPasswordHashLimits(PasswordHashLimits::Minimal());
    WhenModal(QString::fromUtf8("zaštita"), [](QWidget* dialog) {
      Type(dialog, 211, "Tajna");
      Type(dialog, 212, "Tajna");
      Press(dialog, kIdOk);
    });
    WhenModal("hmm ...", [](QWidget* box) { PressOkOfMessageBox(box); });
    ASSERT_TRUE(plane->ExecuteCommand(CM_PASSWORD));
    EXPECT_EQ(TitleOf(*plane), QString("ravnina.ql2+"));
    ASSERT_TRUE(plane->ExecuteCommand(CM_SAVE));
    EXPECT_FALSE(plane->IsModified());
    EXPECT_TRUE(plane->CloseWindow());

    // Anyone else who opens it is asked for the password before saving.
    frame.OpenDocumentByExtension(path);
    plane = NewestPlane(frame);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(TitleOf(*plane), QString("ravnina.ql2+"));
    EXPECT_FALSE(plane->IsUnlocked());
    bool asked = false;
    WhenModal(QString::fromUtf8("ovlaštenje"), [&asked](QWidget* dialog) {
      asked = true;
      Type(dialog, 211, "Tajna");
      Press(dialog, kIdOk);
    });
    plane->SetModified();
    ASSERT_TRUE(plane->ExecuteCommand(CM_SAVE));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(plane->IsUnlocked());
    EXPECT_FALSE(plane->IsModified());

    frame.Destroy();
  }
}
