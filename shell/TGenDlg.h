#pragma once
// Generic dialogs over caller-owned text buffers: each given buffer belongs to one edit (211, 212, ...), shown at
// set-up and written back when the dialog closes with OK; cancel leaves the buffers as they were. An edit takes
// at most bufferSize - 1 characters, so that text and terminator fit the caller's buffer.
#include "shell/TDlg.h"

#include <string>
#include <vector>

class TGenDlg : public TDlg {
 public:
  // One to seven buffers (edits 211 to 217); further ones are ignored.
  TGenDlg(Window* parent, DialogName resource, size_t bufferSize, std::vector<std::string*> buffers,
          DialogPosition* position = nullptr);
  TGenDlg(Window* parent, const DialogResource* resource, size_t bufferSize, std::vector<std::string*> buffers,
          DialogPosition* position = nullptr);

 protected:
  void SetupDialog() override;
  void Ok() override;
  // Writes the edits' texts into the buffers; called by Ok after the close check agreed.
  virtual void TransferOut();


 private:
  size_t bufferSize_;
  std::vector<std::string*> buffers_;
};

// TGenDlg with one or two check boxes (271, 272) over caller-owned flags, and up to six edits.
class TGenBoolDlg : public TGenDlg {
 public:
  TGenBoolDlg(Window* parent, DialogName resource, bool* flag1, bool* flag2, size_t bufferSize,
              std::vector<std::string*> buffers);
  TGenBoolDlg(Window* parent, const DialogResource* resource, bool* flag1, bool* flag2, size_t bufferSize,
              std::vector<std::string*> buffers);

 protected:
  void SetupDialog() override;
  void TransferOut() override;

 private:
  bool* flag1_;
  bool* flag2_;
};
