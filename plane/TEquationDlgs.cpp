/*
 * Turns typed coefficients into a line or circle step of the plane window. One class serves both
 * dialogs: line_ picks the resource, the prompt table, the defaults and the number of edits.
 * Form() reads the radio buttons afresh for both the prompts and the drawing, so no copy of the
 * choice has to be kept in step.
 */
#include "plane/TEquationDlgs.h"

#include <string>

#include "docwin/FontSlot.h"
#include "figure/StepCodes.h"
#include "plane/TKestEWin.h"
#include "resources/ControlIds.h"

namespace {

constexpr int kTextLimit = 40;
constexpr int kColourSlot = 7;

// The prompts of the edits by form; null hides the edit with its prompt.
struct FormPrompts {
  const char* prompts[4];
};
// The row is the number Form() returns and the column is the edit. In the second row the gap comes
// third, so m is typed in the fourth edit and the third one is hidden.
constexpr FormPrompts kLinePrompts[] = {
    {{"a =", "b =", "c =", nullptr}},       // a x + b y = c
    {{"h =", "k =", nullptr, "m ="}},       // y = k + m (x - h)
    {{"h =", "k =", "a =", "b ="}},         // (x, y) = (h, k) + t [a, b]
};
constexpr FormPrompts kCirclePrompts[] = {
    {{"x =", "y =", "r =", nullptr}},  // the centre and the radius
    {{"a =", "b =", "c =", nullptr}},  // x^2 + y^2 + a x + b y = c
};

}  // namespace

TEquationDlg::TEquationDlg(TKestEWin& window, bool line)
    : KeptColourDialog(window, line ? DialogName{"EQNLN"} : DialogName{"EQNCI"}), line_(line) {}

DialogButtons<TEquationDlg> TEquationDlg::Buttons() {
  static constexpr DialogButton<TEquationDlg> kButtons[] = {{EQUATION::DRAW, &TEquationDlg::Draw},
                                                            {EQUATION::UNDO, &TEquationDlg::UndoLast},
                                                            {EQUATION::COLOUR, &TEquationDlg::ChooseColour}};
  return kButtons;
}

void TEquationDlg::SetupDialog() {
  TDlg::SetupDialog();
  // A form must be chosen before ShowPrompts below asks for it.
  SetChecked(EQUATION::FORMS.At(0), true);
  // With the first form these give 3x + 4y = 12; the fourth text waits in a hidden edit.
  const char* const lineDefaults[] = {"3.0", "4.0", "12.0", "1.0"};
  const char* const circleDefaults[] = {"0.0", "0.0", "1.0"};
  for (int k = 0; k < EditCount(); ++k) {
    SetTextLimit(EQUATION::EDITS.At(k), kTextLimit);
    SetControlText(EQUATION::EDITS.At(k), line_ ? lineDefaults[k] : circleDefaults[k]);
    SetControlFont(EQUATION::EDITS.At(k), window_.Fonts()[kListFontSlot].font);
  }
  ShowPrompts();
}

// Form 0 is the answer when no other button is checked. The third button is asked about for lines
// only, as circles have two forms.
int TEquationDlg::Form() const {
  if (line_ && IsChecked(EQUATION::FORMS.At(2))) return 2;
  return IsChecked(EQUATION::FORMS.At(1)) ? 1 : 0;
}

void TEquationDlg::ShowPrompts() {
  const FormPrompts& shown = line_ ? kLinePrompts[Form()] : kCirclePrompts[Form()];
  for (int k = 0; k < EditCount(); ++k) {
    const char* prompt = shown.prompts[k];
    SetControlText(EQUATION::PROMPTS.At(k), prompt != nullptr ? prompt : "");
    ShowControl(EQUATION::PROMPTS.At(k), prompt != nullptr);
    ShowControl(EQUATION::EDITS.At(k), prompt != nullptr);
  }
}

void TEquationDlg::OnControlChanged(ControlId id) {
  if (EQUATION::FORMS.IndexOf(id) >= 0) ShowPrompts();
}

void TEquationDlg::UndoLast() { window_.UndoRedoStep(line_ ? STEP_LINE_FROM_EQUATION : STEP_CIRCLE_FROM_EQUATION); }

void TEquationDlg::ChooseColour() { window_.EditColorSlot(kColourSlot); }

short TEquationDlg::Draw() {
  std::string texts[4];
  for (int k = 0; k < EditCount(); ++k) {
    // Hidden edits too: an empty one stops the command whatever the form.
    texts[k] = ControlText(EQUATION::EDITS.At(k)).substr(0, kTextLimit);
    if (texts[k].empty()) return -1;
  }
  const short colour = window_.ColorSlotAt(kColourSlot).index;
  // The four texts travel as one, hidden edit included: the defaults are passed as
  // "3.0,4.0,12.0,1.0".
  if (line_) return window_.MakeLineFromEquation(texts[0] + "," + texts[1] + "," + texts[2] + "," + texts[3], Form(), colour);
  return window_.MakeCircleFromEquation(texts[0], texts[1], texts[2], Form(), colour);
}
