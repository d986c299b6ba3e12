#pragma once
// The modeless dialogs of the space window's round surfaces:
// - TSphDlg ("sfera"): the sphere about a labelled centre, of a typed radius or through a labelled north pole;
// - TSegIntDlg and TSurfIntDlg ("presjek"): the points where a segment meets a chosen surface, and the curve where
//   a sphere meets a second surface (a cylinder, frustum, cone, sphere or disk); both list every surface, those of
//   a kind they do not take as "neprimjenjivo", and take back what they made with "poništi";
// - TCurvDlg ("uredi krivulje i oble plohe"): every surface, deleted ones marked "brisano", with its colours, its
//   transparency, its deletion and the undoing of a deletion.
// Each is made once by its command and kept while the window lives; the window refills the lists after changes.
#include <array>
#include <vector>

#include "figure/ConstructionStep.h"
#include "shell/TDlg.h"
#include "shell/WindowDialog.h"

class TKestRMWin;

class TSphDlg : public TDlg {
 public:
  explicit TSphDlg(TKestRMWin& window);

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;
  void Cancel() override { HideDialog(); }

 private:
  TKestRMWin& window_;
};

// What both intersection dialogs share: the list of surfaces and the undo stack of what they made.
class TInterDlg : public TDlg {
 public:
  TInterDlg(TKestRMWin& window, const char* resource);

  // The list anew from the window's surfaces.
  virtual void Refill();
  const std::vector<StepCode>& UndoStack() const { return undo_; }
  // Whether the dialog takes a surface of this kind.
  bool Accepts(short kind) const { return kind >= 0 && kind < static_cast<short>(accepted_.size()) && accepted_[kind]; }

 protected:
  static constexpr int kKinds = 11;
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  // A surface chosen in a list is shown in red over the window.
  void OnControlChanged(ControlId id) override;
  void Cancel() override { HideDialog(); }
  virtual void Apply() = 0;
  void FillList(ControlId list);
  void Accept(std::initializer_list<short> kinds);

  TKestRMWin& window_;
  std::vector<StepCode> undo_;

 private:
  std::array<bool, kKinds> accepted_{};
};

class TSegIntDlg : public TInterDlg {
 public:
  explicit TSegIntDlg(TKestRMWin& window);

 protected:
  void Apply() override;
};

// The sphere is chosen in one list and the second surface in the other (in either order).
class TSurfIntDlg : public TInterDlg {
 public:
  explicit TSurfIntDlg(TKestRMWin& window);
  void Refill() override;

 protected:
  void Apply() override;
};

class TCurvDlg : public WindowDialog<TCurvDlg, TKestRMWin> {
 public:
  explicit TCurvDlg(TKestRMWin& window);
  static DialogButtons<TCurvDlg> Buttons();

  void Refill();
  // The surface of the selected line (-1 for none).
  int Selected() const;

 protected:
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;
  void Cancel() override;

 private:
  void SelectRoundSurface();
  void RefreshButtons();
  // The buttons, on the selected surface (none selected: nothing).
  void ChooseFillColour();
  void ChoosePenColour();
  void DeleteSelected();
  void UndoDelete();
  void ToggleTransparent();
  void ShowAllLabels();
};
