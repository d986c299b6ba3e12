#pragma once
// The hyperbolic tessellation window: the Poincare disk tiled by the reflected copies of the triangle with angles
// pi/p, pi/q, pi/r, one construction step (the hyperbolic tiling seed) chosen and checked in the HTESS dialog.
// Only the coloured regions show; every second triangle is filled in the fill colour (slot 5), and choosing a new
// fill colour recolours them all.
#include <string>

#include "special/tessellations/PlaneTessellationWindow.h"

class TKestUWin : public CommandLayer<TKestUWin, PlaneTessellationWindow> {
 public:
  TKestUWin(Window* parent, const std::string& title);
  static CommandTable<TKestUWin> Commands();

  // The fill colour (slot 5, refresh kind 8) recolours every region.
  void ColorSlotChanged(int32_t refreshKind) override;
  // The HTESS dialog: the status shown (0 also when cancelled); a refused choice changes nothing.
  short CmHyperbolicTessellation();
  // Builds the tessellation of the orders with the depth (checked by the caller).
  void BuildTessellation(int p, int q, int r, int depth);
  int P() const { return p_; }
  int Q() const { return q_; }
  int R() const { return r_; }

  static constexpr int kFillSlot = kTessellationFillSlot;
  static constexpr int32_t kFillRefresh = kTessellationFillRefresh;

 protected:
  // The caption names the window's document: "hiperboličko opločenje" until a tessellation is drawn.
  void SetupWindow() override;

 private:
  void CmTessellation() { CmHyperbolicTessellation(); }
  int p_ = 5;
  int q_ = 4;
  int r_ = 3;
};
