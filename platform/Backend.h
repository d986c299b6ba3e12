#pragma once
// The seam between the workbench and a window system. Two back ends implement it: platform/qt (the real program)
// and platform/headless (tests). Nothing in this interface names a toolkit type.
#include "base/ControlId.h"
#include "platform/Bitmap.h"
#include "platform/EmfReader.h"
#include "platform/FileDialog.h"
#include "platform/FontDialog.h"
#include "platform/Printer.h"
#include "platform/Geometry.h"
#include "platform/TextView.h"
#include "resources/Resources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DeviceContext;
struct DeviceRect;
class RectList;
class Dialog;
class Window;

enum class WindowKind {
  Frame,     // the main frame: top level, menu bar, client window
  Document,  // a top-level window owned by the frame, with its own menu bar
  Child,     // a plain window inside its parent (the frame's client)
};

// Results of message boxes and dialogs, numbered as callers expect them.
enum DialogResult : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxIcon { None, Information, Warning, Error, Question };

// The back end's side of one window. Texts are code page 1250.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual ScreenRect Frame() const = 0;  // the outer rectangle on the screen
  virtual void SetFrame(const ScreenRect& rect) = 0;
  virtual bool IsMaximized() const = 0;
  virtual bool IsMinimized() const = 0;
  virtual void ShowMaximized() = 0;
  virtual void Restore() = 0;
  virtual void BringToTop() = 0;
  virtual void MenuChanged() = 0;         // the owner's menu tree changed: show it again
  virtual void AcceleratorsChanged() = 0; // the owner's accelerator table changed
  virtual void SetBackgroundColor(uint32_t rgb) = 0;  // 0x00BBGGRR, as the drawing code keeps colours
  virtual void SetAcceptDrops(bool accept) = 0;
  virtual void SetClient(NativeWindow* client) = 0;   // frames: the window that fills the client area
  virtual void Invalidate() = 0;                      // ask for a paint
  // The size of the drawing area inside the frame (and menu bar), in pixels.
  virtual ScreenSize ClientSize() const = 0;
  // The owner drew into its backing picture outside a paint: show the new picture.
  virtual void PictureChanged() = 0;
  // The same for the part `area` of the picture, in its pixels: only that changed. By default all is shown.
  virtual void PictureAreaChanged(const DeviceRect& area) {
    (void)area;
    PictureChanged();
  }
  // The same for the rectangles of `area`; by default the rectangle round them.
  virtual void PictureAreasChanged(const RectList& area);
  // Input (see platform/Input.h): every mouse event goes to this window while it holds the capture; timers tick
  // with the id they were set with until killed or until the window goes.
  virtual void SetMouseCapture(bool capture) = 0;
  virtual void SetTimer(int id, int intervalMs) = 0;
  virtual void KillTimer(int id) = 0;
  // Text windows: shows the text in an editable area that takes the place of the picture (made on the first
  // call, then updated; platform/TextView.h). What the user changes there goes to Window::OnTextViewEdited.
  virtual void ShowTextView(const TextViewState& state) = 0;
};

// The back end's side of one dialog, built from its resource description. Controls are addressed by their ids;
// texts are code page 1250. The back end reports every button press to its Dialog (Dialog::ButtonPressed).
class NativeDialog {
 public:
  virtual ~NativeDialog() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool HasControl(ControlId id) const = 0;
  virtual void SetControlText(ControlId id, const std::string& text) = 0;
  virtual std::string ControlText(ControlId id) const = 0;
  // The most characters the user may type into an edit; longer texts are cut.
  virtual void SetTextLimit(ControlId id, int maxChars) = 0;
  virtual void SetChecked(ControlId id, bool checked) = 0;  // check boxes and radio buttons
  virtual bool IsChecked(ControlId id) const = 0;
  virtual void EnableControl(ControlId id, bool enabled) = 0;
  // List boxes: lines in the order added; the selection is a line index, -1 for none.
  virtual void ClearList(ControlId id) = 0;
  virtual void AddListItem(ControlId id, const std::string& text) = 0;
  virtual int ListCount(ControlId id) const = 0;
  virtual std::string ListItem(ControlId id, int index) const = 0;
  virtual void SelectListItem(ControlId id, int index) = 0;
  virtual int SelectedListItem(ControlId id) const = 0;
  // A list box whose resource says "multiple" lets the user select several lines: all of them in increasing
  // order (the one selected line, or none, for any other list box).
  virtual std::vector<int> SelectedListItems(ControlId id) const {
    const int line = SelectedListItem(id);
    return line >= 0 ? std::vector<int>{line} : std::vector<int>{};
  }
  // Gives the keyboard focus to a control.
  virtual void FocusControl(ControlId id) = 0;
  // Scroll bars: positions 0 to maximum, the page step a click beside the thumb moves; the position is kept in
  // that range. Setting either tells the dialog nothing (only the user's moves arrive at ControlChanged).
  virtual void SetScrollRange(ControlId id, int maximum, int pageStep) = 0;
  virtual void SetScrollPosition(ControlId id, int position) = 0;
  virtual int ScrollPosition(ControlId id) const = 0;
  // Shows or hides one control; a hidden control keeps its state.
  virtual void ShowControl(ControlId id, bool shown) = 0;
  // The font a control shows its text in (the dialog's own font until this is called).
  virtual void SetControlFont(ControlId id, const LogFontRecord& font) = 0;
  virtual ScreenRect Frame() const = 0;  // the outer rectangle on the screen; the size comes from the layout
  virtual void Move(int x, int y) = 0;   // the top-left corner; size and Z order stay
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  // Modal dialogs: shows the dialog and returns when EndModal was called (at once when it already was).
  virtual int RunModal() = 0;
  virtual void EndModal(int result) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<NativeWindow> CreateNativeWindow(Window& owner, WindowKind kind) = 0;
  virtual int RunEventLoop() = 0;
  virtual void QuitEventLoop(int exitCode) = 0;
  virtual ScreenSize Screen() const = 0;
  // The height of a caption bar and of a menu bar, in pixels.
  virtual int CaptionHeight() const = 0;
  virtual int MenuBarHeight() const = 0;
  virtual int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                             MessageBoxButtons buttons, MessageBoxIcon icon) = 0;
  // A dialog of its resource's controls, laid out automatically; not yet shown.
  virtual std::unique_ptr<NativeDialog> CreateNativeDialog(Dialog& owner, const DialogResource& resource,
                                                           bool modal) = 0;
  // The file dialog on the data (see platform/FileDialog.h); true with the chosen path when the user confirmed.
  virtual bool ShowFileDialog(Window* owner, FileDialogMode mode, const FileDialogData& data,
                              std::string& chosenPath) = 0;
  // Calls `onReadable` from the event loop whenever the descriptor has input.
  virtual void WatchReadable(int fd, std::function<void()> onReadable) = 0;
  virtual void StopWatching(int fd) = 0;
  // Runs the task from the event loop, after the current event.
  virtual void Post(std::function<void()> task) = 0;
  // For loops that run inside an event (drags): handles the events waiting now, or waits up to `waitMs` for one.
  virtual void PumpEvents(int waitMs) = 0;

  // Drawing. A surface that draws into the bitmap with the screen's pixels per inch and fonts.
  virtual std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) = 0;
  virtual int ScreenPixelsPerInch() const = 0;
  virtual bool ShowFontDialog(Window* owner, FontDialogData& data) = 0;
  virtual std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings) = 0;
  // The print dialog (see platform/Printer.h); true with the chosen settings when the user confirmed.
  virtual bool ShowPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings) = 0;

  // The clipboard: text (code page 1250) and pictures.
  virtual bool ClipboardHasText() const = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual bool ClipboardHasBitmap() const = 0;
  virtual bool ClipboardBitmap(Bitmap& out) const = 0;  // false, with `out` untouched, when there is none
  virtual void SetClipboardBitmap(const Bitmap& bitmap) = 0;
  // Enhanced metafiles, offered as "image/emf" with a picture of the same drawing beside it (a PNG where the
  // window system takes one; MetafilePreview draws it); read from "image/emf" or "image/x-emf". The bytes come
  // back unchecked, at most kMaxMetafileBytes: ClipboardPicture (platform/MetafileClipboard.h) checks them.
  virtual bool ClipboardHasMetafile() const = 0;
  virtual bool ClipboardMetafile(std::vector<uint8_t>& out) const = 0;  // false, `out` untouched, when there is none
  virtual void SetClipboardMetafile(const EmfPicture& picture) = 0;
};

// The back end of this process. Set once by the program's entry (or a test) before any window exists.
Backend& CurrentBackend();
bool HasBackend();
void SetCurrentBackend(Backend* backend);
