#pragma once
// The slider of one animation parameter: a scroll bar across the parameter's range whose every move sets the value
// and replays the figure, the value typed (Enter widens the range to it), the bounds set from the typed value, the
// automatic runs of the parameter, and a free copy of a moving point. The full form (NEWPARAM) has all of it; the
// short form (BRITE, the colour demonstration's brightness) only the bar, the value and one automatic run.
#include "base/Real.h"
#include "resources/CommandIds.h"
#include "shell/TDlg.h"

class TKest10Win;
struct AnimationParameter;

// Controls of the slider dialogs.
// The free copy buttons are the construction dialogs' "do" and "undo".

class TSlideDlg : public TDlg {
 public:
  // full: the NEWPARAM form, else BRITE.
  TSlideDlg(TKest10Win& window, int parameter, bool full);

  int Parameter() const { return parameter_; }
  // The bar's position for the parameter's value: steps x (value - L) / (D - L), a range below 1e-16 counting as 1.
  int BarPosition() const;
  // Writes the value into its edit and puts the bar where the value is.
  void ShowSliderValue();
  // The bar moved to `position`: the value follows, the figure is replayed and repainted, the trail recorded.
  void TrackParameterSlider(int position);
  // A new number of bar steps (the window's calibration): the bar is laid out again.
  void Recalibrate();

 protected:
  void SetupDialog() override;
  // Enter: the typed value, the range widened to it.
  void Ok() override;
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;
  // The bar lost the focus: its next move starts a fresh trail.
  void OnControlLostFocus(ControlId id) override;

 private:
  AnimationParameter& Param() const;
  // The figure after a new value: replayed, its points projected, the trails and the linked graph told, the layer
  // of the figure (of the traces while animation traces show) marked stale and the window repainted.
  void FigureAfterNewValue();
  // A typed value taken: the figure replayed and repainted, the value shown, the linked graph's axes fitted.
  void TakeValue(Real value);
  // A typed value: false, with nothing changed, when it does not evaluate to a number.
  bool TypedNumber(ControlId id, int length, Real& value) const;
  void SetBound(bool upper);
  void RunAutomatically(int mode, bool timedOrForward);
  void UpdateUndoButton();

  TKest10Win& window_;
  int parameter_;
  bool full_;
  bool firstMove_ = true;
  Real savedValue_ = 0;
};
