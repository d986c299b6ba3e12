#pragma once
// The skeleton of a dialog that serves a window: the window it works for, and one table of its buttons, each with
// the member that handles it, as a window's command table names its commands. A button's member either only acts or
// returns the status it showed (0 when done), so that callers and tests can run the same member a press runs. A kept
// dialog is made once by its window and stays: Enter does nothing, and cancel (the close box, Escape) only hides it.
// A family of dialogs that share their buttons (one resource's variants, or two resources of one layout) keeps one
// table in the family's base, naming a virtual member where each variant does its own thing.
//
//   class TCopyDlg : public KeptWindowDialog<TCopyDlg, TKest11Win> {
//    public:
//     static DialogButtons<TCopyDlg> Buttons() {
//       static constexpr DialogButton<TCopyDlg> kButtons[] = {{COPY::COPY, &TCopyDlg::MakeCopy},   // short()
//                                                             {COPY::UNDO, &TCopyDlg::CmUndo}};    // void()
//       return kButtons;
//     }
//   };
#include <span>

#include "shell/TDlg.h"

template <typename Self>
struct DialogButton {
  constexpr DialogButton(ControlId button, void (Self::*member)()) : id(button), press(member) {}
  constexpr DialogButton(ControlId button, short (Self::*member)()) : id(button), pressForStatus(member) {}

  ControlId id;
  void (Self::*press)() = nullptr;
  short (Self::*pressForStatus)() = nullptr;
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
      Self& self = static_cast<Self&>(*this);
      if (button.press != nullptr) {
        (self.*button.press)();
      } else {
        (void)(self.*button.pressForStatus)();
      }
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

// A kept dialog with a colour button: the colour picker it may have opened on its window goes when it is hidden.
template <typename Self, typename Owner>
class KeptColourDialog : public KeptWindowDialog<Self, Owner> {
 public:
  using KeptWindowDialog<Self, Owner>::KeptWindowDialog;

 protected:
  void Cancel() override {
    this->window_.CloseColorPicker();
    this->HideDialog();
  }
};

// A dialog made for one use with a colour button: the colour picker it may have opened on its window goes with it,
// however it ends.
template <typename Self, typename Owner>
class ColourDialog : public WindowDialog<Self, Owner> {
 public:
  using WindowDialog<Self, Owner>::WindowDialog;

 protected:
  void CleanupDialog() override {
    this->window_.CloseColorPicker();
    TDlg::CleanupDialog();
  }
};
