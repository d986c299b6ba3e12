#pragma once
// The plane figure window: the Euclidean plane, or the hyperbolic plane in the Poincare disk or the upper
// half-plane model. The plane and hyperbolic document windows and the special plane windows derive from it.
#include <string>

#include "commands/TKest10Win.h"

class TKestEWin : public TKest10Win {
 public:
  // hyperbolic and halfPlane as the window kinds pass them (0 or 1).
  TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane);
  ~TKestEWin() override;

  // Painting (TKestEWinPaint.cpp): the fills, axes and grid in the figure layer; the measure texts, free texts,
  // points with their labels and the pictures over them.
  void PaintFigureLayer(DeviceContext& dc) override;
  void PaintOverlay(DeviceContext& dc, int flags) override;
  void DrawPointsAndTexts(DeviceContext& dc) override;
  void DrawFigureShapes(DeviceContext& dc) override;
  void ProjectAllPoints(int point) override;
  // Segments, rays and lines (unless lines are hidden) and circles and arcs of the figure.
  void PaintSegments(DeviceContext& dc);
  void DrawSegmentRecord(DeviceContext& dc, int index);
  // curve: the segment's model curve in a hyperbolic window, null in the Euclidean plane.
  void DrawPlaneLine(DeviceContext& dc, Point2 P, Point2 Q, bool openAtStart, bool openAtEnd, const PenSpec& pen,
                     const HyperbolicCurve* curve);
  void PaintCircles(DeviceContext& dc);
  void DrawCircleRecord(DeviceContext& dc, int index);
  // On when the window is built: the point being moved is drawn once more in colour slot 2.
  bool highlightMovedPoint = true;

  // The mouse (TKestEWinMouse.cpp): the two buttons act by the current mouse tool.
  virtual void MouseLeftDown(DevicePoint mouse);
  virtual void MouseRightDown(DevicePoint mouse);

 protected:
  void SetupWindow() override;
  void OnMouseDown(const MouseEvent& event) override;
};
