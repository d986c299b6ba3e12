#pragma once
// Filled regions, the clipping of polygons to the view, and circle arcs and angle arcs, in every back end.
//
// A fill goes to the output the window draws for: on the screen, the picture layers and metafiles as a region cut
// to the picture; on a printer page as a device polygon; in PiCTeX as shading; in SVG as a polygon element. The
// polygon is cut to the view first for the printer and the exports. The caller has selected the fill's brush and
// pen on the device context; the exports take the colour and hatch from the arguments.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "figure/FillPolygon.h"
#include "figwin/TPreKestWin.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/PenSpec.h"
#include "platform/CommandRouting.h"

class TFillWin : public CommandLayer<TFillWin, TPreKestWin> {
 public:
  TFillWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TFillWin() override;

  static CommandTable<TFillWin> Commands();

  // 1: the segment painters of the plane and spherical windows draw no segment, ray or line.
  uint8_t HideLines = 0;
  // 1: the list of filled polygons is not painted.
  uint8_t HideColors = 0;

  // Virtual operations of this layer, in the order of their slots.
  // The image of a space point on the view plane; the space window projects, this layer leaves `out` alone.
  virtual void ProjectPoint3(Point3 point, Point2& out) {
    (void)point;
    (void)out;
  }
  // Fills a polygon of sphere points; the spherical window does it, this layer fills nothing.
  virtual bool FillSphericalPolygon(DeviceContext& dc, std::span<const int16_t> list, const FillPolygon& fill) {
    (void)dc;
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

  // Fills of figure points. `list` holds point numbers up to its first negative entry.
  bool FillPointPolygon(DeviceContext& dc, std::span<const int16_t> list, const FillPolygon& fill);
  // The coordinates of the listed points; false when one is not alive (the points gathered so far stay).
  bool GatherPolygonPoints(std::span<const int16_t> list, std::vector<Point2>& out) const;
  // The sides are hyperbolic segments in the window's model. A polygon with a vertex that is not alive is not
  // painted, as in the Euclidean fill.
  bool FillHyperbolicPolygon(DeviceContext& dc, std::span<const int16_t> list, const FillPolygon& fill);

  // Fills of world polygons and circles.
  bool FillWorldPolygon(DeviceContext& dc, std::span<const Point2> points, int16_t color, bool clip, int16_t hatch);
  // The polygon (winding rule) cut to the picture, painted with the current brush and no outline.
  bool PaintPolygonRegion(DeviceContext& dc, std::span<const Point2> points);
  // One device polygon with the current pen and brush.
  bool DrawWorldPolygon(DeviceContext& dc, std::span<const Point2> points);
  // The disk (360) or the sector about Z from S counter-clockwise through `degrees`.
  void FillCircleRegion(DeviceContext& dc, Point2 Z, Point2 S, Real degrees, int16_t strokeColor, int16_t fillColor,
                        int16_t hatch);
  // The part of the picture above the real axis: the background of the half-plane model (colour slot 10).
  bool FillUpperHalfPlane(DeviceContext& dc);
  // SampleArc (figwin/ArcSampling.h) in the window's view.
  int SampleArc(Point2 Z, Point2 V, Real angle, Point2* out) const;

  // Circle arcs: the arc about Z from S through `angle` radians, cut to the view.
  void DrawArcAroundCentre(DeviceContext& dc, Point2 Z, Point2 S, Real angle, const PenSpec& pen);
  // One arc from S to E that needs no cutting.
  void DrawArcPrimitive(DeviceContext& dc, Point2 Z, Point2 S, Point2 E, Real angle, const PenSpec& pen);
  // A "\circulararc" in the open PiCTeX file, with a larger plot symbol for pen widths of 2 and more.
  void WritePictexPenArc(Point2 Z, Point2 S, Real degrees, int16_t width);
  // The arc at the vertex V of the angle AVB, the short way round, on the circle about V through A or B.
  void DrawAngleArc(DeviceContext& dc, Point2 V, Point2 A, Point2 B, const PenSpec& pen);
  // The same with the arms ordered by x first: the arc starts on the arm whose point has the larger x.
  void DrawAngleArcOrdered(DeviceContext& dc, Point2 V, Point2 A, Point2 B, const PenSpec& pen);

 private:
  void CmHideLines();
  void CmHideColors();
  void CmThickerPrint();
  void RepaintFigureLayer();
  DevicePoint ToDevice(Point2 p) const;
};
