/*
 * Places a dialog when it is set up and records its top-left corner when it is cleaned up, through
 * a position record that the caller owns. Several dialogs given the same record therefore share
 * one position, and without a record the place is computed anew at each setup.
 */
#include "shell/TDlg.h"

#include "base/Random.h"
#include "platform/Window.h"

// The pointer is kept, so the record must live until CleanupDialog has run.
TDlg::TDlg(Window* parent, DialogName resource, DialogPosition* position)
    : Dialog(parent, resource), position_(position) {}

TDlg::TDlg(Window* parent, const DialogResource* resource, DialogPosition* position)
    : Dialog(parent, resource), position_(position) {}

void TDlg::SetupDialog() {
  Dialog::SetupDialog();
  if (position_ != nullptr && position_->Known()) {
    MoveTo(position_->x, position_->y);
    return;
  }
  const Backend& backend = CurrentBackend();
  const ScreenSize screen = backend.Screen();
  // Without a parent the dialog stands as if its parent covered the screen.
  const ScreenRect parent = Parent() != nullptr && Parent()->IsCreated()
                                ? Parent()->Frame()
                                : ScreenRect{0, 0, screen.width, screen.height};
  const ScreenRect frame = Frame();
  // The random draws shift the dialog by -9 to 10 pixels in each direction before it is fitted to
  // the screen.
  const ScreenPoint at = PlaceDialog({frame.width, frame.height}, parent, screen,
                                     backend.MenuBarHeight() + backend.CaptionHeight(), [] { return NextRandom(); });
  MoveTo(at.x, at.y);
}

// Reads the frame before the base class cleans up. If a stored coordinate is negative, Known() is
// false and the next setup computes a new place.
void TDlg::CleanupDialog() {
  if (position_ != nullptr) {
    const ScreenRect frame = Frame();
    position_->x = frame.x;
    position_->y = frame.y;
  }
  Dialog::CleanupDialog();
}

void TDlg::HideDialog() {
  Hide();
  hidden_ = true;
}

void TDlg::ShowDialog() {
  Show();
  hidden_ = false;
}
