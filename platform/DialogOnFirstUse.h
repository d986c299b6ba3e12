#pragma once
// A window's modeless dialog made on first use and kept for the next: the dialog is built from `args` and
// created (not shown) when `kept` holds none. Null, with nothing kept, when its creation fails (no resource).
#include <memory>
#include <utility>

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
