#pragma once
// Serving Qt's events from a test until something has happened.
#include <QApplication>

#include <chrono>
#include <functional>
#include <thread>

// Serves Qt's events until the condition holds; false when it did not within the time.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Serves events for a while, for work the program does from its event loop.
inline void Settle(int milliseconds = 300) {
  WaitUntil([] { return false; }, milliseconds);
}
