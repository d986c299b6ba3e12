/*
 * Lets the user pick the thickness, style and colour of the pen and passes each change on to the
 * window at once. A new thickness or style updates the fields, then the style name shown, then
 * goes out through ApplyPen. The colour takes another way: the picker gets the address of colour_
 * itself. ChooseThickness and NextStyle together keep one rule: from thickness 2 up, style_ is
 * solid or invisible.
 */
#include "figwin/TCTSDlg.h"

#include <string>

#include "figwin/TKest10Win.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

bool DashedStyle(int style) { return style >= 1 && style <= 4; }

}  // namespace

TCTSDlg::TCTSDlg(TKest10Win& window) : KeptColourDialog(window, DialogName{"CTSDLG"}) {}

DialogButtons<TCTSDlg> TCTSDlg::Buttons() {
  static constexpr DialogButton<TCTSDlg> kButtons[] = {{CTSDLG::STYLE, &TCTSDlg::NextStyle},
                                                       {CTSDLG::COLOUR, &TCTSDlg::ChooseColour}};
  return kButtons;
}

void TCTSDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTitle(ResourceStringOrEmpty(STR_PEN_PROPERTIES));
  // Lines are added from 0 upwards, so a line's index is its thickness.
  ClearList(CTSDLG::THICKNESS);
  for (int k = 0; k <= PEN_THICKEST_IN_LIST; ++k) AddListItem(CTSDLG::THICKNESS, std::to_string(k));
  SelectListItem(CTSDLG::THICKNESS, thickness_);
  ShowStyleName();
}

void TCTSDlg::ShowStyleName() {
  const StringId name = style_ == PEN_STYLE_INVISIBLE ? STR_LINE_STYLE_INVISIBLE : STR_LINE_STYLE_NAMES.At(style_);
  SetControlText(CTSDLG::STYLE_NAME, ResourceStringOrEmpty(name));
}

void TCTSDlg::ApplyPen() {
  window_.SetCurrentPen(colour_, static_cast<short>(thickness_), static_cast<short>(style_));
}

void TCTSDlg::ChooseThickness(int thickness) {
  // An index outside 0 to 12 is ignored and the pen stays as it was.
  if (thickness < 0 || thickness > PEN_THICKEST_IN_LIST) return;
  thickness_ = thickness;
  // Thick lines are drawn solid: a dotted or dashed style gives way.
  if (thickness_ >= 2 && DashedStyle(style_)) style_ = 0;
  ShowStyleName();
  ApplyPen();
}

void TCTSDlg::NextStyle() {
  // Above thickness 1 the button only switches between 0 and 5; otherwise it steps through all six
  // styles, 5 wrapping to 0.
  if (thickness_ > 1) {
    style_ = style_ == 0 ? PEN_STYLE_INVISIBLE : 0;
  } else {
    style_ = (style_ + 1) % PEN_STYLE_COUNT;
  }
  ShowStyleName();
  ApplyPen();
}

void TCTSDlg::OnControlChanged(ControlId id) {
  if (id == CTSDLG::THICKNESS) ChooseThickness(SelectedListItem(CTSDLG::THICKNESS));
}

void TCTSDlg::ChooseColour() {
  window_.OpenColorPicker(STR_PEN_PROPERTIES, &colour_, TKest10Win::kCurrentPenRefresh, nullptr);
}
