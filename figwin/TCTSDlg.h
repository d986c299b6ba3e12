#pragma once
// The current pen: the palette colour, line style and thickness with which new lines, circles and curves are
// drawn. Every change goes to the figure's current pen at once; "zatvori" and Escape hide the dialog and the
// colour picker, Enter does nothing. A thick line is solid or invisible only.
#include <cstdint>

#include "shell/TDlg.h"
#include "shell/WindowDialog.h"

class TKest10Win;

// Line styles 0 to 5: solid, dotted, dashed, dash-dot, dash-dot-dot, invisible.
inline constexpr int PEN_STYLE_COUNT = 6;
inline constexpr int PEN_STYLE_INVISIBLE = 5;
inline constexpr int PEN_THICKEST_IN_LIST = 12;

class TCTSDlg : public KeptColourDialog<TCTSDlg, TKest10Win> {
 public:
  explicit TCTSDlg(TKest10Win& window);
  static DialogButtons<TCTSDlg> Buttons();

  int16_t Colour() const { return colour_; }
  int Thickness() const { return thickness_; }
  int Style() const { return style_; }
  // The colour picker edits this variable and tells the window, which hands the pen to the figure again.
  int16_t* ColourVariable() { return &colour_; }
  // The pen as the dialog holds it becomes the figure's current pen.
  void ApplyPen();

  void ChooseThickness(int thickness);
  void NextStyle();

 protected:
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;

 private:
  void ChooseColour();
  void ShowStyleName();

  int16_t colour_ = 0;
  int thickness_ = 1;
  int style_ = 0;
};
