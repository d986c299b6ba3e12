#pragma once
// The coordinates of one point of the space figure (XYZSLIDE, "koordinate od" and the point's label): typed as
// expressions, or moved along the axis chosen by the radio buttons with the slider between a left and a right
// bound. Every change moves the point (with its unit) at once, through the window's MovePointTo, without adding a
// step. "post. Lij" and "post. Des" make the point's place the left or the right end of the slider's range.
#include <string>

#include "kernel/Point.h"
#include "shell/TDlg.h"

class TKestQWin;

class TCoordDlg : public TDlg {
 public:
  TCoordDlg(TKestQWin& window, int point);

  // The left bound, the value and the right bound of an axis (0 x, 1 y, 2 z).
  struct Range {
    Real left = 0;
    Real value = 0;
    Real right = 0;
  };
  const Range& RangeOf(int axis) const { return ranges_[axis < 0 || axis > 2 ? 0 : axis]; }
  int CurrentAxis() const { return axis_; }

  // The three edits evaluated and the point moved there: 0, or the status of the last edit that did not evaluate
  // (the point then does not move) or of the move. On success the current axis's value follows, widening its
  // range when it falls outside.
  short ApplyCoordinateTexts();
  // The slider's position for the current range.
  int SliderPosition() const;

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;

 private:
  void SelectAxis(int axis);
  void TrackSlider(int position);
  void SetBound(bool left);
  void ShowPoint();

  TKestQWin& window_;
  int point_;
  int axis_ = 0;
  Range ranges_[3];
};

// The caption of the dialog's resource ("koordinate od"), a blank and the point's label.
std::string CaptionWithLabel(DialogName dialog, const std::string& label);
