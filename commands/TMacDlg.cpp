/*
 * Lets the user pick a range of history steps and two lists of labels, working on copies until the
 * choice is accepted. The constructor splits the history text into lines and copies the range; the
 * two buttons change only those copies, and the title shows the result. On OK the range is checked
 * against the steps the window's history holds as done, and only then are range and texts written
 * through the caller's pointers, which must therefore outlive the dialog.
 */
#include "commands/TMacDlg.h"

#include <cctype>

#include "base/StatusCodes.h"
#include "commands/TMacWin.h"
#include "docwin/FontSlot.h"
#include "figure/StepCodes.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "resources/ControlIds.h"

namespace {

// Steps of these codes draw random elements: a macro would draw them anew in every target.
constexpr StepCode kLastRandomCode = 80;

// A closing line break adds no empty entry, but a blank line in the middle is kept. SetupDialog
// lists the entries in this order, and HandleButton uses the list's index as an index into them.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace

TMacDlg::TMacDlg(TMacWin& window, const std::string& history, short range[2], std::string* variables,
                 std::string* mapOnto)
    : TDlg(&window, DialogName{"MACDEF"}),
      window_(window),
      lines_(SplitLines(history)),
      range_(range),
      first_(range[0]),
      last_(range[1]),
      variables_(variables),
      mapOnto_(mapOnto) {}

void TMacDlg::SetupDialog() {
  TDlg::SetupDialog();
  const LogFontRecord& font = window_.Fonts()[kListFontSlot].font;
  for (const ControlId id : {MACDEF::HISTORY, MACDEF::VARIABLES, MACDEF::MAP_ONTO}) SetControlFont(id, font);
  ClearList(MACDEF::HISTORY);
  for (const std::string& line : lines_) AddListItem(MACDEF::HISTORY, line);
  SetTextLimit(MACDEF::VARIABLES, kTextLimit);
  SetTextLimit(MACDEF::MAP_ONTO, kTextLimit);
  SetControlText(MACDEF::VARIABLES, variables_->substr(0, kTextLimit));
  SetControlText(MACDEF::MAP_ONTO, mapOnto_->substr(0, kTextLimit));
  ShowRange();
}

void TMacDlg::ShowRange() {
  SetTitle(std::string(ResourceStringOrEmpty(STR_MACRO)) + " = " + ResourceStringOrEmpty(STR_MACRO_STEPS) + " " +
           std::to_string(first_) + " ... " + std::to_string(last_));
}

int TMacDlg::StepOfLine(int line) const {
  const std::string& text = lines_[static_cast<std::size_t>(line)];
  // The history numbers its lines (at most four digits); a line that does not start with a number counts by
  // its position.
  int number = 0;
  std::size_t digits = 0;
  // A fifth digit is read only to recognise a number that is too long: "0012" gives 12, while
  // "12345" leaves digits at 5 and falls back to the position.
  while (digits < text.size() && digits < 5 && std::isdigit(static_cast<unsigned char>(text[digits]))) {
    number = number * 10 + (text[digits] - '0');
    ++digits;
  }
  return digits > 0 && digits < 5 ? number : line;
}

bool TMacDlg::HandleButton(ControlId id) {
  if (id != MACDEF::START && id != MACDEF::STOP) return false;
  // A single line needs no selection: it is taken as chosen.
  int line = ListCount(MACDEF::HISTORY) == 1 ? 0 : SelectedListItem(MACDEF::HISTORY);
  if (line < 0 || line >= static_cast<int>(lines_.size())) {
    window_.ErrorBox(ERR_CHOOSE);
    return true;
  }
  const auto step = static_cast<short>(StepOfLine(line));
  // The range never runs backwards, because an end before the start moves up to the start. From 3
  // ... 8, starting at 10 gives 10 ... 10; from 5 ... 8, stopping at 2 gives 5 ... 5.
  if (id == MACDEF::START) {
    first_ = step;
    if (last_ < first_) last_ = first_;
  } else {
    last_ = step;
    if (last_ < first_) last_ = first_;
  }
  ShowRange();
  return true;
}

short TMacDlg::RangeRefusal(const StepList& steps, int first, int last) {
  short status = 0;
  for (const ConstructionStep& step : steps) {
    if (step.sequence < first || step.sequence > last) continue;
    // The named codes are tested before the bound, so each keeps its own status wherever its value
    // lies. A harmless step leaves an earlier refusal standing.
    if (step.code == STEP_RELABEL) status = ERR_MACRO_RELABELS;
    else if (step.code == STEP_FREE_POINT) status = ERR_MACRO_MOUSE_DATA;
    else if (step.code == STEP_DELETE_ALL_SEGMENTS) status = ERR_MACRO_DELETES_ALL_LINES;
    else if (step.code <= kLastRandomCode || step.code == STEP_SCALED_COPY) status = ERR_MACRO_RANDOM;
  }
  return status;
}

void TMacDlg::Ok() {
  // A refusal returns before the base class's Ok, with the caller's range and texts still
  // unchanged.
  if (const short status = RangeRefusal(window_.History().DoneList(), first_, last_); status != 0) {
    window_.ErrorBox(status);
    return;
  }
  range_[0] = first_;
  range_[1] = last_;
  *variables_ = ControlText(MACDEF::VARIABLES).substr(0, kTextLimit);
  *mapOnto_ = ControlText(MACDEF::MAP_ONTO).substr(0, kTextLimit);
  TDlg::Ok();
}
