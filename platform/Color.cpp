/*
 * Formats a colour as text; the eight characters include the terminator.
 */
#include "platform/Color.h"

#include <cstdio>

std::string ColorHex(ColorRef color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}
