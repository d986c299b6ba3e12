/*
 * Carries one free text into the controls of NEWTEXT and back again. SetupDialog fills the
 * controls from item_, and the window fills the anchor list together with its table of objects.
 * The font button works on the copy chosen_, so item_ stays as it was until CanClose has accepted
 * the angle and the anchor and writes the answers back in one go.
 */
#include "draw/TTextDlg.h"

#include <string>

#include "base/NumberText.h"
#include "base/Random.h"
#include "base/StatusCodes.h"
#include "draw/TOAKWint.h"
#include "draw/TextEditRules.h"
#include "platform/FontDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

// A whole number typed into an edit: digits after an optional sign, blanks around them allowed; an empty field
// is 0.
bool ParseWholeNumber(const std::string& text, int64_t& value) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) {
    value = 0;  // an emptied field
    return true;
  }
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
  const size_t digits = i;
  int64_t number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Tested before the multiplication, so the largest number that gets through is 10000000009,
    // far inside 64 bits; longer digit strings are refused instead of wrapping.
    if (number > 1000000000) return false;
    number = number * 10 + (text[i] - '0');
  }
  // Refuses a sign without digits and anything but blanks after the number, such as "12 3" or
  // "4.5".
  if (i == digits || text.find_first_not_of(' ', i) != std::string::npos) return false;
  value = negative ? -number : number;
  return true;
}

}  // namespace

TTextDlg::TTextDlg(TOAKWint& window, TextItem& item)
    : TDlg(&window, DialogName{"NEWTEXT"}), window_(window), item_(item), chosen_(item) {}

void TTextDlg::SetupDialog() {
  SetControlText(NEWTEXT::TEXT, item_.text);
  SetTextLimit(NEWTEXT::TEXT, static_cast<int>(kMaxTypedTextLength));
  SetControlText(NEWTEXT::DASH_CODE, std::to_string(kDashCodeShown));
  SetControlText(NEWTEXT::ANGLE, std::to_string(DegreesFromEscapement(item_.font.escapement)));
  SetChecked(NEWTEXT::REPLACE_DASH, false);
  SetChecked(NEWTEXT::OPAQUE, item_.transparent == 0);
  SetChecked(NEWTEXT::IN_FRAME, item_.anchor == kAnchorFrame);
  SetChecked(NEWTEXT::IN_WORLD, item_.anchor == kAnchorWorld);
  SetChecked(NEWTEXT::ON_OBJECT, item_.anchor >= 0);
  // The list rows and the window's anchor table are filled together; ChosenAnchor later relies on
  // both having the same order.
  if (window_.anchorsAvailable) {
    window_.FillAnchorList(*this, NEWTEXT::ANCHORS, item_.anchor);
  } else {
    EnableControl(NEWTEXT::ANCHORS, false);
    EnableControl(NEWTEXT::ON_OBJECT, false);
  }
  TDlg::SetupDialog();
  const Backend& backend = CurrentBackend();
  // The added 0, 10, 20 ... pixels keep dialogs opened one after another from always covering the
  // same spot.
  MoveTo(backend.Screen().width / 2, backend.CaptionHeight() + backend.MenuBarHeight() + 10 * (NextRandom() % 6));
}

bool TTextDlg::ChosenAnchor(int16_t& anchor) {
  if (IsChecked(NEWTEXT::IN_WORLD)) {
    anchor = kAnchorWorld;
    return true;
  }
  if (IsChecked(NEWTEXT::IN_FRAME)) {
    anchor = kAnchorFrame;
    return true;
  }
  // With no radio button set the text keeps the anchor it came with.
  if (!IsChecked(NEWTEXT::ON_OBJECT)) {
    anchor = item_.anchor;
    return true;
  }
  int row = SelectedListItem(NEWTEXT::ANCHORS);
  // A list with a single row needs no selection: that row counts as chosen.
  if (row < 0 && ListCount(NEWTEXT::ANCHORS) == 1) row = 0;
  const std::vector<int16_t>& table = window_.AnchorTable();
  // The row is checked against the table before it is used as an index, which also catches
  // "nothing selected" (a negative row).
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return false;
  anchor = table[static_cast<size_t>(row)];
  return IsValidAnchor(anchor);
}

// Both checks that can refuse come before the first assignment to item_, so a refused OK leaves
// the text untouched and puts the focus on the field to correct.
bool TTextDlg::CanClose() {
  int64_t degrees = 0;
  if (!ParseWholeNumber(ControlText(NEWTEXT::ANGLE), degrees)) {
    window_.ErrorBox(ERR_UNINTELLIGIBLE);
    FocusControl(NEWTEXT::ANGLE);
    return false;
  }
  int16_t anchor = kAnchorWorld;
  if (!ChosenAnchor(anchor)) {
    window_.ErrorBox(ERR_CHOOSE);
    FocusControl(NEWTEXT::ANCHORS);
    return false;
  }
  std::string text = TypedText(ControlText(NEWTEXT::TEXT));
  int64_t code = 0;
  // An unreadable code leaves the hyphens without an error box; an emptied field reads as 0, which
  // ReplaceHyphens ignores as well. The text was cut before, and replacing byte for byte cannot
  // lengthen it.
  if (IsChecked(NEWTEXT::REPLACE_DASH) && ParseWholeNumber(ControlText(NEWTEXT::DASH_CODE), code)) {
    text = ReplaceHyphens(text, code);
  }
  item_.text = text;
  item_.transparent = IsChecked(NEWTEXT::OPAQUE) ? 0 : 1;
  item_.anchor = anchor;
  item_.visible = 1;
  item_.font = chosen_.font;
  item_.pointSize = chosen_.pointSize;
  item_.colour = chosen_.colour;
  // Must follow the copy of chosen_.font, which still carries the old angle; the angle field
  // decides.
  item_.font.escapement = EscapementFromDegrees(degrees);
  return true;
}

bool TTextDlg::HandleButton(ControlId id) {
  if (id != NEWTEXT::FONT) return false;
  ChooseFont();
  return true;
}

void TTextDlg::ChooseFont() {
  FontDialogData data;
  data.font = chosen_.font;
  // The font dialog is given unrotated text; the angle is put back into its answer below, since it
  // belongs to the angle field.
  data.font.escapement = 0;
  data.pointSizeTenths = chosen_.pointSize * 10;
  data.color = chosen_.colour;
  data.effects = true;
  if (!RunFontDialog(&window_, data)) return;
  const int32_t escapement = chosen_.font.escapement;
  chosen_.font = data.font;
  chosen_.font.escapement = escapement;
  // Tenths of a point are cut to whole points: 125 becomes 12.
  chosen_.pointSize = static_cast<int16_t>(data.pointSizeTenths / 10);
  chosen_.colour = data.color;
  if (window_.fontChangesModify) window_.SetModified();
}
