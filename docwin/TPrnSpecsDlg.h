#pragma once
// The print-format dialog: picture width or centimetres per world unit, the offsets from the page's left and top
// edges in centimetres, the frame and the colour printer. It edits the given format; OK keeps the values only
// when they are admissible (message 17 otherwise, and the dialog stays open).
#include "docwin/PrintFormat.h"
#include "shell/TDlg.h"


class TPrnSpecsDlg : public TDlg {
 public:
  // The resource is PRNSPX0 (offsets only), PRNSPX1 (width) or PRNSPX2 (width or scale).
  TPrnSpecsDlg(Window* parent, DialogName resource, PrintFormat& format);

  // PRNSPX followed by the variant (0 to 2; others give 1).
  static DialogName ResourceForVariant(int variant);

 protected:
  void SetupDialog() override;
  bool CanClose() override;

 private:
  PrintFormat& format_;
};
