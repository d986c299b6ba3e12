/*
 * Turns a menu command into a drawn tessellation. A command picks a group,
 * MakeSphericalTessellation settles the order n, and BuildTessellation empties the window, runs
 * one construction step and hands the points it made to AddFills. The member triangle_ links
 * successive commands: it supplies the numbers in the title and the order proposed by the next
 * dihedral question.
 */
#include "sphere/tessellation/TKestWWin.h"

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/StringResource.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr std::size_t kOrderTextSize = 20;
constexpr std::size_t kMostTitleLength = 40;

}  // namespace

TKestWWin::TKestWWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {
  AssignMenu(MenuName{"STESSMENU"});
  LoadAccelerators(AcceleratorName{"STESSMENU"});
  SetMainHelpName("STESSHELP");
  SetSettingsFileName("tess.ini");
  SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  // Dragging a vertex of a tessellation turns the whole sphere; the dragged point is not drawn again.
  wholeFigureDrag = true;
  highlightMovedPoint = false;
  // Only the coloured triangles show until the user shows the lines.
  fillDisplay.hideLines = true;
  DrawTessellationFillColour();
  // Images of any turn or mirror take the lowest free labels: the tessellation's labels are hidden anyway.
  Sphere().Images().lowestFreeLabels = true;
  SetDocumentPath(Cp1250ToPath(StringResource(STR_SPHERICAL_TESSELLATION)), false);
}

CommandTable<TKestWWin> TKestWWin::Commands() {
  static constexpr CommandEntry<TKestWWin> kTable[] = {
      {CM_SPHERICAL_TESSELLATION_22N, &TKestWWin::CmSphericalTessellation22n, nullptr},
      {CM_SPHERICAL_TESSELLATION_233, &TKestWWin::CmSphericalTessellation233, nullptr},
      {CM_SPHERICAL_TESSELLATION_234, &TKestWWin::CmSphericalTessellation234, nullptr},
      {CM_SPHERICAL_TESSELLATION_235, &TKestWWin::CmSphericalTessellation235, nullptr},
  };
  return kTable;
}

void TKestWWin::SetupWindow() {
  TKestSWin::SetupWindow();
  UpdateCaption(false);
}

short TKestWWin::MakeSphericalTessellation(TessellationGroup group) {
  // After (2, 3, 5) the dihedral question therefore proposes 5, and in a new window it proposes 4.
  int n = triangle_[2];
  if (group == TessellationGroup::Dihedral) {
    // The question shows the last number of the triangle drawn.
    std::string text = std::to_string(n);
    const std::string prompt = StringResource(STR_DIHEDRAL) + " [" + std::to_string(kFewestDihedralOrder) + "..." +
                               std::to_string(kMostDihedralOrder) + "]";
    TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), prompt, &text, kOrderTextSize);
    if (dialog.Execute() != kIdOk) return 0;
    n = ParseLeadingInteger(text);
    if (n < kFewestDihedralOrder || n > kMostDihedralOrder) {
      ErrorBox(ERR_OUT_OF_RANGE);
      return ERR_OUT_OF_RANGE;
    }
  }
  BuildTessellation(group, n);
  return 0;
}

void TKestWWin::BuildTessellation(TessellationGroup group, int n) {
  ClearDocument();
  Fills().clear();
  triangle_ = TessellationTriangle(group, n);
  // p, q and r are references into triangle_, so they must be bound after the assignment above to
  // show the new triangle.
  const auto& [p, q, r] = triangle_;
  std::string title = StringResource(STR_SPHERICAL_TESSELLATION) + "(" + std::to_string(p) + "," +
                      std::to_string(q) + "," + std::to_string(r) + ")";
  // The cut comes before the title is used, so the step's text piece and the document path get the
  // same text of at most 40 bytes.
  if (title.size() > kMostTitleLength) title.resize(kMostTitleLength);
  ConstructionStep step;
  NewConstructionStep(step, STEP_SPHERICAL_TILING, static_cast<short>(group), static_cast<short>(p),
                      static_cast<short>(q), static_cast<short>(r), -1, -1);
  SetStepTextPiece(step, 0, title);
  SetDocumentPath(Cp1250ToPath(title), false);
  UpdateCaption(false);
  // Must be read before the step runs, because the table numbers its vertices from 0 and the step
  // appends its points after the last existing one. If LastPoint() gives 9, first is 10 and table
  // index 2 means point 12.
  const int first = Points().LastPoint() + 1;
  // Fills refer to points made by the step, so they are added only when it returns 0; the view
  // reset and repaint below run either way.
  if (ExecuteStep(step) == 0) AddFills(TessellationOf(group, n), first);
  RestoreDefaultView();
  ClearModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestWWin::AddFills(const SphericalTessellation& table, int first) {
  std::vector<FillPolygon>& fills = Fills();
  const int16_t colour = ColorSlotAt(kFillSlot).index;
  for (const std::array<int, 3>& t : table.fills) {
    // At the limit the remaining triangles of the table stay unfilled.
    if (fills.size() >= FILL_LIST_MAX) break;
    FillPolygon fill;
    SetFillVertices(fill, {static_cast<int16_t>(first + t[0]), static_cast<int16_t>(first + t[1]),
                           static_cast<int16_t>(first + t[2])});
    fill.color = colour;
    // Each new fill goes to the head of the list.
    fills.insert(fills.begin(), fill);
  }
  // Runs once after the loop, since each insertion at the head shifts the fills already there.
  RenumberFills(fills);
}

void TKestWWin::ColorSlotChanged(int32_t refreshKind) {
  if (refreshKind != kFillRefresh) {
    TKestSWin::ColorSlotChanged(refreshKind);
    return;
  }
  TakeTessellationFillColour();
}
