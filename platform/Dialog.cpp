/*
 * Puts one dialog class in front of a native dialog window that exists only part of the object's
 * life. Execute and Create both go through MakeNative, which is where native_ gets its window, and
 * that pointer tells whether the dialog is up. Control calls are passed on to it, while events
 * from it come in through ButtonPressed, DismissRequested and the Control functions and end in
 * virtual hooks. How a dialog ends depends on modal_: EndDialog stops the modal loop or destroys
 * the modeless window.
 */
#include "platform/Dialog.h"

#include "platform/ControlOptions.h"

Dialog::Dialog(Window* parent, DialogName resource) : Dialog(parent, FindDialogResource(resource)) {}

// A null resource is accepted here: the title starts empty, and MakeNative later refuses to build
// a window.
Dialog::Dialog(Window* parent, const DialogResource* resource)
    : parent_(parent), resource_(resource), title_(resource != nullptr ? resource->caption : "") {}

Dialog::~Dialog() {
  // A dialog object that goes while its window is up takes the window with it, without calling back into a
  // half-destroyed object.
  native_.reset();
}

bool Dialog::MakeNative(bool modal) {
  // Refusing while a window exists means that a second Execute or Create leaves the first window
  // and its modal_ flag untouched.
  if (native_ || resource_ == nullptr) return false;
  modal_ = modal;
  native_ = CurrentBackend().CreateNativeDialog(*this, *resource_, modal);
  if (!native_) return false;
  // Uses title_, not the caption, so a title set before creation survives.
  native_->SetTitle(title_);
  // Check boxes and radio buttons that the resource marks "checked" start checked.
  for (int i = 0; i < resource_->count; ++i) {
    const DialogControlResource& control = resource_->controls[i];
    if (ControlOptions(control.options).Has("checked")) native_->SetChecked(ControlId{control.id}, true);
  }
  // Runs last, so an override can already reach the controls and can change the initial check
  // marks.
  SetupDialog();
  return true;
}

int Dialog::Execute() {
  if (!MakeNative(true)) return kIdCancel;
  const int result = native_->RunModal();
  // Cleanup comes before the reset so that CleanupDialog can still read the controls; after it
  // they read as empty.
  CleanupDialog();
  native_.reset();
  return result;
}

bool Dialog::Create() { return MakeNative(false); }

void Dialog::Destroy() {
  if (!native_) return;
  CleanupDialog();
  native_.reset();
}

void Dialog::EndDialog(int result) {
  if (!native_) return;
  if (modal_) {
    // Only asks the loop to end. RunModal is still on the call stack inside Execute, so native_
    // has to live until it returns, and Execute then does the cleanup.
    native_->EndModal(result);
  } else {
    Destroy();
  }
}

void Dialog::Show() {
  if (native_) native_->SetVisible(true);
}

void Dialog::Hide() {
  if (native_) native_->SetVisible(false);
}

bool Dialog::IsVisible() const { return native_ && native_->IsVisible(); }

void Dialog::SetTitle(const std::string& title) {
  title_ = title;
  if (native_) native_->SetTitle(title);
}

ScreenRect Dialog::Frame() const { return native_ ? native_->Frame() : ScreenRect{}; }

void Dialog::MoveTo(int x, int y) {
  if (native_) native_->Move(x, y);
}

// Also answers false without a window, which is why the control functions below use native_ with
// no check of their own.
bool Dialog::HasControl(ControlId id) const { return native_ && native_->HasControl(id); }

void Dialog::SetControlText(ControlId id, const std::string& text) {
  if (HasControl(id)) native_->SetControlText(id, text);
}

std::string Dialog::ControlText(ControlId id) const {
  return HasControl(id) ? native_->ControlText(id) : std::string();
}

void Dialog::SetControlFont(ControlId id, const LogFontRecord& font) {
  if (HasControl(id)) native_->SetControlFont(id, font);
}

void Dialog::SetTextLimit(ControlId id, int maxChars) {
  if (HasControl(id)) native_->SetTextLimit(id, maxChars);
}

void Dialog::SetChecked(ControlId id, bool checked) {
  if (HasControl(id)) native_->SetChecked(id, checked);
}

bool Dialog::IsChecked(ControlId id) const { return HasControl(id) && native_->IsChecked(id); }

void Dialog::EnableControl(ControlId id, bool enabled) {
  if (HasControl(id)) native_->EnableControl(id, enabled);
}

void Dialog::ClearList(ControlId id) {
  if (HasControl(id)) native_->ClearList(id);
}

void Dialog::AddListItem(ControlId id, const std::string& text) {
  if (HasControl(id)) native_->AddListItem(id, text);
}

int Dialog::ListCount(ControlId id) const { return HasControl(id) ? native_->ListCount(id) : 0; }

std::string Dialog::ListItem(ControlId id, int index) const {
  return HasControl(id) ? native_->ListItem(id, index) : std::string();
}

void Dialog::SelectListItem(ControlId id, int index) {
  if (HasControl(id)) native_->SelectListItem(id, index);
}

int Dialog::SelectedListItem(ControlId id) const { return HasControl(id) ? native_->SelectedListItem(id) : -1; }
std::vector<int> Dialog::SelectedListItems(ControlId id) const {
  return HasControl(id) ? native_->SelectedListItems(id) : std::vector<int>{};
}

void Dialog::FocusControl(ControlId id) {
  if (HasControl(id)) native_->FocusControl(id);
}

void Dialog::SetScrollRange(ControlId id, int maximum, int pageStep) {
  if (HasControl(id)) native_->SetScrollRange(id, maximum, pageStep);
}

void Dialog::SetScrollPosition(ControlId id, int position) {
  if (HasControl(id)) native_->SetScrollPosition(id, position);
}

int Dialog::ScrollPosition(ControlId id) const { return HasControl(id) ? native_->ScrollPosition(id) : 0; }

void Dialog::ShowControl(ControlId id, bool shown) {
  if (HasControl(id)) native_->ShowControl(id, shown);
}

void Dialog::ControlChanged(ControlId id) {
  // Changes reported while CreateNativeDialog is still running are dropped, because native_ is not
  // assigned until it returns.
  if (native_) OnControlChanged(id);
}

void Dialog::ControlLostFocus(ControlId id) {
  if (native_) OnControlLostFocus(id);
}

void Dialog::ButtonPressed(ControlId id) {
  if (!native_) return;
  if (id == kOkButton) {
    Ok();
  } else if (id == kCancelButton) {
    Cancel();
  } else {
    HandleButton(id);
  }
}

void Dialog::DismissRequested() {
  if (native_) Dismiss();
}

void Dialog::Ok() {
  // A refusal from CanClose leaves the dialog open. Cancel does not ask.
  if (CanClose()) EndDialog(kIdOk);
}

void Dialog::Cancel() { EndDialog(kIdCancel); }
