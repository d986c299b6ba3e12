#pragma once
// The dialogs of the attribute, copy, ring and arc constructions. The line and circle attribute dialogs (LINEATT,
// CIRCATT) are modal and made for each use; the copy (COPY), ring (CIRRING) and circle-or-arc (CENRAD) dialogs are
// kept (shell/WindowDialog.h), made once by their command, with an undo button that undoes their own kind of step. Each
// refusal is shown and leaves the dialog open with its texts.
#include <cstdint>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "shell/TDlg.h"
#include "shell/WindowDialog.h"

class BaseFigure;
class TKest11Win;

// Fills a list or combo box of the dialog with one line per alive circle of the figure (its description); returns
// the circle of each line.
std::vector<int> FillCircleList(Dialog& dialog, ControlId listId, const BaseFigure& figure);

// Colour, style and thickness of listed lines or circles; the colour picker the dialog opens goes with it.
class TAttrDlg : public ColourDialog<TAttrDlg, TKest11Win> {
 public:
  // The colour slot the dialogs edit.
  static constexpr int kColourSlot = 7;

  TAttrDlg(TKest11Win& window, const char* resource);
  static DialogButtons<TAttrDlg> Buttons();
  int Style() const { return style_; }
  void NextStyle();
  // The thickness typed: false (14 shown) for one that is negative or no whole number.
  bool ReadThickness(short& width);

 protected:
  void SetupDialog() override;
  void Ok() override {}
  // "primijeni": the step of the chosen objects; returns the status shown.
  virtual short Apply() = 0;

 private:
  void EditColour();
  void Undo();
  void ShowStyleName();
  int style_ = 0;
};

class TLineAttrDlg : public TAttrDlg {
 public:
  explicit TLineAttrDlg(TKest11Win& window) : TAttrDlg(window, "LINEATT") {}
  short Apply() override;

 protected:
  void SetupDialog() override;
};

class TCircAttrDlg : public TAttrDlg {
 public:
  explicit TCircAttrDlg(TKest11Win& window) : TAttrDlg(window, "CIRCATT") {}
  short Apply() override;

 protected:
  void SetupDialog() override;

 private:
  std::vector<int> circles_;
};

// An enlarged (and turned) copy of listed points and their objects.
class TCopyDlg : public KeptWindowDialog<TCopyDlg, TKest11Win> {
 public:
  explicit TCopyDlg(TKest11Win& window);
  static DialogButtons<TCopyDlg> Buttons();
  // Puts the figure's label range into the vertex text.
  void ProposeVertices();
  short MakeCopy();

 protected:
  void SetupDialog() override;

 private:
  void CmUndo();
};

// A chain or closed ring of circles about an inner circle.
class TRingDlg : public KeptWindowDialog<TRingDlg, TKest11Win> {
 public:
  explicit TRingDlg(TKest11Win& window);
  static DialogButtons<TRingDlg> Buttons();
  void UpdateRingOptions();
  short DrawRing();
  bool UndoEnabled() const;

 protected:
  void SetupDialog() override;

 private:
  void CmUndo();
};

// A circle or an arc about a centre: through a point, of a radius, between two points, or of an angle.
class TArcDlg : public KeptWindowDialog<TArcDlg, TKest11Win> {
 public:
  explicit TArcDlg(TKest11Win& window);
  static DialogButtons<TArcDlg> Buttons();
  short Draw();
  // Undoes the newest step the dialog made; nothing when it made none.
  void Undo();
  const std::vector<StepCode>& Made() const { return made_; }

 protected:
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;

 private:
  std::vector<StepCode> made_;
};
