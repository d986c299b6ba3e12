#pragma once
// Plays the user of modal dialogs and message boxes on the Qt back end: waits until a modal window with the given
// title is up, then acts on it (type into its controls, press a button). Controls of resource dialogs are named
// "control-<id>".
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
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

inline void Press(QWidget* dialog, int id) {
  if (auto* button = dialog->findChild<QAbstractButton*>(QString("control-%1").arg(id))) button->click();
}

inline void Type(QWidget* dialog, int id, const QString& text) {
  if (auto* edit = dialog->findChild<QLineEdit*>(QString("control-%1").arg(id))) edit->setText(text);
}

inline void PressOkOfMessageBox(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) message->button(QMessageBox::Ok)->click();
}
