#pragma once
// Small records shared by the drawing and figure code, and their initialisers (every field from the arguments).
#include "base/Real.h"
#include "base/WindowPlacement.h"

#include <cstdint>

// The corners of a view or the box of a text or picture, in world units.
struct WorldRect {
  Real xMin = 0;
  Real xMax = 0;
  Real yMin = 0;
  Real yMax = 0;
};

struct ShortTriple {
  int16_t a = 0;
  int16_t b = 0;
  int16_t c = 0;
};

inline void InitWorldRect(WorldRect& rect, Real xMin, Real xMax, Real yMin, Real yMax) {
  rect.xMin = xMin;
  rect.xMax = xMax;
  rect.yMin = yMin;
  rect.yMax = yMax;
}

inline void InitShortTriple(ShortTriple& triple, int16_t a, int16_t b, int16_t c) {
  triple.a = a;
  triple.b = b;
  triple.c = c;
}
