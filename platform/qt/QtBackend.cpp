#include "platform/qt/QtBackend.h"

#include "platform/Dialog.h"
#include "platform/Window.h"
#include "platform/qt/QtDesktopConventions.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/QtProgramIcon.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyle>
#include <QTimer>

#include <clocale>

QtBackend::QtBackend(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
  // The program ends when the main frame is destroyed, not when its last window happens to close.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName("quelmar");
  QApplication::setWindowIcon(ProgramIcon());
  // QApplication adopts the user's locale; numbers are written and read by our own routines with a point, and
  // nothing else may see a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  InstallCroatianQtTexts();
}

QtBackend::~QtBackend() {
  notifiers_.clear();
  // Windows destroyed with deleteLater go now, before the application object.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<NativeWindow> QtBackend::CreateNativeWindow(Window& owner, WindowKind kind) {
  return std::make_unique<QtWindow>(owner, kind);
}

int QtBackend::RunEventLoop() { return QApplication::exec(); }

void QtBackend::QuitEventLoop(int exitCode) { QApplication::exit(exitCode); }

ScreenSize QtBackend::Screen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {1024, 768};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

int QtBackend::CaptionHeight() const {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

int QtBackend::MenuBarHeight() const {
  return QApplication::style()->pixelMetric(QStyle::PM_MenuBarItemSpacing) +
         QFontMetrics(QApplication::font()).height() + 8;
}

int QtBackend::ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon) {
  QWidget* parent = nullptr;
  if (owner != nullptr && owner->Native() != nullptr) parent = static_cast<QtWindow*>(owner->Native())->Widget();
  QMessageBox box(parent);
  box.setWindowTitle(ToQt(caption));
  box.setTextFormat(Qt::PlainText);  // a file name in the text is never taken for markup
  QString shown = ToQt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.setText(shown);
  switch (icon) {
    case MessageBoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageBoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageBoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageBoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageBoxIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case MessageBoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageBoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageBoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageBoxButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  FitMessageBoxWidth(box);
  switch (box.exec()) {
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    case QMessageBox::Cancel: return kIdCancel;
    default: return buttons == MessageBoxButtons::Ok ? kIdOk : kIdCancel;
  }
}

namespace {

QWidget* WidgetOf(Window* window) {
  if (window == nullptr || window->Native() == nullptr) return nullptr;
  return static_cast<QtWindow*>(window->Native())->Widget();
}

}  // namespace

std::unique_ptr<NativeDialog> QtBackend::CreateNativeDialog(Dialog& owner, const DialogResource& resource, bool modal) {
  return std::make_unique<QtDialog>(owner, resource, modal, WidgetOf(owner.Parent()));
}

namespace {

// Icons and type names for the file dialog from the directory entry and the name alone. Qt's own provider asks
// the MIME database, which reads a file's first bytes to guess its type: a file such as /proc/kmsg never ends,
// and the dialog (with unsaved work behind it) would wait on it for good. A file dialog reads no file.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return QFileIconProvider::icon(Drive);
    if (info.isDir()) return QFileIconProvider::icon(Folder);
    return QFileIconProvider::icon(File);
  }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile() || info.isRoot()) return QFileIconProvider::type(info);  // reads nothing for these
    const QMimeType byName = names_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
  }

 private:
  QMimeDatabase names_;
};

}  // namespace

bool QtBackend::ShowFileDialog(Window* owner, FileDialogMode mode, const FileDialogData& data,
                               std::string& chosenPath) {
  NameOnlyIconProvider icons;  // outlives the dialog
  QFileDialog dialog(WidgetOf(owner));
  // Qt's own dialog, whatever the desktop offers: it is the one whose file reading is known (see above).
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
  dialog.setIconProvider(&icons);
  QStringList filters;
  // Qt reads the patterns from the parentheses at the end of each filter line.
  for (const FileFilterEntry& entry : ParseFileFilter(data.filter)) filters << ToQt(FileFilterLine(entry));
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (mode == FileDialogMode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);  // the document window asks itself
    if (!data.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(data.defaultExtension));
  }
  if (!data.path.empty()) {
    const QString path = PathToQt(data.path);
    const QFileInfo info(path);
    if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosenPath = PathFromQt(dialog.selectedFiles().first());
  return true;
}

void QtBackend::WatchReadable(int fd, std::function<void()> onReadable) {
  StopWatching(fd);
  auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [onReadable] { onReadable(); });
  notifiers_[fd] = std::move(notifier);
}

void QtBackend::StopWatching(int fd) {
  const auto it = notifiers_.find(fd);
  if (it == notifiers_.end()) return;
  // A watcher may stop watching from inside its own callback: the notifier is then still delivering its signal,
  // so it is silenced now and deleted once control is back in the event loop.
  it->second->setEnabled(false);
  it->second.release()->deleteLater();
  notifiers_.erase(it);
}

void QtBackend::PumpEvents(int waitMs) {
  // Waits for the next event, but no longer than asked (the timer's own event ends the wait).
  QEventLoop loop;
  QTimer::singleShot(std::max(0, waitMs), &loop, [] {});
  loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtBackend::Post(std::function<void()> task) {
  QTimer::singleShot(0, app_.get(), [task] { task(); });
}
