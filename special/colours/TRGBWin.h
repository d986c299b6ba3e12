#pragma once
// The colour-mixing demonstration: a triangle cut by a movable point into three triangles painted pure red,
// green and blue; the point's barycentric weights give the shares of the three primaries and the brightness
// (parameter "#", on its own slider) the strength of the strongest one; a square beside the triangle shows the
// mixed colour, and a values dialog shows the three channels and moves the point to typed ones. An ordinary plane
// figure of eight points: the triangle's corners 0..2, the mixing point 3 and the square's corners 4..7.
#include <array>
#include <memory>
#include <string>

#include "plane/TKestEWin.h"
#include "special/colours/ColourMixing.h"

class TRGBDlg;
class TSlideDlg;

class TRGBWin : public CommandLayer<TRGBWin, TKestEWin> {
 public:
  TRGBWin(Window* parent, const std::string& title);
  ~TRGBWin() override;
  static CommandTable<TRGBWin> Commands();

  // The window never asks to save: its figure is made anew every time.
  bool CanClose() override { return true; }
  // The square in the mixed colour, then the red, green and blue triangles; nothing while the triangle is
  // degenerate.
  void PaintFigureLayer(Canvas& canvas) override;
  // The mixing point stays strictly inside the triangle, also when a corner moves.
  bool RefusesPointAt(int point, Point2 world) const override;

  ColourTriangle Corners() const;
  Point2 MixingPoint() const;
  // The brightness as a fraction of the range of parameter "#", and a fraction put into it (the slider follows).
  Real BrightnessFraction() const;
  void SetBrightness(Real fraction);
  // The colour the square shows now; false while the triangle is degenerate.
  bool CurrentColour(MixedColour& out) const;
  // Three typed channel values: the status (17 for a negative one: nothing changes); otherwise the brightness and
  // the mixing point follow and the window is repainted.
  short ApplyRgbValues(const std::array<std::string, 3>& texts);

  // The brightness slider (BRITE) and the values dialog (RGB), made on first use, shown and activated.
  TSlideDlg* ShowBrightnessSlider();
  TSlideDlg* BrightnessSlider() const { return brightness_.get(); }
  TRGBDlg* ShowRgbDialog();
  TRGBDlg* RgbDialog() const { return values_.get(); }

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  void BuildRgbFigure();
  void CmRgbValues() { ShowRgbDialog(); }
  void CmBrightness() { ShowBrightnessSlider(); }
  void FillColourPolygon(Canvas& canvas, std::initializer_list<int> points, MixedColour colour);

  std::unique_ptr<TSlideDlg> brightness_;
  std::unique_ptr<TRGBDlg> values_;
};
