#pragma once
// The conic lists of a plane figure. Conics are no construction steps: they are given by points of the figure and
// drawn from the points' current places, so they follow the figure when a point moves. List A holds conics by two
// foci and a typed eccentricity, list B conics by two foci and a point on them (ellipse or hyperbola) or by a
// directrix through two points, a focus and a typed eccentricity, list C conics through five points. The lists
// keep their nodes as the file holds them (plane/KeptRecordLists.h), newest first; this reads and writes a node's
// fields and works out the curve a node stands for.
#include <cstdint>
#include <span>

#include "figure/ConicNode.h"
#include "kernel/Conic5Node.h"
#include "kernel/Point.h"

class BinReader;
class KeptRecordList;

// The list B kinds; list A nodes are always of kind 4.
inline constexpr short CONIC_B_ELLIPSE = 0;
inline constexpr short CONIC_B_FOCUS_DIRECTRIX = 1;
inline constexpr short CONIC_B_HYPERBOLA = 2;
inline constexpr short CONIC_A_KIND = 4;

// A 65-byte node of lists A and B: int16 a, b, c, colour and kind, the 41-byte text, the 80-bit value and the four
// link bytes. Encoding leaves the link bytes as they are.
ConicNode DecodeConicNode(const uint8_t* record);
void EncodeConicNode(const ConicNode& node, uint8_t* record);
// A 270-byte node of list C; encoding leaves the link bytes as they are.
Conic5Node DecodeConic5Node(const uint8_t* record);
void EncodeConic5Node(const Conic5Node& node, uint8_t* record);

// A list B block as older files hold it: the int16 count, then 14-byte nodes (int16 a, b, c, colour, kind and a
// link). Each node becomes a current one with the text "1.0" and the value 1. False, the list as it was, for a
// damaged block (a count beyond the bytes, a point or colour out of range, an unknown kind); the reader fails.
bool ReadOlderConicListB(BinReader& in, KeptRecordList& list);

// The curve a conic node stands for, in world coordinates.
enum class ConicForm : uint8_t {
  None,       // nothing to draw (the data do not fix a curve)
  Ellipse,    // p[0] the centre, p[1] and p[2] the semi-axis vectors U, V: p0 + U cos t + V sin t
  Hyperbola,  // p[0] the centre, p[1] the transverse and p[2] the conjugate semi-axis vector: p0 + (U + V sin t) / cos t
  Parabola,   // the directrix through p[0] and p[1], the focus p[2]
  Circle,     // about p[0] through p[1]
  Lines,      // the whole line through p[0] and p[1], and with lineCount 2 the one through p[2] and p[3]
};

struct ConicCurve {
  ConicForm form = ConicForm::None;
  Point2 p[4];
  int lineCount = 0;
};

// List A: foci F1, F2 and the eccentricity e; an ellipse up to e = 1, a hyperbola beyond. None for e near 0 or
// coinciding foci.
ConicCurve ConicByFociAndEccentricity(Point2 F1, Point2 F2, Real e);
// List B, with the node's points a, b, c. Kind 1: the directrix through a and b, the focus c and the eccentricity
// `value` (none when negative; a parabola within 1e-13 of 1). Kinds 0 and 2: the ellipse or hyperbola with foci a
// and b through c; its eccentricity is written into `value`. With coinciding foci the ellipse is the circle about
// them through c and the hyperbola is none (value untouched).
ConicCurve ConicByThreePoints(short kind, Point2 a, Point2 b, Point2 c, Real& value);
// List C: the conic through the five points, its coefficients and normal form written into the node (the node is
// left alone when the points fix no conic). Ellipses, hyperbolas and parabolas, and the line or pair of lines a
// degenerate conic is; none for the other degenerate kinds.
ConicCurve ConicThroughNodePoints(Conic5Node& node, std::span<const Point2, 5> points);

// The samples the conics are drawn through: an ellipse or hyperbola at 150 equal steps of its parameter (151
// samples, the last closing the curve), a parabola at 300 equal steps along its directrix across the part of it
// that the box (centre, half sizes) shows. A sample that does not join the previous one begins a new piece: the
// hyperbola where it passes from one branch to the other, the parabola where a sample is missing (a focus on its
// directrix); `valid` is false for a sample that is no point at all.
struct CurveSample {
  Point2 p;
  bool valid = true;
  bool joinsPrevious = true;
};
inline constexpr int kConicSteps = 150;
inline constexpr int kParabolaSteps = 300;
void SampleCentralConic(const ConicCurve& curve, CurveSample (&samples)[kConicSteps + 1]);
// False, nothing written, when the directrix points coincide.
bool SampleParabola(const ConicCurve& curve, Point2 viewCentre, Point2 halfSize,
                    CurveSample (&samples)[kParabolaSteps + 1]);

// Points at a parameter on a conic, as the point-on-conic step places them. On an ellipse (axes: centre C, semi-axis
// vectors U, V) the point at the angle 2 pi t: C + U cos + V sin; on a hyperbola C + U / cos + V tan, the far point
// (e^42, e^42) where the cosine is below 1e-13 in size.
Point2 PointOnCentralConic(const Point2 axes[3], Real t, bool ellipse);
// On the parabola with the directrix through D1 and D2 and the focus F: with H the foot of F on the directrix,
// w = (H - F) / 2 and n = w turned a quarter turn counter-clockwise, H + t n - (1 + t^2 / 4) w; t = 0 is the vertex.
// D1 when the directrix points coincide.
Point2 PointOnParabola(Point2 D1, Point2 D2, Point2 F, Real t);
