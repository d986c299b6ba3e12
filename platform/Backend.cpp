/*
 * Keeps one unowned back end pointer for the process; CurrentBackend aborts while it is null.
 */
#include "platform/Backend.h"

#include "platform/RectList.h"

#include <cstdio>
#include <cstdlib>

namespace {
Backend* gBackend = nullptr;
}

Backend& CurrentBackend() {
  if (gBackend == nullptr) {
    std::fputs("no window back end has been set\n", stderr);
    std::abort();
  }
  return *gBackend;
}

bool HasBackend() { return gBackend != nullptr; }

void SetCurrentBackend(Backend* backend) { gBackend = backend; }

// The bounds also cover pixels between the rectangles, which may be unchanged.
void NativeWindow::PictureAreasChanged(const RectList& area) { PictureAreaChanged(area.Bounds()); }
