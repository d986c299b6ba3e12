/*
 * Edits one pasted picture: its size, transparency and anchor go into the controls on opening and,
 * apart from the size, which needs its box checked, back into picture_ on Ok. Cut, copy and delete
 * close the dialog with their own number as the result and leave picture_ alone. Stretching over
 * the view writes picture_ directly and ends with kIdOk.
 */
#include "draw/TMetaDlg.h"

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "docwin/TFileMsgWin.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {


std::string Centimetres(long double value) {
  std::string text;
  FormatReal(value, 5, 2, text);
  return text;
}

}  // namespace

TMetaDlg::TMetaDlg(TFileMsgWin& window, PictureItem& picture, PictureDialogContext context)
    : TDlg(&window, DialogName{"METADLG"}), window_(window), picture_(picture), context_(std::move(context)) {}

void TMetaDlg::SetupDialog() {
  const PictureSizeCm size = PictureSizeInCm(context_.deviceRect, context_.pixelsPerInch);
  SetControlText(METADLG::WIDTH, Centimetres(size.width));
  SetControlText(METADLG::HEIGHT, Centimetres(size.height));
  SetChecked(METADLG::APPLY_SIZE, false);
  SetChecked(METADLG::TRANSPARENT, picture_.transparent);
  // Without anchors, or without a function to list them, the anchor controls are disabled and
  // rowAnchors_ stays empty.
  if (context_.anchorsAvailable && context_.fillAnchorList) {
    SetChecked(METADLG::KEEP_ANCHOR, picture_.anchor >= 0);
    rowAnchors_ = context_.fillAnchorList(*this, METADLG::ANCHORS, picture_.anchor);
  } else {
    SetChecked(METADLG::KEEP_ANCHOR, false);
    EnableControl(METADLG::KEEP_ANCHOR, false);
    EnableControl(METADLG::ANCHORS, false);
  }
  TDlg::SetupDialog();
}

int32_t TMetaDlg::ChosenAnchor() const {
  if (!context_.anchorsAvailable || !IsChecked(METADLG::KEEP_ANCHOR)) return kPictureAnchorWorld;
  int row = SelectedListItem(METADLG::ANCHORS);
  // A list with a single row counts as chosen even when nothing is selected.
  if (row < 0 && ListCount(METADLG::ANCHORS) == 1) row = 0;
  if (row < 0 || static_cast<size_t>(row) >= rowAnchors_.size()) return kPictureAnchorWorld;
  return rowAnchors_[static_cast<size_t>(row)];
}

void TMetaDlg::Ok() {
  // Works on a copy, so a size that is refused leaves picture_ as it was and the dialog open.
  PictureItem changed = picture_;
  changed.transparent = IsChecked(METADLG::TRANSPARENT);
  if (IsChecked(METADLG::APPLY_SIZE)) {
    const PictureSizeCm size{ParseReal(ControlText(METADLG::WIDTH)), ParseReal(ControlText(METADLG::HEIGHT))};
    if (!ApplyPictureSizeCm(changed.rect, size, context_.unitsPerPixelX, context_.unitsPerPixelY,
                            context_.pixelsPerInch, context_.view)) {
      window_.ErrorBox(ERR_CONTRADICTORY_DATA);
      return;
    }
  }
  changed.anchor = ChosenAnchor();
  picture_ = changed;
  TDlg::Ok();
}

bool TMetaDlg::HandleButton(ControlId id) {
  switch (id) {
    case METADLG::CUT:
    case METADLG::COPY:
    case METADLG::DELETE:
      EndDialog(ControlNumber(id));
      return true;
    case METADLG::FIT_VIEW:
      // The size fields and the anchor choice are disregarded here: the rectangle becomes the
      // view's and the anchor the world, without going through Ok.
      picture_.transparent = IsChecked(METADLG::TRANSPARENT);
      picture_.rect = {context_.view.xMin, context_.view.xMax, context_.view.yMin, context_.view.yMax};
      picture_.anchor = kPictureAnchorWorld;
      EndDialog(kIdOk);
      return true;
    default:
      return false;
  }
}
