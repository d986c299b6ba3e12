// The file dialogs list folders without reading the files in them: choosing an icon or a type from a file's
// contents would open files that never end (/proc/kmsg) and hang the program with unsaved work behind it. An
// inotify watch on the folder sees every open of a file in it.
#include "tests/support/QtBackendTest.h"

#include "platform/FileDialog.h"
#include "tests/support/QtWait.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

namespace {

// Names of the files (not folders) in the watched folder that something opened or read.
std::set<std::string> FilesOpened(int watch) {
  std::set<std::string> names;
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(watch, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_ISDIR) == 0 && event->len > 0) names.insert(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

class FileDialogOnScreen : public QtBackendTest {};

}  // namespace

TEST_F(FileDialogOnScreen, ListsAFolderWithoutReadingItsFiles) {
  const std::string folder = folders_.Dir().File("crteži");
  std::filesystem::create_directories(folder + "/mapa");
  // Two files without an extension whose contents differ in kind, and documents with the program's extensions.
  std::ofstream(folder + "/slika", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << std::string(64, '\0');
  std::ofstream(folder + "/tekst") << "samo tekst\n";
  std::ofstream(folder + "/lik.ql2") << "x";
  std::ofstream(folder + "/zapis.txt") << "x";

  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_ACCESS), 0);

  for (const FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
    FilesOpened(watch);  // whatever came before
    bool listed = false;
    QString slikaType, tekstType, ql2Type;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      poll.stop();
      dialog->setViewMode(QFileDialog::Detail);  // the view with the type column
      auto* model = dialog->findChild<QFileSystemModel*>();
      if (model == nullptr) {
        ADD_FAILURE() << "no file system model in the dialog";
        dialog->reject();
        return;
      }
      // The user types the folder into the name box, as "/proc/" was typed.
      if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(folder + "/"));
      const QString root = QString::fromStdString(folder);
      auto typeOf = [&](const char* file) {
        const QModelIndex index = model->index(root + "/" + file, 2);
        model->data(model->index(root + "/" + file, 0), Qt::DecorationRole);  // the icon too
        return model->data(index, Qt::DisplayRole).toString();
      };
      listed = WaitUntil([&] {
        slikaType = typeOf("slika");
        tekstType = typeOf("tekst");
        ql2Type = typeOf("lik.ql2");
        return !slikaType.isEmpty() && !tekstType.isEmpty() && !ql2Type.isEmpty();
      }, 5000);
      WaitUntil([] { return false; }, 300);  // time for a reader thread that would read them
      dialog->reject();
    });
    poll.start();
    FileDialogData data;
    data.path = folder + "/";
    data.filter = "Sve datoteke|*";  // names without an extension too
    std::string chosen;
    EXPECT_FALSE(backend_.ShowFileDialog(nullptr, mode, data, chosen));
    EXPECT_TRUE(listed) << "the dialog never listed the folder: " << slikaType.toStdString() << "|"
                        << tekstType.toStdString() << "|" << ql2Type.toStdString();
    EXPECT_EQ(FilesOpened(watch), std::set<std::string>{}) << "a file dialog opened files to guess their types";
    // The type comes from the name: two files without an extension are the same kind whatever they hold.
    EXPECT_EQ(slikaType.toStdString(), tekstType.toStdString());
  }
  ::close(watch);
}
