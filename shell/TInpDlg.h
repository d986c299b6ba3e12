#pragma once
// One value (TInpDlg, resource ONEINPUT) or two or three values (TInp2Dlg) typed into edits under their labels,
// over caller-owned buffers. An edit takes at most bufferSize - 2 characters.
#include "shell/TDlg.h"

#include <string>

class TInpDlg : public TDlg {
 public:
  TInpDlg(Window* parent, std::string caption, std::string prompt, std::string* value, size_t bufferSize);

 protected:
  void SetupDialog() override;
  void Ok() override;

 private:
  std::string caption_;
  std::string prompt_;
  std::string* value_;
  size_t bufferSize_;
};

class TInp2Dlg : public TDlg {
 public:
  // The third label and value are used when value3 is given.
  TInp2Dlg(Window* parent, std::string caption, DialogName resource, std::string label1, std::string label2,
           std::string* value1, std::string* value2, size_t bufferSize, std::string label3 = {},
           std::string* value3 = nullptr);
  TInp2Dlg(Window* parent, std::string caption, const DialogResource* resource, std::string label1,
           std::string label2, std::string* value1, std::string* value2, size_t bufferSize, std::string label3 = {},
           std::string* value3 = nullptr);

 protected:
  void SetupDialog() override;
  void Ok() override;

 private:
  std::string caption_;
  std::string labels_[3];
  std::string* values_[3];
  size_t bufferSize_;
};
