/*
 * Carries out mouse and dialog actions on a figure's points and texts: toggling labels, showing
 * coordinates, relabelling, re-anchoring and dragging. Each action first finds its target under
 * the mouse and stops early when there is none. Label actions use the boxes left by the last
 * screen drawing. The return values tell the caller whether something was hit or changed.
 */
#include "figwin/PointScreenHelpers.h"

#include <algorithm>
#include <cstdlib>

#include "figure/FigureModel.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/MessageBoxes.h"
#include "shell/TInpDlg.h"

int ToggleLabelAt(const PointLayer& layer, DevicePoint mouse) {
  const int last = layer.points.LastPoint();
  const View& view = layer.window.GetView();
  for (int i = 0; i <= last; ++i) {
    DevicePoint p;
    bool inPicture = false;
    if (!PointScreenPosition(layer, i, p, inPicture) || !view.PixelInPicture(p.x, p.y)) continue;
    // The reach is a square around the point, and the lowest-numbered point within it wins.
    if (std::abs(p.x - mouse.x) > kToggleLabelReach || std::abs(p.y - mouse.y) > kToggleLabelReach) continue;
    PointLabelRecord& label = layer.points.LabelRecord(i);
    // The marker advances only when the label is being switched on. Starting hidden with marker 0,
    // clicks give shown with 1, hidden with 1, shown with 2; after the last kind it wraps to 0.
    if (label.shown == 0) label.marker = static_cast<short>((label.marker + 1) % MARKER_KIND_COUNT);
    label.shown = label.shown == 0 ? 1 : 0;
    return i;
  }
  return -1;
}

DevicePoint CoordinateTextPlacement(DevicePoint mouse, DeviceSize size, int clientWidth) {
  int left = mouse.x - size.width / 2;
  left = std::min(left, clientWidth - kCoordinatesEdgeMargin - size.width);
  // Applied after the right-hand limit, so a text wider than the window keeps its beginning
  // visible.
  left = std::max(left, kCoordinatesEdgeMargin);
  int baseY = mouse.y;
  const int reach = size.height * 3 / 2;
  // The y returned is the bottom of the text. At height 16 the reach is 24: a mouse at 30 leaves
  // 14 above the text, so the bottom moves to 54, while at 40 it stays.
  if (baseY - size.height < reach) baseY += reach;
  return {left, baseY};
}

int ShowPointCoordinatesAt(const PointLayer& layer, DevicePoint mouse) {
  TOAKWing& window = layer.window;
  const View& view = window.GetView();
  const Point2 world = view.ScreenToWorld(mouse);
  // The pixel reach is turned into world units by the horizontal scale alone.
  const int i = layer.points.FindPointNear(world.x, world.y, kCoordinatesReach * view.UnitsPerPixel().x);
  if (i < 0) return -1;
  const std::string text = PointCoordinatesText(layer, i, true, false, false);
  window.SetCapture();
  if (std::unique_ptr<DeviceContext> dc = window.DrawingContext()) {
    dc->SetFont(window.Fonts()[kCoordinatesFontSlot].font);
    const DeviceSize size = dc->TextExtent(text);
    const DevicePoint at = CoordinateTextPlacement(mouse, size, window.ClientSize().width);
    dc->SetTextAlign({HorizontalAlign::Left, VerticalAlign::Bottom});
    dc->TextOut(at.x, at.y, text);
  }
  window.ShowPicture();
  // The text stays while the button is held.
  if (window.TrackDrag([](const MouseEvent&) {})) {
    window.ReleaseCapture();
    window.Invalidate();
  }
  return i;
}

AnchorList FillAnchorList(const PointTables& points, int currentAnchor) {
  AnchorList list;
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Alive(i)) continue;
    // The selection is a position in the list, not a point number: with points 0, 1 and 3 alive
    // and anchor 3, it is 2. A dead anchor leaves the default.
    if (i == currentAnchor) list.selected = static_cast<int>(list.points.size());
    list.labels.push_back(points.PointLabelText(i));
    list.points.push_back(i);
  }
  return list;
}

namespace {

constexpr std::size_t kLabelAnswerBuffer = 12;  // ten characters in the edit

}  // namespace

// Returns -1 when no label is hit, -2 when the dialog is cancelled, and otherwise the figure's
// status, of which positive values are also shown as an error.
int RelabelPointAt(const PointLayer& layer, FigureModel& figure, DevicePoint mouse) {
  DeviceRect box;
  const int i = FindLabelAt(layer, mouse, box);
  if (i < 0) return -1;
  const std::string old = layer.points.PointLabelText(i);
  std::string answer = old;
  TInpDlg dialog(&layer.window, std::string(ResourceStringOrEmpty(STR_NEW_VERTEX_LABEL)) + " " + old,
                 ResourceStringOrEmpty(STR_REPLACE_LABEL), &answer, kLabelAnswerBuffer);
  if (dialog.Execute() != kIdOk) return -2;
  const short status = figure.RelabelPointTo(i, answer);
  if (status > 0) ErrorBox(&layer.window, status);
  return status;
}

bool EditTextAnchorAt(ValueTextLayer& texts, const PointTables& points, DevicePoint mouse) {
  const std::optional<std::size_t> hit = FindTextAt(texts, mouse);
  if (!hit) return false;
  TextItem& item = texts.texts[*hit];
  std::string answer;
  // A non-negative anchor is a label code, not a point number, hence the lookup here and the code
  // stored below.
  if (item.anchor >= 0) {
    const short point = points.PointOfLabel(item.anchor);
    answer = points.PointLabelText(point);
  }
  TInpDlg dialog(&texts.window, ResourceStringOrEmpty(STR_INPUT_CAPTION), ResourceStringOrEmpty(STR_ATTACH_TEXT_TO),
                 &answer, kLabelAnswerBuffer);
  if (dialog.Execute() != kIdOk) return false;
  const int point = points.FindPointByLabel(answer);
  const View& view = texts.window.GetView();
  // Made absolute under the old anchor and relative again under the new one, the text keeps its
  // place on screen.
  MakeTextAbsolute(item, view, texts.anchorPoint);
  if (point >= 0 && points.PointExists(point)) {
    item.anchor = points.LabelRecord(point).code;
  } else if (item.anchor >= 0) {
    // An answer that names no existing point detaches an attached text; a text that was not
    // attached keeps its anchor.
    item.anchor = kAnchorWorld;
  }
  MakeTextRelative(item, view, texts.anchorPoint);
  texts.window.SetModified();
  return true;
}

bool DragTextOrPictureAt(const PointLayer& layer, ValueTextLayer& texts, int tool, const DragTargets& targets,
                         DevicePoint mouse) {
  TOAKWing& window = layer.window;
  window.SetCapture();
  bool moved = false;
  if (tool == kTextToolCommand) {
    // The order sets the priority where texts overlap: point labels, then free texts, then measure
    // texts. Each is tried only if the one before moved nothing.
    moved = DragLabel(layer, mouse) || (targets.freeText && targets.freeText(mouse)) || DragTextAt(texts, mouse);
  } else if (tool == kPasteToolCommand) {
    moved = targets.picture && targets.picture(mouse);
  }
  window.ReleaseCapture();
  return moved;
}
