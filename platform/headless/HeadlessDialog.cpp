/*
 * Keeps a dialog in memory instead of on a screen: a map from control id to state, built from a
 * resource, plus a frame computed from fixed metrics. The owning Dialog works on that map through
 * setters and getters, which tell nobody. The simulated user works on the same map through actions
 * such as Select and Press, which apart from Type can call back into the owner, and Perform turns
 * one scripted step into one such action. A setter that finds no control does nothing, and a
 * getter then returns an empty, zero, false or -1 result. The modal loop itself runs in the back
 * end.
 */
#include "platform/headless/HeadlessDialog.h"

#include "platform/ControlOptions.h"
#include "platform/Dialog.h"
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr int kCharWidth = 8;
constexpr int kRowHeight = 24;
constexpr int kGap = 6;
constexpr int kMargin = 10;
constexpr int kCaption = 23;


// Estimates a control's pixels from its kind, the byte length of its text and its "width" option,
// counted in characters. The text must not be null, because strlen reads it. A button "OK" needs 2
// * 8 + 16 = 32 and so gets the minimum of 75; ten characters give 96.
ScreenSize ControlSize(const DialogControlResource& control) {
  const int chars = static_cast<int>(std::strlen(control.text));
  const int widthChars = ControlOptions(control.options).Number("width", -1);
  switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
      return {(widthChars > 0 ? widthChars : 16) * kCharWidth, kRowHeight};
    case ControlKind::MultiEdit:
    case ControlKind::ListBox:
      return {(widthChars > 0 ? widthChars : 30) * kCharWidth, 5 * kRowHeight};
    case ControlKind::Button:
    case ControlKind::DefaultButton:
      return {std::max(75, chars * kCharWidth + 16), kRowHeight};
    case ControlKind::CheckBox:
    case ControlKind::Radio:
      return {20 + chars * kCharWidth, kRowHeight};
    case ControlKind::ScrollBar:
      return {(widthChars > 0 ? widthChars : 20) * kCharWidth, 16};
    case ControlKind::Static:
    case ControlKind::GroupBox:
      // The option can widen the control but not cut its text: 12 characters with a width of 10
      // still take 96 pixels.
      return {std::max(widthChars, chars) * kCharWidth, kRowHeight};
  }
  return {0, 0};
}

}  // namespace

// Walks the controls once, adding up each run of equal row numbers. An edit of default width
// beside an "OK" button in row 0 makes a row of 128 + 6 + 75 = 209 by 24, so the dialog is 229 by
// 73. Controls of one row must be adjacent in the resource: a row number that comes back later
// starts a new row below.
ScreenSize HeadlessDialogSize(const DialogResource& resource) {
  int width = 0;
  int height = 0;
  int row = -1;
  int rowWidth = 0;
  int rowHeight = 0;
  // While row is negative no row is open, so the first control closes nothing. Each closed row
  // adds a gap under it, the last one too.
  auto closeRow = [&] {
    if (row < 0) return;
    width = std::max(width, rowWidth);
    height += rowHeight + kGap;
  };
  for (int i = 0; i < resource.count; ++i) {
    const DialogControlResource& control = resource.controls[i];
    const ScreenSize size = ControlSize(control);
    if (control.row != row) {
      closeRow();
      row = control.row;
      rowWidth = size.width;
      rowHeight = size.height;
    } else {
      rowWidth += kGap + size.width;
      rowHeight = std::max(rowHeight, size.height);
    }
  }
  // No later control closes the last row, so it is done here. Without controls the result is 140
  // by 43.
  closeRow();
  return {std::max(width, 120) + 2 * kMargin, height + 2 * kMargin + kCaption};
}

// Copies the controls that have an id into the map and numbers the radio groups on the way.
HeadlessDialog::HeadlessDialog(HeadlessBackend& backend, Dialog& owner, const DialogResource& resource, bool modal)
    : backend_(backend), owner_(owner), resourceName_(resource.name), title_(resource.caption), modal_(modal) {
  int group = -1;
  bool previousWasRadio = false;
  for (int i = 0; i < resource.count; ++i) {
    const DialogControlResource& source = resource.controls[i];
    const bool radio = source.kind == ControlKind::Radio;
    // A new group starts at a radio button that does not follow another one: radio, radio, static,
    // radio get 0, 0, -1, 1. This runs before controls without an id are skipped, so such a label
    // still separates two groups.
    if (radio && !previousWasRadio) ++group;
    previousWasRadio = radio;
    if (source.id < 0) continue;  // controls without an id cannot be addressed
    HeadlessControl control;
    control.kind = source.kind;
    control.text = source.text;
    control.group = radio ? group : -1;
    control.multiple = source.kind == ControlKind::ListBox && ControlOptions(source.options).Has("multiple");
    // If an id occurs twice in the resource, the later control replaces the earlier one.
    controls_[ControlId{source.id}] = control;
  }
  const ScreenSize size = HeadlessDialogSize(resource);
  frame_ = {0, 0, size.width, size.height};
}

// Calls into the back end, which must therefore outlive its dialogs.
HeadlessDialog::~HeadlessDialog() { backend_.ForgetDialog(this); }

// The pointer stays valid as long as the dialog, because entries are added only in the constructor
// and none is erased.
const HeadlessControl* HeadlessDialog::Control(ControlId which) const {
  auto it = controls_.find(which);
  return it == controls_.end() ? nullptr : &it->second;
}

// The limit counts bytes, and a longer text is cut without notice. Type comes through here, so the
// user's text obeys the same limit.
void HeadlessDialog::SetControlText(ControlId which, const std::string& text) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  it->second.text = text;
  if (it->second.limit >= 0 && static_cast<int>(text.size()) > it->second.limit) it->second.text.resize(it->second.limit);
}

std::string HeadlessDialog::ControlText(ControlId which) const {
  const HeadlessControl* control = Control(which);
  return control != nullptr ? control->text : std::string();
}

void HeadlessDialog::SetControlFont(ControlId which, const LogFontRecord& font) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  it->second.ownFont = true;
  it->second.font = font;
}

// A negative maximum becomes 0, which keeps no text at all; it does not lift the limit. Text
// already in the control is cut at once.
void HeadlessDialog::SetTextLimit(ControlId which, int maxChars) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  it->second.limit = std::max(0, maxChars);
  if (static_cast<int>(it->second.text.size()) > it->second.limit) it->second.text.resize(it->second.limit);
}

// Changes the state without telling the owner; Check is the variant that does. Turning a radio
// button off leaves the others alone, so a group can end up with none checked.
void HeadlessDialog::SetChecked(ControlId which, bool checked) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  it->second.checked = checked;
  // Radio buttons of one group exclude each other.
  if (checked && it->second.kind == ControlKind::Radio) {
    for (auto& [otherId, other] : controls_) {
      if (otherId != which && other.kind == ControlKind::Radio && other.group == it->second.group) other.checked = false;
    }
  }
}

bool HeadlessDialog::IsChecked(ControlId which) const {
  const HeadlessControl* control = Control(which);
  return control != nullptr && control->checked;
}

void HeadlessDialog::EnableControl(ControlId which, bool enabled) {
  auto it = controls_.find(which);
  if (it != controls_.end()) it->second.enabled = enabled;
}

// The selection goes with the lines, since its indexes would otherwise point past the emptied
// list.
void HeadlessDialog::ClearList(ControlId which) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  it->second.items.clear();
  it->second.selected = -1;
  it->second.selection.clear();
}

void HeadlessDialog::AddListItem(ControlId which, const std::string& text) {
  auto it = controls_.find(which);
  if (it != controls_.end()) it->second.items.push_back(text);
}

int HeadlessDialog::ListCount(ControlId which) const {
  const HeadlessControl* control = Control(which);
  return control != nullptr ? static_cast<int>(control->items.size()) : 0;
}

// An index out of range gives the same empty string as an empty line; ListCount tells them apart.
std::string HeadlessDialog::ListItem(ControlId which, int index) const {
  const HeadlessControl* control = Control(which);
  if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) return {};
  return control->items[static_cast<size_t>(index)];
}

// An index out of range clears the selection, so lines must be added before one is selected. Keeps
// both fields in step: selection holds exactly the selected line or nothing, in a "multiple" list
// too.
void HeadlessDialog::SelectListItem(ControlId which, int index) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  const int count = static_cast<int>(it->second.items.size());
  it->second.selected = index >= 0 && index < count ? index : -1;
  it->second.selection.clear();
  if (it->second.selected >= 0) it->second.selection.push_back(it->second.selected);
}

int HeadlessDialog::SelectedListItem(ControlId which) const {
  const HeadlessControl* control = Control(which);
  return control != nullptr ? control->selected : -1;
}

// The selection is stored in the order of the clicks, so a sorted copy is returned: lines clicked
// as 4, 1 come back as 1, 4.
std::vector<int> HeadlessDialog::SelectedListItems(ControlId which) const {
  const HeadlessControl* control = Control(which);
  if (control == nullptr) return {};
  std::vector<int> lines = control->selection;
  std::sort(lines.begin(), lines.end());
  return lines;
}

// If EndModal came first, no loop is started and its result is returned. The flag is not reset, so
// a dialog that has ended does not run again.
int HeadlessDialog::RunModal() {
  if (ended_) return result_;
  visible_ = true;
  return backend_.RunModalDialog(*this);
}

// Only marks the end and keeps the result; the object and its controls can still be read.
void HeadlessDialog::EndModal(int result) {
  ended_ = true;
  result_ = result;
  visible_ = false;
}

void HeadlessDialog::Type(ControlId id, const std::string& text) { SetControlText(id, text); }

void HeadlessDialog::Check(ControlId which, bool checked) {
  SetChecked(which, checked);
  // A click on a radio button tells the dialog (a check box arrives as its button, Press).
  const HeadlessControl* control = Control(which);
  if (control != nullptr && control->kind == ControlKind::Radio && checked) owner_.ControlChanged(which);
}

// The line is stored before the owner is told, so its handler reads the new selection. The call is
// made even when the line did not change.
void HeadlessDialog::Select(ControlId which, int index) {
  SelectListItem(which, index);
  if (Control(which) != nullptr) owner_.ControlChanged(which);
}

void HeadlessDialog::SelectAlso(ControlId which, int index) {
  auto it = controls_.find(which);
  if (it == controls_.end()) return;
  HeadlessControl& list = it->second;
  // With nothing to add to, or in a single selection list, this is a plain click: Select replaces
  // the selection and notifies the owner.
  if (!list.multiple || list.selection.empty()) {
    Select(which, index);
    return;
  }
  // Unlike in Select, a bad index here keeps the selection and tells nobody.
  if (index < 0 || index >= static_cast<int>(list.items.size())) return;
  list.selected = index;
  if (std::find(list.selection.begin(), list.selection.end(), index) == list.selection.end()) {
    list.selection.push_back(index);
  }
  owner_.ControlChanged(which);
}

// Stores the position first, so the owner reads it back already clamped to the range.
void HeadlessDialog::Scroll(ControlId which, int position) {
  const HeadlessControl* control = Control(which);
  if (control == nullptr || control->kind != ControlKind::ScrollBar || !control->enabled) return;
  SetScrollPosition(which, position);
  owner_.ControlChanged(which);
}

void HeadlessDialog::LoseFocus(ControlId which) {
  const HeadlessControl* control = Control(which);
  if (control == nullptr || control->kind != ControlKind::ScrollBar) return;
  owner_.ControlLostFocus(which);
}

// Shrinking the range pulls the position along: 80 becomes 50 when the maximum drops to 50.
void HeadlessDialog::SetScrollRange(ControlId which, int maximum, int pageStep) {
  auto it = controls_.find(which);
  if (it == controls_.end() || it->second.kind != ControlKind::ScrollBar) return;
  it->second.scrollMaximum = std::max(0, maximum);
  it->second.scrollPage = std::max(0, pageStep);
  it->second.scrollPosition = std::clamp(it->second.scrollPosition, 0, it->second.scrollMaximum);
}

// The maximum starts at 0, so a position set before SetScrollRange ends up as 0.
void HeadlessDialog::SetScrollPosition(ControlId which, int position) {
  auto it = controls_.find(which);
  if (it == controls_.end() || it->second.kind != ControlKind::ScrollBar) return;
  it->second.scrollPosition = std::clamp(position, 0, it->second.scrollMaximum);
}

int HeadlessDialog::ScrollPosition(ControlId which) const {
  const HeadlessControl* control = Control(which);
  return control != nullptr ? control->scrollPosition : 0;
}

void HeadlessDialog::ShowControl(ControlId which, bool shown) {
  auto it = controls_.find(which);
  if (it != controls_.end()) it->second.shown = shown;
}

void HeadlessDialog::Press(ControlId which) {
  // A pressed button that does not exist or is grayed does nothing, as on a screen.
  const HeadlessControl* control = Control(which);
  // Cancel passes even when the dialog has no such control or it is grayed.
  if (which != kCancelButton && (control == nullptr || !control->enabled)) return;
  owner_.ButtonPressed(which);  // may destroy this object
}

void HeadlessDialog::Dismiss() { owner_.DismissRequested(); }  // may destroy this object

// The action may end in the destruction of this object, so nothing may touch a member after the
// switch.
void HeadlessDialog::Perform(const DialogAction& action) {
  switch (action.kind) {
    case DialogAction::Kind::Type: Type(action.id, action.text); break;
    case DialogAction::Kind::Check: Check(action.id, action.checked); break;
    case DialogAction::Kind::Press: Press(action.id); break;
    case DialogAction::Kind::Dismiss: Dismiss(); break;
    case DialogAction::Kind::Select: Select(action.id, action.index); break;
    case DialogAction::Kind::SelectAlso: SelectAlso(action.id, action.index); break;
  }
}

