#pragma once
// The figure of a plane window (Euclidean or hyperbolic): the shared steps and the plane windows' own families
// (PlaneSteps.h), and the free point that a mouse click or a command places.
#include <functional>
#include <string>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/FillPolygon.h"
#include "plane/model/PlaneTransforms.h"

class PlaneFigure : public BaseFigure {
 public:
  explicit PlaneFigure(FigureGeometry geometry);

  // The part of the plane the window shows: its centre and half width and height. Random figures are placed
  // in it on their first run.
  struct ViewBox {
    Point2 centre{0, 0};
    Point2 half{5, 5};
    Real pixel = 0.01L;  // the world width of one pixel
  };
  void SetViewBox(std::function<ViewBox()> source) { viewBox_ = std::move(source); }
  ViewBox CurrentViewBox() const { return viewBox_ ? viewBox_() : ViewBox{}; }
  void ShownArea(Point2& centre, Point2& half) const override {
    const ViewBox box = CurrentViewBox();
    centre = box.centre;
    half = box.half;
  }

  // Whether a step of the figure places a random figure (the randomize command has something to draw anew).
  // Every replay starts without and each such step notes itself.
  bool HasRandomSteps() const { return hasRandomSteps_; }
  void NoteRandomStep() { hasRandomSteps_ = true; }

  // Whether a segment or ray meets other lines and circles beyond its drawn part too (intersections then grow
  // the lines to their meeting points). Off in a new figure.
  bool AutoExtendLines() const { return autoExtendLines_; }
  void SetAutoExtendLines(bool on) { autoExtendLines_ = on; }
  // Within this distance a computed meeting point is a point the figure has already: a thousandth of a pixel.
  Real CoincidenceTolerance() const { return 0.001L * CurrentViewBox().pixel; }

  // How a point's coordinates read in a Euclidean free point's history line (the window's number format).
  void SetCoordinatesText(std::function<std::string(Point2)> format) { coordinatesText_ = std::move(format); }
  std::string CoordinatesText(Point2 p) const { return coordinatesText_ ? coordinatesText_(p) : std::string{}; }

  // The input of a point by its coordinates (two typed expressions): 116 when the point table is full, else the
  // step's status; a failing step leaves the tables as they were.
  short InputPointXY(const InputArgs& args) override;

  // The done step that made point i, found by replaying the history from empty tables one step at a time; the
  // whole figure is rebuilt afterwards. -1 when no step made it.
  int StepThatMadePoint(int point);

  // Whether the figure still needs the point before it may be deleted: ERR_CIRCLE_DATA_NEEDED when an alive
  // circle has it as its centre or as its only point (circles are searched first), else ERR_SEGMENT_NEEDED when
  // it is on an alive segment, ray or line that has only its two defining points; 0 when nothing needs it.
  short CheckPointUnused(int point) const;

  // Rays at an angle (PlaneRays.cpp). A new point N with the label (the lowest free one when the label is in
  // use) and the ray from a through N in the current pen; the new segment's index, or -1 with nothing added
  // when the point or segment table is full. Euclidean: N = a + 0.69314718056 v, v = b - a turned by the angle
  // (radians, counter-clockwise). Hyperbolic: N lies at disk radius 0.577 from a seen with a at the centre of
  // the disk, in the direction of b turned by the angle, and the ray keeps its hyperbolic line.
  int AddRayAtAngle(short a, short b, Real angle, short label);
  int AddHyperbolicRayAtAngle(short a, short b, Real angle, short label);
  // The hyperbolic angle at v from the line to a to the line to b, as a fraction of a full turn
  // (counter-clockwise positive).
  Real AngleAsTurnFraction(Point2 v, Point2 a, Point2 b) const;
  // Where x lies along the hyperbolic line of segment s, measured from point g (0) to point h (1) in
  // proportion to the hyperbolic distance; 0 when g and h coincide or the segment keeps no line.
  Real HyperbolicSegmentPosition(int s, Point2 x, short g, short h) const;

  // The image engine of the transformations (PlaneTransforms.h).
  PlaneImages& Images() { return images_; }
  // The reflection dialog's input: text 0 the two mirror points, text 1 the vertices (upper-cased); the step 147
  // runs as a creating step. 2 unless the mirror text names exactly two existing points.
  short InputReflection(const InputArgs& args) override;
  // The attached copies' input: text 0 the polygon (its first two points P1 P2 are the side that is attached),
  // text 1 the edges, each consecutive pair of existing points E1 E2 getting one step 155 that puts a copy of the
  // polygon with P1 on E1 and P2 on E2 (the side P1 P2 left out when E1 E2 is a segment already). 1 unless both
  // texts name two points; 2 when no copy was made; else the status of the last step tried.
  short InputGluePolygon(const InputArgs& args) override;
  // The hyperbolic constructions from a line (text 0: two points joined by a segment) and a point (text 1): the
  // limiting parallels through the point (step 119, in the current pen), the equidistant curve of the line through
  // the point (130) and the horocycle touching the line at the point (138). 2 when the point or one of the line's
  // two points is not named, 122 when the line's two labels name one point, 135 when no segment joins them, 9 in
  // a Euclidean figure; else the step's status (a failed step leaves nothing behind).
  short InputHyperbolicParallel(const InputArgs& args) override;
  short InputEquidistantCurve(const InputArgs& args) override;
  short InputHorocycle(const InputArgs& args) override;

  // The fills the first run of a step made for the window's fill list (the hyperbolic tessellation seed's: every
  // second triangle), each a polygon through the step's points; the window takes them when it commits the step.
  std::vector<FillPolygon>& MadeFills() { return madeFills_; }

 protected:
  void ClearFigureTables() override;

 private:
  std::function<std::string(Point2)> coordinatesText_;
  std::function<ViewBox()> viewBox_;
  bool hasRandomSteps_ = false;
  bool autoExtendLines_ = false;
  PlaneImages images_{*this};
  std::vector<FillPolygon> madeFills_;
};
