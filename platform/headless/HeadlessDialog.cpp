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
      return {std::max(widthChars, chars) * kCharWidth, kRowHeight};
  }
  return {0, 0};
}

}  // namespace

ScreenSize HeadlessDialogSize(const DialogResource& resource) {
  int width = 0;
  int height = 0;
  int row = -1;
  int rowWidth = 0;
  int rowHeight = 0;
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
  closeRow();
  return {std::max(width, 120) + 2 * kMargin, height + 2 * kMargin + kCaption};
}

HeadlessDialog::HeadlessDialog(HeadlessBackend& backend, Dialog& owner, const DialogResource& resource, bool modal)
    : backend_(backend), owner_(owner), resourceName_(resource.name), title_(resource.caption), modal_(modal) {
  int group = -1;
  bool previousWasRadio = false;
  for (int i = 0; i < resource.count; ++i) {
    const DialogControlResource& source = resource.controls[i];
    const bool radio = source.kind == ControlKind::Radio;
    if (radio && !previousWasRadio) ++group;
    previousWasRadio = radio;
    if (source.id < 0) continue;  // controls without an id cannot be addressed
    HeadlessControl control;
    control.kind = source.kind;
    control.text = source.text;
    control.group = radio ? group : -1;
    control.multiple = source.kind == ControlKind::ListBox && ControlOptions(source.options).Has("multiple");
    controls_[source.id] = control;
  }
  const ScreenSize size = HeadlessDialogSize(resource);
  frame_ = {0, 0, size.width, size.height};
}

HeadlessDialog::~HeadlessDialog() { backend_.ForgetDialog(this); }

const HeadlessControl* HeadlessDialog::Control(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

void HeadlessDialog::SetControlText(ControlOrNumber which, const std::string& text) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  it->second.text = text;
  if (it->second.limit >= 0 && static_cast<int>(text.size()) > it->second.limit) it->second.text.resize(it->second.limit);
}

std::string HeadlessDialog::ControlText(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  return control != nullptr ? control->text : std::string();
}

void HeadlessDialog::SetControlFont(ControlOrNumber which, const LogFontRecord& font) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  it->second.ownFont = true;
  it->second.font = font;
}

void HeadlessDialog::SetTextLimit(ControlOrNumber which, int maxChars) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  it->second.limit = std::max(0, maxChars);
  if (static_cast<int>(it->second.text.size()) > it->second.limit) it->second.text.resize(it->second.limit);
}

void HeadlessDialog::SetChecked(ControlOrNumber which, bool checked) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  it->second.checked = checked;
  // Radio buttons of one group exclude each other.
  if (checked && it->second.kind == ControlKind::Radio) {
    for (auto& [otherId, other] : controls_) {
      if (otherId != id && other.kind == ControlKind::Radio && other.group == it->second.group) other.checked = false;
    }
  }
}

bool HeadlessDialog::IsChecked(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  return control != nullptr && control->checked;
}

void HeadlessDialog::EnableControl(ControlOrNumber which, bool enabled) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it != controls_.end()) it->second.enabled = enabled;
}

void HeadlessDialog::ClearList(ControlOrNumber which) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  it->second.items.clear();
  it->second.selected = -1;
  it->second.selection.clear();
}

void HeadlessDialog::AddListItem(ControlOrNumber which, const std::string& text) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it != controls_.end()) it->second.items.push_back(text);
}

int HeadlessDialog::ListCount(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  return control != nullptr ? static_cast<int>(control->items.size()) : 0;
}

std::string HeadlessDialog::ListItem(ControlOrNumber which, int index) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) return {};
  return control->items[static_cast<size_t>(index)];
}

void HeadlessDialog::SelectListItem(ControlOrNumber which, int index) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  const int count = static_cast<int>(it->second.items.size());
  it->second.selected = index >= 0 && index < count ? index : -1;
  it->second.selection.clear();
  if (it->second.selected >= 0) it->second.selection.push_back(it->second.selected);
}

int HeadlessDialog::SelectedListItem(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  return control != nullptr ? control->selected : -1;
}

std::vector<int> HeadlessDialog::SelectedListItems(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  if (control == nullptr) return {};
  std::vector<int> lines = control->selection;
  std::sort(lines.begin(), lines.end());
  return lines;
}

int HeadlessDialog::RunModal() {
  if (ended_) return result_;
  visible_ = true;
  return backend_.RunModalDialog(*this);
}

void HeadlessDialog::EndModal(int result) {
  ended_ = true;
  result_ = result;
  visible_ = false;
}

void HeadlessDialog::Type(ControlOrNumber id, const std::string& text) { SetControlText(id, text); }

void HeadlessDialog::Check(ControlOrNumber which, bool checked) {
  const int id = ControlNumber(which);
  SetChecked(id, checked);
  // A click on a radio button tells the dialog (a check box arrives as its button, Press).
  const HeadlessControl* control = Control(id);
  if (control != nullptr && control->kind == ControlKind::Radio && checked) owner_.ControlChanged(id);
}

void HeadlessDialog::Select(ControlOrNumber which, int index) {
  const int id = ControlNumber(which);
  SelectListItem(id, index);
  if (Control(id) != nullptr) owner_.ControlChanged(id);
}

void HeadlessDialog::SelectAlso(ControlOrNumber which, int index) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end()) return;
  HeadlessControl& list = it->second;
  if (!list.multiple || list.selection.empty()) {
    Select(id, index);
    return;
  }
  if (index < 0 || index >= static_cast<int>(list.items.size())) return;
  list.selected = index;
  if (std::find(list.selection.begin(), list.selection.end(), index) == list.selection.end()) {
    list.selection.push_back(index);
  }
  owner_.ControlChanged(id);
}

void HeadlessDialog::Scroll(ControlOrNumber which, int position) {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  if (control == nullptr || control->kind != ControlKind::ScrollBar || !control->enabled) return;
  SetScrollPosition(id, position);
  owner_.ControlChanged(id);
}

void HeadlessDialog::LoseFocus(ControlOrNumber which) {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  if (control == nullptr || control->kind != ControlKind::ScrollBar) return;
  owner_.ControlLostFocus(id);
}

void HeadlessDialog::SetScrollRange(ControlOrNumber which, int maximum, int pageStep) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end() || it->second.kind != ControlKind::ScrollBar) return;
  it->second.scrollMaximum = std::max(0, maximum);
  it->second.scrollPage = std::max(0, pageStep);
  it->second.scrollPosition = std::clamp(it->second.scrollPosition, 0, it->second.scrollMaximum);
}

void HeadlessDialog::SetScrollPosition(ControlOrNumber which, int position) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it == controls_.end() || it->second.kind != ControlKind::ScrollBar) return;
  it->second.scrollPosition = std::clamp(position, 0, it->second.scrollMaximum);
}

int HeadlessDialog::ScrollPosition(ControlOrNumber which) const {
  const int id = ControlNumber(which);
  const HeadlessControl* control = Control(id);
  return control != nullptr ? control->scrollPosition : 0;
}

void HeadlessDialog::ShowControl(ControlOrNumber which, bool shown) {
  const int id = ControlNumber(which);
  auto it = controls_.find(id);
  if (it != controls_.end()) it->second.shown = shown;
}

void HeadlessDialog::Press(ControlOrNumber which) {
  const int id = ControlNumber(which);
  // A pressed button that does not exist or is grayed does nothing, as on a screen.
  const HeadlessControl* control = Control(id);
  if (id != kIdCancel && (control == nullptr || !control->enabled)) return;
  owner_.ButtonPressed(id);  // may destroy this object
}

void HeadlessDialog::Dismiss() { owner_.DismissRequested(); }  // may destroy this object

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
