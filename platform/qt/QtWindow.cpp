#include "platform/qt/QtWindow.h"

#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/Keys.h"
#include "platform/RectList.h"
#include "platform/qt/QtInput.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtText.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

QColor ToQColor(uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(PathFromQt(url.toLocalFile()));
  }
  return paths;
}

// The height of a main window's menu bar, also before the window has been shown and laid out (a hidden window's
// bar reads as invisible and its height as a default): the bar's height at the window's width.
int MenuBarHeightOf(const QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  if (bar->isHidden()) return 0;
  if (window.isVisible()) return bar->height();
  return bar->hasHeightForWidth() ? bar->heightForWidth(window.width()) : bar->sizeHint().height();
}

QImage ImageOf(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                QImage::Format_RGB32);
}

// The image `painter` paints on and where the painter's origin lies in it, when pictures can be written into it
// straight, row by row: a 32-bit image of one pixel per pixel, the painter only moving its drawings. Null
// otherwise (a pixmap, a scaled screen): the picture is then drawn with the painter.
QImage* StraightImage(QPainter& painter, QPoint& origin) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return nullptr;
  }
  const QTransform& transform = painter.deviceTransform();
  if (image->devicePixelRatio() != 1.0 || !image->isDetached() || transform.type() > QTransform::TxTranslate ||
      transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy())) {
    return nullptr;
  }
  origin = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
  return image;
}

// Writes the pixels of `from` at `source` into `image` at `at`, opaque (a picture's spare top byte is not alpha).
void WriteStraight(QImage& image, QPoint at, const QImage& from, const QRect& source) {
  const int width = source.width();
  const qsizetype inStride = from.bytesPerLine() / 4;
  const qsizetype outStride = image.bytesPerLine() / 4;
  const auto* in = reinterpret_cast<const uint32_t*>(from.constBits()) + source.top() * inStride + source.left();
  auto* out = reinterpret_cast<uint32_t*>(image.bits()) + at.y() * outStride + at.x();
  for (int row = 0; row < source.height(); ++row, in += inStride, out += outStride) {
    std::transform(in, in + width, out, [](uint32_t pixel) { return pixel | 0xFF000000U; });
  }
}

// Lets the owner paint its picture, then copies the part of it that `area` asks for to the widget at `top`: where
// the owner shows a layer straight, from the layer, elsewhere from the picture. The owner may go away during its
// paint; the widget is then left as it is. The rectangle the picture covers (empty when there is none).
QRect ShowOwnerPicture(QWidget& widget, QtWindow& native, Window& owner, int top, const QRegion& area) {
  QPointer<QWidget> guard(&widget);
  owner.PaintPicture();
  if (guard.isNull()) return {};
  const Bitmap& picture = owner.PictureUnderLayer();
  if (picture.IsEmpty()) return {};
  const QImage image = ImageOf(picture);
  const QRect covered(0, top, picture.Width(), picture.Height());
  // The layer shown straight, in the widget's pixels.
  const Bitmap* layer = owner.ShownLayer();
  const QImage layerImage = layer != nullptr ? ImageOf(*layer) : QImage();
  const DevicePoint origin = owner.ShownLayerOrigin();
  const QRect onLayer = layer != nullptr
                            ? QRect(origin.x, top + origin.y, layer->Width(), layer->Height()).intersected(covered)
                            : QRect();
  QPainter painter(&widget);
  const QRegion shown = area.intersected(covered);
  // The rectangles the window asked for when this paint is of just those (the region splits overlapping ones into
  // more), else the region's own.
  const bool asked = native.PendingRegion() != nullptr && *native.PendingRegion() == area;
  const bool clipEach = shown.rectCount() > 1;
  QPoint straightOrigin;
  QImage* straight = StraightImage(painter, straightOrigin);
  const auto drawFrom = [&](const QRect& part, const QImage& from, QPoint at) {
    const QRect source = part.translated(-at);
    if (straight != nullptr && from.rect().contains(source) &&
        straight->rect().contains(part.translated(straightOrigin))) {
      WriteStraight(*straight, part.topLeft() + straightOrigin, from, source);
      return;
    }
    // Each part clipped to itself: under a clip of many rectangles the picture would be drawn span by span.
    if (clipEach) painter.setClipRect(part);
    painter.drawImage(part.topLeft(), from, source);
  };
  const auto draw = [&](const QRect& part) {
    if (onLayer.isEmpty() || !part.intersects(onLayer)) {
      drawFrom(part, image, QPoint(0, top));
      return;
    }
    if (onLayer.contains(part)) {
      drawFrom(part, layerImage, QPoint(origin.x, top + origin.y));
      return;
    }
    const QRect fromLayer = part.intersected(onLayer);
    drawFrom(fromLayer, layerImage, QPoint(origin.x, top + origin.y));
    for (const QRect& rest : QRegion(part).subtracted(fromLayer)) drawFrom(rest, image, QPoint(0, top));
  };
  if (asked) {
    for (const QRect& part : native.PendingParts()) {
      if (const QRect in = part.intersected(covered); !in.isEmpty()) draw(in);
    }
  } else {
    for (const QRect& part : shown) draw(part);
  }
  return covered;
}

// A widget that shows its owner's picture and passes the mouse and keys on to it.
template <class Base>
class PictureWidget : public Base {
 public:
  explicit PictureWidget(QtWindow& native) : native_(native) {
    this->setMouseTracking(true);  // moves without a button arrive too
    this->setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // Where the picture starts inside the widget; nothing when the widget's input is not its owner's.
  virtual std::optional<int> PictureTop() const = 0;

  void mousePressEvent(QMouseEvent* event) override { Mouse(event, MouseAction::Press); }
  void mouseMoveEvent(QMouseEvent* event) override { Mouse(event, MouseAction::Move); }
  void mouseReleaseEvent(QMouseEvent* event) override { Mouse(event, MouseAction::Release); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Mouse(event, MouseAction::DoubleClick); }
  void keyPressEvent(QKeyEvent* event) override {
    Window* owner = native_.Owner();
    if (owner == nullptr || !PictureTop() || !DeliverQtKey(*owner, *event)) Base::keyPressEvent(event);
  }

  QtWindow& native_;

 private:
  void Mouse(QMouseEvent* event, MouseAction action) {
    Window* owner = native_.Owner();
    const std::optional<int> top = PictureTop();
    if (owner == nullptr || !top || !DeliverQtMouse(*owner, *event, action, *top)) event->ignore();
  }
};

// Frames and document windows.
class TopWidget : public PictureWidget<QMainWindow> {
 public:
  // Its paint covers every pixel it is asked for (paintEvent): Qt need not fill under it first.
  explicit TopWidget(QtWindow& native) : PictureWidget<QMainWindow>(native) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    Window* owner = native_.Owner();
    event->ignore();
    // The close may destroy this window's objects; nothing here is touched afterwards.
    if (owner != nullptr) owner->CloseWindow();
  }
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    // A frame's client window paints itself over the window's own background; a document window shows its
    // picture below the menu bar, on its background colour where the picture does not reach yet. The window is
    // painted opaque (no fill of Qt's first): the bar's strip gets the colour Qt would have given it, and only
    // the pixels the picture leaves are filled.
    const QRegion area = event->region();
    if (centralWidget() != nullptr) {
      FillArea(area, palette().brush(backgroundRole()));
      return;
    }
    const int top = MenuBarHeightOf(*this);
    const QRect below(0, top, width(), height() - top);
    FillArea(area.subtracted(below), palette().brush(backgroundRole()));
    QRect covered;
    if (Window* owner = native_.Owner()) covered = ShowOwnerPicture(*this, native_, *owner, top, area.intersected(below));
    FillArea(area.intersected(below).subtracted(covered), native_.Background());
  }
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) native_.Shown();
  }
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    const std::vector<std::string> paths = LocalFiles(event->mimeData());
    event->acceptProposedAction();
    if (Window* owner = native_.Owner()) owner->OnDropFiles(paths);
  }

  // A document window's own picture takes the input below the menu bar; a frame leaves it to its client.
  std::optional<int> PictureTop() const override {
    if (centralWidget() != nullptr) return std::nullopt;
    return MenuBarHeightOf(*this);
  }

 private:
  void FillArea(const QRegion& area, const QBrush& brush) {
    if (area.isEmpty()) return;
    QPainter painter(this);
    for (const QRect& part : area) painter.fillRect(part, brush);
  }
};

class ChildWidget : public PictureWidget<QWidget> {
 public:
  explicit ChildWidget(QtWindow& native) : PictureWidget<QWidget>(native) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (Window* owner = native_.Owner()) ShowOwnerPicture(*this, native_, *owner, 0, event->region());
  }
  std::optional<int> PictureTop() const override { return 0; }
};

// The text view of a text window. Keys that the window's accelerators may want (with Ctrl or Alt, and the
// function keys) go to them first, so that copy, paste and find work on the window's own text; a key that no
// accelerator takes comes back to the text as an ordinary key press.
class TextViewEdit : public QPlainTextEdit {
 public:
  explicit TextViewEdit(QWidget* parent) : QPlainTextEdit(parent) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool commandKey = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0 ||
                              (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
      if (commandKey) {
        event->ignore();
        return true;
      }
    }
    return QPlainTextEdit::event(event);
  }
};

QWidget* ParentWidget(Window& owner) {
  Window* parent = owner.Parent();
  if (parent == nullptr || parent->Native() == nullptr) return nullptr;
  return static_cast<QtWindow*>(parent->Native())->Widget();
}

}  // namespace

QtWindow::QtWindow(Window& owner, WindowKind kind) : owner_(&owner), kind_(kind) {
  QWidget* parent = ParentWidget(owner);
  if (kind == WindowKind::Child) {
    widget_ = new ChildWidget(*this);
    if (parent != nullptr) widget_->setParent(parent);
  } else {
    mainWindow_ = new TopWidget(*this);
    widget_ = mainWindow_;
    // Document windows stay top-level windows of their own, owned by the frame.
    if (parent != nullptr) widget_->setParent(parent, Qt::Window);
    // F10 opens the first menu of the bar, as on every desktop.
    menuKey_ = new QShortcut(QKeySequence(Qt::Key_F10), mainWindow_);
    QObject::connect(menuKey_, &QShortcut::activated, mainWindow_, [bar = mainWindow_->menuBar()] {
      if (!bar->isVisible()) return;
      for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
          bar->setActiveAction(action);
          return;
        }
      }
    });
    decorationTimer_ = new QTimer(mainWindow_);
    decorationTimer_->setInterval(20);
    QObject::connect(decorationTimer_, &QTimer::timeout, mainWindow_, [this] { CheckDecorations(); });
  }
  widget_->setAttribute(Qt::WA_DeleteOnClose, false);
}

QtWindow::~QtWindow() {
  owner_ = nullptr;
  if (decorationTimer_) decorationTimer_->stop();  // its ticks call into this object
  for (auto& [id, timer] : timers_) {
    if (!timer.isNull()) timer->stop();
  }
  if (widget_) {
    widget_->hide();
    widget_->deleteLater();
  }
}

void QtWindow::SetTitle(const std::string& title) {
  if (widget_) widget_->setWindowTitle(ToQt(title));
}

void QtWindow::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

bool QtWindow::IsVisible() const { return widget_ && widget_->isVisible(); }

ScreenRect QtWindow::Frame() const {
  if (!widget_) return {};
  if (wantedFrame_) return *wantedFrame_;
  const QRect inner = widget_->geometry();
  const QMargins margins = Decorations();
  return {inner.x() - margins.left(), inner.y() - margins.top(), inner.width() + margins.left() + margins.right(),
          inner.height() + margins.top() + margins.bottom()};
}

namespace {

// The decorations the window manager last reported for any of our windows: a new window's inside is sized with
// them before its own are known, so that its drawing area has its final size from the start (a hyperbolic
// window fits its disk to the size it has when it is set up).
QMargins lastKnownDecorations;

}  // namespace

QMargins QtWindow::Decorations() const {
  if (!widget_ || !widget_->isWindow()) return {};
  const QWindow* handle = widget_->windowHandle();
  const QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
  if (!margins.isNull()) lastKnownDecorations = margins;
  return margins;
}

QMargins QtWindow::ExpectedDecorations() const {
  const QMargins known = Decorations();
  if (!known.isNull() || decorationsSettled_ || !widget_ || !widget_->isWindow()) return known;
  return lastKnownDecorations;
}

void QtWindow::ApplyOuterFrame(const ScreenRect& rect, const QMargins& decorations) {
  // The rectangle is the outer one; Qt places the outer corner but sizes the inside.
  widget_->move(rect.x, rect.y);
  widget_->resize(std::max(1, rect.width - decorations.left() - decorations.right()),
                  std::max(1, rect.height - decorations.top() - decorations.bottom()));
}

void QtWindow::SetFrame(const ScreenRect& rect) {
  if (!widget_) return;
  ApplyOuterFrame(rect, ExpectedDecorations());
  // Until a top-level window has been mapped, its decorations read as nothing: the size set now is corrected
  // once the window manager has told them, and the rectangle asked for is what Frame() reports meanwhile.
  if (mainWindow_ != nullptr && !decorationsSettled_) wantedFrame_ = rect;
}

void QtWindow::Shown() {
  if (decorationsSettled_ || decorationTimer_ == nullptr) return;
  decorationChecks_ = 0;
  CheckDecorations();
  if (!decorationsSettled_) decorationTimer_->start();
}

void QtWindow::CheckDecorations() {
  // A window manager reports the decorations soon after mapping; without one they stay nothing.
  constexpr int kMostChecks = 150;  // 3 seconds
  const QMargins margins = Decorations();
  if (margins.isNull() && ++decorationChecks_ < kMostChecks) return;
  decorationTimer_->stop();
  decorationsSettled_ = true;
  if (wantedFrame_ && !widget_->isMaximized() && !widget_->isMinimized()) ApplyOuterFrame(*wantedFrame_, margins);
  wantedFrame_.reset();
}

bool QtWindow::IsMaximized() const { return widget_ && widget_->isMaximized(); }
bool QtWindow::IsMinimized() const { return widget_ && widget_->isMinimized(); }

void QtWindow::ShowMaximized() {
  if (widget_) widget_->showMaximized();
}

void QtWindow::Restore() {
  if (widget_) widget_->showNormal();
}

void QtWindow::BringToTop() {
  if (!widget_) return;
  widget_->raise();
  widget_->activateWindow();
}

void QtWindow::MenuChanged() {
  if (mainWindow_ == nullptr || owner_ == nullptr) return;
  // Rebuild only when the items themselves changed; checks, grays and texts are updated in place, so that a
  // menu can be refreshed while it opens.
  std::string shape;
  std::vector<const MenuNode*> stack;
  for (const MenuNode& node : owner_->GetMenu().Popups()) stack.push_back(&node);
  while (!stack.empty()) {
    const MenuNode* node = stack.back();
    stack.pop_back();
    shape += std::to_string(static_cast<int>(node->kind)) + ":" + std::to_string(node->id) + ":" +
             std::to_string(node->children.size()) + ";";
    for (const MenuNode& child : node->children) stack.push_back(&child);
  }
  if (shape != menuShape_) {
    menuShape_ = shape;
    BuildMenuBar();
  }
  ApplyMenuStates();
}

void QtWindow::BuildMenuBar() {
  QMenuBar* bar = mainWindow_->menuBar();
  bar->clear();
  actions_.clear();
  const auto& popups = owner_->GetMenu().Popups();
  bar->setVisible(!popups.empty());
  // Alt and a title's marked letter open its menu.
  const std::vector<std::string> titles = BarTitles();
  for (size_t i = 0; i < popups.size(); ++i) {
    const MenuNode& popup = popups[i];
    if (popup.kind == MenuItemKind::Popup) {
      QMenu* menu = bar->addMenu(ToQt(titles[i]));
      FillMenu(menu, popup.children);
    } else if (popup.kind == MenuItemKind::Command) {
      QAction* action = bar->addAction(ToQt(titles[i]));
      const int id = popup.id;
      QObject::connect(action, &QAction::triggered, [this, id] {
        if (owner_ != nullptr) owner_->ExecuteCommand(id);
      });
      actions_[id] = action;
    }
  }
}

void QtWindow::FillMenu(QMenu* menu, const std::vector<MenuNode>& items) {
  QObject::connect(menu, &QMenu::aboutToShow, [this] {
    if (owner_ != nullptr) owner_->UpdateCommandStates();
  });
  for (const MenuNode& item : items) {
    switch (item.kind) {
      case MenuItemKind::Separator:
        menu->addSeparator();
        break;
      case MenuItemKind::Popup:
        FillMenu(menu->addMenu(ToQt(item.text)), item.children);
        break;
      case MenuItemKind::Command: {
        QAction* action = menu->addAction(ToQt(item.text));
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, [this, id] {
          if (owner_ != nullptr) owner_->ExecuteCommand(id);
        });
        actions_[id] = action;
        break;
      }
    }
  }
}

std::vector<std::string> QtWindow::BarTitles() const {
  std::vector<std::string> titles;
  for (const MenuNode& popup : owner_->GetMenu().Popups()) titles.push_back(popup.text);
  return MenuBarTitlesWithMnemonics(titles);
}

void QtWindow::ApplyMenuStates() {
  const auto& popups = owner_->GetMenu().Popups();
  const std::vector<std::string> titles = BarTitles();
  for (auto& [id, action] : actions_) {
    const MenuNode* node = owner_->GetMenu().Find(id);
    if (node == nullptr) continue;
    action->setCheckable(node->checked || action->isCheckable());
    action->setChecked(node->checked);
    action->setEnabled(node->enabled);
    QString text = ToQt(node->text);
    for (size_t i = 0; i < popups.size(); ++i) {
      if (&popups[i] == node) text = ToQt(titles[i]);  // a command on the bar itself keeps its marked letter
    }
    action->setText(text);
  }
}

void QtWindow::AcceleratorsChanged() {
  for (QShortcut* shortcut : shortcuts_) delete shortcut;
  shortcuts_.clear();
  if (owner_ == nullptr || !widget_) return;
  const AcceleratorResource* table = owner_->Accelerators();
  if (menuKey_ != nullptr) menuKey_->setEnabled(true);
  if (table == nullptr) return;
  for (int i = 0; i < table->count; ++i) {
    const AcceleratorEntry& entry = table->entries[i];
    // A window whose own table binds F10 keeps it for its command.
    if (menuKey_ != nullptr && entry.key == kKeyF10 && entry.modifiers == kModNone) menuKey_->setEnabled(false);
    int modifiers = 0;
    if (entry.modifiers & kModShift) modifiers |= Qt::ShiftModifier;
    if (entry.modifiers & kModCtrl) modifiers |= Qt::ControlModifier;
    if (entry.modifiers & kModAlt) modifiers |= Qt::AltModifier;
    auto* shortcut = new QShortcut(QKeySequence(QtKeyOf(entry.key) | modifiers), widget_);
    // The key goes the way of every key: to its command, or to the key queue while a loop collects keys.
    const KeyPress press{entry.key, entry.modifiers, 0};
    QObject::connect(shortcut, &QShortcut::activated, [this, press] {
      if (owner_ != nullptr) owner_->DeliverKey(press);
    });
    shortcuts_.push_back(shortcut);
  }
}

void QtWindow::SetBackgroundColor(uint32_t rgb) {
  if (!widget_) return;
  background_ = ToQColor(rgb);
  // A main window's palette reaches its menu bar: the colour goes only under the picture (the paint fills the
  // area below the bar with it), so the bar keeps the desktop's colours.
  if (mainWindow_ != nullptr) {
    widget_->update();
    return;
  }
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(rgb));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void QtWindow::SetAcceptDrops(bool accept) {
  if (widget_) widget_->setAcceptDrops(accept);
}

void QtWindow::SetClient(NativeWindow* client) {
  if (mainWindow_ == nullptr || client == nullptr) return;
  mainWindow_->setCentralWidget(static_cast<QtWindow*>(client)->Widget());
}

void QtWindow::Invalidate() {
  if (!widget_) return;
  // The client area, as a repaint asks: a document window's menu bar is not painted with it.
  if (const std::optional<QRect> area = AreaBelowMenuBar()) {
    widget_->update(*area);
    return;
  }
  widget_->update();
}

std::optional<QRect> QtWindow::AreaBelowMenuBar() const {
  if (mainWindow_ == nullptr || mainWindow_->centralWidget() != nullptr) return std::nullopt;
  const int top = MenuBarHeightOf(*mainWindow_);
  return QRect(0, top, widget_->width(), widget_->height() - top);
}

ScreenSize QtWindow::ClientSize() const {
  if (!widget_) return {};
  if (mainWindow_ != nullptr) {
    if (QWidget* central = mainWindow_->centralWidget()) return {central->width(), central->height()};
    return {widget_->width(), std::max(0, widget_->height() - MenuBarHeightOf(*mainWindow_))};
  }
  return {widget_->width(), widget_->height()};
}

void QtWindow::PictureChanged() {
  if (!widget_) return;
  // Only the drawing area: a document window's menu bar stays as it is.
  if (const std::optional<QRect> area = AreaBelowMenuBar()) {
    widget_->repaint(*area);
    return;
  }
  widget_->repaint();
}

void QtWindow::PictureAreaChanged(const DeviceRect& area) {
  if (!widget_ || IsEmptyRect(area)) return;
  if (mainWindow_ != nullptr && mainWindow_->centralWidget() != nullptr) {
    PictureChanged();
    return;
  }
  // The picture starts below a document window's menu bar.
  const int top = mainWindow_ != nullptr ? MenuBarHeightOf(*mainWindow_) : 0;
  widget_->repaint(QRect(area.left, top + area.top, area.Width(), area.Height()));
}

void QtWindow::PictureAreasChanged(const RectList& area) {
  if (!widget_ || area.IsEmpty()) return;
  if (area.Size() == 1 || (mainWindow_ != nullptr && mainWindow_->centralWidget() != nullptr)) {
    PictureAreaChanged(area.Bounds());
    return;
  }
  const int top = mainWindow_ != nullptr ? MenuBarHeightOf(*mainWindow_) : 0;
  // The list's rectangles come band by band, left to right, none overlapping or touching: a region as it is.
  pendingParts_.clear();
  for (const DeviceRect& part : area) pendingParts_.emplace_back(part.left, top + part.top, part.Width(), part.Height());
  QRegion region;
  region.setRects(pendingParts_.data(), static_cast<int>(pendingParts_.size()));
  pendingRegion_ = &region;
  widget_->repaint(region);
  pendingRegion_ = nullptr;
}

void QtWindow::SetMouseCapture(bool capture) {
  if (!widget_) return;
  if (capture) {
    widget_->grabMouse();
  } else {
    widget_->releaseMouse();
  }
}

void QtWindow::SetTimer(int id, int intervalMs) {
  if (!widget_) return;
  QPointer<QTimer>& timer = timers_[id];
  if (timer.isNull()) {
    timer = new QTimer(widget_);
    QObject::connect(timer, &QTimer::timeout, widget_, [this, id] {
      if (owner_ != nullptr) owner_->DeliverTimer(id);
    });
  }
  timer->start(intervalMs);
}

void QtWindow::KillTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  if (!it->second.isNull()) delete it->second.data();
  timers_.erase(it);
}

void QtWindow::ShowTextView(const TextViewState& state) {
  if (mainWindow_ == nullptr) return;
  if (!textView_) {
    auto* edit = new TextViewEdit(mainWindow_);
    edit->setObjectName("text-view");
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textView_ = edit;
    updatingText_ = true;
    mainWindow_->setCentralWidget(edit);
    updatingText_ = false;
    const auto report = [this] { ReportTextView(); };
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, report);
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, report);
    QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, report);
    QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, edit, report);
    edit->setFocus();
  }
  updatingText_ = true;
  shownText_ = state;
  QFont font = QtFontFor(state.font);
  font.setStyleStrategy(QFont::PreferDefault);  // a text to read, not a drawing to match pixel for pixel
  if (font != textView_->font()) textView_->setFont(font);
  textCrLf_ = UsesCrLf(state.text);
  const std::string lineFeeds = TextWithLineFeeds(state.text);
  const QString shown = ToQt(lineFeeds);
  if (shown != textView_->toPlainText()) textView_->setPlainText(shown);
  // Positions count code page 1250 bytes; Qt counts UTF-16 units.
  const auto qtPosition = [&](size_t position) {
    return static_cast<int>(ToQt(lineFeeds.substr(0, PositionWithLineFeeds(state.text, position))).size());
  };
  QTextCursor cursor(textView_->document());
  cursor.setPosition(qtPosition(std::min(state.selectionStart, state.selectionEnd)));
  cursor.setPosition(qtPosition(std::max(state.selectionStart, state.selectionEnd)), QTextCursor::KeepAnchor);
  textView_->setTextCursor(cursor);
  const QTextBlock top = textView_->document()->findBlockByNumber(static_cast<int>(state.firstVisibleLine));
  textView_->verticalScrollBar()->setValue(top.isValid() ? top.firstLineNumber() : 0);
  updatingText_ = false;
}

void QtWindow::ReportTextView() {
  if (updatingText_ || owner_ == nullptr || !textView_) return;
  const QString all = textView_->toPlainText();
  const QTextCursor cursor = textView_->textCursor();
  const int from = std::min(cursor.anchor(), cursor.position());
  const int to = std::max(cursor.anchor(), cursor.position());
  const std::string lineFeeds = FromQt(all);
  TextViewState state = shownText_;
  state.text = TextWithLineEnds(lineFeeds, textCrLf_);
  state.selectionStart = PositionWithLineEnds(lineFeeds, FromQt(all.left(from)).size(), textCrLf_);
  state.selectionEnd = PositionWithLineEnds(lineFeeds, FromQt(all.left(to)).size(), textCrLf_);
  state.firstVisibleLine = static_cast<size_t>(std::max(0, textView_->cursorForPosition(QPoint(0, 0)).blockNumber()));
  shownText_ = state;
  owner_->OnTextViewEdited(state);  // may show the view again (a text cut to the window's capacity)
}
