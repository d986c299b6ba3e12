#pragma once
// A choice among N radio buttons (251 to 250 + N) and up to five edits (211 to 215) over caller-owned buffers.
// On entry the caller's choice holds N; the dialog opens with button 251 checked, and a close with OK leaves the
// 1-based number of the checked button in the choice.
#include "shell/TDlg.h"

#include <cstdint>
#include <string>
#include <vector>

class TRadBtDlg : public TDlg {
 public:
  TRadBtDlg(Window* parent, DialogName resource, int32_t* choice, size_t bufferSize, std::vector<std::string*> buffers);
  TRadBtDlg(Window* parent, const DialogResource* resource, int32_t* choice, size_t bufferSize,
            std::vector<std::string*> buffers);

 protected:
  void SetupDialog() override;
  void Ok() override;

 private:
  int32_t* choice_;
  int32_t count_ = 0;
  size_t bufferSize_;
  std::vector<std::string*> buffers_;
};
