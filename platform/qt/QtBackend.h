/*
 * Implements the Backend interface on Qt widgets around a single QApplication, which the
 * constructor makes, so the object must exist before windows, dialogs or the clipboard are used.
 * RunEventLoop blocks until QuitEventLoop hands it the exit code. Callbacks given to WatchReadable
 * and Post run from event processing, be it that loop, PumpEvents or the nested loop of a modal
 * dialog.
 */
#pragma once
// The Qt 6 back end: real windows on X11 or Wayland (or offscreen for the GUI tests).
#include "platform/Backend.h"

#include <map>
#include <memory>

class QApplication;
class QSocketNotifier;

class QtBackend : public Backend {
 public:
  QtBackend(int& argc, char** argv);
  ~QtBackend() override;

  std::unique_ptr<NativeWindow> CreateNativeWindow(Window& owner, WindowKind kind) override;
  int RunEventLoop() override;
  void QuitEventLoop(int exitCode) override;
  ScreenSize Screen() const override;
  int CaptionHeight() const override;
  int MenuBarHeight() const override;
  int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                     MessageBoxIcon icon) override;
  std::unique_ptr<NativeDialog> CreateNativeDialog(Dialog& owner, const DialogResource& resource,
                                                   bool modal) override;
  // On cancel it returns false and leaves chosenPath as it was.
  bool ShowFileDialog(Window* owner, FileDialogMode mode, const FileDialogData& data,
                      std::string& chosenPath) override;
  // A second call for the same fd replaces the first watcher.
  void WatchReadable(int fd, std::function<void()> onReadable) override;
  void StopWatching(int fd) override;
  void Post(std::function<void()> task) override;
  void PumpEvents(int waitMs) override;
  // Drawing, font dialog and clipboard (QtBackendDrawing.cpp).
  std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) override;
  int ScreenPixelsPerInch() const override;
  bool ShowFontDialog(Window* owner, FontDialogData& data) override;
  std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings) override;
  bool ShowPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings) override;
  bool ClipboardHasText() const override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  bool ClipboardHasBitmap() const override;
  bool ClipboardBitmap(Bitmap& out) const override;
  void SetClipboardBitmap(const Bitmap& bitmap) override;
  bool ClipboardHasMetafile() const override;
  bool ClipboardMetafile(std::vector<uint8_t>& out) const override;
  void SetClipboardMetafile(const EmfPicture& picture) override;

 private:
  // Declared before notifiers_ so that it is destroyed after them: a socket notifier needs the
  // application's event handling while it lives.
  std::unique_ptr<QApplication> app_;
  std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
};
