#pragma once
// The mouse-side helpers of a figure window's points: toggling a label, showing a point's coordinates while the
// button is held, and the list of anchor points of the free-text dialog.
#include <string>
#include <vector>

#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingValueTexts.h"

class FigureModel;

inline constexpr int kToggleLabelReach = 3;       // pixels, both directions
inline constexpr int kCoordinatesReach = 5;       // pixels
inline constexpr int kCoordinatesFontSlot = 6;
inline constexpr int kCoordinatesEdgeMargin = 4;  // pixels from the client area's edges

// The first alive point (lowest number) in the client area within 3 pixels of the mouse: a hidden label first
// advances the marker kind (modulo 5), then the label is shown or hidden. Returns the point, -1 when none.
int ToggleLabelAt(const PointLayer& layer, DevicePoint mouse);

// Where the coordinate text (of `size`) is drawn, bottom-aligned: its base point's x centres the text on the
// mouse but keeps it 4 pixels inside the client width; it goes down by one and a half text heights when it would
// come closer than that to the top.
DevicePoint CoordinateTextPlacement(DevicePoint mouse, DeviceSize size, int clientWidth);
// The point within 5 pixels of the mouse shows its bracketed coordinates until the left button goes up, then
// the window repaints. Returns the point, -1 when none is near.
int ShowPointCoordinatesAt(const PointLayer& layer, DevicePoint mouse);

// The anchor list of the free-text dialog: the labels of the alive points in point order, the point each line
// stands for, and the line of the current anchor point (-1 when it is not listed).
struct AnchorList {
  std::vector<std::string> labels;
  std::vector<int> points;
  int selected = -1;
};
AnchorList FillAnchorList(const PointTables& points, int currentAnchor);

// The mouse half of relabelling: the label under the mouse is asked for its new name ("nova oznaka vrha" and the
// old label, prompt "zamijeni", at most 10 characters). -1: no label there; -2: cancelled or the point's own
// label; otherwise the status of the relabelling (0 done; 118 a label in use and 1 no label are shown).
int RelabelPointAt(const PointLayer& layer, FigureModel& figure, DevicePoint mouse);

// Asks which point the measure text under the mouse is attached to ("Poveži tekst za", at most 10 characters):
// a label of an existing point attaches it there, anything else fixes an attached text in the world. False
// when no text is under the mouse or the question was cancelled.
bool EditTextAnchorAt(ValueTextLayer& texts, const PointTables& points, DevicePoint mouse);

// The text tool drags a point label, else a free text, else a measure text; the paste tool drags a picture.
// The free texts and pictures belong to lower layers and come as callbacks (each true when it dragged).
inline constexpr int kTextToolCommand = 123;
inline constexpr int kPasteToolCommand = 124;
struct DragTargets {
  std::function<bool(DevicePoint)> freeText = {};
  std::function<bool(DevicePoint)> picture = {};
};
// True when something moved: the caller marks the label layer stale and repaints.
bool DragTextOrPictureAt(const PointLayer& layer, ValueTextLayer& texts, int tool, const DragTargets& targets,
                         DevicePoint mouse);
