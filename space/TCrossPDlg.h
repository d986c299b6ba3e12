#pragma once
// The data of a perpendicular BD erected on a plane ABC (CROSSPR, "okomica na ravninu", modal): the plane's three
// points and either the length of BD (radio "duljina BD =") or BD as the cross product BC x BA. On OK the caller's
// texts and choice (1 for the length, 2 for the cross product) take what was chosen.
#include <string>

#include "shell/TDlg.h"

class TCrossPDlg : public TDlg {
 public:
  // The texts are read as at most textLength - 1 characters.
  TCrossPDlg(Window* parent, std::string* plane, std::string* length, int* choice, int textLength = 40);

 protected:
  void SetupDialog() override;
  void Ok() override;
  void OnControlChanged(ControlId id) override;

 private:
  std::string* plane_;
  std::string* length_;
  int* choice_;
  int textLength_;
};
