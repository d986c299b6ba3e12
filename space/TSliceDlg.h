#pragma once
// The slicing dialog ("rez", modeless): the vertices of the solid to cut, and the plane through three points,
// through a point perpendicular to a line or parallel to two lines, or by its equation a x + b y + c z = d;
// optionally the part on the side of a vertex is discarded and the new points' labels hidden. "reži" hands the
// texts to the window's slice operations, "poništi" undoes the last step when it is a cut, "zatvori" hides it.
#include <string>

#include "shell/TDlg.h"

class TKestRMWin;

class TSliceDlg : public TDlg {
 public:
  explicit TSliceDlg(TKestRMWin& window);

  void CmApplySliceDialog();
  void CmUndoSliceDialog();

 protected:
  void SetupDialog() override;
  void Ok() override { CmApplySliceDialog(); }
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;

 private:
  std::string Text(ControlId id, std::size_t most) const;

  TKestRMWin& window_;
};
