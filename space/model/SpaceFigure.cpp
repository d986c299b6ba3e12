/*
 * Stores a three-dimensional figure in fixed-size tables whose used part ends at a last index, -1
 * when empty. Faces and round surfaces refer to points by slot, while planes, edges and the scene
 * box are derived from them. Writing a position refreshes none of these, so after a point moves
 * the planes, and where needed the box, must be computed again. A replay empties the tables and
 * runs the bound steps anew, with the point count stored in a step keeping the later point numbers
 * in place.
 */
#include "space/model/SpaceFigure.h"

#include <algorithm>
#include <cmath>

#include "base/RealText.h"
#include "figure/FaceRecord.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSteps.h"
#include "space/model/SpaceSteps.h"

namespace {

constexpr Real kSameRadius = 1e-13L;

// The normal of the polygon's plane by Newell's sums, counter-clockwise vertices giving the side they are seen
// from; zero for a polygon without area.
Point3 NewellNormal(const Point3* p, int n) {
  // Each sum collects twice the signed area of the polygon's shadow on one coordinate plane. The
  // unit square (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2): length twice the area,
  // pointing up.
  Point3 normal;
  for (int i = 0; i < n; ++i) {
    const Point3& a = p[i];
    const Point3& b = p[(i + 1) % n];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  return normal;
}

}  // namespace

// The tables get their full size at once, so a slot clamped to the capacity is a valid element
// even while the figure is empty.
SpaceFigure::SpaceFigure()
    : BaseFigure(FigureGeometry::Euclidean, 3),
      faces_(FACE_CAPACITY),
      planes_(FACE_CAPACITY),
      boxes_(FACE_CAPACITY),
      edges_(EDGE_CAPACITY),
      surfaces_(ROUND_SURFACE_CAPACITY),
      snapshot_(POINT_CAPACITY),
      images_(POINT_CAPACITY) {
  BindSteps(SpaceSolidSteps());
  BindSteps(SpaceLibrarySteps());
  BindSteps(SpacePolygonSteps());
  BindSteps(SphereTangentSteps());
  BindSteps(RoundSurfaceSteps());
  BindSteps(RoundSpherePointSteps());
  BindSteps(RoundIntersectionSteps());
  BindSteps(SpacePointSteps());
  BindSteps(SpaceTransformSteps());
  BindSteps(SpaceFootSteps());
  BindSteps(SpacePointOnCircleSteps());
  BindSteps(SpaceCutSteps());
  BindSteps(SpaceFaceAttributeSteps());
  BindSteps(SpaceAttachSteps());
  BindSteps(SolidOverPlaneBaseSteps());
  // The deletions of a space figure replace those every figure has.
  RebindSteps(SpaceDeletionSteps());
}

// Clamping keeps the access inside the table but silently yields an end slot, so a caller that
// must notice a bad index has to test it first.
int SpaceFigure::PointSlot(int i) { return i < 0 ? 0 : (i > LAST_POINT_SLOT ? LAST_POINT_SLOT : i); }

// The first table without room decides the status: the base class's tables, then faces, then round
// surfaces.
short SpaceFigure::RoomFor(const StepShare& share, const Reservation& reservation) const {
  if (const short status = BaseFigure::RoomFor(share, reservation); status != 0) return status;
  if (!HasRoomForFaces(share.roomOnly[ROOM_FACES])) return reservation.FullStatusOf(OBJECT_TABLES + ROOM_FACES);
  if (!HasRoomForRoundSurfaces(share.roomOnly[ROOM_ROUND_SURFACES])) {
    return reservation.FullStatusOf(OBJECT_TABLES + ROOM_ROUND_SURFACES);
  }
  return 0;
}

bool SpaceFigure::HasRoomForPoints(int n) const { return n >= 0 && Points().LastPoint() + n <= LAST_POINT_SLOT; }

// The bound is spaceCount and not the last point, so a position written ahead of its point being
// claimed can be read back.
Point3 SpaceFigure::Position(int i) const {
  const PointArrays& a = Points().Arrays();
  if (a.space == nullptr || i < 0 || i >= a.spaceCount) return {};
  return a.space[i];
}

bool SpaceFigure::SetPosition(int slot, const Point3& p) {
  const PointArrays& a = Points().Arrays();
  if (a.space == nullptr || slot < 0 || slot >= a.spaceCount) return false;
  a.space[slot] = p;
  return true;
}

int SpaceFigure::AddFace(int n, const short* vertices, short colour) {
  if (!HasRoomForFaces(1) || n < FACE_MIN_VERTICES || n > FACE_MAX_VERTICES || vertices == nullptr) return -1;
  for (int k = 0; k < n; ++k) {
    if (vertices[k] < 0 || vertices[k] > LAST_POINT_SLOT) return -1;
  }
  // All refusals come before this increment. The index must be claimed before the plane is
  // computed, because ComputeFacePlane ignores indices above lastFace_.
  const int index = ++lastFace_;
  Face& face = FaceAt(index);
  InitFaceFromList(face, n, vertices);
  face.fillColor = colour < 0 ? 1 : colour;
  ComputeFacePlane(index);
  return index;
}

void SpaceFigure::ComputeFacePlane(int i) {
  if (i < 0 || i > lastFace_) return;
  const Face& face = FaceAt(i);
  const int n = face.vertexCount;
  if (n < 3 || n > FACE_MAX_VERTICES) return;
  Plane3& plane = planes_[FaceSlot(i)];
  // The first three corners settle the plane when they can; the sum over all corners is only the
  // fallback for a collinear start.
  if (SetPlaneThroughPoints(Position(face.vertices[0]), Position(face.vertices[1]), Position(face.vertices[2]),
                            plane)) {
    return;
  }
  Point3 corners[FACE_MAX_VERTICES];
  for (int k = 0; k < n; ++k) corners[k] = Position(face.vertices[k]);
  Point3 normal = NewellNormal(corners, n);
  if (!Normalize3(normal)) {
    plane = Plane3{};
    return;
  }
  // The plane holds the points X with normal . X = d; a horizontal square at height 2,
  // counter-clockwise from above, gives (0, 0, 1, 2).
  plane = {normal.x, normal.y, normal.z, Dot3(normal, corners[0])};
}

void SpaceFigure::RecomputeFacePlanes(int point) {
  for (int i = 0; i <= lastFace_; ++i) {
    // Faces marked as not existing are recomputed as well.
    if (point < 0 || FindFaceVertex(FaceAt(i), static_cast<short>(point)) >= 0) ComputeFacePlane(i);
  }
}

int SpaceFigure::AddRoundSurface(const RoundSurface& s) {
  if (!HasRoomForRoundSurfaces(1)) return -1;
  surfaces_[SurfaceSlot(++lastSurface_)] = s;
  return lastSurface_;
}

int SpaceFigure::FindRoundSurfaceById(int id) const {
  for (int i = 0; i <= lastSurface_; ++i) {
    // The last two decimal digits of idCode are not part of the id: 1203 belongs to surface id 12.
    // Records are compared whether or not they still exist.
    if (RoundSurfaceAt(i).idCode / 100 == id) return i;
  }
  return -1;
}

int SpaceFigure::FindRoundSurface(short kind, const short* points, int n, const Real* radius) const {
  // The clamp keeps the comparison to four defining points; with n = 0 the kind, and the radius if
  // given, decide alone.
  n = std::clamp(n, 0, 4);
  for (int i = 0; i <= lastSurface_; ++i) {
    const RoundSurface& s = RoundSurfaceAt(i);
    if (s.kind != kind) continue;
    if (!std::equal(points, points + n, s.points)) continue;
    // Written as a negated <= so that a NaN on either side counts as a different radius.
    if (radius != nullptr && !(std::fabs(s.r[1] - *radius) <= kSameRadius)) continue;
    return i;
  }
  return -1;
}

int SpaceFigure::BuildEdgeList() {
  lastEdge_ = -1;
  // Each edge once, found by its ends in order (smaller first).
  std::vector<std::pair<short, short>> seen;
  for (int f = 0; f <= lastFace_; ++f) {
    const Face& face = FaceAt(f);
    if (face.exists == 0) continue;
    const int n = face.vertexCount;
    // A segment (2 vertices) is one edge; a polygon closes on its first vertex.
    const int sides = n == 2 ? 1 : n;
    for (int k = 0; k < sides; ++k) {
      const short a = face.vertices[k];
      // For the last side of a polygon this reads vertices[n], so the face's list must repeat its
      // first point there.
      const short b = face.vertices[k + 1];
      if (a == b) continue;
      // Neighbouring faces run along a shared edge in opposite directions: 2-3 and 3-2 both give
      // the key (2, 3). The stored edge keeps the direction met first.
      const std::pair<short, short> key = a < b ? std::pair{a, b} : std::pair{b, a};
      const auto at = std::lower_bound(seen.begin(), seen.end(), key);
      if (at != seen.end() && *at == key) continue;
      if (lastEdge_ + 1 >= EDGE_CAPACITY) return lastEdge_;
      // Inserting at the lower bound keeps the list sorted, which the next binary search depends
      // on.
      seen.insert(at, key);
      // The cut starts at -1, so a rebuild forgets cut points noted on the edges before.
      edges_[static_cast<std::size_t>(++lastEdge_)] = {a, b, -1};
    }
  }
  return lastEdge_;
}

void SpaceFigure::SnapshotImagePoints() {
  // Slots beyond the last point keep whatever an earlier snapshot left there.
  for (int i = 0; i <= Points().LastPoint(); ++i) snapshot_[static_cast<std::size_t>(i)] = Position(i);
}

short SpaceFigure::NextSolidGroup() {
  // The counter stops at its maximum instead of overflowing; from then on every new solid gets
  // that same group.
  if (solidGroups_ < INT16_MAX) ++solidGroups_;
  return solidGroups_;
}

Point3 SpaceFigure::DefaultSolidPlace(const Point3& a, const Point3& b) const {
  // The leading :: picks the free function, which this member's name would otherwise hide.
  return ::DefaultSolidPlace(view_, Points().LastPoint() >= 0, a, b);
}

void SpaceFigure::ComputeSceneBox() {
  SceneBox box = EmptySceneBox();
  for (int i = 0; i <= Points().LastPoint(); ++i) {
    if (PointExists(i)) ExtendSceneBox(box, Position(i));
  }
  for (int i = 0; i <= lastSurface_; ++i) {
    const RoundSurface& s = RoundSurfaceAt(i);
    if (s.exists != 0) ExtendSceneBoxByRoundSurface(box, s, Position(s.points[0]), Position(s.points[1]));
  }
  // Finishing the box also updates the camera, and the tolerance it returns depends on the figure,
  // so both are stale until this runs after a change.
  coincidence_ = FinishSceneBox(view_, box);
}

void SpaceFigure::ClearSpaceDocument() {
  ClearFigureTables();
  surfaceIds_ = 0;
}

void SpaceFigure::ClearFigureTables() {
  // Only the last indices go back; old entries stay in the vectors until an append overwrites
  // them.
  BaseFigure::ClearFigureTables();
  lastFace_ = -1;
  lastEdge_ = -1;
  lastSurface_ = -1;
  solidGroups_ = 0;
  randomElements_ = false;
}

void SpaceFigure::TranslateImagePoints3(Real dx, Real dy, Real dz) {
  PointTables& points = Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    // Moves the images, not the points, and adds to what is there, so repeated calls accumulate.
    if (points.Selected(i) != 0) ImagePoint(i) = ImagePoint(i) + Point3{dx, dy, dz};
  }
}

bool SpaceFigure::SyncStepPointCount(ConstructionStep& step) {
  if (step.sequence < 0) {
    step.pointMark = static_cast<short>(Points().LastPoint());
    return true;
  }
  if (!StoredPointCountHolds(step)) return false;
  // With 12 stored and 9 as the last point, three placeholders are added; with 9 stored and 12
  // present the test above has already refused.
  KeepStoredCounts(step, CountObjects());
  return Points().LastPoint() == step.pointMark;
}

bool SpaceFigure::StoredPointCountHolds(const ConstructionStep& step) const {
  const int stored = step.pointMark;
  return stored >= -1 && stored <= LAST_POINT_SLOT && stored >= Points().LastPoint();
}

void SpaceFigure::KeepStoredCounts(const ConstructionStep& step, const ObjectCounts& /*start*/) {
  // The stored mark is an absolute index, so the counts at the start of the step are not needed.
  if (StoredPointCountHolds(step)) AdjustObjectCounts(step.pointMark - Points().LastPoint(), 0, 0, 0, 0);
}

int SpaceFigure::ParseFaceText(std::string text, Face& face) const {
  short list[FACE_MAX_VERTICES + 1];
  const int n = Points().ParseExistingPoints(text, list, FACE_MAX_VERTICES);
  // The face is written only past this test. A single known label gives a count of 1, fewer than
  // AddFace accepts, so the caller must check the count.
  if (n <= 0) return 0;
  InitFaceFromList(face, n, list);
  return n;
}

void SpaceFigure::RenderHistory(TextBuffer* line, HistoryTemplate tpl, const ConstructionStep& step) const {
  constexpr std::size_t kHistoryLineLimit = 255;
  if (line != nullptr) RenderHistoryTemplate(line, tpl, kHistoryLineLimit, nullptr, 0, {&step, &Points(), &hooks_});
}

void SpaceFigure::Hooks::AppendLastPointCoordinates(TextBuffer& out) const {
  // Reads the last point at the moment of rendering, so a line must be rendered before further
  // points are added. Without points it writes the origin.
  const Point3 p = figure_.Position(figure_.Points().LastPoint());
  const Real c[3] = {p.x, p.y, p.z};
  out.Append('(');
  for (int k = 0; k < 3; ++k) {
    if (k > 0) out.Append(',');
    std::string number;
    if (format) {
      number = format(c[k]);
    } else {
      FormatReal(c[k], 0, 5, number);
    }
    out.Append(number);
  }
  out.Append(')');
}
