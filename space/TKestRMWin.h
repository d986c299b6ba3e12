#pragma once
// The space document window that the frame's 3-dim command opens: menu KES3MENU, the solids from typed numbers
// (cuboid, regular prism, regular pyramid) and the turning of the eye with the arrow keys.
#include <string>

#include "platform/CommandRouting.h"
#include "space/TKestPSWin.h"

class TKestRMWin : public CommandLayer<TKestRMWin, TKestPSWin> {
 public:
  TKestRMWin(Window* parent, const std::string& title);
  ~TKestRMWin() override;

  static CommandTable<TKestRMWin> Commands();

  // Cuboid (dialog BLOCK: three edges), regular prism (PRISM: sides, edge, height) and regular pyramid (PYRAM:
  // sides, edge, and the height, the lateral edge or the slant height as the radio buttons choose). Each
  // refuses with ERR_DOMAIN_EXHAUSTED before its dialog when the tables could not take the solid, and a
  // side number outside 3..24 with the same status.
  void CmCuboid();
  void CmPrism();
  void CmPyramid();

 private:
  // The colour of new solids (colour slot 11).
  short SolidColour() const { return ColorSlotAt(kSolidColourSlot).index; }
  // The side number typed: 0 with n, or the status to show.
  short ReadSides(const std::string& text, int& n);
  void RunPrismOrPyramid(bool pyramid);

  static constexpr int kSolidColourSlot = 11;
  // What the prism and pyramid dialogs held when they were last closed with OK.
  std::string prismTexts_[3] = {"7", "1.00", "2.00"};
  std::string pyramidTexts_[3] = {"7", "1.00", "2.00"};
  int pyramidMode_ = 1;
};
