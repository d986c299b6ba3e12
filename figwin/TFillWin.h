#pragma once
// Filled regions and circle arcs and angle arcs, drawn to a canvas. The caller has set the fill's brush and pen on
// the canvas (draw/Canvas.h says how each output fills: screens cut the polygon to the picture, printer pages and
// the exports to the view).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "figure/FillPolygon.h"
#include "figwin/TPreKestWin.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/PenSpec.h"
#include "platform/CommandRouting.h"

// What the fill layer's options menu hides.
struct FillDisplay {
  bool hideLines = false;   // the segment painters of the plane and spherical windows draw no segment, ray or line
  bool hideColors = false;  // the list of filled polygons is not painted
};

class TFillWin : public CommandLayer<TFillWin, TPreKestWin> {
 public:
  TFillWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TFillWin() override;

  static CommandTable<TFillWin> Commands();

  FillDisplay fillDisplay;

  // Virtual operations of this layer, in the order of their slots.
  // The image of a space point on the view plane; the space window projects, this layer leaves `out` alone.
  virtual void ProjectPoint3(Point3 point, Point2& out) {
    (void)point;
    (void)out;
  }
  // Fills a polygon of sphere points; the spherical window does it, this layer fills nothing.
  virtual bool FillSphericalPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& fill) {
    (void)canvas;
    (void)list;
    (void)fill;
    return false;
  }
  // What the fills read of the figure: its point coordinates, alive bytes and model flags.
  struct FillPointSource {
    const Point2* plane = nullptr;
    int planeCount = 0;
    const unsigned char* alive = nullptr;
    bool hyperbolic = false;
    bool spherical = false;
    HyperbolicModel model = HyperbolicModel::Disk;
  };
  // Those of the window's own figure.
  virtual FillPointSource FillPoints() const;

  void RefreshMenuChecks(bool redrawMenuBar) override;

  // One printer page: `draw` paints to a paper canvas of the page's picture, clipped to it, in the window's view
  // mapped onto it and with the fonts scaled for the printer; the view and the fonts are the screen's again after.
  void DrawPrinterPage(DeviceContext& dc, const PicturePlacement& picture, const std::function<void(Canvas&)>& draw);

  // Fills of figure points. `list` holds point numbers up to its first negative entry.
  bool FillPointPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& fill);
  // The coordinates of the listed points; false when one is not alive (the points gathered so far stay).
  bool GatherPolygonPoints(std::span<const int16_t> list, std::vector<Point2>& out) const;
  // The sides are hyperbolic segments in the window's model. A polygon with a vertex that is not alive is not
  // painted, as in the Euclidean fill.
  bool FillHyperbolicPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& fill);

  // A world polygon filled with the canvas's brush, cut to the view when `clip`; false when it has fewer than
  // three points.
  bool FillWorldPolygon(Canvas& canvas, std::span<const Point2> points, bool clip);
  // The disk (360) or the sector about Z from S counter-clockwise through `degrees`, with the canvas's pen and
  // brush.
  void FillCircleRegion(Canvas& canvas, Point2 Z, Point2 S, Real degrees);
  // The part of the picture above the real axis: the background of the half-plane model, with the canvas's brush.
  bool FillUpperHalfPlane(Canvas& canvas);
  // SampleArc (draw/ArcSampling.h) in the window's view.
  int SampleArc(Point2 Z, Point2 V, Real angle, Point2* out) const;

  // Circle arcs with the canvas's pen: the arc about Z from S through `angle` radians, cut to the view.
  void DrawArcAroundCentre(Canvas& canvas, Point2 Z, Point2 S, Real angle);
  // The arc at the vertex V of the angle AVB, the short way round, on the circle about V through A or B.
  void DrawAngleArc(Canvas& canvas, Point2 V, Point2 A, Point2 B);
  // The same with the arms ordered by x first: the arc starts on the arm whose point has the larger x.
  void DrawAngleArcOrdered(Canvas& canvas, Point2 V, Point2 A, Point2 B);

 private:
  void CmHideLines();
  void CmHideColors();
  void CmThickerPrint();
  void RepaintFigureLayer();
};
