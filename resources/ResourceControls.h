#pragma once
// The id of a control read from a dialog's resource row, as code names it (resources/ControlIds.h): for code that
// walks a dialog's rows and compares what it finds with the generated names.
#include "base/ControlId.h"
#include "resources/Resources.h"

ControlId IdOfControl(const DialogControlResource& control);
