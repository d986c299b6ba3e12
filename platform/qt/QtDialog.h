#pragma once
// The Qt side of one dialog: a QDialog whose controls are made from the resource description and laid out in
// rows (controls of one row side by side). Every control's widget is named "control-<id>" so that the GUI tests
// can find it.
#include "platform/Backend.h"

#include <QPointer>

#include <map>
#include <memory>
#include <set>

class QDialog;
class QWidget;

class QtDialog : public NativeDialog {
 public:
  QtDialog(Dialog& owner, const DialogResource& resource, bool modal, QWidget* parent);
  ~QtDialog() override;

  void SetTitle(const std::string& title) override;
  bool HasControl(ControlId which) const override { return controls_.count(ControlNumber(which)) != 0; }
  void SetControlText(ControlId which, const std::string& text) override;
  std::string ControlText(ControlId which) const override;
  void SetTextLimit(ControlId which, int maxChars) override;
  void SetControlFont(ControlId which, const LogFontRecord& font) override;
  void SetChecked(ControlId which, bool checked) override;
  bool IsChecked(ControlId which) const override;
  void EnableControl(ControlId which, bool enabled) override;
  void ClearList(ControlId which) override;
  void AddListItem(ControlId which, const std::string& text) override;
  int ListCount(ControlId which) const override;
  std::string ListItem(ControlId which, int index) const override;
  void SelectListItem(ControlId which, int index) override;
  int SelectedListItem(ControlId which) const override;
  std::vector<int> SelectedListItems(ControlId which) const override;
  void FocusControl(ControlId which) override;
  void SetScrollRange(ControlId which, int maximum, int pageStep) override;
  void SetScrollPosition(ControlId which, int position) override;
  int ScrollPosition(ControlId which) const override;
  void ShowControl(ControlId which, bool shown) override;
  ScreenRect Frame() const override;
  void Move(int x, int y) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  int RunModal() override;
  void EndModal(int result) override;

  QDialog* Widget() const { return dialog_; }
  // A button was pressed (or Escape, or the close box): tell the owner unless it has gone.
  void Pressed(int id);
  void Dismissed();
  // The user changed a scroll bar, radio button or list box.
  void Changed(int id);

 private:
  QWidget* Control(int id) const;
  // The control as a widget of that kind; null when it is none (or there is no such control).
  template <class Widget>
  Widget* ControlAs(ControlId which) const;
  // Changes a control of that kind without its change signal: what the program sets is no user's change.
  template <class Widget, class Change>
  void ChangeQuietly(ControlId which, Change change);
  // Texts of a control: expression controls (option "expression") convert their symbols.
  QString ToControl(int id, const std::string& text) const;
  std::string FromControl(int id, const QString& text) const;

  Dialog* owner_;
  // False once this object is gone: a control's focus watcher outlives it until Qt deletes the widgets.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  QPointer<QDialog> dialog_;
  std::map<int, QWidget*> controls_;
  std::set<int> expressionControls_;
  bool ended_ = false;
  int result_ = 0;
};
