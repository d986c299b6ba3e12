/*
 * Overwrites the caller's pen record and returns a copy of it.
 */
#include "kernel/PenSpec.h"

PenSpec SetPenSpec(PenSpec& spec, short color, short width, short style) {
  spec.color = color;
  spec.width = width;
  spec.style = style;
  return spec;
}
