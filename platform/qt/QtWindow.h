#pragma once
// The Qt side of one window: a QMainWindow for frames and document windows, a plain QWidget for child windows.
#include "platform/Backend.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QShortcut;

class QtWindow : public NativeWindow {
 public:
  QtWindow(Window& owner, WindowKind kind);
  ~QtWindow() override;

  void SetTitle(const std::string& title) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  ScreenRect Frame() const override;
  void SetFrame(const ScreenRect& rect) override;
  bool IsMaximized() const override;
  bool IsMinimized() const override;
  void ShowMaximized() override;
  void Restore() override;
  void BringToTop() override;
  void MenuChanged() override;
  void AcceleratorsChanged() override;
  void SetBackgroundColor(uint32_t rgb) override;
  void SetAcceptDrops(bool accept) override;
  void SetClient(NativeWindow* client) override;
  void Invalidate() override;
  ScreenSize ClientSize() const override;
  void PictureChanged() override;
  void PictureAreaChanged(const DeviceRect& area) override;
  void PictureAreasChanged(const RectList& area) override;
  void SetMouseCapture(bool capture) override;
  void SetTimer(int id, int intervalMs) override;
  void KillTimer(int id) override;
  void ShowTextView(const TextViewState& state) override;

  QWidget* Widget() const { return widget_; }
  // The colour under the picture (SetBackgroundColor).
  const QColor& Background() const { return background_; }
  Window* Owner() const { return owner_; }
  // While PictureAreasChanged repaints: the region it asked for and the rectangles it was made of (in the widget's
  // pixels), fewer than the region's own when they overlap. A paint of just that region draws those.
  const QRegion* PendingRegion() const { return pendingRegion_; }
  const std::vector<QRect>& PendingParts() const { return pendingParts_; }
  // The window object is going away: no more calls into it.
  void Detach() { owner_ = nullptr; }
  // The window is on screen: its window manager's decorations are about to be known.
  void Shown();

 private:
  // A document window's drawing area, below its menu bar (none for other windows, whose client is the widget).
  std::optional<QRect> AreaBelowMenuBar() const;
  void BuildMenuBar();
  void FillMenu(QMenu* menu, const std::vector<struct MenuNode>& items);
  void ApplyMenuStates();
  // The titles of the menu bar with their keyboard letters marked.
  std::vector<std::string> BarTitles() const;
  // The decorations around a top-level window, as the window system reports them (zero until it has).
  QMargins Decorations() const;
  // The decorations, or before they are known those of the last window that had them.
  QMargins ExpectedDecorations() const;
  void ApplyOuterFrame(const ScreenRect& rect, const QMargins& decorations);
  void CheckDecorations();
  // Tells the owner what the user did in the text view.
  void ReportTextView();

  Window* owner_;
  WindowKind kind_;
  const QRegion* pendingRegion_ = nullptr;
  std::vector<QRect> pendingParts_;
  QPointer<QWidget> widget_;
  QMainWindow* mainWindow_ = nullptr;
  std::string menuShape_;
  std::map<int, QAction*> actions_;
  std::vector<QShortcut*> shortcuts_;
  QShortcut* menuKey_ = nullptr;  // F10: the menu bar
  // An outer rectangle asked for before the decorations were known: applied again once they are, and reported
  // by Frame() until then.
  std::optional<ScreenRect> wantedFrame_;
  bool decorationsSettled_ = false;
  int decorationChecks_ = 0;
  QPointer<QTimer> decorationTimer_;
  std::map<int, QPointer<QTimer>> timers_;  // the window timers by id
  QColor background_{Qt::white};
  // The text view of a text window (ShowTextView), the state it was last given, and whether its text ends lines
  // with CR LF (the view shows LF only).
  QPointer<QPlainTextEdit> textView_;
  TextViewState shownText_;
  bool textCrLf_ = false;
  bool updatingText_ = false;
};
