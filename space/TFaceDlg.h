#pragma once
// The faces of the space figure ("uredi ravne", FACES, modeless): a list of the faces (each with its number unless
// the numbering is off, then its vertex labels) and an edit that names a face by its vertices. "dodaj" adds the
// face typed, "briši" deletes the face named, "prozirno" makes it transparent, "sred strane" and "sred brida"
// divide it at its centre or at its sides' midpoints, "boje" gives it a colour, "oznake" shows or hides every
// point's label, "poništi" takes back what the dialog did, newest first. The selected face is drawn highlighted
// by the window while the dialog is shown.
#include <string>
#include <vector>

#include "shell/WindowDialog.h"

class TKestQWin;

class TFaceDlg : public KeptColourDialog<TFaceDlg, TKestQWin> {
 public:
  explicit TFaceDlg(TKestQWin& window);
  static DialogButtons<TFaceDlg> Buttons();

  // The face a text names by its vertex labels (at least two characters, not starting with "~"): the existing
  // face with the same vertices, else -1.
  int FaceOfText(const std::string& text) const;
  // Not negative, an existing face, more than two vertices.
  bool ValidFace(int face) const;
  int CurrentFace() const { return currentFace_; }
  short* CurrentColour() { return &colour_; }
  bool Numbered() const { return numbered_; }
  // The list shows the faces as they are now; line 0 is selected.
  void Refresh();

  // The buttons; each the status it showed (0 when done, -1 when there was nothing to do).
  short AddFace();
  short DeleteFace();
  short MakeTransparent();
  short Divide(bool atCentre);
  short Undo();
  void ToggleNumbering();

 protected:
  void SetupDialog() override;
  void Cancel() override;
  void OnControlChanged(ControlId id) override;

 private:
  short DivideAtCentre() { return Divide(true); }
  short DivideAtEdgeMidpoints() { return Divide(false); }
  void ShowAllLabels();
  void EditColour();
  void FillList();
  void SelectLine(int line);
  void SelectFace();
  void Repaint();
  int FaceOfEdit() const;
  short Done(short status, short code);

  bool numbered_ = true;
  int currentFace_ = -1;
  short colour_ = 1;
  // The face of every list line.
  std::vector<int> lineFaces_;
  // The StepCodes of what the dialog built, newest last.
  std::vector<short> undoStack_;
};
