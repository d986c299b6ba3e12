#pragma once
// The space layer of the window chain: on the space view layer (TSpaceViewWin: the camera, the projection and the
// view commands), a figure window that owns the window's space figure (SpaceFigure: points, faces, edges, round
// surfaces and the camera's state), fits the scene box and the view to it after every step, and keeps the faces'
// pixel boxes and planes with the projected points. Its figure layer is painted by display mode
// (space/SpacePainter.h).
#include <memory>
#include <string>
#include <vector>

#include "space/model/SpaceFigure.h"
#include "space/SpaceRender.h"
#include "space/SpaceVisibility.h"
#include "space/TSpaceViewWin.h"

// The layer adds no command of its own, so it routes none: commands pass straight to TSpaceViewWin's table.
class TKestPWin : public TSpaceViewWin {
 public:
  TKestPWin(Window* parent, const std::string& title);
  ~TKestPWin() override;

  SpaceFigure& Space() { return static_cast<SpaceFigure&>(Figure()); }
  const SpaceFigure& Space() const { return static_cast<const SpaceFigure&>(Figure()); }
  // Projects point `start` (all points when it is negative) into the projected table and the pixels, then
  // refreshes every face's pixel box and the planes of the faces with that point (all for a negative start).
  void ProjectAllPoints(int start) override;

  // Scene box, look-at point, scene scale, eye distance; then the 2-D view fitted to the projected box.
  void ComputeSceneBox() { Space().ComputeSceneBox(); }
  // After a committed step: the scene box, the view fit and the projection, then a repaint.
  void FitViewToFigure(int mode) override;
  // A free point at the place of point a (refused with ERR_DOMAIN_EXHAUSTED when the points are full).
  void DuplicatePoint(int point) override;
  // A copy of the points for the transformations.
  void SnapshotImagePoints() { Space().SnapshotImagePoints(); }

  // Painting by display mode (faces by depth, hidden lines dotted or shown with halos), then the space axes
  // and the highlighted segments; the measure texts, free texts, the visible points with their labels and the
  // pictures over them.
  void PaintFigureLayer(Canvas& canvas) override;
  void PaintOverlay(Canvas& canvas, int flags) override;
  void DrawPointsAndTexts(Canvas& canvas) override;
  void DrawFigureShapes(Canvas& canvas) override;
  int DrawSpaceAxes(Canvas& canvas) override;

  // The snapshot the paint reads: every point's visibility byte (all visible when hidden lines are shown, and in
  // the dotted modes when labels are shown there) and the faces as they are now.
  void PrepareVisibility();
  const SpaceVisibility& Visibility() const { return visibility_; }
  // Point i as the last paint saw it.
  bool PointVisible(int point) const override {
    return Space().PointExists(point) && visibility_.PointVisible(Space().Position(point));
  }
  // A surface shown as chosen (the surface dialogs, while one is selected in their lists): the picture painted
  // anew from its layers and, for a surface index of 0 or more, that surface drawn once more over it in red with
  // the points over it. Nothing of it stays in the layers: the next repaint shows the picture without it.
  void RedrawWithSurfaceHighlighted(int surface);
  void PaintSurfaceHighlight(Canvas& canvas, int surface);
  std::vector<HighlightSegment>& Highlights() { return highlights_; }
  const std::vector<HighlightSegment>& Highlights() const { return highlights_; }

  // The colour of new solids and faces (colour slot 11).
  static constexpr int kSolidColourSlot = 11;
  short SolidColour() const { return ColorSlotAt(kSolidColourSlot).index; }
  // A whole number typed (an expression, at most 32767 in size): 0 with it, else ERR_UNINTELLIGIBLE.
  short ReadWholeNumber(const std::string& text, int& n);
  // The labels and markers of points first..last shown.
  void ShowPointLabels(int first);

  // A new figure: no points, faces or round surfaces, the round-surface ids from 0, the view fitted to the
  // empty scene.
  void ClearDocument() override;

  // Macros (TKestPWinMacro.cpp): a macro step run in a space target gives the round surfaces it makes there fresh
  // ids and enters them into the surface map; a failed application puts the id counter back.
  short RunMacroStep(TMacWin& target, ConstructionStep& step, std::size_t index) override;
  short MacroSurfaceIds() const override { return Space().SurfaceIdCounter(); }
  void SetMacroSurfaceIds(short counter) override { Space().SetSurfaceIdCounter(counter); }

 protected:
  void SetupWindow() override;
  // The status of a creating command shown to the user (ErrorBox); the tests read it.
  void ShowStatus(short status) { ErrorBox(status); }

 private:
  struct MadeFigure {
    std::unique_ptr<SpaceFigure> figure;
    SpaceView* camera = nullptr;
  };
  static MadeFigure MakeSpaceFigure();
  TKestPWin(Window* parent, const std::string& title, MadeFigure made);

  SpaceVisibility visibility_;
  std::vector<HighlightSegment> highlights_;
};
