#pragma once
// Dialogs of the test back end: every control's state is kept and observable, and tests play the user through
// DialogScript (type into an edit, check a box, press a button).
#include "platform/Backend.h"

#include <map>
#include <string>
#include <vector>

class HeadlessBackend;

struct HeadlessControl {
  ControlKind kind = ControlKind::Static;
  std::string text;
  bool checked = false;
  bool enabled = true;
  int limit = -1;  // most characters an edit takes; -1 without a limit
  int group = -1;  // radio buttons of one run of consecutive radios share a group
  std::vector<std::string> items;  // list boxes: the lines
  int selected = -1;               // list boxes: the selected line
  std::vector<int> selection;      // list boxes: every selected line (one, or several in a "multiple" list)
  bool multiple = false;           // list boxes: several lines may be selected
  bool shown = true;
  int scrollMaximum = 0;  // scroll bars: positions 0 to scrollMaximum
  int scrollPage = 0;
  int scrollPosition = 0;
  bool ownFont = false;  // a font was set for the control
  LogFontRecord font;
};

// One step of the user.
struct DialogAction {
  enum class Kind { Type, Check, Press, Dismiss, Select, SelectAlso };
  Kind kind;
  ControlId id;
  std::string text;   // Type: code page 1250
  bool checked = true;
  int index = -1;     // Select: the line of a list box (-1 for none)
};

// What a test's user does in the next modal dialog: the steps in order. When the steps are used up and the
// dialog is still open, it is closed as with the close box (then forcibly).
class DialogScript {
 public:
  DialogScript() = default;
  // Only a dialog of this resource may take the script; another one is cancelled and reported.
  explicit DialogScript(std::string resource) : resource_(std::move(resource)) {}

  DialogScript& Type(ControlId which, std::string text) {
    actions_.push_back({DialogAction::Kind::Type, which, std::move(text)});
    return *this;
  }
  DialogScript& Check(ControlId which, bool checked = true) {
    actions_.push_back({DialogAction::Kind::Check, which, {}, checked});
    return *this;
  }
  DialogScript& Press(ControlId which) {
    actions_.push_back({DialogAction::Kind::Press, which, {}});
    return *this;
  }
  // Chooses a line of a list box, as a click on it does.
  DialogScript& Select(ControlId which, int index) {
    actions_.push_back({DialogAction::Kind::Select, which, {}, true, index});
    return *this;
  }
  // Adds a line to the selection of a "multiple" list box, as a Ctrl+click does.
  DialogScript& SelectAlso(ControlId which, int index) {
    actions_.push_back({DialogAction::Kind::SelectAlso, which, {}, true, index});
    return *this;
  }
  // Escape or the close box.
  DialogScript& Dismiss() {
    actions_.push_back({DialogAction::Kind::Dismiss, kNoControl, {}});
    return *this;
  }

  const std::string& Resource() const { return resource_; }
  const std::vector<DialogAction>& Actions() const { return actions_; }

 private:
  std::string resource_;
  std::vector<DialogAction> actions_;
};

class HeadlessDialog : public NativeDialog {
 public:
  HeadlessDialog(HeadlessBackend& backend, Dialog& owner, const DialogResource& resource, bool modal);
  ~HeadlessDialog() override;

  // NativeDialog.
  void SetTitle(const std::string& title) override { title_ = title; }
  bool HasControl(ControlId which) const override { return controls_.count(which) != 0; }
  void SetControlText(ControlId which, const std::string& text) override;
  std::string ControlText(ControlId which) const override;
  void SetTextLimit(ControlId which, int maxChars) override;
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
  void FocusControl(ControlId which) override { focused_ = which; }
  void SetScrollRange(ControlId which, int maximum, int pageStep) override;
  void SetScrollPosition(ControlId which, int position) override;
  int ScrollPosition(ControlId which) const override;
  void ShowControl(ControlId which, bool shown) override;
  void SetControlFont(ControlId which, const LogFontRecord& font) override;
  ScreenRect Frame() const override { return frame_; }
  void Move(int x, int y) override {
    frame_.x = x;
    frame_.y = y;
  }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsVisible() const override { return visible_; }
  int RunModal() override;
  void EndModal(int result) override;

  // The user's actions, for modeless dialogs (modal ones take a DialogScript). Press may destroy this object
  // (a modeless dialog ends by being destroyed): do not use the dialog afterwards unless it is still open.
  void Type(ControlId which, const std::string& text);
  void Check(ControlId which, bool checked = true);
  void Press(ControlId which);
  // The user clicks a line of a list box (-1 clears the selection); the dialog is told.
  void Select(ControlId which, int index);
  // The user adds a line to the selection of a "multiple" list box (Ctrl+click; any other list box selects only
  // that line); the dialog is told.
  void SelectAlso(ControlId which, int index);
  // The user drags a scroll bar's thumb to the position; the dialog is told.
  void Scroll(ControlId which, int position);
  // The keyboard focus leaves the scroll bar (the user clicked elsewhere); the dialog is told.
  void LoseFocus(ControlId which);
  void Dismiss();
  void Perform(const DialogAction& action);

  Dialog& Owner() const { return owner_; }
  const std::string& ResourceName() const { return resourceName_; }
  const std::string& Title() const { return title_; }
  bool IsModal() const { return modal_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  ControlId FocusedControl() const { return focused_; }
  const std::map<ControlId, HeadlessControl>& Controls() const { return controls_; }
  const HeadlessControl* Control(ControlId which) const;

 private:
  HeadlessBackend& backend_;
  Dialog& owner_;
  std::string resourceName_;
  std::string title_;
  bool modal_;
  bool visible_ = false;
  bool ended_ = false;
  int result_ = 0;
  ControlId focused_ = kNoControl;
  ScreenRect frame_{};
  std::map<ControlId, HeadlessControl> controls_;
};

// The size a dialog's description takes on the headless screen: fixed character and row metrics, so that tests
// know where a dialog lands.
ScreenSize HeadlessDialogSize(const DialogResource& resource);
