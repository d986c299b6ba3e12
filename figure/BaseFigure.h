#pragma once
// A figure that computes the steps every geometry shares: triangles from data, circles by centre and point,
// points on segments, circles and polygons, segments, rays and lines, their extension and deletion, pens of
// objects. It owns the object tables beside the point tables of FigureModel, rebuilds them by replaying the
// history (undo, redo, a changed parameter) and works in the plane, in either hyperbolic model or on the
// unit sphere. The document windows of each geometry derive from it and add their own steps.
//
// Every executor checks each operand it reads from the step before use: a step read from a file that names
// missing objects fails with a status. A failed step reserves, as dead entries, exactly the objects it would
// have made, so the numbers used by later steps stay valid during a replay.
#include <string>

#include "figure/ConicNode.h"
#include "figure/FigureModel.h"
#include "figure/FigureObjectTables.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/InputDispatcher.h"
#include "figure/TriangleFromData.h"
#include "kernel/PenSpec.h"
#include "base/RandomSource.h"

// Statuses of the shared executors.
inline constexpr short STATUS_NOT_EVALUATED = 1;
inline constexpr short STATUS_OBJECT_MISSING = 2;
inline constexpr short STATUS_TABLE_FULL = 4;
inline constexpr short STATUS_NOT_INSERTED = 9;
inline constexpr short STATUS_NOT_POSITIVE = 14;
inline constexpr short STATUS_ANGLES_TOO_LARGE = 17;
inline constexpr short STATUS_NO_SUCH_LINE = 105;
inline constexpr short STATUS_TOO_CONCAVE = 144;

// Largest number of vertices of a polygon that a point is placed on.
inline constexpr int POLYGON_POINT_MAX_VERTICES = 24;
// Operand that marks the degenerate side of a triangle (16, 17, 18).
inline constexpr int TRIANGLE_DEGENERATE_OPERAND = 20;
// Ring circles around a central circle: 3 to 49 (the central circle lists every contact point).
inline constexpr int RING_MIN_CIRCLES = 3;
inline constexpr int RING_MAX_CIRCLES = CIRCLE_POINT_SLOTS - 1;

class BaseFigure : public FigureModel, public InputHandlers {
 public:
  // The spherical geometry keeps space points; the others plane points unless dimension is 3 (a space figure).
  explicit BaseFigure(FigureGeometry geometry = FigureGeometry::Euclidean, int dimension = 2);

  FigureGeometry Geometry() const { return geometry_; }
  FigureObjectTables& Objects() { return objects_; }
  const FigureObjectTables& Objects() const { return objects_; }
  const PenSpec& CurrentPen() const { return pen_; }
  // The source of the random values drawn on a step's first run (tests plug in a fixed one); without one a
  // fixed fallback generator.
  void SetRandomSource(RandomRealSource* source) { random_ = source; }
  RandomRealSource& Random();

  // The pen becomes each stored value plus one.
  void SetCurrentPen(short colour, short width, short style);
  // Positive counts reserve dead entries at the end of each table, negative counts drop entries from the end.
  // Nothing is reserved past a table's capacity; a drop never goes below an empty table.
  void AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles);

  // Point i as a plane point (the figure's own coordinates) and as a sphere point.
  Point2 Plane(int i) const;
  Point3 Space(int i) const;
  // The distance of two points in the figure's geometry (arc length on the sphere).
  Real PointDistance(int a, int b) const;

  // Closes the list (points[n] = points[0]) and writes the n side lengths to out[1..n], their sum to out[0].
  void PolygonSideLengths(int n, short* points, Real* out) const;
  // Adds n alive points after the last one (coordinates already in their slots) with the group and n segments
  // in the current pen joining point j to the point step places further on its cycle. False (nothing added)
  // when the point or segment table has no room for them.
  bool AddPolygonWithSides(int n, short group, int step);
  void SetHyperbolicLineThroughPoints(int segment, int a, int b);
  void SetGreatCircleThroughPoints(int segment, int a, int b);
  // The equidistant curve of hyperbolic line (segment record) through point; false when it cannot be formed.
  bool ComputeHypercycle(HyperbolicCurve& record, int line, int point);
  // The horocycle through a tangent at a to the direction b -> c; false when the points do not fix one.
  bool ComputeHorocycle(HyperbolicCurve& record, int a, int b, int c);
  // The circle's description ("središte A; kroz B; polumjer 3"); returns its alive byte (0 outside the table).
  int DescribeCircle(int i, std::string& out, bool firstOnly, bool withNumbers, bool withEquation) const;
  // One line of a conic list: what defines the conic (foci, directrix, eccentricity) and its colour.
  std::string DescribeConicNode(const ConicNode& node) const;
  std::string CircleLabelText(int i) const;
  std::string SegmentLabelText(int i) const;
  std::string HypercycleLabelText(int i) const;
  std::string HorocycleLabelText(int i) const;

  // StepExecutor
  short ExecuteTriangleFromData(TextBuffer* historyLine) override;
  short ExecuteCircleCentrePoint(TextBuffer* historyLine) override;
  // Parallelogram (56), kite (58) and isosceles trapezoid (63) from two sides (text pieces 1 and 3) and the
  // angle between them in degrees (piece 2); pen at operands 3..5.
  short ExecuteQuadrilateralFromSas(TextBuffer* historyLine) override;
  // The Apollonius circle of A and B (operands 0, 1) for the ratio k (text piece 1): its two points on line AB
  // and its centre are added, then the circle about the centre through the inner point; pen at 3..5.
  short ExecuteApolloniusCircle(TextBuffer* historyLine) override;
  short ExecutePointOnSegment(TextBuffer* historyLine) override;
  short ExecutePointOnCircleAtAngle(TextBuffer* historyLine) override;
  short ExecuteSegments(TextBuffer* historyLine) override;
  short ExecuteExtendSegment(TextBuffer* historyLine) override;
  short ExecuteDeleteLine(TextBuffer* historyLine) override;
  short ExecuteDeleteCircle(TextBuffer* historyLine) override;
  short ExecuteDeleteAllSegments(TextBuffer* historyLine) override;
  short ExecuteSetAttributes(TextBuffer* historyLine) override;
  // Ring of n circles around a central circle (operand 0 n, 1 the mode, 2 and 3 the points and circles it makes,
  // pen at 4..6; text piece 1 the central radius, piece 2 the ring radius of the open ring).
  short ExecuteCircleRing(TextBuffer* historyLine) override;
  short ExecuteMovablePointOnSegment(TextBuffer* historyLine) override;
  short ExecuteMovablePointOnCircle(TextBuffer* historyLine) override;
  short ExecuteMovablePointOnEquidistant(TextBuffer* historyLine) override;
  short ExecuteMovablePointOnHorocycle(TextBuffer* historyLine) override;
  short ExecutePointOnPolygon(TextBuffer* historyLine) override;
  short PlacePointOnSegment(short a, short b, short segment, Real t) override;
  short PlacePointOnCircle(short a, short b, short circle, Real t) override;
  short PlaceHyperbolicPointOnSegment(short a, short b, short segment, Real t) override;
  short PlaceHyperbolicPointOnCircle(short a, short b, short circle, Real t) override;
  // Puts a point at position x (only its fractional part counts) along the perimeter of polygon.
  virtual short PlacePointOnPolygon(int polygon, short group, Real x);

  // InputHandlers
  // The point-on-polygon input: text 1 the vertex labels, text 2 the typed position, choice 2 for a typed
  // position (otherwise the point is movable). 0 when the step was committed, else its status: 2 for an empty
  // list or a label that names no point, 17 for more than 24 vertices.
  short InputPointOnPolygon(const InputArgs& args) override;
  short InputSwapLabels(const InputArgs& args) override { return SwapOrRenameLabels(args.text[0], args.text[1]); }

 protected:
  void ClearFigureTables() override;
  // The next group number: one above the highest group of an existing point.
  short NextGroup() const;
  // Evaluates text piece (0..2) of the current step to a number; false when it is no number.
  bool EvaluatePiece(int piece, Real& out);
  // The Euclidean quadrilateral of the quadrilateral steps (code 56, 58 or 63) into out; the status. The
  // hyperbolic and spherical windows override it with their own constructions (the default refuses them).
  virtual short BuildQuadrilateralFromSas(StepCode code, const Real* reals, Point2 out[4]);
  // The position parameter that the first run left in the next free point slot.
  Real NextSlotParameter() const;

 private:
  bool SegmentAlive(int i) const;
  bool CircleAlive(int i) const;
  // Adds a point at p (plane) with the group and the lowest free label; -1 when the store is full.
  int AddPoint(const Point2& p, short group);
  int AddPoint(const Point3& p, short group);
  short DeleteObjects(bool circles, TextBuffer* historyLine);
  short PointOnCurve(bool circle, TextBuffer* historyLine);
  short PointOnHyperbolicCurve(bool horocycle, TextBuffer* historyLine);
  // Renders the executor's template into the line (nothing when no line is wanted).
  void Render(TextBuffer* line, HistoryTemplate tpl) const;
  // The same for a shared template whose first string word is the step's own.
  void RenderWithWord(TextBuffer* line, HistoryTemplateId id, short word) const;
  // The n points already stored in the next free slots become a polygon of the next group in the current step's
  // pen (operands 3..5).
  void AddStepPolygon(int n);

  FigureGeometry geometry_;
  FigureObjectTables objects_;
  PenSpec pen_{0, 1, 0};
  RandomRealSource* random_ = nullptr;
};
