/*
 * Lists the figure's faces and turns button presses into steps of the window. FillList records in
 * lineFaces_ which face slot stands on each line, and SelectFace uses that map to set
 * currentFace_, the edit's text and colour_. Deleting, making transparent and dividing take their
 * face from the edit's text, not from the list's selection, so typed labels win over the selected
 * line; the colour button uses currentFace_. The status of a step passes through Done, which fills
 * the stack that Undo takes from the top. After faces are added, deleted or divided the list is
 * built again, since its lines would no longer match the slots.
 */
#include "space/TFaceDlg.h"

#include <cctype>
#include <cstdio>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "space/TKestQWin.h"

namespace {

// A face text is read as at most 128 characters.
constexpr std::size_t kFaceTextLength = 128;
// The colour picker reports a face colour with this kind.
constexpr int kFaceColourKind = 4;

std::string Upper(std::string text) {
  // toupper is undefined for negative char values, hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TFaceDlg::TFaceDlg(TKestQWin& window) : KeptColourDialog(window, DialogName{"FACES"}) {}

DialogButtons<TFaceDlg> TFaceDlg::Buttons() {
  static constexpr DialogButton<TFaceDlg> kButtons[] = {{FACES::ADD, &TFaceDlg::AddFace},
                                                        {FACES::DELETE, &TFaceDlg::DeleteFace},
                                                        {FACES::UNDO, &TFaceDlg::Undo},
                                                        {FACES::TRANSPARENT, &TFaceDlg::MakeTransparent},
                                                        {FACES::FACE_CENTRE, &TFaceDlg::DivideAtCentre},
                                                        {FACES::EDGE_MIDPOINTS, &TFaceDlg::DivideAtEdgeMidpoints},
                                                        {FACES::NUMBERING, &TFaceDlg::ToggleNumbering},
                                                        {FACES::LABELS, &TFaceDlg::ShowAllLabels},
                                                        {FACES::COLOUR, &TFaceDlg::EditColour}};
  return kButtons;
}

void TFaceDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(FACES::FACE, static_cast<int>(kFaceTextLength));
  SetChecked(FACES::NUMBERING, numbered_);
  Refresh();
}

void TFaceDlg::Refresh() {
  if (!IsCreated()) return;
  FillList();
  SelectLine(0);
}

void TFaceDlg::FillList() {
  ClearList(FACES::FACES);
  lineFaces_.clear();
  const SpaceFigure& figure = window_.Space();
  for (int i = 0; i <= figure.LastFace(); ++i) {
    const Face& face = figure.FaceAt(i);
    if (face.exists == 0) continue;
    char lineText[1024];
    TextBuffer line(lineText);
    if (numbered_) {
      char number[16];
      std::snprintf(number, sizeof number, "%03d.  ", i);
      line.Append(number);
    }
    window_.Points().AppendFaceLabels(line, face, 0);
    AddListItem(FACES::FACES, std::string(line.View()));
    lineFaces_.push_back(i);
  }
}

void TFaceDlg::SelectLine(int line) {
  if (line >= 0 && line < static_cast<int>(lineFaces_.size())) {
    SelectListItem(FACES::FACES, line);
  } else {
    SelectListItem(FACES::FACES, -1);
  }
  // Called directly, so that currentFace_, the edit and the colour follow a selection made from
  // code.
  SelectFace();
}

void TFaceDlg::SelectFace() {
  const int line = SelectedListItem(FACES::FACES);
  currentFace_ = line >= 0 && line < static_cast<int>(lineFaces_.size()) ? lineFaces_[static_cast<std::size_t>(line)]
                                                                         : -1;
  // With no line selected the edit keeps its text.
  if (currentFace_ >= 0) {
    char labelsText[1024];
    TextBuffer labels(labelsText);
    window_.Points().AppendFaceLabels(labels, window_.Space().FaceAt(currentFace_), 0);
    SetControlText(FACES::FACE, std::string(labels.View()));
  }
  // The picker works on colour_, which stands for the selected face; without a valid face there is
  // nothing for it to edit.
  if (!ValidFace(currentFace_)) {
    window_.CloseColorPicker();
  } else {
    colour_ = window_.Space().FaceAt(currentFace_).fillColor;
  }
  Repaint();
}

void TFaceDlg::Repaint() {
  window_.InvalidateLayer(TKestQWin::kFigureLayer);
  window_.Invalidate();
}

int TFaceDlg::FaceOfText(const std::string& typed) const {
  if (typed.size() < 2 || typed[0] == '~') return -1;
  Face face;
  // Fewer than two labels name no face. The text is put in capitals first, so small letters are
  // parsed as capitals.
  if (window_.ParseFaceText(Upper(typed.substr(0, kFaceTextLength)), face) < 2) return -1;
  const SpaceFigure& figure = window_.Space();
  return FindEqualFace(&figure.FaceAt(0), figure.LastFace(), face);
}

int TFaceDlg::FaceOfEdit() const { return FaceOfText(ControlText(FACES::FACE)); }

bool TFaceDlg::ValidFace(int face) const {
  const SpaceFigure& figure = window_.Space();
  return face >= 0 && face <= figure.LastFace() && figure.FaceAt(face).exists != 0 &&
         figure.FaceAt(face).vertexCount > 2;
}

short TFaceDlg::Done(short status, short code) {
  // Only a step that was committed can be taken back; a refusal has shown its message.
  if (status == 0) undoStack_.push_back(code);
  return status;
}

short TFaceDlg::AddFace() {
  if (window_.Space().LastFace() >= LAST_FACE_SLOT) {
    window_.ErrorBox(ERR_DOMAIN_EXHAUSTED);
    return ERR_DOMAIN_EXHAUSTED;
  }
  const std::string text = Upper(ControlText(FACES::FACE).substr(0, kFaceTextLength));
  Face face;
  // A text that already names a face is refused, so no second face with the same vertices is
  // added.
  if (window_.ParseFaceText(text, face) < 2 || FaceOfText(text) >= 0) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    return ERR_NOTHING_TO_DO;
  }
  const short status = Done(window_.AddOrDeleteFace(-1, text), STEP_ADD_OR_DELETE_FACE);
  if (status != 0) return status;
  FillList();
  SelectLine(static_cast<int>(lineFaces_.size()) - 1);
  return 0;
}

short TFaceDlg::DeleteFace() {
  const int face = FaceOfEdit();
  if (face < 0) return -1;
  // The step gets the labels written out from the figure's own face, not the text as typed.
  char labelsText[1024];
  TextBuffer labels(labelsText);
  window_.Points().AppendFaceLabels(labels, window_.Space().FaceAt(face), 0);
  const short status = Done(window_.AddOrDeleteFace(face, std::string(labels.View())), STEP_ADD_OR_DELETE_FACE);
  Refresh();
  return status;
}

short TFaceDlg::MakeTransparent() {
  const int face = FaceOfEdit();
  if (!ValidFace(face)) return -1;
  const short status = Done(window_.MakeOpaque(false, face), STEP_OPAQUE_FACES);
  // The list is not refilled; the face named in the edit becomes the current one even if another
  // line is selected.
  currentFace_ = face;
  Repaint();
  return status;
}

short TFaceDlg::Divide(bool atCentre) {
  const int face = FaceOfEdit();
  if (!ValidFace(face)) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    return ERR_NOTHING_TO_DO;
  }
  const int v = window_.Space().FaceAt(face).vertexCount;
  const int lastFace = window_.Space().LastFace();
  const int lastPoint = window_.Points().LastPoint();
  // Room is checked before the step starts. For a face of four vertices, the centre needs lastFace
  // at most LAST_FACE_SLOT - 4 and one slot after the last point; the midpoints need lastFace at
  // most LAST_FACE_SLOT - 5 and lastPoint at most LAST_POINT_SLOT - 5.
  const bool full = atCentre ? lastFace + v > LAST_FACE_SLOT || lastPoint >= LAST_POINT_SLOT
                             : lastFace + v >= LAST_FACE_SLOT || lastPoint + v >= LAST_POINT_SLOT;
  if (full) {
    window_.ErrorBox(ERR_DOMAIN_EXHAUSTED);
    return ERR_DOMAIN_EXHAUSTED;
  }
  const short status = Done(window_.DivideFace(face, atCentre), STEP_DIVIDED_FACE);
  Refresh();
  return status;
}

short TFaceDlg::Undo() {
  if (undoStack_.empty()) return -1;
  // The stack keeps its code when the figure's last step is something else: that step is not the dialog's.
  if (window_.UndoRedoStep(undoStack_.back()) != 1) {
    window_.ErrorBox(ERR_CANNOT_UNDO);
    return ERR_CANNOT_UNDO;
  }
  // Popped only after the window has reported 1, so a refused undo can be tried again later.
  undoStack_.pop_back();
  window_.FitViewToFigure(1);
  Refresh();
  return 0;
}

void TFaceDlg::ToggleNumbering() {
  numbered_ = !numbered_;
  SetChecked(FACES::NUMBERING, numbered_);
  Refresh();
}

void TFaceDlg::ShowAllLabels() {
  window_.ShowAllLabels(0);
  Repaint();
}

void TFaceDlg::EditColour() {
  // The picker gets the address of colour_, a member, so the pointer is good only while the dialog
  // lives.
  if (ValidFace(currentFace_)) window_.OpenColorPicker(STR_SOLID_FACE_COLOUR, &colour_, kFaceColourKind, nullptr);
}

void TFaceDlg::Cancel() {
  // The repaint that follows takes the selected face's highlight off the figure.
  KeptColourDialog::Cancel();
  Repaint();
}

void TFaceDlg::OnControlChanged(ControlId id) {
  if (id == FACES::FACES) SelectFace();
}
