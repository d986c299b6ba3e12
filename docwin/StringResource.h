#pragma once
// A string-table text as a string; empty when the table has no such id.
#include "resources/Resources.h"

#include <string>

inline std::string StringResource(StringId id) {
  const char* text = ResourceString(id);
  return text != nullptr ? text : "";
}
