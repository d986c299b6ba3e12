#pragma once
// The application object: makes the main window and runs the event loop until the main window is destroyed.
#include "platform/Window.h"

#include <memory>

class Application {
 public:
  Application() = default;
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Creates the main window (SetMainWindow); called by Run.
  virtual void InitMainWindow() {}

  void SetMainWindow(std::unique_ptr<Window> window);
  Window* MainWindow() const { return mainWindow_.get(); }

  // InitMainWindow, create and show the main window, run the event loop; returns the loop's exit code.
  int Run();

 private:
  std::unique_ptr<Window> mainWindow_;
};
