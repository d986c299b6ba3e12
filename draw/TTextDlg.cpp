#include "draw/TTextDlg.h"

#include <string>

#include "base/NumberText.h"
#include "base/Random.h"
#include "base/StatusCodes.h"
#include "draw/TOAKWint.h"
#include "draw/TextEditRules.h"
#include "platform/FontDialog.h"
#include "resources/CommandIds.h"

namespace {

enum TextDialogControl : int {
  kTextEdit = 211,
  kDashCodeEdit = 213,
  kAngleEdit = 214,
  kFrameRadio = 251,
  kWorldRadio = 252,
  kObjectRadio = 253,
  kAnchorList = 299,
  kOpaqueCheck = 271,
  kReplaceDashCheck = 272,
};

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
    if (number > 1000000000) return false;
    number = number * 10 + (text[i] - '0');
  }
  if (i == digits || text.find_first_not_of(' ', i) != std::string::npos) return false;
  value = negative ? -number : number;
  return true;
}

}  // namespace

TTextDlg::TTextDlg(TOAKWint& window, TextItem& item)
    : TDlg(&window, DialogName{"NEWTEXT"}), window_(window), item_(item), chosen_(item) {}

void TTextDlg::SetupDialog() {
  SetControlText(kTextEdit, item_.text);
  SetTextLimit(kTextEdit, static_cast<int>(kMaxTypedTextLength));
  SetControlText(kDashCodeEdit, std::to_string(kDashCodeShown));
  SetControlText(kAngleEdit, std::to_string(DegreesFromEscapement(item_.font.escapement)));
  SetChecked(kReplaceDashCheck, false);
  SetChecked(kOpaqueCheck, item_.transparent == 0);
  SetChecked(kFrameRadio, item_.anchor == kAnchorFrame);
  SetChecked(kWorldRadio, item_.anchor == kAnchorWorld);
  SetChecked(kObjectRadio, item_.anchor >= 0);
  if (window_.anchorsAvailable) {
    window_.FillAnchorList(*this, kAnchorList, item_.anchor);
  } else {
    EnableControl(kAnchorList, false);
    EnableControl(kObjectRadio, false);
  }
  TDlg::SetupDialog();
  const Backend& backend = CurrentBackend();
  MoveTo(backend.Screen().width / 2, backend.CaptionHeight() + backend.MenuBarHeight() + 10 * (NextRandom() % 6));
}

bool TTextDlg::ChosenAnchor(int16_t& anchor) {
  if (IsChecked(kWorldRadio)) {
    anchor = kAnchorWorld;
    return true;
  }
  if (IsChecked(kFrameRadio)) {
    anchor = kAnchorFrame;
    return true;
  }
  if (!IsChecked(kObjectRadio)) {
    anchor = item_.anchor;
    return true;
  }
  int row = SelectedListItem(kAnchorList);
  if (row < 0 && ListCount(kAnchorList) == 1) row = 0;
  const std::vector<int16_t>& table = window_.AnchorTable();
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return false;
  anchor = table[static_cast<size_t>(row)];
  return IsValidAnchor(anchor);
}

bool TTextDlg::CanClose() {
  int64_t degrees = 0;
  if (!ParseWholeNumber(ControlText(kAngleEdit), degrees)) {
    window_.ErrorBox(ERR_UNINTELLIGIBLE);
    FocusControl(kAngleEdit);
    return false;
  }
  int16_t anchor = kAnchorWorld;
  if (!ChosenAnchor(anchor)) {
    window_.ErrorBox(ERR_CHOOSE);
    FocusControl(kAnchorList);
    return false;
  }
  std::string text = TypedText(ControlText(kTextEdit));
  int64_t code = 0;
  if (IsChecked(kReplaceDashCheck) && ParseWholeNumber(ControlText(kDashCodeEdit), code)) {
    text = ReplaceHyphens(text, code);
  }
  item_.text = text;
  item_.transparent = IsChecked(kOpaqueCheck) ? 0 : 1;
  item_.anchor = anchor;
  item_.visible = 1;
  item_.font = chosen_.font;
  item_.pointSize = chosen_.pointSize;
  item_.colour = chosen_.colour;
  item_.font.escapement = EscapementFromDegrees(degrees);
  return true;
}

bool TTextDlg::HandleButton(int id) {
  if (id != CM_FONT_SLOT0) return false;
  ChooseFont();
  return true;
}

void TTextDlg::ChooseFont() {
  FontDialogData data;
  data.font = chosen_.font;
  data.font.escapement = 0;
  data.pointSizeTenths = chosen_.pointSize * 10;
  data.color = chosen_.colour;
  data.effects = true;
  if (!RunFontDialog(&window_, data)) return;
  const int32_t escapement = chosen_.font.escapement;
  chosen_.font = data.font;
  chosen_.font.escapement = escapement;
  chosen_.pointSize = static_cast<int16_t>(data.pointSizeTenths / 10);
  chosen_.colour = data.color;
  if (window_.fontChangesModify) window_.SetModified();
}
