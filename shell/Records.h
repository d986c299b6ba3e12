#pragma once
// Small records shared by the drawing and figure code, and their initialisers (every field from the arguments).
#include "base/Real.h"
#include "base/WindowPlacement.h"

#include <cstdint>

// The corners of a view or the box of a text or picture, in world units; a new one is a new window's view.
struct WorldRect {
  Real xmin = -5;
  Real xmax = 5;
  Real ymin = -5;
  Real ymax = 5;
};

struct ShortTriple {
  int16_t a = 0;
  int16_t b = 0;
  int16_t c = 0;
};

inline void InitWorldRect(WorldRect& rect, Real xmin, Real xmax, Real ymin, Real ymax) {
  rect.xmin = xmin;
  rect.xmax = xmax;
  rect.ymin = ymin;
  rect.ymax = ymax;
}

inline void InitShortTriple(ShortTriple& triple, int16_t a, int16_t b, int16_t c) {
  triple.a = a;
  triple.b = b;
  triple.c = c;
}
