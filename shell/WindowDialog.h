#pragma once
// The skeleton of a dialog that serves a window: the window it works for, and one table of its buttons, each with
// the member that handles it, as a window's command table names its commands. A kept dialog is made once by its
// window and stays: Enter does nothing, and cancel (the close box, Escape) only hides it.
//
//   class TCopyDlg : public KeptWindowDialog<TCopyDlg, TKest11Win> {
//    public:
//     static DialogButtons<TCopyDlg> Buttons() {
//       static constexpr DialogButton<TCopyDlg> kButtons[] = {{COPY::COPY, &TCopyDlg::CmCopy},
//                                                             {COPY::UNDO, &TCopyDlg::CmUndo}};
//       return kButtons;
//     }
//   };
#include <span>

#include "shell/TDlg.h"

template <typename Self>
struct DialogButton {
  ControlId id;
  void (Self::*press)();
};

template <typename Self>
using DialogButtons = std::span<const DialogButton<Self>>;

template <typename Self, typename Owner>
class WindowDialog : public TDlg {
 public:
  WindowDialog(Owner& window, DialogName resource, DialogPosition* position = nullptr)
      : TDlg(&window, resource, position), window_(window) {}
  WindowDialog(Owner& window, const DialogResource* resource, DialogPosition* position = nullptr)
      : TDlg(&window, resource, position), window_(window) {}

 protected:
  // The member of the button in Self::Buttons(); false for a button the table does not hold.
  bool HandleButton(ControlId id) override {
    for (const DialogButton<Self>& button : Self::Buttons()) {
      if (button.id != id) continue;
      (static_cast<Self&>(*this).*button.press)();
      return true;
    }
    return false;
  }

  Owner& window_;
};

template <typename Self, typename Owner>
class KeptWindowDialog : public WindowDialog<Self, Owner> {
 public:
  using WindowDialog<Self, Owner>::WindowDialog;

 protected:
  void Ok() override {}
  void Cancel() override { this->HideDialog(); }
};
