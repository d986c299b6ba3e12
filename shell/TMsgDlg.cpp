#include "shell/TMsgDlg.h"

#include "platform/Backend.h"
#include "platform/Window.h"
#include "resources/ControlIds.h"
#include "shell/DialogPlacement.h"

TMsgDlg::TMsgDlg(Window* parent, DialogName resource, std::string caption, std::string text)
    : TDlg(parent, resource), caption_(std::move(caption)), text_(std::move(text)) {}

void TMsgDlg::SetupDialog() {
  // The text first: the dialog's size, and so its place, follow it.
  SetControlText(MESSAGE_BOX::TEXT, text_);
  SetTitle(caption_);
  Dialog::SetupDialog();
  // A question is asked over the window it is about (without one, in the middle of the screen), not beside it as
  // the working dialogs are.
  const ScreenSize screen = CurrentBackend().Screen();
  const ScreenRect over = Parent() != nullptr && Parent()->IsCreated() ? Parent()->Frame()
                                                                       : ScreenRect{0, 0, screen.width, screen.height};
  const ScreenRect frame = Frame();
  const ScreenPoint at = CentreOverParent({frame.width, frame.height}, over, screen);
  MoveTo(at.x, at.y);
}

bool TMsgDlg::HandleButton(ControlId id) {
  if (id == MESSAGE_BOX::YES) {
    EndDialog(kIdYes);
    return true;
  }
  if (id == MESSAGE_BOX::NO) {
    EndDialog(kIdNo);
    return true;
  }
  return false;
}
