#pragma once
// The question box: a text in static 231 and the caption as title, on OKMBOX, YNMBOX or YNCMBOX.
// "da" (CM_YES) ends it with 6, "ne" (CM_NO) with 7, button 1 with 1, button 2 with 2.
#include "resources/CommandIds.h"
#include "shell/TDlg.h"

#include <string>

class TMsgDlg : public TDlg {
 public:
  TMsgDlg(Window* parent, DialogName resource, std::string caption, std::string text);

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;

 private:
  std::string caption_;
  std::string text_;
};
