#pragma once
// A figure with the object tables beside the point tables of FigureModel: segments, circles, equidistant curves,
// horocycles and the polygons points are placed on. It is made for one geometry (the plane, either hyperbolic
// model, the unit sphere, or space), whose geometry object it keeps, and binds the families of the steps that
// every geometry shares (StepFamilies.h): triangles and quadrilaterals from data, circles, points on objects,
// segments, rays and lines, their extension and deletion, pens of objects. It rebuilds its tables by replaying
// the history (undo, redo, a changed parameter). The document windows of each geometry own one, or a figure of
// their own made from it that binds their own families too.
#include <memory>
#include <string>

#include "figure/ConicNode.h"
#include "figure/FigureModel.h"
#include "figure/FigureObjectTables.h"
#include "figure/Geometry.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/InputDispatcher.h"
#include "figure/TriangleFromData.h"
#include "kernel/PenSpec.h"
#include "base/RandomSource.h"
#include "base/StatusCodes.h"

// Largest number of vertices of a polygon that a point is placed on.
inline constexpr int POLYGON_POINT_MAX_VERTICES = 24;
// Operand that marks the degenerate side of a triangle (16, 17, 18).
inline constexpr int TRIANGLE_DEGENERATE_OPERAND = 20;
// Ring circles around a central circle: 3 to 49 (the central circle lists every contact point).
inline constexpr int RING_MIN_CIRCLES = 3;
inline constexpr int RING_MAX_CIRCLES = CIRCLE_POINT_SLOTS - 1;

// The geometry object's class, under a name that BaseFigure::Geometry() does not hide.
using GeometryObject = Geometry;

class BaseFigure : public FigureModel, public InputHandlers {
 public:
  // The spherical geometry keeps space points; the others plane points unless dimension is 3 (a space figure).
  explicit BaseFigure(FigureGeometry geometry = FigureGeometry::Euclidean, int dimension = 2);

  FigureGeometry Geometry() const { return geometry_; }
  // A hyperbolic figure changes its model (disk or upper half-plane); the points keep their coordinates, so the
  // caller maps them first. Nothing for a figure of another geometry.
  void SetHyperbolicModel(HyperbolicModel model);
  // The geometry object the executors measure and construct with.
  const GeometryObject& Geo() const { return *geo_; }
  FigureObjectTables& Objects() { return objects_; }
  const FigureObjectTables& Objects() const { return objects_; }
  const PenSpec& CurrentPen() const { return pen_; }
  // Whether the images of transformed segments and circles keep their originals' pens (else the default pen).
  bool CopyImageProperties() const { return copyImageProperties_; }
  void SetCopyImageProperties(bool on) { copyImageProperties_ = on; }
  // The source of the random values drawn on a step's first run (tests plug in a fixed one); without one a
  // fixed fallback generator.
  void SetRandomSource(RandomRealSource* source) { random_ = source; }
  RandomRealSource& Random();
  // The part of the plane shown where the figure is drawn (centre and half width and height): a figure built
  // from typed data is put there on its first run. A figure without a window shows 5 about the origin.
  virtual void ShownArea(Point2& centre, Point2& half) const {
    centre = {0, 0};
    half = {5, 5};
  }

  // The pen becomes each stored value plus one.
  void SetCurrentPen(short colour, short width, short style);
  // FigureModel: the object tables join the points.
  bool NamesObject(OperandKind kind, int value) const override;
  ObjectCounts CountObjects() const override {
    ObjectCounts counts = FigureModel::CountObjects();
    counts.last[RESERVED_SEGMENTS] = objects_.segments.Last();
    counts.last[RESERVED_CIRCLES] = objects_.circles.Last();
    counts.last[RESERVED_HYPERCYCLES] = objects_.hypercycles.Last();
    counts.last[RESERVED_HOROCYCLES] = objects_.horocycles.Last();
    return counts;
  }
  void AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles) override;
  short RoomFor(const StepShare& share, const Reservation& reservation) const override;

  // Point i as a plane point (the figure's own coordinates), as a space point, and as the geometry's position.
  Point2 Plane(int i) const {
    const PointArrays& a = Points().Arrays();
    return a.plane && i >= 0 && i < a.planeCount ? a.plane[i] : Point2{};
  }
  Point3 Space(int i) const {
    const PointArrays& a = Points().Arrays();
    return a.space && i >= 0 && i < a.spaceCount ? a.space[i] : Point3{};
  }
  Position PositionOf(int i) const { return planePoints_ ? AsPosition(Plane(i)) : Space(i); }
  // Stores a position into a point slot (the next free slots take a construction's points before they are
  // claimed); nothing outside the figure's coordinates.
  void SetPosition(int slot, const Position& p);
  // Adds an alive point at p with the group and the lowest free label; -1 when the store is full.
  int AddPointAt(const Position& p, short group);
  // The distance of two points in the figure's geometry (arc length on the sphere).
  Real PointDistance(int a, int b) const;
  // Whether the tables take that many more points, segments and circles.
  bool HasRoom(int points, int segments, int circles) const;
  // The next group number: one above the highest group of an existing point.
  short NextGroup() const;
  // The position parameter that the first run left in the next free point slot.
  Real NextSlotParameter() const;

  // Closes the list (points[n] = points[0]) and writes the n side lengths to out[1..n], their sum to out[0].
  void PolygonSideLengths(int n, short* points, Real* out) const;
  // Adds n alive points after the last one (coordinates already in their slots) with the group and n segments
  // in the current pen joining point j to the point step places further on its cycle. False (nothing added)
  // when the point or segment table has no room for them.
  bool AddPolygonWithSides(int n, short group, int step);
  // The n points already stored in the next free slots become a polygon of the next group in the pen of the
  // step's operands 3..5.
  void AddStepPolygon(int n, const ConstructionStep& step);
  // The curve the geometry keeps beside segment for its line through points a and b, and the frame beside circle
  // about centre through point (nothing where the geometry keeps none). SetSegmentCurve gives 0, or the status of
  // points that give no line.
  short SetSegmentCurve(int segment, int a, int b);
  void SetCircleFrame(int circle, int centre, int point);
  // The equidistant curve of hyperbolic line (segment record) through point; false when it cannot be formed.
  bool ComputeHypercycle(HyperbolicCurve& record, int line, int point);
  // The horocycle through a tangent at a to the direction b -> c; false when the points do not fix one.
  bool ComputeHorocycle(HyperbolicCurve& record, int a, int b, int c);

  // Point placement on objects with the lowest free label: 0, or 9 when the point could not be made or entered
  // in the object's list. On a segment: at t of the way from a to b, in the list in its order along the
  // segment; on a circle: its first point turned about the centre by t radians. Both take the group that a and
  // b share.
  short PlacePointOnSegment(short a, short b, short segment, Real t);
  short PlacePointOnCircle(short a, short b, short circle, Real t);
  // Puts a point at position x (only its fractional part counts) along the perimeter of polygon.
  short PlacePointOnPolygon(int polygon, short group, Real x);

  // The circle's description ("središte A; kroz B; polumjer 3"); returns its alive byte (0 outside the table).
  int DescribeCircle(int i, std::string& out, bool firstOnly, bool withNumbers, bool withEquation) const;
  // One line of a conic list: what defines the conic (foci, directrix, eccentricity) and its colour.
  std::string DescribeConicNode(const ConicNode& node) const;
  std::string CircleLabelText(int i) const;
  std::string SegmentLabelText(int i) const;
  std::string HypercycleLabelText(int i) const;
  std::string HorocycleLabelText(int i) const;
  bool SegmentAlive(int i) const;
  bool CircleAlive(int i) const;

  // InputHandlers
  // The point-on-polygon input: text 1 the vertex labels, text 2 the typed position, choice 2 for a typed
  // position (otherwise the point is movable). 0 when the step was committed, else its status: 2 for an empty
  // list or a label that names no point, 17 for more than 24 vertices.
  short InputPointOnPolygon(const InputArgs& args) override;
  // The typed-label constructions (figure/TypedLabelInputs.cpp). Each builds its steps as a creating command
  // does (ExecuteCreatingStep) and returns 0 or the status to show.
  // Two lines, each named by two points joined by a segment: their intersection (103). 2 for anything else.
  short InputIntersection(const InputArgs& args) override;
  // Text 1 a line (two joined points, or "XX" / "YY" for an axis), text 2 a point; value 2 the parallel, 3 the
  // perpendicular, 4 the foot of the perpendicular (115).
  short InputLineThroughPoint(const InputArgs& args) override;
  // Text 1 the initial ray (two labels), text 2 the angle: a ray at that angle (114).
  short InputAngle(const InputArgs& args) override;
  // Text 1 pairs of centre and point, text 2 the angle: a point on each circle at that angle (102), up to the
  // first pair that fails.
  short InputPointOnCircleAtAngle(const InputArgs& args) override;
  // Text 1 the points, texts 2 to 4 the relative coordinates; value 1 a point on each listed segment (101; in a
  // space figure 401), 2 a point of a triangle (106; space 401), 3 a point of a tetrahedron (space 401).
  short InputPointByRelativeCoordinates(const InputArgs& args) override;
  // Text 0 the number of vertices n, text 1 a list of labels: a regular n-gon (149) glued on the segment of each
  // two consecutive labels that name points, to its left. 17 unless n is a whole number of at least 3, 1 for
  // fewer than two labels, 2 when no two consecutive labels name points; else the status of the last polygon
  // that could not be made (the others are made).
  short InputGlueRegularPolygon(const InputArgs& args) override;
  // Texts 1 and 2 two lines, each by two joined points: their common perpendicular (139).
  short InputCommonPerpendicular(const InputArgs& args) override;
  short InputSwapLabels(const InputArgs& args) override { return SwapOrRenameLabels(args.text[0], args.text[1]); }

 protected:
  void ClearFigureTables() override;

 private:
  FigureGeometry geometry_;
  std::unique_ptr<GeometryObject> geo_;
  bool planePoints_;  // the geometry's points are plane points
  bool lineCurves_;   // it keeps a curve beside each segment
  bool circleFrames_;  // it keeps a frame beside each circle
  FigureObjectTables objects_;
  PenSpec pen_{0, 1, 0};
  RandomRealSource* random_ = nullptr;
  bool copyImageProperties_ = false;
};
