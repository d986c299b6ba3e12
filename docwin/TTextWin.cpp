/*
 * Keeps a text in two copies: edit_ mirrors what the user sees, and stored_ is what is read,
 * written and searched. TakeEditedText carries typing into stored_ and must come before work on
 * it; ShowTextBuffer goes the other way and resets selection and scrolling. Changes in the view
 * arrive through OnTextViewEdited, and ShowEditedText sends the state back out. Both copies are
 * cut to a capacity, so positions found in one fit the other after such an exchange.
 */
#include "docwin/TTextWin.h"

#include "docwin/StringResource.h"
#include "docwin/TextFile.h"
#include "docwin/TextSearch.h"
#include "docwin/TFontWin.h"
#include "platform/Backend.h"
#include "platform/MessageBox.h"
#include "base/Random.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "shell/TInpDlg.h"
#include "base/TextUtilities.h"

#include <algorithm>

CommandTable<TTextWin> TTextWin::Commands() {
  static constexpr CommandEntry<TTextWin> kTable[] = {
      {CM_FIND, &TTextWin::CmFind, nullptr},
      {CM_AGAIN, &TTextWin::CmAgain, &TTextWin::CeAgain},
      {CM_BACK_TO_TOP, &TTextWin::CmBackToTop, nullptr},
      {CM_MINUS_SIGN, &TTextWin::CmMinusSign, nullptr},
      {CM_SELECT_ALL, &TTextWin::CmSelectAll, nullptr},
      {CM_TEXT_HELP, &TTextWin::CmTextHelp, nullptr},
      {CM_PRINT_TEXT, &TTextWin::CmPrintText, nullptr},
      {CM_PRINTER_SETUP, &TTextWin::CmPrinterSetup, nullptr},
      {CM_FONT_SLOT1, &TTextWin::CmFont, nullptr},
      {CM_COPY, &TTextWin::CmCopy, &TTextWin::CeSelection},
      {CM_CUT, &TTextWin::CmCut, &TTextWin::CeSelection},
      {CM_PASTE, &TTextWin::CmPaste, &TTextWin::CePaste},
  };
  return kTable;
}

size_t LineOfPosition(const std::string& text, size_t position) {
  const size_t end = std::min(position, text.size());
  return static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// An empty text has one line, and a newline at the end begins another.
size_t LineCount(const std::string& text) { return LineOfPosition(text, text.size()) + 1; }

TTextWin::TTextWin(Window* parent, const std::string& title, const std::string& fileName, const std::string& text,
                   int32_t fontSlot)
    : CommandLayer(parent, title), title_(title), fontSlot_(fontSlot), stored_(BoundedText(text, kTextCapacity)) {
  AssignMenu(MenuName{"TEXTMENU"});
  LoadAccelerators(AcceleratorName{"TEXTMENU"});
  SetDocumentFilter(StringResource(STR_TEXT_FILE_FILTER), "TXT");
  SetDocumentPath(fileName, false);
  // A text window prints from its offsets only, and a changed print format is no change of its text.
  PrintFormat format = GetPrintFormat();
  format.dialogVariant = 0;
  SetPrintFormat(format);
  SetPrintFormatModifies(false);
  const int r1 = NextRandom();
  const int r2 = NextRandom();
  WindowPlacement& placement = MutablePlacement();
  placement.x = ScreenWidth() / 4;
  placement.y = MenuAndCaptionHeight() + r2 % 50;
  placement.width = ScreenWidth() / 2;
  // With a width of 500 and a remainder of 10 the height is 500 * 85 / 100 = 425. Multiplying
  // first matters: in integers 85 / 100 would be 0.
  placement.height = placement.width * (75 + r1 % 20) / 100;
}

void TTextWin::SetupWindow() {
  TFileMsgWin::SetupWindow();
  // A slot outside the table is brought to its nearest end. The font comes from a TFontWin parent;
  // any other parent, or none, gives the default for the screen's resolution.
  const size_t slot = static_cast<size_t>(std::clamp(fontSlot_, 0, kFontSlotCount - 1));
  if (auto* owner = dynamic_cast<TFontWin*>(Parent()); owner != nullptr) {
    textFont_ = owner->Fonts()[slot];
  } else {
    textFont_ = DefaultFontSlots(CurrentBackend().ScreenPixelsPerInch())[slot];
  }
  ShowTextBuffer();
  const WindowPlacement& placement = Placement();
  SetFrame({placement.x, placement.y, placement.width, placement.height});
  SetTitle(title_);
}

void TTextWin::SetStoredText(const std::string& text) { stored_ = BoundedText(text, Capacity()); }

void TTextWin::TakeEditedText() { stored_ = BoundedText(edit_.text, Capacity()); }

// Overwrites edit_, so typing that TakeEditedText has not yet taken is lost.
void TTextWin::ShowTextBuffer() {
  // The edited text holds no more than the window does, so a longer text is cut where the user sees it.
  stored_ = BoundedText(stored_, Capacity());
  edit_.text = stored_;
  edit_.modified = false;
  edit_.firstVisibleLine = 0;
  edit_.selectionStart = edit_.selectionEnd = 0;
  searchFromStart_ = true;
  ShowEditedText();
}

void TTextWin::ShowEditedText() {
  TextViewState view;
  view.text = edit_.text;
  view.selectionStart = edit_.selectionStart;
  view.selectionEnd = edit_.selectionEnd;
  view.firstVisibleLine = edit_.firstVisibleLine;
  view.font = textFont_.font;
  ShowTextView(view);
}

void TTextWin::OnTextViewEdited(const TextViewState& state) {
  const bool changed = state.text != edit_.text;
  // What does not fit into the window is left out where it was typed or pasted.
  edit_.text = BoundedText(state.text, Capacity());
  // The selection may come in either order and reach past the cut: with 12 to 8 in a text cut to
  // 10 characters, the end becomes 10 and the start 8.
  edit_.selectionEnd = std::min(std::max(state.selectionStart, state.selectionEnd), edit_.text.size());
  edit_.selectionStart = std::min(std::min(state.selectionStart, state.selectionEnd), edit_.selectionEnd);
  edit_.firstVisibleLine = state.firstVisibleLine;
  if (changed) edit_.modified = true;
  // The view already shows what was typed, so it is sent back only when something was cut.
  if (edit_.text.size() != state.text.size()) ShowEditedText();
}

bool TTextWin::FindText(const std::string& pattern) {
  if (pattern.empty()) return false;
  // The search runs on stored_, which has to match the window first for the hit to select the
  // right characters.
  TakeEditedText();
  size_t found = 0;
  const bool hit = FindTextFrom(stored_, pattern, edit_.selectionStart, searchFromStart_, found);
  searchFromStart_ = false;
  if (hit) {
    edit_.selectionStart = found;
    edit_.selectionEnd = found + pattern.size();
    ScrollCaretIntoView(4);
    ShowEditedText();
    return true;
  }
  // After a miss the selection goes to the top and the next search begins there, so repeating
  // CmAgain goes round the text.
  edit_.selectionStart = edit_.selectionEnd = 0;
  searchFromStart_ = true;
  ShowEditedText();
  return false;
}

void TTextWin::ScrollCaretIntoView(int n) {
  if (n < 1 || LineCount(edit_.text) < static_cast<size_t>(n)) return;
  const size_t line = LineOfPosition(edit_.text, edit_.selectionStart);
  edit_.firstVisibleLine = line >= static_cast<size_t>(n - 1) ? line - static_cast<size_t>(n - 1) : 0;
}

bool TTextWin::CanClose() {
  if (!edit_.modified) return true;
  // Typing is noted only in edit_.modified, so the document is marked as changed before the
  // question about saving.
  SetModified();
  return QuerySaveChanges();
}

int16_t TTextWin::ReadDocument() {
  std::string text;
  const int16_t status = ReadTextFile(DocumentPath(), text);
  if (status != 0) return status;
  stored_ = BoundedText(text, Capacity());
  return 0;
}

bool TTextWin::WriteDocument() {
  TakeEditedText();
  // A failed write leaves edit_.modified as it was, so CanClose still asks about unsaved typing.
  if (!WriteTextFile(DocumentPath(), stored_)) {
    ErrorBox(ERR_CANNOT_SAVE);
    return false;
  }
  edit_.modified = false;
  return true;
}

int16_t TTextWin::LoadDocument() {
  // A failed read returns before anything is replaced: the shown text and the last document path
  // stay.
  const int16_t status = ReadDocument();
  if (status != 0) return status;
  SetLastDocumentPath(DocumentPath());
  ShowTextBuffer();
  SetHasName(true);
  return 0;
}

void TTextWin::CmFind() {
  // The dialog edits a copy, so Cancel or an empty entry leaves the last pattern for CmAgain.
  std::string typed = findText_;
  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(STR_FIND_PROMPT), &typed, 256);
  if (dialog.Execute() != kIdOk) return;
  if (typed.empty()) {
    ErrorBox(ERR_NOTHING_TO_DO);
    return;
  }
  findText_ = typed;
  if (!FindText(findText_)) ErrorBox(ERR_NOT_FOUND);
}

void TTextWin::CmAgain() {
  if (!FindText(findText_)) ErrorBox(ERR_NOT_FOUND);
}

void TTextWin::CmBackToTop() {
  edit_.firstVisibleLine = 0;
  edit_.selectionStart = edit_.selectionEnd = 0;
  searchFromStart_ = true;
  ShowEditedText();
}

void TTextWin::CmMinusSign() {
  std::string value = "150";
  TInpDlg dialog(this, StringResource(STR_MINUS_CAPTION), StringResource(STR_MINUS_PROMPT), &value, 10);
  if (dialog.Execute() != kIdOk) return;
  const int32_t code = ParseLeadingInteger(value);
  // The code must fit into one byte: 150 passes, 300 is refused.
  if (code < 2 || code > 255) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  // Takes in the typing first, since ShowTextBuffer then overwrites the edited text with stored_.
  TakeEditedText();
  ReplaceMinusSigns(stored_, static_cast<char>(code));
  ShowTextBuffer();
}

void TTextWin::CmSelectAll() {
  // Brings stored_ level with the window, so that its size is the end of the shown text.
  TakeEditedText();
  edit_.selectionStart = 0;
  edit_.selectionEnd = stored_.size();
  ShowEditedText();
}

void TTextWin::CmTextHelp() {
  std::string text;
  AppendStrings(text, {StringResource(STR_TEXT_HELP_FIND), "\r\n", StringResource(STR_TEXT_HELP_NEXT), "\r\n",
                       StringResource(STR_TEXT_HELP_TOP), "\r\n", StringResource(STR_TEXT_HELP_CASE)});
  MessageBox(this, text, StringResource(STR_TEXT_HELP_CAPTION), MessageBoxButtons::Ok);
}

