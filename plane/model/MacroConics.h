#pragma once
// The conics a macro application carries over to the target figure: a conic of list B (three points) or list C
// (five points) whose every point has an image in the target becomes a conic of the same list there, through the
// images. List A (two foci and an eccentricity) stays behind.
#include "figure/MacroRemap.h"
#include "plane/model/KeptRecordLists.h"

// Puts the carried conics at the head of the target's lists, in the order of the macro figure's lists; returns how
// many were carried. A list B node keeps its colour, kind, text and value; a list C node is a new node through the
// images in the same colour.
int CarryMacroConics(const KeptPlaneLists& macro, KeptPlaneLists& target, const MacroMapping& map);
