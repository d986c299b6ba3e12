#pragma once
// Message boxes. Texts are code page 1250; the result is one of DialogResult.
#include "platform/Backend.h"

#include <string>

int MessageBox(Window* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons = MessageBoxButtons::Ok, MessageBoxIcon icon = MessageBoxIcon::None);
