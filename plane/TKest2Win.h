#pragma once
// The plane or, with its flag set, the hyperbolic document window. Until the figure comes, its document holds the
// settings header, the protection flags and the protection block.
#include "docwin/TOAKWin.h"

#include <string>

class TKest2Win : public TOAKWin {
 public:
  TKest2Win(Window* parent, const std::string& title, int hyperbolic);

  bool IsHyperbolic() const { return hyperbolic_; }

  int16_t ReadDocument() override;
  bool WriteDocument() override;
  void ClearDocument() override;

  // The format version of the plane document files.
  static constexpr int32_t kFormatVersion = 28;

 protected:
  void SetupWindow() override;

 private:
  bool hyperbolic_;
};
