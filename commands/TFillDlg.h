#pragma once
// The fill dialog (FILLDLG, "ispuni"): the figure's fill list, one line per fill, with the buttons that add a fill
// before or after the chosen one (a polygon through typed or clicked vertices, or the region of a chosen circle),
// delete one or all, and choose the colour (the window's fill colour, slot 5) and the hatch. Made once by the
// window and hidden by "zatvori"; while it is hidden the window marks it stale instead of refreshing it.
#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "shell/WindowDialog.h"

class TKest11Win;

inline constexpr int FILL_COLOUR_SLOT = 5;

class TFillDlg : public KeptColourDialog<TFillDlg, TKest11Win> {
 public:
  explicit TFillDlg(TKest11Win& window);
  static DialogButtons<TFillDlg> Buttons();

  // The list of fills and the circles anew (the first circle chosen).
  void Refresh();
  bool stale = false;
  void NextPattern();
  // While "miš" is checked a left click in the figure puts the label of the point under it into the vertex text.
  bool MouseModeOn() const;
  // The label of the first point within 5 pixels of the click, appended to the vertex text; false when none.
  bool PickLabel(DevicePoint mouse);
  // The buttons; each returns the status it showed (0 when done).
  short ApplyFill();
  short DeleteFill();
  short DeleteAllFills();

 protected:
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;

 private:
  void ChooseColour();
  void ShowPatternName();
  std::string FillLine(int k) const;
  // After a change of the list: renumbered, the figure repainted and modified, the list shown anew.
  void FillsChanged(int select);

  int pattern_ = 0;
  // The circle of each line of the circle list.
  std::vector<int> circles_;
};
