/*
 * Edits the window's fill vector in place and mirrors it in a list box where line k is fill k.
 * Adding and deleting both change the vector first and then go through FillsChanged, which
 * renumbers, marks the figure modified, repaints and rebuilds the list, so lines and indices stay
 * in step. The circle list has its own index vector, renewed in Refresh. Clicks in the figure only
 * extend the vertex text; a fill arises when it is applied.
 */
#include "commands/TFillDlg.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/TConstructionDlgs.h"
#include "commands/TKest11Win.h"
#include "figure/FillPolygon.h"
#include "figure/LabelParser.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "resources/ControlIds.h"

namespace {

// Hatch values run from 0 to FILL_HATCH_LAST inclusive, hence the added one.
constexpr int kPatternCount = FILL_HATCH_LAST + 1;
// The vertex text is read as at most this many characters; a clicked label is added while the text stays within
// the shorter bound.
constexpr std::size_t kVertexTextLength = 499;
constexpr std::size_t kPickedTextLength = 249;
constexpr int kPickRadiusPixels = 5;
constexpr std::size_t kLabelsSize = 1024;

}  // namespace

TFillDlg::TFillDlg(TKest11Win& window) : KeptColourDialog(window, DialogName{"FILLDLG"}) {}

DialogButtons<TFillDlg> TFillDlg::Buttons() {
  static constexpr DialogButton<TFillDlg> kButtons[] = {{FILLDLG::COLOUR, &TFillDlg::ChooseColour},
                                                        {FILLDLG::PATTERN, &TFillDlg::NextPattern},
                                                        {FILLDLG::APPLY, &TFillDlg::ApplyFill},
                                                        {FILLDLG::DELETE_ONE, &TFillDlg::DeleteFill},
                                                        {FILLDLG::DELETE_ALL, &TFillDlg::DeleteAllFills}};
  return kButtons;
}

void TFillDlg::SetupDialog() {
  TDlg::SetupDialog();
  pattern_ = 0;
  ShowPatternName();
  SetChecked(FILLDLG::POLYGON_MODE, true);
  SetChecked(FILLDLG::AFTER, true);
  SetChecked(FILLDLG::MOUSE, false);
  // Also fills both lists and clears the stale mark, so a newly made dialog starts up to date.
  Refresh();
}

void TFillDlg::ShowPatternName() { SetControlText(FILLDLG::PATTERN_NAME, ResourceStringOrEmpty(STR_FILL_PATTERN_NAMES.At(pattern_))); }

void TFillDlg::NextPattern() {
  pattern_ = (pattern_ + 1) % kPatternCount;
  ShowPatternName();
}

std::string TFillDlg::FillLine(int k) const {
  const FillPolygon& fill = window_.Fills()[static_cast<std::size_t>(k)];
  std::string line;
  if (IsCircleFill(fill)) {
    window_.Figure().DescribeCircle(fill.circle, line, false, false, false);
  } else {
    char labels[kLabelsSize] = {};
    TextBuffer text(labels);
    window_.Points().ConcatPointLabels(fill.points, FILL_VERTEX_SLOTS, text);
    line = std::string(ResourceStringOrEmpty(STR_FILL_POLYGON)) + " " + std::string(text.View());
  }
  line += " ";
  line += ResourceStringOrEmpty(STR_WITH);
  line += " ";
  // The stored hatch is clamped so that a value outside the range still finds a name in the table.
  line += ResourceStringOrEmpty(STR_FILL_PATTERN_NAMES.At(std::clamp<int>(fill.hatch, 0, FILL_HATCH_LAST)));
  line += " ";
  line += ResourceStringOrEmpty(STR_COLOUR_NAMES.At(fill.color));
  // A fill whose objects were undone and replaced by others is kept but not painted.
  if (!window_.FillPaintable(fill)) line += " (-)";
  return line;
}

// Also empties the vertex text and takes the focus, so a half-typed polygon is lost on each call.
void TFillDlg::Refresh() {
  // Comes before the lines are built, because FillLine asks the window whether each fill can be
  // painted.
  window_.PrepareFillPaint();
  // Read before the list is cleared, which would lose the choice. It is restored by line number,
  // so after an insertion or deletion it may denote another fill; FillsChanged then selects the
  // right one.
  const int selected = SelectedListItem(FILLDLG::FILLS);
  ClearList(FILLDLG::FILLS);
  const int count = static_cast<int>(window_.Fills().size());
  for (int k = 0; k < count; ++k) AddListItem(FILLDLG::FILLS, FillLine(k));
  if (selected >= 0 && selected < count) SelectListItem(FILLDLG::FILLS, selected);
  circles_ = FillCircleList(*this, FILLDLG::CIRCLES, window_.Figure());
  if (!circles_.empty()) SelectListItem(FILLDLG::CIRCLES, 0);
  SetControlText(FILLDLG::VERTICES, "");
  FocusControl(FILLDLG::VERTICES);
  stale = false;
}

// The order matters: the check box is asked only once the dialog exists. A hidden dialog keeps its
// check mark but must not catch clicks.
bool TFillDlg::MouseModeOn() const { return IsCreated() && !IsHidden() && IsChecked(FILLDLG::MOUSE); }

bool TFillDlg::PickLabel(DevicePoint mouse) {
  Point2 world;
  window_.ScreenToWorld(mouse, world);
  // Turns the pixel radius into world units with the horizontal scale: at 0.02 units per pixel the
  // click reaches 0.1 units.
  const Real tolerance = kPickRadiusPixels * window_.GetView().UnitsPerPixel().x;
  const int point = window_.Points().FindPointNear(world.x, world.y, tolerance);
  if (point < 0) return false;
  std::string text = ControlText(FILLDLG::VERTICES);
  if (text.size() > kPickedTextLength) text.resize(kPickedTextLength);
  const std::string label = window_.Points().PointLabelText(point);
  // The click did hit a point, so it counts as handled although the label is left out. With 248
  // characters present, a two-character label would make 250 and is not added. The field itself
  // stays untouched.
  if (text.size() + label.size() > kPickedTextLength) return true;
  SetControlText(FILLDLG::VERTICES, text + label);
  return true;
}

void TFillDlg::FillsChanged(int select) {
  std::vector<FillPolygon>& fills = window_.Fills();
  RenumberFills(fills);
  window_.SetModified();
  // The fills are part of the figure layer, so that picture must be drawn again for the change to
  // show.
  window_.InvalidateLayer(TKest10Win::kFigureLayer);
  window_.Invalidate();
  Refresh();
  // Comes after Refresh, which has just put back the old line number. A negative select leaves
  // that choice alone.
  if (select >= 0 && select < static_cast<int>(fills.size())) SelectListItem(FILLDLG::FILLS, select);
}

// Builds the fill completely before touching the list, so a refusal leaves the fills as they were.
short TFillDlg::ApplyFill() {
  FillPolygon fill;
  fill.color = window_.ColorSlotAt(FILL_COLOUR_SLOT).index;
  fill.hatch = static_cast<int16_t>(pattern_);
  if (!IsChecked(FILLDLG::POLYGON_MODE)) {
    // A single circle needs no choosing.
    const int line = ListCount(FILLDLG::CIRCLES) == 1 ? 0 : SelectedListItem(FILLDLG::CIRCLES);
    if (line < 0 || line >= static_cast<int>(circles_.size())) {
      window_.ErrorBox(ERR_CHOOSE);
      return ERR_CHOOSE;
    }
    const int c = circles_[static_cast<std::size_t>(line)];
    const CircleRecord& circle = window_.Objects().circles[c];
    fill.circle = static_cast<int16_t>(c);
    // A circle fill also carries the circle's centre and first point as its vertices.
    SetFillVertices(fill, {circle.centre, circle.points[0]});
  } else {
    std::string text = ControlText(FILLDLG::VERTICES);
    if (text.size() > kVertexTextLength) text.resize(kVertexTextLength);
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // The buffer has one slot more than the parser is told of, and all slots start as group ends.
    std::vector<short> codes(static_cast<std::size_t>(2 * LABEL_CODE_COUNT + 2), LABEL_GROUP_END);
    const int last = ParseLabelCodes(SplitLabelRuns(text), codes.data(), 2 * LABEL_CODE_COUNT + 1);
    // The leading run of labels that name points; the first label that names none ends the polygon.
    std::vector<int16_t> vertices;
    const PointTables& points = window_.Points();
    for (int k = 0; k <= last && static_cast<int>(vertices.size()) < FILL_MAX_VERTICES; ++k) {
      const short code = codes[static_cast<std::size_t>(k)];
      // Group ends are passed over, so labels typed in separate groups join into one polygon.
      if (code == LABEL_GROUP_END) continue;
      const short point = points.PointOfLabel(code);
      // With no point X, "ABCXD" gives the triangle ABC, while "ABXCD" stops after two vertices
      // and is refused below.
      if (!points.PointExists(point)) break;
      vertices.push_back(point);
    }
    if (vertices.size() < 3) {
      window_.ErrorBox(ERR_OUT_OF_LABELS);
      return ERR_OUT_OF_LABELS;
    }
    SetFillVertices(fill, vertices);
  }
  std::vector<FillPolygon>& fills = window_.Fills();
  const int count = static_cast<int>(fills.size());
  // A lone fill counts as chosen even when its line is not selected.
  int selected = count == 1 ? 0 : SelectedListItem(FILLDLG::FILLS);
  if (selected >= count) selected = -1;
  const bool after = IsChecked(FILLDLG::AFTER);
  int at = 0;
  if (selected >= 0) {
    at = after ? selected + 1 : selected;
  } else {
    at = after ? count : 0;
  }
  fills.insert(fills.begin() + at, fill);
  window_.BindFills();
  // Selects the new fill, so applying again with "after" checked places the next one directly
  // behind it.
  FillsChanged(at);
  return 0;
}

short TFillDlg::DeleteFill() {
  std::vector<FillPolygon>& fills = window_.Fills();
  const int count = static_cast<int>(fills.size());
  const int k = count == 1 ? 0 : SelectedListItem(FILLDLG::FILLS);
  if (k < 0 || k >= count) {
    window_.ErrorBox(ERR_CHOOSE);
    return ERR_CHOOSE;
  }
  fills.erase(fills.begin() + k);
  FillsChanged(k < count - 1 ? k : 0);
  return 0;
}

short TFillDlg::DeleteAllFills() {
  // Any answer but yes leaves the list alone, and that too returns 0, since declining is no error.
  if (window_.AskBox(ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_DELETE_ALL_ITEMS), 1) != kIdYes) {
    return 0;
  }
  window_.Fills().clear();
  FillsChanged(-1);
  return 0;
}

void TFillDlg::OnControlChanged(ControlId id) {
  if (id == FILLDLG::POLYGON_MODE && IsChecked(FILLDLG::POLYGON_MODE)) FocusControl(FILLDLG::VERTICES);
}

// Changes the slot that ApplyFill reads, so it affects fills added later, not those in the list.
void TFillDlg::ChooseColour() { window_.EditColorSlot(FILL_COLOUR_SLOT); }
