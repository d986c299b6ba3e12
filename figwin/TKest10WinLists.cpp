// The figure window's point markers, current pen, trace list, object lists, data table and pasted points.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/FigureLists.h"
#include "figwin/TCTSDlg.h"
#include "figwin/TKest10Win.h"
#include "figwin/TLabDlg.h"
#include "figwin/TTraceDlg.h"
#include "figwin/TypedTextDialog.h"
#include "docwin/TTextWin.h"
#include "figure/BaseFigure.h"
#include "figure/ConstructionStep.h"
#include "figure/ExprTypes.h"
#include "figure/HistoryText.h"
#include "figure/InputDispatcher.h"
#include "figwin/PointDrawing.h"
#include "platform/Backend.h"
#include "platform/DialogOnFirstUse.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/MessageBoxes.h"

namespace {

// Longer clipboard text is cut to this size, not refused.
constexpr std::size_t kClipboardTextLimit = 32000;
// Largest difference, exclusive, at which two values in the same column still count as equal.
constexpr Real kSameRow = 1e-13L;
constexpr int kColumnWidthChars = 4;

// Right-aligns text in a column: "AB" at width 5 gets three leading spaces. Text that is too long
// loses its end, so "123456" at width 4 becomes "1234". A width of zero or less leaves the text as
// it is.
std::string Padded(std::string text, int width) {
  if (width > 0 && static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// A measure text the data table has columns for: a shown value (display kind 0) or point (kind 1).
bool DataTableColumn(const TextItem& item) {
  // Only the last three digits give the kind, so modes 1 and 1001 both mean a point here.
  const int kind = item.displayMode % 1000;
  return item.visible != 0 && (kind == 0 || kind == 1);
}

}  // namespace

void TKest10Win::CmLabelsIndividually() {
  TLabDlg dialog(*this);
  dialog.Execute();
}

TCTSDlg* TKest10Win::ShowPenDialog() {
  return ShowDialogOnFirstUse(penDialog_, *this);
}

void TKest10Win::ColorSlotChanged(int32_t refreshKind) {
  // A change of the current pen concerns only the pen dialog and stops here, even when that dialog
  // has not been made; other kinds go on to the base class.
  if (refreshKind == kCurrentPenRefresh) {
    if (penDialog_ != nullptr) penDialog_->ApplyPen();
    return;
  }
  TKest09Win::ColorSlotChanged(refreshKind);
}

void TKest10Win::CmDrawTrace() {
  TTraceDlg dialog(*this);
  dialog.Execute();
}

// The lists of lines and circles.

bool TKest10Win::CoordinateListing() const {
  return KindOfFigure().cartesian && axes.shown;
}

void TKest10Win::CmListLines() { ListObjects(linesWindow_, STR_LINES_WORD, LinesListText); }

void TKest10Win::CmListCircles() { ListObjects(circlesWindow_, STR_CIRCLES_WORD, CirclesListText); }

// The listing function fills both the text and the count. An empty list and a missing window end
// in the same message, and ShowObjectList relies on this check because it uses the window without
// testing it.
void TKest10Win::ListObjects(TTextWin* window, StringId word, FigureListing listing) {
  int count = 0;
  const std::string text = listing(Figure(), CoordinateListing(), count);
  if (count == 0 || window == nullptr) {
    ErrorBox(ERR_NOTHING_TO_SHOW);
    return;
  }
  ShowObjectList(window, word, count, text);
}

void TKest10Win::ShowObjectList(TTextWin* window, StringId word, int count, const std::string& text) {
  const std::string name = ResourceStringOrEmpty(word);
  // The caption starts with the count, as in "3 name (title)", while the suggested file name is
  // the bare word plus ".txt".
  ShowInTextWindow(window, std::to_string(count) + " " + name + " (" + DocumentTitle() + ")", text);
  window->SetDocumentPath(name + ".txt", false);
}

// The data table.

int TKest10Win::DataTableHeader(std::string& text) const {
  // Counts headings, not measures: a point A takes two, "A(x)" and "A(y)". DataTableText prints as
  // many numbers per row as this returns.
  int columns = 0;
  for (const TextItem& item : ValueTexts()) {
    if (columns >= DATA_TABLE_COLUMNS) break;
    if (!DataTableColumn(item)) continue;
    if (item.displayMode % 1000 == 1) {
      text += Padded(item.text + "(x)", figureOptions.dataColumnWidth);
      ++columns;
      if (columns < 5) {
        text += Padded(item.text + "(y)", figureOptions.dataColumnWidth);
        ++columns;
      }
    } else {
      text += Padded(item.text, figureOptions.dataColumnWidth);
      ++columns;
    }
  }
  return columns;
}

bool TKest10Win::RecordDataRow() {
  DataRow row;
  int columns = 0;
  for (const TextItem& item : ValueTexts()) {
    if (columns >= DATA_TABLE_COLUMNS) break;
    if (!DataTableColumn(item)) continue;
    ExprValue value;
    const short status = Evaluator().EvaluateExpression(std::string_view(item.text), value);
    // A positive status is a failure, and that measure adds no value to the row.
    if (status > 0) continue;
    row.columns[static_cast<std::size_t>(columns++)] = value.x;
    // A negative status tells the type of the result. A point also stores its y, unless its x took
    // the last free column.
    if (status == -EXPR_POINT && columns < DATA_TABLE_COLUMNS) row.columns[static_cast<std::size_t>(columns++)] = value.y;
  }
  if (columns == 0) return false;
  const auto same = [&](const DataRow& other) {
    for (int k = 0; k < DATA_TABLE_COLUMNS; ++k) {
      const std::size_t c = static_cast<std::size_t>(k);
      // The negated comparison makes a NaN count as different, so a row holding one never matches
      // an earlier row. Values 5e-14 apart are the same, values 2e-13 apart are not.
      if (!(std::fabs(other.columns[c] - row.columns[c]) < kSameRow)) return false;
    }
    return true;
  };
  // The new row is compared with the whole table, not just the last row; a repeat is dropped and
  // reported as false.
  if (std::any_of(dataTable_.begin(), dataTable_.end(), same)) return false;
  dataTable_.push_back(row);
  ShowDataTable();
  return true;
}

std::string TKest10Win::DataTableText() const {
  if (dataTable_.empty()) return {};
  std::string text;
  const int columns = DataTableHeader(text);
  text += kLineEnd;
  const int places = GetNumberFormat().decimals;
  for (const DataRow& row : dataTable_) {
    // Tested before a row is begun, so the text ends with a complete row and may pass the limit by
    // that row.
    if (text.size() >= HISTORY_TEXT_LIMIT) break;
    // The headings of the present measures decide how many columns are printed; with no heading
    // left, the first column of each row is still shown.
    for (int k = 0; k < std::max(columns, 1); ++k) {
      std::string number;
      FormatReal(row.columns[static_cast<std::size_t>(k)], 0, places, number);
      text += Padded(number, figureOptions.dataColumnWidth);
    }
    text += kLineEnd;
  }
  return text;
}

void TKest10Win::ShowDataTable() {
  if (dataWindow_ == nullptr) return;
  dataWindow_->SetStoredText(DataTableText());
  dataWindow_->ShowTextBuffer();
  SetDataWindowCaption();
}

void TKest10Win::SetDataWindowCaption() {
  if (dataWindow_ != nullptr) dataWindow_->SetTitle(std::string(ResourceStringOrEmpty(STR_DATA_WINDOW)) + " - " + DocumentTitle());
}

void TKest10Win::ClearDataList() {
  // Any answer but Yes leaves the table untouched.
  if (AskBox(ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_DELETE_DATA), 1) != kIdYes) return;
  ClearDataTable();
  ShowDataTable();
  RefreshMenuChecks(false);
}

void TKest10Win::CmDataWindow() {
  if (dataWindow_ == nullptr) return;
  // The flag is switched first because the branch below and the menu check in CeDataWindow both
  // read it.
  dataWindowShown_ = !dataWindowShown_;
  if (dataWindowShown_) {
    ShowDataTable();
    dataWindow_->ShowWindow();
  } else {
    dataWindow_->HideWindow();
  }
  RefreshMenuChecks(false);
}

void TKest10Win::CeDataWindow(CommandState& state) const {
  // One value text of any kind is enough, even if it would get no column in the table.
  state.enabled = !ValueTexts().empty();
  state.checked = dataWindowShown_;
}

void TKest10Win::CmColumnWidth() {
  std::string typed = std::to_string(figureOptions.dataColumnWidth);
  if (!AskTypedText(this, STR_COLUMN_WIDTH_CAPTION, STR_COLUMN_WIDTH_PROMPT, typed, kColumnWidthChars)) return;
  const int32_t width = ParseLeadingInteger(typed);
  // The lower bound leaves room for a sign, one digit and the decimal point: with 4 decimals
  // "-1.2345" needs 7 characters, so 7 to 99 is accepted.
  if (width < GetNumberFormat().decimals + 3 || width > 99) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  if (width == figureOptions.dataColumnWidth) return;
  figureOptions.dataColumnWidth = static_cast<int16_t>(width);
  // The width is applied while the text is built, so the table must be built again to show it.
  ShowDataTable();
}

// Points from the clipboard's text.

short TKest10Win::PastePointsFromClipboard() {
  Backend& backend = CurrentBackend();
  std::string text = backend.ClipboardHasText() ? backend.ClipboardText() : std::string();
  if (text.size() > kClipboardTextLimit) text.resize(kClipboardTextLimit);
  if (text.empty()) return ERR_NOTHING_TO_DO;
  return AddPastedPoints(text);
}

namespace {

// A pasted number as a step keeps it: the text as typed when it fits the 40 characters of a step's text, else the
// value with as many decimals as fit.
std::string StepNumberText(const std::string& typed, Real value) {
  if (typed.size() <= STEP_TEXT_PIECE_LENGTH) return typed;
  std::string text;
  // Drops one decimal at a time and stops at the first text that fits. If even the form without
  // decimals is too long, that form is returned.
  for (int decimals = 19; decimals >= 0; --decimals) {
    FormatShownReal(value, 0, decimals, text);
    if (text.size() <= STEP_TEXT_PIECE_LENGTH) break;
  }
  return text;
}

}  // namespace

// Takes the numbers in groups of two for plane points, otherwise three, and sends each group
// through the input dispatcher like typed input. An incomplete last group is ignored: seven
// numbers give three plane points or two points in space. With no complete group the result stays
// ERR_NOTHING_TO_DO.
short TKest10Win::AddPastedPoints(std::string_view text) {
  const PastedNumbers numbers = ParsePointNumbers(text);
  const bool plane = KindOfFigure().planePoints;
  const std::size_t group = plane ? 2 : 3;
  const int before = Points().LastPoint();
  short status = ERR_NOTHING_TO_DO;
  for (std::size_t k = 0; k + group <= numbers.values.size(); k += group) {
    InputTexts input;
    for (std::size_t c = 0; c < group; ++c) input.text[c] = StepNumberText(numbers.texts[k + c], numbers.values[k + c]);
    if (!plane) input.choice = 2;  // a point in a fixed position
    // Success is assumed for each group; the callback replaces it when the dispatcher reports a
    // message, turning the message number back into a status code by subtracting the number of
    // status 0.
    status = ERR_OK;
    ::DispatchInput(Figure(), plane ? INPUT_POINT_XY : INPUT_POINT_XYZ, input,
                    [&status](int message) { status = static_cast<short>(message - StatusMessageId(0).Number()); });
    // For plane points the first failure ends the paste, and points already made stay. Otherwise
    // the remaining groups are still tried, and status is that of the last one.
    if (status != ERR_OK && plane) break;
  }
  const bool made = Points().LastPoint() != before;
  if (made) {
    InvalidateLayer(kFigureLayer);
    Invalidate();
    // New points follow the old last slot, so the first of them is at before + 1.
    ShowPointsFromCoordinates(before + 1);
  }
  // Nothing made is never a success, whatever a handler said; a damaged number is reported as well.
  if (!made && status == ERR_OK) return ERR_NOTHING_TO_DO;
  return numbers.ok ? status : ERR_UNINTELLIGIBLE;
}

void TKest10Win::CmPastePoints() {
  if (PastePointsFromClipboard() > 0) ErrorBox(ERR_NOTHING_TO_DO);
}

void TKest10Win::CePastePoints(CommandState& state) const { state.enabled = CurrentBackend().ClipboardHasText(); }

// The point list.

std::string TKest10Win::PointsListing(int& count) {
  std::string text;
  count = 0;
  const PointTables& points = Points();
  const PointLayer layer = FigurePointLayer();
  // A hyperbolic model without its axes has no coordinates to show.
  const bool coordinates = KindOfFigure().model == nullptr || axes.shown;
  const std::string word = ResourceStringOrEmpty(STR_CONSTRUCTION_WORD);
  for (int i = 0; i <= points.LastPoint(); ++i) {
    // Points beyond the text limit are neither listed nor counted.
    if (text.size() >= HISTORY_TEXT_LIMIT) break;
    // Slots can be vacant, so the loop runs over slot numbers and counts the existing points
    // separately.
    if (!points.PointExists(i)) continue;
    text += points.PointLabelText(i);
    if (coordinates) text += " = " + PointCoordinatesText(layer, i, true, false, false);
    text += " (" + word + " " + std::to_string(points.Definition(i).group) + ")" + kLineEnd;
    ++count;
  }
  return text;
}

void TKest10Win::ListPoints() {
  const int slots = Points().LastPoint() + 1;
  if (pointsWindow_ == nullptr || slots <= 0) return;
  int count = 0;
  const std::string text = PointsListing(count);
  std::string caption = std::to_string(count);
  // The number of slots is added only when fewer points were listed: nine points in twelve slots
  // give "9/12". A list cut at the text limit shows up the same way.
  if (count < slots) caption += "/" + std::to_string(slots);
  const std::string word = ResourceStringOrEmpty(STR_POINTS_WORD);
  ShowInTextWindow(pointsWindow_, caption + " " + word + " (" + DocumentTitle() + ")", text);
  pointsWindow_->SetDocumentPath(word + ".txt", false);
}
