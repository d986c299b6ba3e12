#pragma once
// The spherical tessellation window: a spherical window that shows one tessellation of the sphere by the mirror
// triangles of a reflection group, (2, 2, n), (2, 3, 3), (2, 3, 4) or (2, 3, 5), as one construction step (the
// spherical tiling) with its mirror great circles and every second triangle filled in the fill colour (slot 5).
// Each command empties the window and draws its tessellation; dragging a vertex turns the whole sphere, and
// choosing a new fill colour recolours every triangle. The window keeps no document: closing never asks to save.
#include <array>
#include <string>

#include "platform/CommandRouting.h"
#include "sphere/TKestSWin.h"
#include "sphere/model/SphericalTessellations.h"

class TKestWWin : public CommandLayer<TKestWWin, TKestSWin> {
 public:
  TKestWWin(Window* parent, const std::string& title);
  static CommandTable<TKestWWin> Commands();

  bool CanClose() override { return true; }
  // The fill colour (slot 5, refresh kind 8) recolours every filled triangle.
  void ColorSlotChanged(int32_t refreshKind) override;
  // The command of a group: the dihedral one asks its order first (a cancel changes nothing, an order outside
  // 3..25 is refused with 17 and changes nothing). The status shown, 0 also when cancelled.
  short MakeSphericalTessellation(TessellationGroup group);
  // Empties the window and draws the tessellation of the group (of order n for the dihedral group).
  void BuildTessellation(TessellationGroup group, int n);
  // The triangle (p, q, r) of the tessellation shown, (2, 3, 4) before the first.
  const std::array<int, 3>& Triangle() const { return triangle_; }

  static constexpr int kFillSlot = kTessellationFillSlot;
  static constexpr int32_t kFillRefresh = kTessellationFillRefresh;

 protected:
  // The caption names the tessellation: "sferno opločenje" until one is drawn.
  void SetupWindow() override;

 private:
  void CmSphericalTessellation22n() { MakeSphericalTessellation(TessellationGroup::Dihedral); }
  void CmSphericalTessellation233() { MakeSphericalTessellation(TessellationGroup::Tetrahedral); }
  void CmSphericalTessellation234() { MakeSphericalTessellation(TessellationGroup::Octahedral); }
  void CmSphericalTessellation235() { MakeSphericalTessellation(TessellationGroup::Icosahedral); }
  // The filled triangles of the table, their first point at `first`, at the head of the fill list.
  void AddFills(const SphericalTessellation& table, int first);

  std::array<int, 3> triangle_{2, 3, 4};
};
