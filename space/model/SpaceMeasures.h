#pragma once
// Typed expressions in a space window measure the space figure: a run of labels is a point (A), a distance (AB) or
// the area of the flat polygon (ABC...); ABC|DEF is the dihedral angle between the planes ABC and DEF; <ABC the
// angle at B in degrees; [X](A), [Y](A), [Z](A) the coordinates; [SVOL](AB) the volume of the sphere about A through
// B; [CVOL](ABC) the volume of the cone of base centre A, base radius AB and height AC; [PIE](AB) the area and
// [CIR](AB) the length of the circle about A through B; [PER](ABC...) the perimeter of the polygon; [ARC](ABC) the
// arc about B from A through the angle ABC; <<OABC... the solid angle at O of the polygon ABC...; and
// [SLICE](ABC,DEFG...) the area of the section of the solid DEFG... by the plane ABC.
#include <vector>

#include "figure/ExprPointResolver.h"
#include "kernel/Point.h"

class SpaceFigure;

// The dihedral angle in degrees, 0..180, between the planes p[0]p[1]p[2] and p[3]p[4]p[5] (the angle between
// their normals, not reduced to an acute one): 0 with it, or 1 when one of the triples is collinear.
short DihedralAngle(const Point3 p[6], Real& degrees);

// The area of the section of the convex solid spanned by the n points by the plane through a, b, c: 0 with it (0
// when the plane misses the solid), ERR_COLLINEAR_POINTS for plane points on one line. Allocates nothing: `scratch`
// holds SectionScratchSize(n) points.
inline constexpr int SectionCrossings(int n) { return n * (n + 1) / 2; }
inline constexpr int SectionScratchSize(int n) { return 3 * SectionCrossings(n) + 2; }
short PlaneSectionArea(const Point3& a, const Point3& b, const Point3& c, const Point3* solid, int n, Real& area,
                       Point2* scratch);

class SpaceExpressionResolver : public ExprPointResolver {
 public:
  static constexpr short BAR = '|';
  // The most solid points one section call keeps (further labels overwrite the last place).
  static constexpr int MAX_SLICE_POINTS = 60;

  explicit SpaceExpressionResolver(const SpaceFigure& figure);

  short ResolveSliceFunctions(ExprTokenList& tokens) override;
  short ResolveObjectFunctions(ExprTokenList& tokens) override;

 protected:
  bool Measures(short code) const override;
  bool CountFits(short code, int n) const override;
  short Measure(short code, const short* points, int n, ExprValue& value, short& kind) override;

 private:
  // Every "ABC|DEF" becomes its dihedral angle; a bar anywhere else is a status. The last status met, or 0.
  short ResolveDihedralAngles(ExprTokenList& tokens);
  // The first token after the run of labels that starts at `from`.
  static int LabelRunEnd(const ExprTokenList& tokens, int from);
  short ResolveSlice(ExprTokenList& tokens, int at);

  const SpaceFigure& figure_;
  Point3 polygon_[MAX_POINTS + 3] = {};  // the vertices and the copies the polygon measures append
  Point3 slice_[MAX_SLICE_POINTS] = {};
  std::vector<Point2> scratch_;
};
