#pragma once
// The volume or the surface area of the convex hull of listed points (VOLUME, modeless): the edit "vrhove" takes
// the labels (the first four points at first), "računaj" shows the measure in the caption. The window keeps one
// dialog for the volume and one for the surface area.
#include <string>

#include "space/TSpaceToolDlg.h"

class TKestQWin;

// The labels select points of the window's figure; with at least four selected, the text becomes "volumen" (or
// "površina plohe"), " = " and the measure of their convex hull in the window's number format, and the result is
// true. Fewer than four points: false, the text as it was.
bool MeasureHullOfSelection(TKestQWin& window, std::string& text, bool volume);

class TVolSurfDlg : public TSpaceToolDlg {
 public:
  TVolSurfDlg(TKestQWin& window, bool volume);

  bool MeasuresVolume() const { return volume_; }
  // "računaj": 0 with the measure in the caption, else ERR_UNINTELLIGIBLE shown.
  short Apply();

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;

 private:
  bool volume_;
};
