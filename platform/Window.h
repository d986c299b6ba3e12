#pragma once
// The toolkit-neutral window: title, placement, menu, accelerators, command routing, the close protocol and
// ownership of child windows. A back end shows it through its NativeWindow.
#include "platform/Backend.h"
#include "platform/CommandRouting.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/RectList.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DeviceContext;

class Window {
 public:
  Window(Window* parent, std::string title, WindowKind kind);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Life cycle.
  // Makes the native window, shows the title, menu and placement, then calls SetupWindow. True on success.
  bool Create();
  bool IsCreated() const { return native_ != nullptr; }
  // CleanupWindow, then the native windows of the children and of this window go. The object stays.
  void Destroy();
  // The close box: CanClose, and Destroy when it agrees. True when the window was destroyed.
  bool CloseWindow();

  // Overridables; the defaults do nothing.
  virtual void SetupWindow() {}
  virtual void CleanupWindow() {}
  // May the window close? By default, when every created child agrees.
  virtual bool CanClose();
  // Draws the window's picture (or the part `area` of it) on the surface.
  virtual void Paint(DeviceContext& dc, const DeviceRect& area) { (void)dc; (void)area; }
  virtual void OnDropFiles(const std::vector<std::string>& paths) { (void)paths; }
  // Input, in device pixels of the client area (WindowInput.cpp).
  virtual void OnMouseDown(const MouseEvent& event) { (void)event; }
  virtual void OnMouseMove(const MouseEvent& event) { (void)event; }
  virtual void OnMouseUp(const MouseEvent& event) { (void)event; }
  virtual void OnMouseDoubleClick(const MouseEvent& event) { (void)event; }
  // A key that no accelerator took, then the character it types (if any).
  virtual void OnKeyDown(const KeyPress& press) { (void)press; }
  virtual void OnChar(int character) { (void)character; }
  virtual void OnTimer(int id) { (void)id; }
  // The client area changed size (reported once per new size, before the paint that shows it).
  virtual void OnResize(ScreenSize size) { (void)size; }
  // The user changed the text of the window's text view (ShowTextView): its new text, selection and scroll line.
  virtual void OnTextViewEdited(const TextViewState& state) { (void)state; }
  // Command routing: each class looks in its own table first, then asks its base (CommandRouting.h).
  virtual bool HandleCommand(int id) { (void)id; return false; }
  virtual bool QueryCommand(int id, CommandState& state) const { (void)id; (void)state; return false; }
  // Whether some class of the window's chain has a handler for the command.
  virtual bool HasCommandHandler(int id) const { (void)id; return false; }

  // What a menu item or accelerator does: runs the command unless its enabler grays it. True when it ran.
  bool ExecuteCommand(int id);
  // Asks the enablers of every menu item and shows the answers (check marks, grayed items, texts).
  void UpdateCommandStates();

  // Title (code page 1250).
  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }

  // Visibility and placement.
  void Show();
  void Hide();
  bool IsVisible() const;
  ScreenRect Frame() const;
  void SetFrame(const ScreenRect& rect);
  bool IsMaximized() const;
  bool IsMinimized() const;
  void ShowMaximized();
  void Restore();
  void BringToTop();
  void Invalidate();

  // The window's picture. The window keeps a backing bitmap the size of its client area: a paint draws into it and
  // the back end only copies it to the screen, so drawing may also happen outside paints (animation frames, xor
  // rubber boxes): take a DrawingContext, draw, let it go, then ShowPicture.
  // Back ends, before showing the picture: fits it to the client area and, when it changed size or the window
  // was invalidated since, calls Paint on it.
  void PaintPicture();
  // The picture as the screen shows it (a layer shown straight is copied into it first).
  const Bitmap& Picture() const;
  std::unique_ptr<DeviceContext> DrawingContext();
  void ShowPicture();
  // Shows only the part `area` of the picture, in its pixels: nothing else changed since it was last shown.
  void ShowPicture(const DeviceRect& area);
  // The same for an area given as rectangles.
  void ShowPicture(const RectList& area);
  // How many times the picture was handed out for drawing (DrawingContext) or made anew, and the context handed out
  // last: a window that knows what it left in the picture through a context knows the picture still holds it
  // while no other context was made since.
  uint64_t PictureHandouts() const { return pictureHandouts_; }
  const DeviceContext* LastPictureContext() const { return lastPictureContext_; }
  ScreenSize ClientSize() const;

  // A window that paints its picture as a stack of layer bitmaps may show the top one straight instead of copying
  // it into the picture first: the screen shows the part `area` (in the layer's pixels) of `layer` placed at
  // `origin` in the picture, and the picture is from then on the layer over what it held. The layer's changed
  // parts are copied into the picture only when something needs the picture itself (Picture, DrawingContext, a
  // paint); until then the layer must stay alive and change only on its way to the next ShowLayer.
  // `pictureHoldsLayer`: the caller knows that the picture, and the screen, hold the layer but for `area` (it copied
  // the layer into the picture last, and nothing was handed out since). The part of the picture shown: `area`, or
  // the whole layer when the screen may not hold it.
  RectList ShowLayer(const Bitmap& layer, DevicePoint origin, const RectList& area, bool pictureHoldsLayer = false);
  // Stops showing the layer without copying it: its bitmap is about to go. The picture may lack what the layer
  // showed; the next ShowLayer shows the whole layer again.
  void ForgetShownLayer();
  // Copies what the shown layer changed into the picture and stops showing it.
  void SettleShownLayer() const;
  // For back ends: the layer shown straight (none while the picture shows itself), where it lies in the picture,
  // and the picture under it, to show wherever the layer does not reach.
  const Bitmap* ShownLayer() const { return showingLayer_ ? layer_ : nullptr; }
  DevicePoint ShownLayerOrigin() const { return layerOrigin_; }
  const Bitmap& PictureUnderLayer() const { return picture_; }
  // Text windows show an editable text instead of a picture (platform/TextView.h); nothing before Create.
  void ShowTextView(const TextViewState& state);

  // Runs the task from the event loop, unless this window has been deleted by then.
  void PostTask(std::function<void()> task);

  // Menu and accelerators, from resources.
  void AssignMenu(MenuName name);
  Menu& GetMenu() { return menu_; }
  const Menu& GetMenu() const { return menu_; }
  void LoadAccelerators(AcceleratorName name);
  const AcceleratorResource* Accelerators() const { return accelerators_; }
  // Runs the command bound to the key, if any; true when one ran.
  bool TranslateAccelerator(int key, uint8_t modifiers);

  void SetBackgroundColor(uint32_t rgb);
  uint32_t BackgroundColor() const { return background_; }
  void AcceptDroppedFiles(bool accept);
  bool AcceptsDroppedFiles() const { return acceptsDrops_; }

  // Ownership. The parent owns the windows adopted by it and deletes them with itself.
  Window* Parent() const { return parent_; }
  WindowKind Kind() const { return kind_; }
  template <class W>
  W* Adopt(std::unique_ptr<W> child) {
    W* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }
  const std::vector<std::unique_ptr<Window>>& Children() const { return children_; }
  // Deletes an adopted child whose window has been destroyed (run later from the event loop).
  void ReleaseDestroyedChildren();

  // Ends the event loop when this window is destroyed (the main window).
  void SetQuitOnDestroy(bool quit) { quitOnDestroy_ = quit; }

  NativeWindow* Native() const { return native_.get(); }

  // Input (WindowInput.cpp).
  // Back ends deliver here: a drag in progress takes the mouse events, collected keys go to the key queue.
  void DeliverMouse(const MouseEvent& event);
  void DeliverKey(const KeyPress& press);
  void DeliverTimer(int id);
  void NoteClientSize(ScreenSize size);
  // The last mouse event delivered, and the buttons and keys held then.
  const MouseEvent& LastMouse() const { return lastMouse_; }
  uint8_t HeldMouseKeys() const { return lastMouse_.keys; }
  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const { return captured_; }
  // A timer ticking every `intervalMs` (at least 1) with `id`; setting an id again restarts it. False when the
  // window has not been created.
  bool SetTimer(int id, int intervalMs);
  void KillTimer(int id);
  bool HasTimer(int id) const;
  // While keys are collected (nested begin/end pairs), key presses wait in the queue instead of going to the
  // accelerators and handlers; loops that poll for keys read them from there.
  void BeginCollectingKeys() { ++keyCollectors_; }
  void EndCollectingKeys();
  bool CollectsKeys() const { return keyCollectors_ > 0; }
  KeyQueue& PendingKeys() { return pendingKeys_; }
  // The drag loop: captures the mouse and runs the event loop until the left button goes up; every mouse event
  // meanwhile goes to `onMouse` (the release last) instead of the handlers. Returns the release, or nothing when
  // the window went during the drag (its object may be gone then: touch nothing of it).
  std::optional<MouseEvent> TrackDrag(const std::function<void(const MouseEvent&)>& onMouse);

  // Long work inside an event (an export walking a long trace) holds a WorkScope and lets the events through now
  // and then, so that the user can stop it with a key or close the window under it. Meanwhile the window collects
  // its keys for the work to read and takes nothing else: mouse input, timer ticks and commands are dropped and
  // its repaint waits for the end of the work, so that nothing changes what the work reads. The close box ends
  // the work, and the window closes (asking what its CanClose asks) from the event loop once the work has ended.
  // A window destroyed outright under the work (with its parent, say) keeps its object, and its parents', until
  // the scope has ended.
  class WorkScope {
   public:
    explicit WorkScope(Window& window);
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;
    // Handles the events waiting now (the first call always, then at most every few hundredths of a second).
    // False once the user has asked to close the window or it has been destroyed under the work: the work should
    // end without touching the screen or asking the user anything. A window that was never created has no events:
    // always true.
    bool LetEventsThrough();

   private:
    Window& window_;
    bool created_;
    bool pumped_ = false;
    std::chrono::steady_clock::time_point lastPump_{};
  };
  bool Working() const { return workScopes_ > 0; }

 private:
  Window* parent_;
  std::string title_;
  WindowKind kind_;
  Menu menu_;
  const AcceleratorResource* accelerators_ = nullptr;
  uint32_t background_ = 0xFFFFFF;
  bool acceptsDrops_ = false;
  bool quitOnDestroy_ = false;
  bool wasCreated_ = false;
  ScreenRect pendingFrame_{};
  bool hasPendingFrame_ = false;
  std::unique_ptr<NativeWindow> native_;
  // Settling a shown layer changes the picture behind a const reader (Picture): it holds what the screen shows
  // either way.
  mutable Bitmap picture_;
  // The layer last shown straight, where, its size, and the handout count then: while none was handed out since,
  // the screen holds that layer as it was then, and so does the picture but for the layer's changes, the parts
  // (in the layer's pixels) where it may differ, while the layer is still being shown.
  const Bitmap* layer_ = nullptr;
  DevicePoint layerOrigin_{};
  ScreenSize layerSize_{};
  uint64_t layerAt_ = 0;
  mutable bool showingLayer_ = false;
  mutable RectList layerChanges_;
  uint64_t pictureHandouts_ = 0;
  const DeviceContext* lastPictureContext_ = nullptr;
  bool pictureStale_ = true;
  std::vector<std::unique_ptr<Window>> children_;
  void ForgetInputState();
  MouseEvent lastMouse_;
  bool captured_ = false;
  std::vector<int> timers_;
  int keyCollectors_ = 0;
  KeyQueue pendingKeys_;
  ScreenSize lastClientSize_{};
  // The drag in progress, if any.
  const std::function<void(const MouseEvent&)>* dragHandler_ = nullptr;
  bool dragEnded_ = false;
  MouseEvent dragRelease_;
  // WorkScopes of this window, and of this window or any of its children (which keep it from being let go).
  int workScopes_ = 0;
  int workHolds_ = 0;
  bool paintWaits_ = false;
  bool closeAsked_ = false;
  // Lets tasks queued for later find out whether this window still exists.
  std::shared_ptr<Window*> self_ = std::make_shared<Window*>(this);
};
