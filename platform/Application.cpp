/*
 * Ties the main window's lifetime to the application and runs the current back end's event loop.
 */
#include "platform/Application.h"

Application::~Application() {
  if (mainWindow_) mainWindow_->Destroy();
}

void Application::SetMainWindow(std::unique_ptr<Window> window) {
  mainWindow_ = std::move(window);
  if (mainWindow_) mainWindow_->SetQuitOnDestroy(true);
}

// Returns 1 without looping when no window was set or Create fails.
int Application::Run() {
  InitMainWindow();
  if (!mainWindow_ || !mainWindow_->Create()) return 1;
  mainWindow_->Show();
  return CurrentBackend().RunEventLoop();
}
