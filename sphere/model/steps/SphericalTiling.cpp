// 31 the tessellation of the sphere by the mirror triangles of a reflection group: operand 0 the kind (0 the
// dihedral group, 1..3 the tetrahedral, octahedral and icosahedral groups), 1..3 the triangle (p, q, r), whose r
// is the order n of the dihedral kind. It makes the table's points with hidden labels and, for each mirror great
// circle, a whole great circle listing the points on it in order.
//
// The first run writes the table's points into the slots the new points take and stores the last point and the
// number of segments in operands 4 and 5; a replay finds the points where the first run, or a turn of the whole
// figure since, left them. The filled triangles belong to the window that shows the tessellation.
#include "figure/SegmentRecord.h"
#include "figure/StepCodes.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"
#include "sphere/model/SphericalTessellations.h"

namespace {

namespace op = operands;

constexpr int kOperandKind = 0;
constexpr int kOperandOrder = 3;
constexpr int kOperandLastPoint = 4;
constexpr int kOperandSegmentCount = 5;

SphericalTessellation TableOf(const ConstructionStep& step) {
  return TessellationOf(static_cast<TessellationGroup>(step.operands[kOperandKind]), step.operands[kOperandOrder]);
}

StepShare TilingShare(const ConstructionStep& step) {
  StepShare share;
  const short kind = step.operands[kOperandKind];
  const short n = step.operands[kOperandOrder];
  if (kind == static_cast<short>(TessellationGroup::Dihedral)) {
    if (n < kFewestDihedralOrder || n > kMostDihedralOrder) return share;
    share.counts[RESERVED_POINTS] = 2 * n + 2;
    share.counts[RESERVED_SEGMENTS] = n + 1;
    return share;
  }
  const SphericalTessellation& table = PolyhedralTessellation(static_cast<TessellationGroup>(kind));
  share.counts[RESERVED_POINTS] = static_cast<int>(table.points.size());
  share.counts[RESERVED_SEGMENTS] = static_cast<int>(table.circles.size());
  return share;
}

short SphericalTiling(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  const SphericalTessellation table = TableOf(run.step);
  const int first = figure.Points().LastPoint() + 1;
  const int count = static_cast<int>(table.points.size());
  if (run.FirstRun()) {
    for (int k = 0; k < count; ++k) figure.SetPosition(first + k, table.points[static_cast<std::size_t>(k)]);
  }
  figure.Points().AddLabelledPoints(count, -1, run.FirstRun(), 0, 0);
  figure.SetCurrentPen(-1, -1, -1);
  for (const std::vector<int>& circle : table.circles) {
    const int s = figure.AddArc(first + circle.front(), first + circle.back(), true);
    SegmentRecord& seg = figure.Objects().segments[s];
    for (std::size_t k = 1; k + 1 < circle.size(); ++k) {
      InsertSegmentPoint(seg, static_cast<short>(first + circle[k]), static_cast<int>(k));
    }
  }
  if (run.FirstRun()) {
    run.step.operands[kOperandLastPoint] = static_cast<short>(figure.Points().LastPoint());
    run.step.operands[kOperandSegmentCount] = static_cast<short>(figure.Objects().segments.Last() + 1);
  }
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_SPHERICAL_TILING,
     .operands = Operands(op::Count(kOperandKind, 0, 3), op::Value(1), op::Value(2),
                          op::Count(kOperandOrder, kFewestDihedralOrder, kMostDihedralOrder), op::Value(4),
                          op::Value(5), op::Text(0)),
     .history = HT_SPHERICAL_TILING, .reserves = ReservesBy(TilingShare), .execute = SphericalTiling},
};

}  // namespace

StepFamily SphericalTilingSteps() { return MakeStepFamily("sphere tessellations", kRows); }
