#include "draw/TMetaDlg.h"

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "docwin/TFileMsgWin.h"
#include "resources/CommandIds.h"

namespace {

constexpr int kWidthEdit = 211;
constexpr int kHeightEdit = 212;
constexpr int kApplySize = 271;
constexpr int kKeepAnchor = 272;
constexpr int kTransparent = 273;
constexpr int kAnchorList = 299;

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
  SetControlText(kWidthEdit, Centimetres(size.width));
  SetControlText(kHeightEdit, Centimetres(size.height));
  SetChecked(kApplySize, false);
  SetChecked(kTransparent, picture_.transparent);
  if (context_.anchorsAvailable && context_.fillAnchorList) {
    SetChecked(kKeepAnchor, picture_.anchor >= 0);
    rowAnchors_ = context_.fillAnchorList(*this, kAnchorList, picture_.anchor);
  } else {
    SetChecked(kKeepAnchor, false);
    EnableControl(kKeepAnchor, false);
    EnableControl(kAnchorList, false);
  }
  TDlg::SetupDialog();
}

int32_t TMetaDlg::ChosenAnchor() const {
  if (!context_.anchorsAvailable || !IsChecked(kKeepAnchor)) return kPictureAnchorWorld;
  int row = SelectedListItem(kAnchorList);
  if (row < 0 && ListCount(kAnchorList) == 1) row = 0;
  if (row < 0 || static_cast<size_t>(row) >= rowAnchors_.size()) return kPictureAnchorWorld;
  return rowAnchors_[static_cast<size_t>(row)];
}

void TMetaDlg::Ok() {
  PictureItem changed = picture_;
  changed.transparent = IsChecked(kTransparent);
  if (IsChecked(kApplySize)) {
    const PictureSizeCm size{ParseReal(ControlText(kWidthEdit)), ParseReal(ControlText(kHeightEdit))};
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

bool TMetaDlg::HandleButton(int id) {
  switch (id) {
    case CM_CUT:
    case CM_COPY:
    case CM_DELETE:
      EndDialog(id);
      return true;
    case CM_PICTURE_FIT_VIEW:
      picture_.transparent = IsChecked(kTransparent);
      picture_.rect = {context_.view.xMin, context_.view.xMax, context_.view.yMin, context_.view.yMax};
      picture_.anchor = kPictureAnchorWorld;
      EndDialog(kIdOk);
      return true;
    default:
      return false;
  }
}
