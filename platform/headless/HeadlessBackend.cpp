/*
 * Runs windows, dialogs, clipboard and printing in memory, so that a test can script the user and
 * read back what happened. Queued answers are taken from the front as prompts come up, and each
 * prompt leaves a record. ProcessEvents drives the rest: posted tasks first, then scripted input,
 * then watched descriptors, then paints, which copy the owner's picture to the window's screen
 * bitmap. The lists of windows and timers hold plain pointers, so a native window removes itself
 * through Forget as it is destroyed, and the back end has to outlive its windows.
 */
#include "platform/headless/HeadlessBackend.h"

#include "base/InstalledHook.h"

#include "platform/MetafileClipboard.h"

#include "platform/headless/RecordingDeviceContext.h"

#include "platform/Dialog.h"
#include "platform/Window.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// The headless native window tells its back end when it goes, so that the list of live windows stays true.
class TrackedHeadlessWindow : public HeadlessWindow {
 public:
  TrackedHeadlessWindow(HeadlessBackend& backend, Window& owner, WindowKind kind)
      : HeadlessWindow(owner, kind), backend_(backend) {}
  ~TrackedHeadlessWindow() override { backend_.Forget(this); }
  void SetMouseCapture(bool capture) override {
    HeadlessWindow::SetMouseCapture(capture);
    backend_.SetCapture(this, capture);
  }
  void SetTimer(int id, int intervalMs) override { backend_.StartTimer(this, id, intervalMs); }
  void KillTimer(int id) override { backend_.StopTimer(this, id); }

 private:
  HeadlessBackend& backend_;
};

}  // namespace

void HeadlessWindow::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) needsPaint_ = true;
}

void HeadlessWindow::ShowMaximized() {
  // A second call while maximized must not replace the frame that Restore goes back to.
  if (!maximized_) restoredFrame_ = frame_;
  maximized_ = true;
  minimized_ = false;
  visible_ = true;
  needsPaint_ = true;
}

void HeadlessWindow::Restore() {
  // Minimize clears maximized_, so a window maximized and then minimized keeps its current frame
  // here.
  if (maximized_) frame_ = restoredFrame_;
  maximized_ = false;
  minimized_ = false;
  needsPaint_ = true;
}

void HeadlessWindow::ShowOwnerPicture(const RectList* parts) {
  const Bitmap& picture = owner_.PictureUnderLayer();
  const bool resized = screen_.Width() != picture.Width() || screen_.Height() != picture.Height();
  if (resized) screen_ = Bitmap(picture.Width(), picture.Height());
  // A fresh bitmap holds nothing yet, so after a change of size the whole picture is copied even
  // when only parts were asked for.
  const RectList area = parts != nullptr && !resized ? parts->InPicture(picture.Width(), picture.Height())
                                               : RectList(DeviceRect{0, 0, picture.Width(), picture.Height()});
  const Bitmap* layer = owner_.ShownLayer();
  const DevicePoint origin = owner_.ShownLayerOrigin();
  const DeviceRect onLayer =
      layer != nullptr ? RectInPicture({origin.x, origin.y, origin.x + layer->Width(), origin.y + layer->Height()},
                                       picture.Width(), picture.Height())
                       : DeviceRect{};
  uint32_t* to = screen_.Data();
  // Here left, right and y are screen positions; dx and dy are where the source's top left corner
  // lies on the screen. With a layer at dx -10, screen column 0 is read from layer column 10. An
  // empty span copies nothing.
  const auto copyRow = [&](const Bitmap& from, int dx, int dy, int y, int left, int right) {
    if (right <= left) return;
    const uint32_t* row = from.Data() + static_cast<size_t>(y - dy) * static_cast<size_t>(from.Width()) + (left - dx);
    std::copy(row, row + (right - left), to + static_cast<size_t>(y) * static_cast<size_t>(screen_.Width()) + left);
  };
  for (const DeviceRect& part : area) {
    for (int y = part.top; y < part.bottom; ++y) {
      if (IsEmptyRect(onLayer) || y < onLayer.top || y >= onLayer.bottom) {
        copyRow(picture, 0, 0, y, part.left, part.right);
        continue;
      }
      // Splits the row into picture, layer, picture. A part from 10 to 50 with a layer from 30 to
      // 80 gives 30 and 50: picture 10 to 30, layer 30 to 50, and an empty last span. A layer
      // wholly to the left gives 10 and 10, which leaves the row to the last copy.
      const int layerLeft = std::clamp(onLayer.left, part.left, part.right);
      const int layerRight = std::clamp(onLayer.right, part.left, part.right);
      copyRow(picture, 0, 0, y, part.left, layerLeft);
      copyRow(*layer, origin.x, origin.y, y, layerLeft, layerRight);
      copyRow(picture, 0, 0, y, layerRight, part.right);
    }
  }
}

HeadlessBackend::HeadlessBackend(ScreenSize screen) : screen_(screen) {}

HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<NativeWindow> HeadlessBackend::CreateNativeWindow(Window& owner, WindowKind kind) {
  auto window = std::make_unique<TrackedHeadlessWindow>(*this, owner, kind);
  windows_.push_back(window.get());
  return window;
}

// Script still queued for the window goes with it, as do its timers; a pointer left in one of
// these would dangle.
void HeadlessBackend::Forget(HeadlessWindow* window) {
  std::erase(windows_, window);
  std::erase_if(timers_, [window](const Timer& timer) { return timer.window == window; });
  std::erase_if(input_, [window](const ScriptedInput& input) { return input.target == window; });
  if (capture_ == window) capture_ = nullptr;
  if (lastMouseTarget_ == window) lastMouseTarget_ = nullptr;
}

HeadlessWindow* HeadlessBackend::NativeOf(const Window& window) const {
  return dynamic_cast<HeadlessWindow*>(window.Native());
}

int HeadlessBackend::RunEventLoop() {
  // A quit asked for before the loop starts is forgotten here. One asked for during it takes
  // effect after the current pass.
  quit_ = false;
  while (!quit_) ProcessEvents(10);
  return exitCode_;
}

void HeadlessBackend::QuitEventLoop(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

HeadlessBackend::UnscriptedPromptHandler HeadlessBackend::SetUnscriptedPromptHandler(UnscriptedPromptHandler handler) {
  return std::exchange(InstalledHook<UnscriptedPromptHandler>(), std::move(handler));
}

void HeadlessBackend::ReportUnscripted(const std::string& description) const {
  const UnscriptedPromptHandler& handler = InstalledHook<UnscriptedPromptHandler>();
  if (strict_ && handler) handler(description);
}

int HeadlessBackend::ShowMessageBox(Window* /*owner*/, const std::string& text, const std::string& caption,
                                    MessageBoxButtons buttons, MessageBoxIcon /*icon*/) {
  MessageBoxRecord record{text, caption, buttons, kIdOk, false};
  // A queued answer is used even by a box with only an OK button, and it is not checked against
  // the buttons shown.
  if (!answers_.empty()) {
    record.answer = answers_.front();
    answers_.pop_front();
    record.scripted = true;
  } else {
    if (buttons != MessageBoxButtons::Ok) ReportUnscripted("question \"" + text + "\" (" + caption + ")");
    switch (buttons) {
      case MessageBoxButtons::Ok: record.answer = kIdOk; break;
      case MessageBoxButtons::OkCancel:
      case MessageBoxButtons::YesNoCancel: record.answer = kIdCancel; break;
      case MessageBoxButtons::YesNo: record.answer = kIdNo; break;
    }
  }
  boxes_.push_back(record);
  return record.answer;
}

std::unique_ptr<NativeDialog> HeadlessBackend::CreateNativeDialog(Dialog& owner, const DialogResource& resource,
                                                                   bool modal) {
  auto dialog = std::make_unique<HeadlessDialog>(*this, owner, resource, modal);
  openDialogs_.push_back(dialog.get());
  return dialog;
}

void HeadlessBackend::ForgetDialog(HeadlessDialog* dialog) { std::erase(openDialogs_, dialog); }

HeadlessDialog* HeadlessBackend::NativeOf(const Dialog& dialog) const {
  return dynamic_cast<HeadlessDialog*>(dialog.Native());
}

int HeadlessBackend::RunModalDialog(HeadlessDialog& dialog) {
  DialogRecord record;
  record.resource = dialog.ResourceName();
  record.title = dialog.Title();
  record.frame = dialog.Frame();
  record.shown = dialog.Controls();
  DialogScript script;
  if (!dialogScripts_.empty()) {
    const std::string& wanted = dialogScripts_.front().Resource();
    // A script without a resource name fits any dialog. One that names another dialog stays at the
    // front of the queue, and this dialog is handled as unscripted.
    if (wanted.empty() || wanted == dialog.ResourceName()) {
      // Taken off the queue before its actions run, so a dialog opened by one of them finds the
      // next script.
      script = std::move(dialogScripts_.front());
      dialogScripts_.pop_front();
      record.scripted = true;
    } else {
      record.mismatched = true;
    }
  }
  if (!record.scripted) {
    ReportUnscripted("dialog " + record.resource +
                     (record.mismatched ? " (the next script is for " + dialogScripts_.front().Resource() + ")" : ""));
  }
  for (const DialogAction& action : script.Actions()) {
    if (dialog.Ended()) break;
    dialog.Perform(action);
  }
  // A user who has nothing more to do closes the dialog.
  if (!dialog.Ended()) dialog.Dismiss();
  // If Dismiss leaves the dialog open, it is ended as cancelled, so that the run still comes to a
  // result.
  if (!dialog.Ended()) dialog.EndModal(kIdCancel);
  record.closed = dialog.Controls();
  record.result = dialog.Result();
  // Recorded at the end, so a dialog run from inside this one comes before it in dialogs_.
  dialogs_.push_back(std::move(record));
  return dialog.Result();
}

bool HeadlessBackend::ShowFileDialog(Window* /*owner*/, FileDialogMode mode, const FileDialogData& data,
                                     std::string& chosenPath) {
  FileDialogRecord record{mode, data, {}, false};
  if (!fileAnswers_.empty()) {
    record.answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    record.scripted = true;
  } else {
    ReportUnscripted(std::string(mode == FileDialogMode::Open ? "open" : "save") + " file dialog");
  }
  fileDialogs_.push_back(record);
  chosenPath = record.answer;
  return !record.answer.empty();
}

void HeadlessBackend::WatchReadable(int fd, std::function<void()> onReadable) { watched_[fd] = std::move(onReadable); }

void HeadlessBackend::StopWatching(int fd) { watched_.erase(fd); }

void HeadlessBackend::Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void HeadlessBackend::ProcessEvents(int timeoutMs) {
  while (!posted_.empty()) {
    // Moved out and removed before its call, so a nested pass cannot run the task again. What a
    // task posts still runs in this pass, as the queue is drained until empty.
    auto task = std::move(posted_.front());
    posted_.pop_front();
    task();
  }
  // One event at a time: a loop run by an event takes the following ones itself.
  while (DeliverNextInput()) {
  }
  if (!watched_.empty()) {
    std::vector<pollfd> fds;
    for (const auto& entry : watched_) fds.push_back({entry.first, POLLIN, 0});
    // A timeout gives 0 and a failure -1; both go straight on to painting. With nothing watched
    // the wait is skipped altogether.
    if (::poll(fds.data(), fds.size(), timeoutMs) > 0) {
      for (const pollfd& fd : fds) {
        if ((fd.revents & POLLIN) == 0) continue;
        // Looked up again, since an earlier callback of this round may have stopped the watch.
        auto it = watched_.find(fd.fd);
        if (it != watched_.end()) {
          // A copy, because the callback may stop or replace its own watch, which would destroy
          // the function being run.
          auto callback = it->second;
          callback();
        }
      }
    }
  }
  // Paint what asked for it; a paint may destroy windows, so walk a copy.
  const std::vector<HeadlessWindow*> snapshot = windows_;
  for (HeadlessWindow* window : snapshot) {
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) continue;
    if (window->IsVisible() && window->NeedsPaint()) {
      // Cleared before the paint, so that a request made while painting holds for the next pass.
      window->ClearNeedsPaint();
      window->Owner().PaintPicture();
      // The paint may have closed the window.
      if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) window->ShowOwnerPicture(nullptr);
    }
  }
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    // The time is checked between passes, after done: a condition met in a late pass still counts
    // as success.
    if (std::chrono::steady_clock::now() > deadline) return false;
    ProcessEvents(5);
  }
  return true;
}

void HeadlessWindow::ShowTextView(const TextViewState& state) {
  hasTextView_ = true;
  textView_ = state;
}

void HeadlessWindow::TypeIntoTextView(const std::string& typed) {
  if (!hasTextView_) return;
  TextViewState& view = textView_;
  // Orders and bounds a selection that may run backwards or past the end. In "hello" with start 4
  // and end 1, typing X replaces 1 to 4: the text becomes "hXo" and the caret stands at 2.
  const size_t from = std::min({view.selectionStart, view.selectionEnd, view.text.size()});
  const size_t to = std::min(std::max(view.selectionStart, view.selectionEnd), view.text.size());
  view.text.replace(from, to - from, typed);
  view.selectionStart = view.selectionEnd = from + typed.size();
  owner_.OnTextViewEdited(view);
}

// The 43 is CaptionHeight 23 plus MenuBarHeight 20 and has to change with them. A frame 600 high
// gives 557; one of 43 or less gives 0.
ScreenSize HeadlessWindow::ClientSize() const {
  // The frame less a caption and a menu bar, as the back end reports their heights.
  return {frame_.width, frame_.height > 43 ? frame_.height - 43 : 0};
}

namespace {

// A bitmap context whose records go to a test's sink when it is let go.
class SinkingDeviceContext : public RecordingDeviceContext {
 public:
  SinkingDeviceContext(Bitmap& target, std::vector<DrawRecord>& sink)
      : RecordingDeviceContext(RecordingDeviceContext::DefaultCaps(), &target), sink_(sink) {}
  // Records arrive in the order the contexts are destroyed, not drawn to. The sink has to outlive
  // the context, even after RecordBitmapDrawing is given null.
  ~SinkingDeviceContext() override { sink_.insert(sink_.end(), Records().begin(), Records().end()); }

 private:
  std::vector<DrawRecord>& sink_;
};

}  // namespace

std::unique_ptr<DeviceContext> HeadlessBackend::CreateBitmapContext(Bitmap& target) {
  if (bitmapDrawing_ != nullptr) return std::make_unique<SinkingDeviceContext>(target, *bitmapDrawing_);
  return std::make_unique<RecordingDeviceContext>(RecordingDeviceContext::DefaultCaps(), &target);
}

bool HeadlessBackend::ShowFontDialog(Window* /*owner*/, FontDialogData& data) {
  fontDialogs_.push_back(data);
  // Unlike a file or print dialog, a font dialog without an answer is not reported in strict mode.
  if (fontAnswers_.empty()) return false;
  FontDialogAnswer answer = std::move(fontAnswers_.front());
  fontAnswers_.pop_front();
  if (!answer.confirm) return false;
  data = answer.data;
  return true;
}

void HeadlessBackend::SetClipboardText(const std::string& text) {
  hasClipboardText_ = true;
  clipboardText_ = text;
  hasClipboardBitmap_ = false;
  previewToPlay_.reset();
  clipboardMetafile_.clear();
}

bool HeadlessBackend::ClipboardBitmap(Bitmap& out) const {
  if (!hasClipboardBitmap_) return false;
  if (previewToPlay_) {
    // The preview of a metafile is played when it is first asked for: a copy nobody pastes as a picture costs
    // nothing more.
    clipboardBitmap_ = MetafilePreview(*previewToPlay_, const_cast<HeadlessBackend&>(*this));
    previewToPlay_.reset();
  }
  out = clipboardBitmap_;
  return true;
}

void HeadlessBackend::SetClipboardBitmap(const Bitmap& bitmap) {
  hasClipboardBitmap_ = true;
  clipboardBitmap_ = bitmap;
  // A preview still waiting would otherwise overwrite the new bitmap at the next read.
  previewToPlay_.reset();
  hasClipboardText_ = false;
  clipboardMetafile_.clear();
}

bool HeadlessBackend::ClipboardMetafile(std::vector<uint8_t>& out) const {
  if (clipboardMetafile_.empty()) return false;
  out = clipboardMetafile_;
  return true;
}

void HeadlessBackend::SetClipboardMetafile(const EmfPicture& picture) {
  // Must come first: it clears the other formats, the waiting preview and the metafile bytes
  // included, and marks a bitmap as present. The empty bitmap only holds the place until
  // ClipboardBitmap plays the preview.
  SetClipboardBitmap(Bitmap());
  previewToPlay_ = picture;
  clipboardMetafile_ = picture.Bytes();
}

void HeadlessBackend::SetClipboardMetafileBytes(std::vector<uint8_t> bytes) {
  hasClipboardText_ = false;
  hasClipboardBitmap_ = false;
  previewToPlay_.reset();
  clipboardMetafile_ = std::move(bytes);
}

namespace {

// Collects the drawing in one page_ and copies it to the back end's record at each page end. A job
// of three pages takes two NewPage calls and one Finish; without Finish the last page is not kept.
class HeadlessPrintJob : public PrintJob {
 public:
  HeadlessPrintJob(HeadlessBackend& backend, size_t index, bool color)
      : backend_(backend), index_(index), page_(RecordingDeviceContext::PrinterCaps(600, color)) {}
  DeviceContext& Page() override { return page_; }
  bool NewPage() override {
    backend_.RecordPrintedPage(index_, page_.Records(), false);
    page_.ClearRecords();
    return true;
  }
  bool Finish() override {
    backend_.RecordPrintedPage(index_, page_.Records(), true);
    return true;
  }

 private:
  HeadlessBackend& backend_;
  // An index, not a pointer: printedJobs_ may move its elements when another job starts.
  size_t index_;
  RecordingDeviceContext page_;
};

}  // namespace

std::unique_ptr<PrintJob> HeadlessBackend::StartPrintJob(const PrinterSettings& settings) {
  if (printerFails_) return nullptr;
  printedJobs_.push_back({settings, {}, false});
  return std::make_unique<HeadlessPrintJob>(*this, printedJobs_.size() - 1, settings.color);
}

void HeadlessBackend::RecordPrintedPage(size_t job, std::vector<DrawRecord> page, bool last) {
  printedJobs_[job].pages.push_back(std::move(page));
  if (last) printedJobs_[job].finished = true;
}

bool HeadlessBackend::ShowPrintDialog(Window* /*owner*/, PrintDialogKind kind, PrinterSettings& settings) {
  printDialogs_.push_back({kind, settings});
  if (printAnswers_.empty()) {
    ReportUnscripted(kind == PrintDialogKind::Print ? "print dialog" : "printer set-up dialog");
    return false;
  }
  PrintDialogAnswer answer = std::move(printAnswers_.front());
  printAnswers_.pop_front();
  // A cancel uses its answer up but leaves the caller's settings as they were.
  if (!answer.confirm) return false;
  settings = answer.settings;
  return true;
}
