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
  bool HasControl(int id) const override { return controls_.count(id) != 0; }
  void SetControlText(int id, const std::string& text) override;
  std::string ControlText(int id) const override;
  void SetTextLimit(int id, int maxChars) override;
  void SetControlFont(int id, const LogFontRecord& font) override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void EnableControl(int id, bool enabled) override;
  void ClearList(int id) override;
  void AddListItem(int id, const std::string& text) override;
  int ListCount(int id) const override;
  std::string ListItem(int id, int index) const override;
  void SelectListItem(int id, int index) override;
  int SelectedListItem(int id) const override;
  std::vector<int> SelectedListItems(int id) const override;
  void FocusControl(int id) override;
  void SetScrollRange(int id, int maximum, int pageStep) override;
  void SetScrollPosition(int id, int position) override;
  int ScrollPosition(int id) const override;
  void ShowControl(int id, bool shown) override;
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
