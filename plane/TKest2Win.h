#pragma once
// The plane or, with its flag set, the hyperbolic document window. Its document holds the settings header, the
// protection flags, the protection block, the construction history and then the figure's lists (free texts,
// traces, fills, marks, conics, measure texts, user functions, pictures); the figure is its history replayed.
#include "plane/TKestEWin.h"

#include <string>

class TKest2Win : public TKestEWin {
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
