#pragma once
// Plays the user of modal dialogs and message boxes on the Qt back end: waits until a modal window with the given
// title is up, then acts on it (type into its controls, press a button). Controls of resource dialogs are named
// "control-<id>".
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <memory>

// Runs `act` once on the first modal window titled `title` (checked every 10 ms from the event loop).
inline void WhenModal(const QString& title, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, title, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal->windowTitle() != title) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// Chooses `path` in the first file dialog that comes up, as a user types it and presses the dialog's button.
inline void WhenFileDialog(const std::string& path) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    dialog->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept, as its button runs it
  });
  timer->start();
}

inline void Press(QWidget* dialog, int id) {
  if (auto* button = dialog->findChild<QAbstractButton*>(QString("control-%1").arg(id))) button->click();
}

inline void Type(QWidget* dialog, int id, const QString& text) {
  if (auto* edit = dialog->findChild<QLineEdit*>(QString("control-%1").arg(id))) edit->setText(text);
}

inline void PressOkOfMessageBox(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) message->button(QMessageBox::Ok)->click();
}
