/*
 * Edits the window's highlight list in place and shows it line for line. Entry k of Highlights()
 * is line k of the list box, and deletion relies on this, so each change ends in ListChanged,
 * which marks the document, repaints and fills the box again. The window creates the dialog at the
 * first command and keeps it for later ones, refilling the list each time it is shown.
 */
#include "space/THLDlg.h"

#include <cstdlib>
#include <vector>

#include "base/StatusCodes.h"
#include "docwin/FontSlot.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "shell/MessageBoxes.h"
#include "space/TKestQWin.h"

namespace {

constexpr int kTextLength = 19;
constexpr int kMostThickness = 100;

// The leading whole number of the text (blanks before it skipped); 0 when it has none.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace

THLDlg::THLDlg(TKestQWin& window) : KeptColourDialog(window, DialogName{"HLSEGS"}) {}

DialogButtons<THLDlg> THLDlg::Buttons() {
  static constexpr DialogButton<THLDlg> kButtons[] = {{HLSEGS::APPLY, &THLDlg::PressApply},
                                                      {HLSEGS::COLOUR, &THLDlg::ChooseColour},
                                                      {HLSEGS::DELETE, &THLDlg::DeleteSelected},
                                                      {HLSEGS::DELETE_ALL, &THLDlg::DeleteAll}};
  return kButtons;
}

void THLDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlFont(HLSEGS::SEGMENTS, window_.Fonts()[kListFontSlot].font);
  SetTextLimit(HLSEGS::SEGMENT, kTextLength);
  SetTextLimit(HLSEGS::THICKNESS, kTextLength);
  SetChecked(HLSEGS::VECTOR, false);
  SetControlText(HLSEGS::SEGMENT, "AB");
  SetControlText(HLSEGS::THICKNESS, "2");
  FillList();
}

std::string THLDlg::LineOf(const HighlightSegment& segment) const {
  const PointTables& points = window_.Points();
  std::string line = points.PointLabelText(segment.from) + points.PointLabelText(segment.to) + ": ";
  line += window_.ColorName(segment.colour);
  // widthCode packs two values: the thickness, plus HIGHLIGHT_VECTOR_CODE for a vector. The
  // remainder gives the thickness back: a vector of thickness 5 is stored as HIGHLIGHT_VECTOR_CODE
  // + 5 and listed with 5. This needs a code greater than kMostThickness.
  if (segment.widthCode >= HIGHLIGHT_VECTOR_CODE) line += std::string(" ") + ResourceStringOrEmpty(STR_VECTOR_WORD);
  line += std::string(", ") + ResourceStringOrEmpty(STR_PEN_WIDTH) + " " +
          std::to_string(segment.widthCode % HIGHLIGHT_VECTOR_CODE);
  return line;
}

void THLDlg::FillList() {
  ClearList(HLSEGS::SEGMENTS);
  for (const HighlightSegment& segment : window_.Highlights()) AddListItem(HLSEGS::SEGMENTS, LineOf(segment));
}

bool THLDlg::ApplySegment() {
  const std::string thickness = ControlText(HLSEGS::THICKNESS).substr(0, kTextLength);
  const long width = LeadingNumber(thickness);
  // A text without a leading number counts as 0 and is accepted; "3x" gives 3, and "101" is
  // refused.
  if (width < 0 || width > kMostThickness) return false;
  std::string text = ControlText(HLSEGS::SEGMENT).substr(0, kTextLength);
  short ends[3] = {-1, -1, -1};
  if (window_.Points().ParseExistingPoints(text, ends, 2) < 2 || ends[0] == ends[1]) return false;
  HighlightSegment segment;
  segment.from = ends[0];
  segment.to = ends[1];
  segment.widthCode = static_cast<int16_t>(width + (IsChecked(HLSEGS::VECTOR) ? HIGHLIGHT_VECTOR_CODE : 0));
  segment.colour = colour_;
  std::vector<HighlightSegment>& list = window_.Highlights();
  list.insert(list.begin(), segment);
  ListChanged();
  return true;
}

void THLDlg::DeleteSelected() {
  const std::vector<int> lines = SelectedListItems(HLSEGS::SEGMENTS);
  if (lines.empty()) {
    ErrorBox(Parent(), ERR_CHOOSE);
    return;
  }
  std::vector<HighlightSegment>& list = window_.Highlights();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (*line < static_cast<int>(list.size())) list.erase(list.begin() + *line);
  }
  ListChanged();
}

void THLDlg::DeleteAll() {
  // Any answer but yes leaves the list untouched.
  if (AskBox(Parent(), ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_DELETE_ALL_ITEMS), 1) != kIdYes) {
    return;
  }
  window_.Highlights().clear();
  ListChanged();
}

void THLDlg::ChooseColour() { window_.OpenColorPicker(STR_PEN_WIDTH, &colour_, -1, nullptr); }

void THLDlg::ListChanged() {
  // The list is part of the document: a removal is as much a change to save as an addition.
  window_.SetModified();
  window_.InvalidateLayer(TKestQWin::kFigureLayer);
  window_.Invalidate();
  FillList();
}

// Point slots count from 0, so this asks for slot 1 to be reached: a segment needs two ends.
void TKestQWin::CeHighlightSegments(CommandState& state) const { state.enabled = Points().LastPoint() > 0; }

void TKestQWin::CmHighlightSegments() {
  if (highlightDialog_ == nullptr) {
    highlightDialog_ = std::make_unique<THLDlg>(*this);
    if (!highlightDialog_->Create()) {
      // A dialog that could not be created is dropped, so the next command tries afresh.
      highlightDialog_.reset();
      return;
    }
  }
  highlightDialog_->ShowDialog();
  highlightDialog_->FillList();
}
