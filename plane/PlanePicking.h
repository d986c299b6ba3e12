#pragma once
// Finding the lines, circles and curves of a plane figure (Euclidean, or in either hyperbolic model) under the
// mouse. The window paints its figure through a picker canvas (draw/PickerCanvas.h), which records every object
// drawn within the pick tolerance with the point of it nearest to the click; the position values of those points
// on their objects come from here, and so do the hit tests of one segment and one circle.
#include <vector>

#include "draw/PickerCanvas.h"
#include "figure/FigureObjectTables.h"
#include "figure/PointTables.h"
#include "figwin/painters/PickKinds.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

// Pick tolerance of lines, circles and points to drag, in pixels (times the world width of a pixel).
inline constexpr int kPickPixels = 5;
// Reach of the point hit of a right click, in pixels along each axis.
inline constexpr int kPointHitPixels = 4;

// The foot F of the perpendicular from P to the line AB, with its position t along it (0 at A, 1 at B). A hit
// when F lies within `tolerance` of P along both axes: P becomes F, and the hit counts for 0 <= t <= 1, before A
// only when the line is open at its start, beyond B only when it is open at its end. False when A and B coincide.
bool HitTestSegment(Point2 A, Point2 B, Point2& P, Real& t, Real tolerance, bool openAtStart, bool openAtEnd);

// The circle about K through R, as an arc of `angle` degrees from R (counter-clockwise when positive). When P lies
// within `tolerance` of the circle, P becomes its foot on the circle and `angle` the fraction of the arc at P
// (-1 for an arc without angle); the hit counts strictly inside the arc (fractions 0 and 1 excluded).
bool HitTestCircle(Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P);

// Where P lies along the segment record from A (its first point) to B (its last point), as the model's
// coordinates show it: -1 before A unless the record is open at its start, 1 beyond B unless it is open at its
// end, else 0.
int LocateOnSegment(const SegmentRecord& seg, Point2 A, Point2 B, Point2 P);
// The foot F of the hyperbolic perpendicular from P to the line AB of the record. A hit when F lies within
// `tolerance` of P (taxicab) and LocateOnSegment places it on the record: P becomes F and t its position from A
// (0) to B (1) in hyperbolic distance, negative before A.
bool HitTestSegmentHyperbolic(HyperbolicModel model, const SegmentRecord& seg, Point2 A, Point2 B, Point2& P,
                              Real tolerance, Real& t);
// HitTestCircle after the isometry that takes the hyperbolic centre K to the centre of the disk; the foot is taken
// back into the model, and the arc's end points count as hits.
bool HitTestCircleHyperbolic(HyperbolicModel model, Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P);

// The first two objects hit of one kind, in painting order (their index order), -1 when fewer, and the position
// value of the first hit.
struct PickResult {
  int first = -1;
  int second = -1;
  Real value = 0;
  // The directed angle from the circle's first point to the hit about its centre, in radians (circles only).
  Real turn = 0;
};

struct PlanePicks {
  PickResult segments;   // value: t from the record's first point (0) to its last (1)
  PickResult circles;    // value: the fraction of the arc (0.5 when none is hit)
  PickResult equidistants;
  PickResult horocycles;
  // How many objects were hit (at most two of each kind count).
  int Count() const;
};

// The picker's hits as the objects' position values. `model` is null in the Euclidean plane; `tolerance` is the
// pick tolerance the hits were found with. A hit that gives no place on its object (the very end of a Euclidean
// arc) does not count.
PlanePicks CollectPlanePicks(const std::vector<PickHit>& hits, const FigureObjectTables& objects,
                             const PointTables& points, const HyperbolicModel* model, Real tolerance);

// The position value of the place on equidistant curve i (its arc fraction from the first ideal end, or t along a
// straight one) or on horocycle i (the fraction of the full turn from its point about the centre of its circle)
// nearest to `world`, as a point made there stores it; false when `world` lies farther than `tolerance` from the
// curve or beyond the ends of an equidistant curve's arc.
bool EquidistantPosition(const FigureObjectTables& objects, const PointTables& points, int curve, Point2 world,
                         Real tolerance, Real& value);
bool HorocyclePosition(const FigureObjectTables& objects, int curve, Point2 world, Real tolerance, Real& value);

// The first alive point (lowest number) within the reach along each axis of `world`, -1 when none.
int FindPointAtClick(const PointTables& points, Point2 world, Point2 reach);
