/*
 * Edits a library of user functions through a name edit, a body edit and a list. Entering a
 * function cleans and checks both texts, evaluates the body once as a trial and only then changes
 * the library. The list is filled in library order, so a line's index is also the function's
 * index. The field edited_ links loading and entering: it holds the index to replace, or -1 when
 * entering appends, and deletion has to keep it in step.
 */
#include "figwin/TFuncDlg.h"

#include "figure/ExpressionEvaluator.h"
#include "figure/UserFunctions.h"
#include "resources/ControlIds.h"
#include "shell/MessageBoxes.h"
#include "base/StatusCodes.h"

namespace {

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

void ToUpperLetters(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// For example X+[X] becomes X+[Y], then #+[Y] with hasVariable true, while a body of just [X]
// leaves it false. Only the capital X is matched, so the body must be upper-cased first. When
// masking fails, hasVariable is not written.
short BodyForTestEvaluation(const std::string& body, const ExpressionEvaluator& evaluator, std::string& tested,
                            bool& hasVariable) {
  tested = body;
  // Must come before the loop, which would otherwise turn [X] into [#].
  ReplaceAll(tested, "[X]", "[Y]");
  XNameMasks masks;
  if (const short status = masks.Mask(tested.data(), static_cast<int>(tested.size()), evaluator.Functions())) {
    return status;
  }
  hasVariable = false;
  for (char& c : tested) {
    if (c == 'X') {
      c = '#';
      hasVariable = true;
    }
  }
  // The evaluator has to see the function names as they were written.
  masks.Unmask(tested.data(), static_cast<int>(tested.size()));
  return 0;
}

TFuncDlg::TFuncDlg(Window* parent, UserFunctionHost& host, DialogPosition* position)
    : TDlg(parent, DialogName{"FNLIB"}, position), host_(host) {}

void TFuncDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(FNLIB::NAME, static_cast<int>(USER_FUNCTION_NAME_MAX));
  SetTextLimit(FNLIB::BODY, static_cast<int>(USER_FUNCTION_BODY_MAX));
  FillFunctionList();
  FocusControl(FNLIB::NAME);
}

bool TFuncDlg::HandleButton(ControlId id) {
  switch (id) {
    case FNLIB::ENTER: EnterFunction(); return true;
    case FNLIB::EDIT: LoadFunctionIntoEdits(true); return true;
    case FNLIB::COPY: LoadFunctionIntoEdits(false); return true;
    case FNLIB::DELETE: DeleteFunction(); return true;
    default: return false;
  }
}

void TFuncDlg::FillFunctionList() {
  ClearList(FNLIB::FUNCTIONS);
  for (const UserFunction& f : host_.FunctionEvaluator().Functions().All()) {
    AddListItem(FNLIB::FUNCTIONS, f.name + "(X) = " + f.body);
  }
}

// Both callers test the index again, so -1 ends them quietly; a message that is due has been shown
// here.
int TFuncDlg::SelectedFunctionIndex() {
  const int count = ListCount(FNLIB::FUNCTIONS);
  if (count == 0) return -1;
  if (count == 1) return 0;
  const int selected = SelectedListItem(FNLIB::FUNCTIONS);
  if (selected < 0) ErrorBox(Parent(), ERR_CHOOSE);
  return selected;
}

void TFuncDlg::LoadFunctionIntoEdits(bool edit) {
  const int index = SelectedFunctionIndex();
  const UserFunctionLibrary& library = host_.FunctionEvaluator().Functions();
  if (index < 0 || index >= library.Count()) return;
  SetControlText(FNLIB::NAME, library.At(index).name);
  SetControlText(FNLIB::BODY, library.At(index).body);
  FocusControl(FNLIB::NAME);
  // A copy leaves -1, so entering it under its old name is refused as already in use.
  edited_ = edit ? index : -1;
}

bool TFuncDlg::IsFunctionNameUsed(const std::string& name) const {
  return host_.FunctionEvaluator().Functions().IsFunctionNameUsed(name);
}

short TFuncDlg::Refuse(short status, ControlId focus) {
  ErrorBox(Parent(), status);
  FocusControl(focus);
  return status;
}

short TFuncDlg::EnterFunction() {
  std::string name = WithoutBlanks(ControlText(FNLIB::NAME));
  std::string body = WithoutBlanks(ControlText(FNLIB::BODY));
  if (body.empty()) return Refuse(ERR_MISSING_DATA, FNLIB::BODY);
  if (name.empty()) return Refuse(ERR_MISSING_DATA, FNLIB::NAME);
  for (const char c : name) {
    if (!IsLatinLetter(c)) return Refuse(ERR_UNINTELLIGIBLE, FNLIB::NAME);
  }
  if (name.size() > USER_FUNCTION_NAME_MAX) return Refuse(ERR_TOO_BIG, FNLIB::NAME);
  if (body.size() > USER_FUNCTION_BODY_MAX) return Refuse(ERR_EXPRESSION_TOO_LONG, FNLIB::BODY);
  ToUpperLetters(name);
  ToUpperLetters(body);

  // A name may stay with the function being edited; any other holder refuses it.
  ExpressionEvaluator& evaluator = host_.FunctionEvaluator();
  UserFunctionLibrary& library = evaluator.Functions();
  // Entry 2 named SQ may be saved again as SQ; with edited_ at -1 the same name is refused.
  const bool keepsOwnName = edited_ >= 0 && edited_ < library.Count() && library.At(edited_).name == name;
  if (!keepsOwnName && IsFunctionNameUsed(name)) return Refuse(ERR_LABEL_EXISTS, FNLIB::NAME);

  std::string tested;
  bool hasVariable = false;
  short status = BodyForTestEvaluation(body, evaluator, tested, hasVariable);
  if (status == 0) {
    ExprValue value;
    const short result = evaluator.EvaluateExpression(std::string_view(tested), value);
    // Only a positive result counts as an error here; the value itself is not used.
    if (result > 0) status = result;
  }
  if (status != 0) return Refuse(status, FNLIB::BODY);
  // This is only a notice: a body without X, such as 2+3, is still stored.
  if (!hasVariable) ErrorBox(Parent(), ERR_NO_X);

  const bool edited = edited_ >= 0 && edited_ < library.Count();
  if (edited) library.Replace(edited_, name, body);
  else library.Append(name, body);
  if (edited) host_.UserFunctionsChanged();

  FillFunctionList();
  SetControlText(FNLIB::NAME, "");
  SetControlText(FNLIB::BODY, "");
  host_.MarkFunctionsModified();
  FocusControl(FNLIB::NAME);
  edited_ = -1;
  return 0;
}

// Deleting entry 1 while 3 is being edited moves edited_ to 2. Deleting the edited entry itself
// leaves its text in the edits, so entering it then appends a new function.
void TFuncDlg::DeleteFunction() {
  const int index = SelectedFunctionIndex();
  UserFunctionLibrary& library = host_.FunctionEvaluator().Functions();
  if (index < 0 || index >= library.Count()) return;
  library.Remove(index);
  // The entry being edited keeps pointing at its own function.
  if (edited_ == index) edited_ = -1;
  else if (edited_ > index) --edited_;
  host_.UserFunctionsChanged();
  host_.MarkFunctionsModified();
  FillFunctionList();
  // Selects the function that moved up into the gap, or the first line after the last one was
  // deleted.
  SelectListItem(FNLIB::FUNCTIONS, index < library.Count() ? index : 0);
  FocusControl(FNLIB::NAME);
}
