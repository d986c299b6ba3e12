#include "space/TKestQWin.h"

#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "space/THLDlg.h"
#include "figwin/InputDialogs.h"

TKestQWin::~TKestQWin() = default;

void TKestQWin::CleanupWindow() {
  DestroyKeptDialogs(highlightDialog_);
  TKestPSWin::CleanupWindow();
}

void TKestQWin::CmPointCoordinates() {
  // The fourth edit takes the label of a point whose unit the new point joins (radio 3); it is offered empty, as a
  // blank, so that the dialog reads what is typed there.
  ShowInputDialog(InputDialogId::PointXYZ, {"0.0", "0.0", "0.0", " ", ""});
}

void TKestQWin::ShowPointsFromCoordinates(int /*first*/) { FitViewToFigure(1); }

CommandTable<TKestQWin> TKestQWin::Commands() {
  static constexpr CommandEntry<TKestQWin> kTable[] = {
      {CM_POINT_COORDINATES, &TKestQWin::CmPointCoordinates, nullptr},
      // Solids of the input dialogs, editing a point's coordinates, the highlighted segments.
      {CM_ANTIPRISM, &TKestQWin::CmAntiprism, nullptr},
      {CM_RANDOM_PRISM, &TKestQWin::CmRandomPrism, nullptr},
      {CM_RANDOM_PYRAMID, &TKestQWin::CmRandomPyramid, nullptr},
      {CM_EDIT_COORDINATES_3D, &TKestQWin::CmEditCoordinates3d, &TKestQWin::CeEditCoordinates3d},
      {CM_HIGHLIGHT_SEGMENTS, &TKestQWin::CmHighlightSegments, &TKestQWin::CeHighlightSegments},
  };
  return kTable;
}

bool TKestQWin::DispatchInput(InputKind kind, const InputTexts& input) {
  if (!SpaceInputs::Handles(kind)) return TKestPSWin::DispatchInput(kind, input);
  const short status = inputs_.Dispatch(kind, input);
  if (status > 0) ShowStatus(status);
  return status == 0;
}
