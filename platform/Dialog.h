#pragma once
// The toolkit-neutral dialog: built from its resource description (controls by id, laid out by the back end),
// run modally (Execute) or kept modeless (Create / Show / Hide / Destroy). Buttons arrive at ButtonPressed:
// button 1 runs Ok, button 2 runs Cancel, every other button HandleButton.
#include "platform/Backend.h"
#include "resources/Resources.h"

#include <memory>
#include <string>
#include <vector>

class Dialog {
 public:
  Dialog(Window* parent, DialogName resource);
  // For dialogs whose description is made in code (tests); the resource must outlive the dialog.
  Dialog(Window* parent, const DialogResource* resource);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Modal: creates the dialog, sets it up, shows it and returns its result once it ends; kIdCancel without a
  // resource or when it is already on screen.
  int Execute();
  // Modeless: creates and sets up the dialog without showing it. True on success.
  bool Create();
  // CleanupDialog, then the native dialog goes. The object stays.
  void Destroy();
  bool IsCreated() const { return native_ != nullptr; }
  bool IsModal() const { return modal_; }

  // Ends a modal dialog with the result; a modeless dialog is destroyed.
  void EndDialog(int result);

  void Show();
  void Hide();
  bool IsVisible() const;

  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }
  ScreenRect Frame() const;
  void MoveTo(int x, int y);

  // Controls, by their names (resources/ControlIds.h); calls on a dialog that is not created, or on a control it
  // lacks, do nothing (texts read as "").
  bool HasControl(ControlId id) const;
  void SetControlText(ControlId id, const std::string& text);
  std::string ControlText(ControlId id) const;
  void SetTextLimit(ControlId id, int maxChars);
  void SetChecked(ControlId id, bool checked);
  bool IsChecked(ControlId id) const;
  void EnableControl(ControlId id, bool enabled);
  void ClearList(ControlId id);
  void AddListItem(ControlId id, const std::string& text);
  int ListCount(ControlId id) const;
  std::string ListItem(ControlId id, int index) const;
  void SelectListItem(ControlId id, int index);
  int SelectedListItem(ControlId id) const;  // -1 when no line is selected
  std::vector<int> SelectedListItems(ControlId id) const;  // every selected line, in increasing order
  void FocusControl(ControlId id);
  void SetScrollRange(ControlId id, int maximum, int pageStep);
  void SetScrollPosition(ControlId id, int position);
  int ScrollPosition(ControlId id) const;  // 0 for a control that is not a scroll bar
  void ShowControl(ControlId id, bool shown);
  void SetControlFont(ControlId id, const LogFontRecord& font);

  Window* Parent() const { return parent_; }
  const DialogResource* Resource() const { return resource_; }
  NativeDialog* Native() const { return native_.get(); }

  // Called by the back ends when a button is pressed.
  void ButtonPressed(ControlId id);
  // Called by the back ends for Escape and the close box.
  void DismissRequested();
  // Called by the back ends when the user moved a scroll bar, checked a radio button or chose a line of a list.
  void ControlChanged(ControlId id);
  // Called by the back ends when a scroll bar lost the keyboard focus.
  void ControlLostFocus(ControlId id);

 protected:
  // After the native dialog and its controls exist, before it is shown.
  virtual void SetupDialog() {}
  // Before the native dialog goes.
  virtual void CleanupDialog() {}
  // The close check of button 1.
  virtual bool CanClose() { return true; }
  // Button 1: ends the dialog with kIdOk when CanClose agrees.
  virtual void Ok();
  // Button 2: ends the dialog with kIdCancel.
  virtual void Cancel();
  // Escape and the close box: by default the same as button 2. A dialog whose button 2 does more than back out
  // (removes something) overrides this to leave everything as it was.
  virtual void Dismiss() { Cancel(); }
  // The user changed the control (see ControlChanged); nothing by default.
  virtual void OnControlChanged(ControlId id) { (void)id; }
  // The scroll bar lost the keyboard focus; nothing by default.
  virtual void OnControlLostFocus(ControlId id) { (void)id; }
  // Any other button; true when handled.
  virtual bool HandleButton(ControlId id) {
    (void)id;
    return false;
  }

 private:
  bool MakeNative(bool modal);

  Window* parent_;
  const DialogResource* resource_;
  std::string title_;
  bool modal_ = false;
  std::unique_ptr<NativeDialog> native_;
};
