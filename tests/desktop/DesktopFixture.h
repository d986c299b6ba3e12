#pragma once
// The real program's windows on a private X display with a window manager (XDisplay.h), on the Qt back end.
#include "XDisplay.h"

#include "platform/Window.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWindow.h"
#include "tests/support/QtWait.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

inline QWidget* WidgetOf(const Window& window) { return static_cast<QtWindow*>(window.Native())->Widget(); }

// The outer rectangle as the window system has it: the inside and the window manager's decorations.
inline ScreenRect OuterOnScreen(const Window& window) {
  const QWidget* widget = WidgetOf(window);
  const QRect inner = widget->geometry();
  const QMargins margins = widget->windowHandle()->frameMargins();
  return {inner.x() - margins.left(), inner.y() - margins.top(), inner.width() + margins.left() + margins.right(),
          inner.height() + margins.top() + margins.bottom()};
}

inline bool Decorated(const Window& window) {
  const QWidget* widget = WidgetOf(window);
  return widget->windowHandle() != nullptr && !widget->windowHandle()->frameMargins().isNull();
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = XDisplay::Shared();
    if (display_ == nullptr) GTEST_SKIP() << XDisplay::WhyMissing();
    display_->UseForQt();
    backend_ = std::make_unique<QtBackend>(argc_, argv_);
    SetCurrentBackend(backend_.get());
    // The window manager may still be starting: wait until it decorates a new window.
    bool decorated = false;
    for (int attempt = 0; attempt < 8 && !decorated; ++attempt) {
      QWidget probe;
      probe.resize(100, 60);
      probe.show();
      decorated = WaitUntil(
          [&] { return probe.windowHandle() != nullptr && !probe.windowHandle()->frameMargins().isNull(); }, 2000);
    }
    if (!decorated) GTEST_SKIP() << "no window manager decorates windows on " << display_->Name();
  }

  void TearDown() override {
    if (backend_) {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      SetCurrentBackend(nullptr);
      backend_.reset();
    }
  }

  const XDisplay* display_ = nullptr;
  int argc_ = 1;
  char name_[8] = "quelmar";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QtBackend> backend_;
};
