#pragma once
// The key codes and their names live in base/KeyCodes.h, shared with the resource compiler.
#include "base/KeyCodes.h"
