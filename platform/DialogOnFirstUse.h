#pragma once
// A window's modeless dialogs, made on first use and kept for the next until the window destroys them.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// The dialog is built from `args` and created (not shown) when `kept` holds none. Null, with nothing kept, when its
// creation fails (no resource).
template <typename Dialog, typename... Args>
Dialog* DialogOnFirstUse(std::unique_ptr<Dialog>& kept, Args&&... args) {
  if (kept == nullptr) {
    kept = std::make_unique<Dialog>(std::forward<Args>(args)...);
    if (!kept->Create()) {
      kept.reset();
      return nullptr;
    }
  }
  return kept.get();
}

// The same, and the dialog shown (again); null when it could not be made.
template <typename Dialog, typename... Args>
Dialog* ShowDialogOnFirstUse(std::unique_ptr<Dialog>& kept, Args&&... args) {
  Dialog* dialog = DialogOnFirstUse(kept, std::forward<Args>(args)...);
  if (dialog != nullptr) dialog->ShowDialog();
  return dialog;
}

// Destroys the kept dialogs, each in turn, and lets them go; an empty place is passed over.
template <typename... Dialogs>
void DestroyKeptDialogs(std::unique_ptr<Dialogs>&... kept) {
  const auto destroy = [](auto& dialog) {
    if (dialog != nullptr) dialog->Destroy();
    dialog.reset();
  };
  (destroy(kept), ...);
}

template <typename Dialog, std::size_t N>
void DestroyKeptDialogs(std::array<std::unique_ptr<Dialog>, N>& kept) {
  for (std::unique_ptr<Dialog>& dialog : kept) DestroyKeptDialogs(dialog);
}
