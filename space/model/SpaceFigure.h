#pragma once
// A space figure without a window: space points, the flat faces of its solids with their planes and pixel boxes,
// the edges derived from the faces, the round surfaces, a snapshot of the points, the counters of the space
// steps, and the camera (SpaceView) that places new solids. The space windows own one and draw it; the space
// steps build it, and a replay of the history rebuilds it (faces, edges and round surfaces are never stored).
//
// Every table has a fixed capacity and refuses what would not fit: an append past the end changes nothing and
// reports it, so no step, first run or replay, can write outside a table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/WorkingPlane.h"
#include "figure/BaseFigure.h"
#include "figure/HistoryTemplate.h"
#include "figure/RoundSurface.h"
#include "kernel/Face.h"
#include "space/model/SpaceView.h"

inline constexpr int FACE_CAPACITY = 1001;  // faces 0..1000
inline constexpr int LAST_FACE_SLOT = FACE_CAPACITY - 1;
inline constexpr int EDGE_CAPACITY = 3000;
inline constexpr int ROUND_SURFACE_CAPACITY = 301;  // round surfaces 0..300
inline constexpr int LAST_ROUND_SURFACE_SLOT = ROUND_SURFACE_CAPACITY - 1;
// A face is a closed polygon of at least 3 vertices; a 2-vertex face is a segment of the space figure.
inline constexpr int FACE_MIN_VERTICES = 2;

// The pixel rectangle of a face's projected vertices.
struct FaceBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// An edge of the figure: its two points and the point a cut made on it (-1: none).
struct Edge3 {
  short first = -1;
  short second = -1;
  short cut = -1;
};

class SpaceFigure : public BaseFigure {
 public:
  SpaceFigure();

  SpaceView& View() { return view_; }
  const SpaceView& View() const { return view_; }

  // Points: whether n more fit (the last point index stays at most 7877), and the position of a slot (the
  // origin outside the table).
  bool HasRoomForPoints(int n) const;
  Point3 Position(int i) const;
  // Writes a position into a slot of the table (a construction's points go there before they are claimed);
  // false outside the table.
  bool SetPosition(int slot, const Point3& p);
  // A point that exists.
  bool PointExists(int i) const { return Points().PointExists(i); }

  // Faces 0..LastFace().
  int LastFace() const { return lastFace_; }
  bool HasRoomForFaces(int n) const { return n >= 0 && lastFace_ + n <= LAST_FACE_SLOT; }
  Face& FaceAt(int i) { return faces_[FaceSlot(i)]; }
  const Face& FaceAt(int i) const { return faces_[FaceSlot(i)]; }
  const Plane3& FacePlane(int i) const { return planes_[FaceSlot(i)]; }
  FaceBox& FaceBoxAt(int i) { return boxes_[FaceSlot(i)]; }
  const FaceBox& FaceBoxAt(int i) const { return boxes_[FaceSlot(i)]; }
  // Appends the face of the n vertices (2..24 point slots) in the colour (palette colour 1 when below 0) and
  // computes its plane. Its index, or -1 with nothing changed when the table is full or the vertex list is not
  // one of point slots.
  int AddFace(int n, const short* vertices, short colour);
  // The plane through vertices 0, 1 and 2 of face i (a face of fewer vertices keeps its plane). When those three
  // are collinear the plane is taken through all the vertices (their Newell normal), and a face without any
  // area gets the empty plane (0, 0, 0, 0): never another face's plane.
  void ComputeFacePlane(int i);
  // point < 0: every face; else every face with that vertex.
  void RecomputeFacePlanes(int point);

  // Round surfaces 0..LastRoundSurface().
  int LastRoundSurface() const { return lastSurface_; }
  bool HasRoomForRoundSurfaces(int n) const { return n >= 0 && lastSurface_ + n <= LAST_ROUND_SURFACE_SLOT; }
  // The step's room in the point and object tables, then in the faces and round surfaces.
  short RoomFor(const StepShare& share, const Reservation& reservation) const override;
  RoundSurface& RoundSurfaceAt(int i) { return surfaces_[SurfaceSlot(i)]; }
  const RoundSurface& RoundSurfaceAt(int i) const { return surfaces_[SurfaceSlot(i)]; }
  // Appends the surface; its index, or -1 with nothing changed when the table is full.
  int AddRoundSurface(const RoundSurface& s);
  // The first surface whose id (id field / 100) is id; -1 when none.
  int FindRoundSurfaceById(int id) const;
  // The first surface of the kind whose first n defining points are the list's, in order, and, when a radius
  // is given, whose second radius lies within 1e-13 of it; -1 when none.
  int FindRoundSurface(short kind, const short* points, int n, const Real* radius = nullptr) const;
  // The source of round-surface ids; it survives replays and restarts only with a new document.
  short SurfaceIdCounter() const { return surfaceIds_; }
  void SetSurfaceIdCounter(short value) { surfaceIds_ = value; }

  // The edges of the existing faces, each once, at most 3000 (a figure with more shows the first 3000).
  // Returns the last edge index.
  int BuildEdgeList();
  int LastEdge() const { return lastEdge_; }
  const Edge3& EdgeAt(int i) const { return edges_[static_cast<std::size_t>(i < 0 ? 0 : i % EDGE_CAPACITY)]; }

  // A copy of the points 0..last, to compare transformed points with those they came from.
  void SnapshotImagePoints();
  const Point3& SnapshotPoint(int i) const { return snapshot_[static_cast<std::size_t>(PointSlot(i))]; }

  // The definition group of the last solid, reset to 0 with the tables.
  short SolidGroupCounter() const { return solidGroups_; }
  void SetSolidGroupCounter(short group) { solidGroups_ = group; }
  short NextSolidGroup();
  // On while the solids turn on the spot (the rotation animation): a solid that is otherwise made of several
  // groups (the random prism's base and top) is made of one, so that it turns as one body.
  bool SolidsTurnWhole() const { return solidsTurnWhole_; }
  void SetSolidsTurnWhole(bool on) { solidsTurnWhole_ = on; }
  // Set by the steps whose result depends on random or default placement.
  bool HasRandomElements() const { return randomElements_; }
  // The format version of a document read while its steps are replayed the first time: steps of an older version
  // name their faces and round surfaces in an older way and write the newer form back into themselves. 0 (the
  // steps of this version) at all other times.
  int StepFormVersion() const { return stepFormVersion_; }
  void SetStepFormVersion(int version) { stepFormVersion_ = version; }
  void SetHasRandomElements(bool on) { randomElements_ = on; }

  // Where a new solid with its own box a .. b goes (see SpaceView.h).
  Point3 DefaultSolidPlace(const Point3& a, const Point3& b) const;
  // The scene box around the existing points and round surfaces, the look-at point in its middle, the scene
  // scale and the coincidence tolerance; the eye is kept at a sensible distance.
  void ComputeSceneBox();
  Real CoincidenceTolerance() const { return coincidence_; }

  // A new document also restarts the round-surface ids.
  void ClearSpaceDocument();

  // The image positions of a space transformation, one per point, and the translation of the selected ones.
  Point3& ImagePoint(int i) { return images_[static_cast<std::size_t>(PointSlot(i))]; }
  void TranslateImagePoints3(Real dx, Real dy, Real dz);
  // Keeps the point numbering of a step whose point count varies: on its first run (sequence -1) the last
  // point index is stored in the step; on a replay the figure is topped up with placeholders to that index.
  // False, nothing changed, when the stored index is no point index or lies below the last point (a replay
  // never drops the points of earlier steps).
  bool SyncStepPointCount(ConstructionStep& step);
  // A failed replay of a row that keeps its stored counts: the point count of SyncStepPointCount (the dead
  // points keep their labels).
  void KeepStoredCounts(const ConstructionStep& step, const ObjectCounts& start) override;
  // The labels of the text as a face: the points they name (at most 24, unknown labels dropped); the vertex
  // count, or 0 with the face untouched when no label names a point.
  int ParseFaceText(std::string text, Face& face) const;

  // The point typed by its coordinates (input kind 31, also the points pasted from the clipboard): texts x, y, z
  // (expressions) and a label; choice 1 a movable point, 2 a point fixed by its texts, 3 a point of the unit
  // (definition group) of the labelled point (group 0 when the label names none). ERR_OUT_OF_LABELS when the
  // point table is full, ERR_UNINTELLIGIBLE for a text longer than a step keeps; a failure of the step leaves
  // nothing. 0 when the point was made.
  short InputPointXYZ(const InputArgs& args) override;
  // The reflection of the mirror dialog: text 0 the three points of the mirror plane (else ERR_NOT_FOUND), text 1
  // the points to reflect. The step's status (0 when made).
  short InputReflection(const InputArgs& args) override;
  // The common perpendicular of two lines, each typed as two points (at most three read): a line of fewer than
  // two known points ERR_NOT_FOUND, of one point twice ERR_LABEL_EXISTS. The step's status (0 when made).
  short InputCommonPerpendicular(const InputArgs& args) override;
  // Where a segment pierces a plane: text 0 the segment's two points, text 1 the plane's three, all known, else
  // ERR_CONTRADICTORY_DATA. The step's status (0 when made).
  short InputIntersection(const InputArgs& args) override;

  // Renders a history template for the step (nothing when line is null); the coordinates of the last point
  // are written with the window's number text.
  void RenderHistory(TextBuffer* line, HistoryTemplate tpl, const ConstructionStep& step) const;
  void SetNumberText(std::function<std::string(Real)> format) { hooks_.format = std::move(format); }

 protected:
  // Before a replay: no points, faces, edges, round surfaces; the solid groups start again. The ids and the
  // camera stay.
  void ClearFigureTables() override;

 private:
  // Whether the point count stored in the step is a point index at or above the last point.
  bool StoredPointCountHolds(const ConstructionStep& step) const;
  static std::size_t FaceSlot(int i) {
    return static_cast<std::size_t>(i < 0 ? 0 : (i > LAST_FACE_SLOT ? LAST_FACE_SLOT : i));
  }
  static std::size_t SurfaceSlot(int i) {
    return static_cast<std::size_t>(i < 0 ? 0 : (i > LAST_ROUND_SURFACE_SLOT ? LAST_ROUND_SURFACE_SLOT : i));
  }
  static int PointSlot(int i);

  class Hooks : public HistoryRenderHooks {
   public:
    explicit Hooks(const SpaceFigure& figure) : figure_(figure) {}
    void AppendLastPointCoordinates(TextBuffer& out) const override;
    std::function<std::string(Real)> format;

   private:
    const SpaceFigure& figure_;
  };

  SpaceView view_;
  std::vector<Face> faces_;
  std::vector<Plane3> planes_;
  std::vector<FaceBox> boxes_;
  std::vector<Edge3> edges_;
  std::vector<RoundSurface> surfaces_;
  std::vector<Point3> snapshot_;
  std::vector<Point3> images_;
  Hooks hooks_{*this};
  int lastFace_ = -1;
  int lastEdge_ = -1;
  int lastSurface_ = -1;
  short surfaceIds_ = 0;
  short solidGroups_ = 0;
  bool randomElements_ = false;
  bool solidsTurnWhole_ = false;
  int stepFormVersion_ = 0;
  Real coincidence_ = 1e-13L;
};
