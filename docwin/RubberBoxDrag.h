#pragma once
// Moving a box with the mouse: the texts, labels and pictures of the drawing windows are dragged this way.
#include "platform/DeviceContext.h"

#include <vector>

class TPreWin;

// The outline of a box of `size` whose top-left corner is `topLeft`, turned by `angleTenths` tenths of a degree
// (counter-clockwise on screen, as rotated text runs), closed: five points.
std::vector<DevicePoint> RubberBoxOutline(DevicePoint topLeft, DeviceSize size, int angleTenths);

// Drags the box while the left button is held: the box follows the mouse (its corner at the mouse less `grab`),
// drawn inverted over picture layer 0, which is copied back under it at every move and at the end. Returns the
// top-left where the button went up, or `topLeft` when that lies outside the picture or the window went.
DevicePoint DragRubberBox(TPreWin& window, DevicePoint topLeft, DevicePoint grab, DeviceSize size, int angleTenths);
