#pragma once
// The one-value dialog (ONEINPUT) of the typed constructions and settings, its caption and prompt named strings.
#include <cstddef>
#include <string>

#include "base/StringId.h"

class Window;

// Shows `text` under the prompt; after OK it holds what was typed (at most length - 2 characters). False when the
// user cancelled, with `text` as it was.
bool AskTypedText(Window* parent, StringId caption, StringId prompt, std::string& text, std::size_t length);
