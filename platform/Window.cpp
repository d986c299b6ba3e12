#include "platform/Window.h"

#include "platform/DeviceContext.h"
#include "platform/RectList.h"

#include <algorithm>

namespace {

// The part of `layer`, placed at `origin`, that lies on a picture of the size, in the layer's pixels.
DeviceRect LayerOnPicture(const Bitmap& layer, DevicePoint origin, const Bitmap& picture) {
  return DeviceRect{std::max(0, -origin.x), std::max(0, -origin.y),
                    std::min(layer.Width(), picture.Width() - origin.x),
                    std::min(layer.Height(), picture.Height() - origin.y)};
}

// Copies the part `area` (in the layer's pixels, on the picture) of the layer placed at `origin` into the picture.
void CopyLayerPart(Bitmap& picture, const Bitmap& layer, DevicePoint origin, const DeviceRect& area) {
  if (IsEmptyRect(area)) return;
  uint32_t* to = picture.Data();
  const uint32_t* from = layer.Data();
  const auto width = static_cast<size_t>(area.Width());
  for (int y = area.top; y < area.bottom; ++y) {
    const uint32_t* row = from + static_cast<size_t>(y) * static_cast<size_t>(layer.Width()) + area.left;
    std::copy(row, row + width,
              to + static_cast<size_t>(y + origin.y) * static_cast<size_t>(picture.Width()) + area.left + origin.x);
  }
}

}  // namespace

Window::Window(Window* parent, std::string title, WindowKind kind)
    : parent_(parent), title_(std::move(title)), kind_(kind) {
  menu_.SetChangeListener([this] {
    if (native_) native_->MenuChanged();
  });
}

Window::~Window() {
  *self_ = nullptr;
  // Children go first, while this window still exists for them.
  children_.clear();
  native_.reset();
}

bool Window::Create() {
  if (native_) return true;
  native_ = CurrentBackend().CreateNativeWindow(*this, kind_);
  if (!native_) return false;
  wasCreated_ = true;
  native_->SetTitle(title_);
  native_->SetBackgroundColor(background_);
  if (hasPendingFrame_) native_->SetFrame(pendingFrame_);
  native_->MenuChanged();
  native_->AcceleratorsChanged();
  native_->SetAcceptDrops(acceptsDrops_);
  SetupWindow();
  return true;
}

void Window::Destroy() {
  if (!native_) return;
  CleanupWindow();
  for (auto& child : children_) child->Destroy();
  ForgetInputState();
  native_.reset();
  if (quitOnDestroy_) CurrentBackend().QuitEventLoop(0);
  if (parent_ != nullptr) {
    // The parent lets go of this object from the event loop, unless it has gone itself by then.
    std::weak_ptr<Window*> parent = parent_->self_;
    CurrentBackend().Post([parent] {
      if (auto alive = parent.lock(); alive && *alive != nullptr) (*alive)->ReleaseDestroyedChildren();
    });
  }
}

bool Window::CloseWindow() {
  // Under work the close ends the work first (WorkScope), then comes again from the event loop.
  if (Working()) {
    closeAsked_ = true;
    return false;
  }
  if (!CanClose()) return false;
  Destroy();
  return true;
}

bool Window::CanClose() {
  for (auto& child : children_) {
    if (child->IsCreated() && !child->CanClose()) return false;
  }
  return true;
}

void Window::ReleaseDestroyedChildren() {
  // A child under work stays until its work has ended (the WorkScope lets it go then).
  std::erase_if(children_, [](const std::unique_ptr<Window>& child) {
    return child->wasCreated_ && !child->IsCreated() && child->workHolds_ == 0;
  });
}

bool Window::ExecuteCommand(int id) {
  if (Working()) return false;
  CommandState state;
  QueryCommand(id, state);
  if (!state.enabled) return false;
  return HandleCommand(id);
}

void Window::UpdateCommandStates() {
  for (int id : menu_.CommandIds()) {
    CommandState state;
    if (!QueryCommand(id, state)) continue;
    menu_.Enable(id, state.enabled);
    if (state.checked) menu_.Check(id, *state.checked);
    if (state.text) menu_.SetText(id, *state.text);
  }
}

void Window::SetTitle(const std::string& title) {
  title_ = title;
  if (native_) native_->SetTitle(title_);
}

void Window::Show() {
  if (native_) native_->SetVisible(true);
}

void Window::Hide() {
  if (native_) native_->SetVisible(false);
}

bool Window::IsVisible() const { return native_ && native_->IsVisible(); }

ScreenRect Window::Frame() const { return native_ ? native_->Frame() : pendingFrame_; }

void Window::SetFrame(const ScreenRect& rect) {
  pendingFrame_ = rect;
  hasPendingFrame_ = true;
  if (native_) native_->SetFrame(rect);
}

bool Window::IsMaximized() const { return native_ && native_->IsMaximized(); }
bool Window::IsMinimized() const { return native_ && native_->IsMinimized(); }

void Window::ShowMaximized() {
  if (native_) native_->ShowMaximized();
}

void Window::Restore() {
  if (native_) native_->Restore();
}

void Window::BringToTop() {
  if (native_) native_->BringToTop();
}

void Window::Invalidate() {
  pictureStale_ = true;
  if (native_) native_->Invalidate();
}

void Window::AssignMenu(MenuName name) {
  auto listener = [this] {
    if (native_) native_->MenuChanged();
  };
  menu_ = Menu::FromResource(name);
  menu_.SetChangeListener(listener);
  if (native_) native_->MenuChanged();
}

void Window::LoadAccelerators(AcceleratorName name) {
  accelerators_ = FindAcceleratorResource(name);
  if (native_) native_->AcceleratorsChanged();
}

bool Window::TranslateAccelerator(int key, uint8_t modifiers) {
  if (accelerators_ == nullptr) return false;
  for (int i = 0; i < accelerators_->count; ++i) {
    const AcceleratorEntry& entry = accelerators_->entries[i];
    if (entry.key == key && entry.modifiers == modifiers) return ExecuteCommand(entry.command);
  }
  return false;
}

void Window::SetBackgroundColor(uint32_t rgb) {
  background_ = rgb;
  if (native_) native_->SetBackgroundColor(rgb);
}

void Window::AcceptDroppedFiles(bool accept) {
  acceptsDrops_ = accept;
  if (native_) native_->SetAcceptDrops(accept);
}

ScreenSize Window::ClientSize() const { return native_ ? native_->ClientSize() : ScreenSize{}; }

void Window::ShowTextView(const TextViewState& state) {
  if (native_) native_->ShowTextView(state);
}

void Window::PaintPicture() {
  // Work under way may be drawing on the picture or reading the view: the paint comes when it has ended.
  if (Working()) {
    paintWaits_ = true;
    return;
  }
  const ScreenSize size = ClientSize();
  if (size.width != picture_.Width() || size.height != picture_.Height()) {
    // The paint below draws the whole new picture: the layer shown on the old one has nothing to give it.
    ForgetShownLayer();
    picture_ = Bitmap(size.width, size.height);
    picture_.Fill(background_);
    ++pictureHandouts_;
    pictureStale_ = true;
  }
  NoteClientSize(size);
  // A paint that only uncovers the window shows the picture as it is (it may hold drawing done outside paints).
  if (!pictureStale_) return;
  pictureStale_ = false;
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  Paint(*dc, DeviceRect{0, 0, picture_.Width(), picture_.Height()});
}

const Bitmap& Window::Picture() const {
  SettleShownLayer();
  return picture_;
}

std::unique_ptr<DeviceContext> Window::DrawingContext() {
  SettleShownLayer();
  std::unique_ptr<DeviceContext> dc = CurrentBackend().CreateBitmapContext(picture_);
  ++pictureHandouts_;
  lastPictureContext_ = dc.get();
  return dc;
}

void Window::ShowPicture() {
  if (native_) native_->PictureChanged();
}

void Window::ShowPicture(const DeviceRect& area) {
  if (native_) native_->PictureAreaChanged(area);
}

void Window::ShowPicture(const RectList& area) {
  if (native_) native_->PictureAreasChanged(area);
}

void Window::PostTask(std::function<void()> task) {
  std::weak_ptr<Window*> self = self_;
  CurrentBackend().Post([self, task = std::move(task)] {
    if (auto alive = self.lock(); alive && *alive != nullptr) task();
  });
}

RectList Window::ShowLayer(const Bitmap& layer, DevicePoint origin, const RectList& area, bool pictureHoldsLayer) {
  // The screen, and the picture but for the layer's changes, hold the layer as it was last shown while that was
  // this layer, placed here, and nothing has been handed out since: then only `area` changed on it. Otherwise the
  // whole layer is shown, with what a layer shown before left changed in the picture.
  const bool screenHoldsLayer = (layer_ == &layer && layerOrigin_ == origin && layerAt_ == pictureHandouts_ &&
                                 layerSize_.width == layer.Width() && layerSize_.height == layer.Height()) ||
                                (pictureHoldsLayer && !showingLayer_);
  RectList shown;
  if (screenHoldsLayer) {
    layerChanges_.Add(area);
    shown = area.Moved(origin.x, origin.y);
  } else {
    if (showingLayer_) shown = layerChanges_.Moved(layerOrigin_.x, layerOrigin_.y);
    SettleShownLayer();
    const DeviceRect whole{0, 0, layer.Width(), layer.Height()};
    layerChanges_ = RectList(whole);
    shown.Add(DeviceRect{origin.x, origin.y, origin.x + whole.right, origin.y + whole.bottom});
  }
  layer_ = &layer;
  layerOrigin_ = origin;
  layerSize_ = {layer.Width(), layer.Height()};
  layerAt_ = pictureHandouts_;
  showingLayer_ = true;
  shown = shown.InPicture(picture_.Width(), picture_.Height());
  ShowPicture(shown);
  return shown;
}

void Window::ForgetShownLayer() {
  layer_ = nullptr;
  showingLayer_ = false;
  layerChanges_.Clear();
}

void Window::SettleShownLayer() const {
  if (!showingLayer_) return;
  const DeviceRect inside = LayerOnPicture(*layer_, layerOrigin_, picture_);
  for (const DeviceRect& part : layerChanges_) {
    const DeviceRect common{std::max(part.left, inside.left), std::max(part.top, inside.top),
                            std::min(part.right, inside.right), std::min(part.bottom, inside.bottom)};
    CopyLayerPart(picture_, *layer_, layerOrigin_, common);
  }
  showingLayer_ = false;
  layerChanges_.Clear();
}
