/*
 * Edits the window's list of marks from typed labels and three combo boxes. SetupDialog fills the
 * boxes in numeric order, so ApplyMark can turn a line's index straight into a kind, count or size
 * step. The dialog holds no copy of the marks: a change goes to the window's list first, and
 * ShowMarkList then rebuilds the lines from it, so that line i shows record i.
 */
#include "plane/TMarkDlg.h"

#include "base/StatusCodes.h"
#include "docwin/FontSlot.h"
#include "figure/LabelCode.h"
#include "figure/LabelParser.h"
#include "figure/ObjectLookup.h"
#include "plane/model/Marks.h"
#include "plane/TKestEWin.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

constexpr int kLabelsLimit = 19;

// "1.0" to "3.0": the relative size (10 + step) / 10 with one decimal.
std::string SizeText(int step) { return std::to_string((10 + step) / 10) + "." + std::to_string((10 + step) % 10); }

std::string UpperCase(std::string text) {
  for (char& c : text) {
    // Only a to z change; other bytes pass through as typed.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

TMarkDlg::TMarkDlg(TKestEWin& window) : WindowDialog(window, DialogName{"ACCENTS"}) {}

DialogButtons<TMarkDlg> TMarkDlg::Buttons() {
  static constexpr DialogButton<TMarkDlg> kButtons[] = {{ACCENTS::APPLY, &TMarkDlg::PressApply},
                                                        {ACCENTS::DELETE, &TMarkDlg::DeleteMark},
                                                        {ACCENTS::DELETE_ALL, &TMarkDlg::DeleteAllMarks}};
  return kButtons;
}

void TMarkDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(ACCENTS::LABELS, kLabelsLimit);
  // The labels and the marks are read in the window's font of tables and lists.
  for (const ControlId id : {ACCENTS::LABELS, ACCENTS::MARKS}) SetControlFont(id, window_.Fonts()[kListFontSlot].font);
  for (int kind = 1; kind <= MARK_KIND_COUNT; ++kind) {
    AddListItem(ACCENTS::KIND, ResourceStringOrEmpty(STR_MARK_KIND_NAMES.At(kind - 1)));
  }
  for (int count = 1; count <= MARK_MOST_COUNT; ++count) AddListItem(ACCENTS::COUNT, std::to_string(count));
  for (int step = 0; step <= MARK_MOST_SIZE_STEP; ++step) AddListItem(ACCENTS::SIZE, SizeText(step));
  for (const ControlId combo : {ACCENTS::KIND, ACCENTS::COUNT, ACCENTS::SIZE}) {
    SelectListItem(combo, 0);
    // The text is set along with the selection because ComboChoice goes by the shown text first.
    SetControlText(combo, ListItem(combo, 0));
  }
  ShowMarkList();
}

int TMarkDlg::ComboChoice(ControlId id) const {
  const std::string shown = ControlText(id);
  for (int k = 0; k < ListCount(id); ++k) {
    if (ListItem(id, k) == shown) return k;
  }
  const int selected = SelectedListItem(id);
  return selected >= 0 ? selected : 0;
}

bool TMarkDlg::ApplyMark() {
  Mark mark;
  mark.kind = static_cast<short>(ComboChoice(ACCENTS::KIND) + 1);
  mark.count = static_cast<short>(ComboChoice(ACCENTS::COUNT) + 1);
  mark.sizeStep = static_cast<short>(ComboChoice(ACCENTS::SIZE));
  const int wanted = mark.NamesThirdPoint() ? 3 : 2;
  short codes[8];
  const int last = ParseLabelCodes(UpperCase(ControlText(ACCENTS::LABELS)), codes, 8);
  const PointTables& points = window_.Points();
  short found[3] = {-1, -1, -1};
  int named = 0;
  // One label beyond the wanted number is still counted, though not stored, so that a surplus is
  // refused instead of ignored: three existing points typed for a two-point mark bring named to 3,
  // and 3 != 2 fails below.
  for (int k = 0; k <= last && named <= wanted; ++k) {
    if (codes[k] == LABEL_GROUP_END) continue;
    const int point = points.PointOfLabel(codes[k]);
    if (!points.PointExists(point)) return false;
    if (named < wanted) found[named] = static_cast<short>(point);
    ++named;
  }
  if (named != wanted) return false;
  mark.a = found[0];
  mark.b = found[1];
  // This field has two meanings: the third point's index for kinds that name one, otherwise the
  // result of the segment search between a and b.
  mark.third = mark.NamesThirdPoint() ? found[2] : static_cast<short>(FindSegment(window_.Figure(), mark.a, mark.b));
  // These two kinds are stored with a count of 1 whatever the box shows.
  if (mark.kind == MARK_RIGHT_ANGLE || mark.kind == MARK_VECTOR) mark.count = 1;
  mark.colour = window_.Figure().CurrentPen().color;
  window_.AddMark(mark);
  ShowMarkList();
  return true;
}

void TMarkDlg::DeleteMark() {
  KeptRecordList& marks = window_.PlaneLists().marks;
  if (marks.Empty()) return;
  int index = marks.Count() == 1 ? 0 : SelectedListItem(ACCENTS::MARKS);
  if (index < 0 || index >= marks.Count()) {
    window_.ErrorBox(ERR_CHOOSE);
    return;
  }
  marks.Remove(index);
  window_.MarksChanged();
  ShowMarkList();
  // The index now belongs to the mark that followed the deleted one. Deleting index 2 of three
  // leaves two marks, so the selection returns to 0. This must follow ShowMarkList, which empties
  // the list control.
  if (index >= marks.Count()) index = 0;
  SelectListItem(ACCENTS::MARKS, index);
}

void TMarkDlg::CleanupDialog() {
  window_.CloseColorPicker();
  TDlg::CleanupDialog();
}

void TMarkDlg::DeleteAllMarks() {
  if (MessageBox(&window_, ResourceStringOrEmpty(STR_DELETE_ALL_ITEMS), ResourceStringOrEmpty(STR_CAREFUL),
                 MessageBoxButtons::YesNo) != kIdYes) {
    return;
  }
  window_.PlaneLists().marks.Clear();
  window_.MarksChanged();
  ShowMarkList();
}

void TMarkDlg::ShowMarkList() {
  ClearList(ACCENTS::MARKS);
  const KeptRecordList& marks = window_.PlaneLists().marks;
  for (int i = 0; i < marks.Count(); ++i) AddListItem(ACCENTS::MARKS, DescribeMark(DecodeMark(marks.Record(i)), window_.Points()));
  SetControlText(ACCENTS::LABELS, "");
  FocusControl(ACCENTS::LABELS);
}
