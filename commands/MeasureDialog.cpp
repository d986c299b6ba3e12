/*
 * Edits the figure's value texts in place through a modal dialog, keeping no copy of them: the
 * buttons work directly on window_.ValueTexts(). Beside the window, the dialog's state is chosen_,
 * the list positions picked by clicking, so an action that adds or removes texts resets it before
 * the list is drawn again. HandleButton calls one action per button and shows an error box for a
 * positive status; actions that change the figure end in FigureChanged.
 */
#include "commands/MeasureDialog.h"

#include <algorithm>
#include <iterator>

#include "base/StatusCodes.h"
#include "commands/ChosenLines.h"
#include "commands/TKest11Win.h"
#include "figure/ExprTypes.h"
#include "resources/ControlIds.h"
#include "resources/ExpressionText.h"

namespace {

// What each symbol button adds to the formula.
constexpr unsigned char kSymbols[MEAS::SYMBOLS.Count()] = {EXPR_BYTE_PI, EXPR_BYTE_SQUARE_ROOT,
                                                            EXPR_BYTE_SQUARE, EXPR_BYTE_PHI};

}  // namespace

TMeasDlg::TMeasDlg(TKest11Win& window)
    : TDlg(&window, DialogName{"MEAS"}, &window.dialogPlaces.measurements), window_(window) {}

std::string TMeasDlg::ReadFormula(const std::string& typed) {
  std::string formula = typed.substr(0, kFormulaLength);
  for (char& c : formula) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return formula;
}

// A k outside the list gives an empty line. The value is worked out from the stored formula at
// each call.
std::string TMeasDlg::LineOf(int k) const {
  const TextList& texts = window_.ValueTexts();
  if (k < 0 || k >= static_cast<int>(texts.size())) return {};
  const std::string& formula = texts[static_cast<std::size_t>(k)].text;
  return formula + window_.Evaluator().FormatExpressionValue(formula);
}

void TMeasDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(MEAS::FORMULA, static_cast<int>(kFormulaLength));
  chosen_.clear();
  ShowLines();
  FocusControl(MEAS::FORMULA);
}

void TMeasDlg::ShowLines() {
  ClearList(MEAS::MEASURES);
  const int count = static_cast<int>(window_.ValueTexts().size());
  for (int k = 0; k < count; ++k) AddListItem(MEAS::MEASURES, ChosenLineText(chosen_, k, LineOf(k)));
}

void TMeasDlg::OnControlChanged(ControlId id) {
  if (id != MEAS::MEASURES) return;
  ToggleChosenLine(chosen_, SelectedListItem(MEAS::MEASURES));
  ShowLines();
}

short TMeasDlg::FigureChanged() {
  window_.InvalidateLayer(TKest10Win::kFigureLayer);
  window_.Invalidate();
  window_.SetModified();
  return 0;
}

// With nothing chosen, no text is touched and the document is not marked changed. The choice is
// kept, so pressing the same button again acts on the same lines.
short TMeasDlg::ChangeEachChosen(void (*change)(TextItem& text)) {
  if (chosen_.empty()) return ERR_CHOOSE;
  TextList& texts = window_.ValueTexts();
  for (int k : chosen_) {
    if (k < static_cast<int>(texts.size())) change(texts[static_cast<std::size_t>(k)]);
  }
  return FigureChanged();
}

short TMeasDlg::ApplyFormula() {
  const std::string formula = ReadFormula(ControlText(MEAS::FORMULA));
  if (formula.empty()) return 0;
  ExprValue value;
  // A positive status rejects the formula and leaves the edit as typed. Zero or a negative status
  // lets the text be added, with the sign turned: -2 is passed on as 2.
  const short status = window_.Evaluator().EvaluateExpression(std::string_view(formula), value);
  // Whatever the evaluator found wrong, the formula is not understood.
  if (status > 0) return ERR_UNINTELLIGIBLE;
  ValueTextLayer layer = window_.MeasureTextLayer();
  AddValueText(layer, formula, -status, true);
  // The new measurement is the one chosen line.
  chosen_.assign(1, static_cast<int>(window_.ValueTexts().size()) - 1);
  ShowLines();
  SetControlText(MEAS::FORMULA, "");
  return FigureChanged();
}

short TMeasDlg::DeleteChosen() {
  if (chosen_.empty()) return ERR_CHOOSE;
  // From the last line to the first, so that the numbers of the lines still to go stay valid.
  std::vector<int> lines = chosen_;
  std::sort(lines.rbegin(), lines.rend());
  TextList& texts = window_.ValueTexts();
  for (int k : lines) {
    if (k < static_cast<int>(texts.size())) texts.erase(std::next(texts.begin(), k));
  }
  // Ordinals equal list positions, so the gaps left by the erased texts are closed here.
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k].ordinal = static_cast<int16_t>(k);
  chosen_.clear();
  ShowLines();
  return FigureChanged();
}

short TMeasDlg::ToggleShown() {
  return ChangeEachChosen([](TextItem& text) { text.visible ^= 1; });
}

short TMeasDlg::ToggleFormula() {
  return ChangeEachChosen([](TextItem& text) {
    int16_t& mode = text.displayMode;
    // Only the thousands digit decides: 203 has 0 there and becomes 1203, while 1203 goes back to
    // 203.
    const int thousands = (mode / kValueOnly) % 10;
    mode = static_cast<int16_t>(thousands == 0 ? mode + kValueOnly : mode - kValueOnly);
  });
}

short TMeasDlg::CopyChosen() {
  if (chosen_.empty()) return ERR_CHOOSE;
  const TextList& texts = window_.ValueTexts();
  // The first chosen line in the list's order.
  const int k = *std::min_element(chosen_.begin(), chosen_.end());
  if (k >= static_cast<int>(texts.size())) return ERR_CHOOSE;
  // The copied formula is appended to what the edit already holds. The figure stays as it is, so
  // FigureChanged is not called.
  const std::string formula = ControlText(MEAS::FORMULA) + texts[static_cast<std::size_t>(k)].text;
  SetControlText(MEAS::FORMULA, formula.substr(0, kFormulaLength));
  return 0;
}

bool TMeasDlg::HandleButton(ControlId id) {
  short status = 0;
  switch (id) {
    case MEAS::APPLY: status = ApplyFormula(); break;
    case MEAS::DELETE: status = DeleteChosen(); break;
    case MEAS::SHOW: status = ToggleShown(); break;
    case MEAS::FORMULA_BUTTON: status = ToggleFormula(); break;
    case MEAS::COPY: status = CopyChosen(); break;
    case MEAS::HELP: {
      window_.ShowHelpText(window_.KindOfFigure().measureHelp, nullptr);
      return true;
    }
    default:
      // The position found here indexes kSymbols, so that table must keep the order of the symbol
      // buttons.
      if (const int symbol = MEAS::SYMBOLS.IndexOf(id); symbol >= 0) {
        std::string formula = ControlText(MEAS::FORMULA);
        formula += static_cast<char>(kSymbols[symbol]);
        if (kSymbols[symbol] == EXPR_BYTE_SQUARE_ROOT) formula += '(';
        SetControlText(MEAS::FORMULA, formula.substr(0, kFormulaLength));
        FocusControl(MEAS::FORMULA);
        return true;
      }
      return false;
  }
  if (status > 0) window_.ErrorBox(status);
  FocusControl(MEAS::FORMULA);
  return true;
}

void TKest11Win::ShowMeasurementsDialog() {
  // The result of Execute is not needed, because the buttons change the figure at once.
  TMeasDlg dialog(*this);
  dialog.Execute();
}
