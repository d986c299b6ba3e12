#pragma once
// The solid over a base polygon of the plane figure (resource SOLID): the base polygon's labels, the height, and
// the apex over a foot point ("nožište visine", always chosen when the dialog opens) or moved by x and y from the
// base's first vertex ("pomakni od prvog vrha baze"). OK gives the five texts back, each cut to the given length,
// and the choice: 1 for the foot point, 2 for the move.
#include <array>
#include <string>

#include "shell/TDlg.h"

class TSolidDlg : public TDlg {
 public:
  // texts: base, height, foot, x, y; shown when the dialog opens and written back by OK.
  TSolidDlg(Window* parent, int* choice, std::size_t length, std::array<std::string, 5>& texts);

 protected:
  void SetupDialog() override;
  bool CanClose() override;
  void OnControlChanged(ControlId id) override;

 private:
  int* choice_;
  std::size_t length_;
  std::array<std::string, 5>& texts_;
};
