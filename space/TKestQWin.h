#pragma once
// The layer of the space windows above their steps: the space window's typed inputs, the builders behind its
// dialogs, the points typed by their coordinates and their editing, and the highlighted segments. (The commands
// that change only how the figure is seen are the space view layer's, TSpaceViewWin.)
#include <memory>
#include <string>

#include "platform/CommandRouting.h"
#include "space/TKestPSWin.h"
#include "space/SpaceInputs.h"
#include "space/THLDlg.h"

class TDoUndoDlg;

class TKestQWin : public CommandLayer<TKestQWin, TKestPSWin> {
 public:
  using CommandLayer::CommandLayer;
  ~TKestQWin() override;

  static CommandTable<TKestQWin> Commands();

  // The space window's own typed inputs (SpaceInputs) show their refusals here; the others go to the figure.
  bool DispatchInput(InputKind kind, const InputTexts& input) override;
  SpaceInputs& Inputs() { return inputs_; }

  // A new point from typed x, y, z (the construction-input dialog XYZINPUT, "0.0" in each edit).
  void CmPointCoordinates();
  // Pasted or typed points: the view is fitted so that they show.
  void ShowPointsFromCoordinates(int first) override;

  // The builders behind the space dialogs (builders/SpaceDialogBuilders.cpp). Each refuses what it can before its
  // step is built, shows its own refusals and failures, and leaves nothing of a step that failed.
  // The sphere about the labelled centre through the labelled point or, radiusTyped, of the typed radius (its
  // point made above the centre). 2 for a label that names no point, 4 when the round surfaces are full.
  short MakeSphereFromCentre(const std::string& centre, const std::string& radius, const std::string& point,
                             bool radiusTyped);
  // The curve where sphere a meets sphere b, the lateral surface b of a cylinder, frustum or cone, or the disk b
  // (round-surface indices): 15 when none is chosen, 2 for a surface that is not there or not of that kind, 9 for
  // the same sphere twice. True when built.
  bool MakeSphereSphereIntersection(int a, int b);
  bool MakeSphereCylinderIntersection(int a, int b);
  bool MakeSphereDiskIntersection(int a, int b);
  // The round surface of that index stops existing; false for no surface or a step that failed.
  bool DeleteRoundSurface(int surface);
  // The parallelepiped on the labelled point spanned by three vectors, each the pair of labels scaled by its
  // typed factor: 2 for a point that does not exist or a pair that is not two labels.
  short MakeParallelepiped(const std::string& point, const std::string vectors[3], const std::string pairs[3]);
  // A point on the disk of that index at the typed angle from its rim point: 15 when none is chosen, 2 for another
  // surface or one that is gone (a circle of latitude or a great circle has no rim point to start from), 1 for an
  // angle that is no number, 116 when the points are full.
  short MakePointOnRoundCircle(int surface, const std::string& angle);
  // A new face of the typed labels (face -1; 2 for fewer than two labels of points), or the face of that index
  // deleted; a face divided at its centre or at its sides' midpoints; a face or round surface made transparent
  // or opaque. Each commits only what its executor accepted.
  short AddOrDeleteFace(int face, const std::string& text);
  short DivideFace(int face, bool atCentre);
  short MakeOpaque(bool roundSurface, int index);

  // Point editing (builders/SpacePointEditing.cpp).
  // Moves the point to the target, with every point of its unit (definition group above 0) or, for a point of a
  // negative group, with every point, by the same shift; the figure is rebuilt from the moved positions and
  // repainted without a refit. 2 for a point that does not exist; else 0.
  short MovePointTo(int point, const Point3& target);
  // The typed coordinates of a point made from them (XYZEDIT, "koordinate od" and its label): OK with all three
  // emptied makes the point movable where it is; OK with three texts that evaluate fixes the point by them.
  // ERR_CANNOT_EDIT for a point of a unit or one not made from typed coordinates; else 0.
  short EditAbsolutePointCoordinates(int point);
  // The point coordinate dialog (XYZSLIDE) run for the point; its slider's bounds start from these.
  void EditPointCoordinates(int point);
  Point3 coordinateSliderLeft{-10, -10, -10};
  Point3 coordinateSliderRight{10, 10, 10};

  // Solids of the construction-input dialogs (builders/SpaceInputCommands.cpp): the antiprism and the random prism
  // and pyramid in their modeless dialogs (the random tetrahedron is the solid commands' own, in TKestRMWin). Editing the coordinates of a point asked for by its label: a point of a
  // negative group through its typed coordinates, any other through the coordinate dialog; 2 for an unknown label.
  void CmAntiprism();
  void CmRandomPrism();
  void CmRandomPyramid();
  void CmEditCoordinates3d();
  void CeEditCoordinates3d(CommandState& state) const;

  // The highlighted segments (THLDlg.cpp): the dialog HLSEGS, made on first use and kept while the window lives;
  // offered while there are at least two points.
  void CmHighlightSegments();
  void CeHighlightSegments(CommandState& state) const;
  THLDlg* HighlightDialog() const { return highlightDialog_.get(); }

 protected:
  void CleanupWindow() override;

 private:
  // Builder helpers: the labels of the points that exist; the chosen round surface when it is there and of a
  // kind that fits (15 for no choice, else 2); a refusal shown.
  std::string LabelsOf(const short* points, int n) const;
  short ChosenSurface(int index, bool (*kindFits)(short), const RoundSurface** out) const;
  short Refuse(short status);

  SpaceInputs inputs_{*this};
  std::unique_ptr<THLDlg> highlightDialog_;
};
