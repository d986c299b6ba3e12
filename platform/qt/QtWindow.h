#pragma once
// The Qt side of one window: a QMainWindow for frames and document windows, a plain QWidget for child windows.
#include "platform/Backend.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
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

  QWidget* Widget() const { return widget_; }
  Window* Owner() const { return owner_; }
  // The window object is going away: no more calls into it.
  void Detach() { owner_ = nullptr; }

 private:
  void BuildMenuBar();
  void FillMenu(QMenu* menu, const std::vector<struct MenuNode>& items);
  void ApplyMenuStates();

  Window* owner_;
  WindowKind kind_;
  QPointer<QWidget> widget_;
  QMainWindow* mainWindow_ = nullptr;
  std::string menuShape_;
  std::map<int, QAction*> actions_;
  std::vector<QShortcut*> shortcuts_;
};
