#pragma once
// The per-point tables of a figure window: how each point was made, its label and the label map (LabelCode to
// point number), the selections, the image map, screen positions and visibility. The coordinates and the alive
// bytes belong to the layer below and are handed in as PointArrays.
//
// Invariants: for every alive point i, label map[label of i] = i; for every label c with label map[c] = i >= 0
// the label record of i holds c. Point numbers run 0..LastPoint() (-1: no points); there are 7878 slots.
#include <string>
#include <vector>

#include "figure/LabelCode.h"
#include "figure/PointRecords.h"
#include "kernel/Face.h"
#include "kernel/Point.h"

class TextBuffer;

inline constexpr int POINT_CAPACITY = LABEL_CODE_COUNT;  // 7878 slots, one per LabelCode
inline constexpr int LAST_POINT_SLOT = POINT_CAPACITY - 1;
inline constexpr short DEFAULT_LABEL_OFFSET = 10;  // pixels, both directions

// The coordinate arrays and alive bytes of the layer below. The alive bytes cover POINT_CAPACITY entries; a
// coordinate array is null where the window has none, and may be shorter (the Penrose window keeps 6000 plane
// points): no point is added or searched beyond its count.
struct PointArrays {
  Point2* plane = nullptr;
  Point3* space = nullptr;
  unsigned char* alive = nullptr;
  int planeCount = POINT_CAPACITY;
  int spaceCount = POINT_CAPACITY;
};

struct ScreenPosition {
  int x = 0;
  int y = 0;
};

class PointTables {
 public:
  explicit PointTables(PointArrays arrays);

  int LastPoint() const { return last_; }
  // For the rollback of failed steps, which reserves and drops slots at the end. Clamped to -1..7877.
  void SetLastPoint(int last);
  // The highest definition group among the alive points 0..LastPoint() as they were added (0 when none), kept
  // as points come and go at the end so that the next group number costs nothing during a replay.
  short HighestGroup() const { return highestGroup_; }
  const PointArrays& Arrays() const { return arrays_; }
  bool InTable(int i) const { return i >= 0 && i < POINT_CAPACITY; }
  bool Alive(int i) const { return InTable(i) && arrays_.alive[i] != 0; }
  void SetAlive(int i, bool alive);

  PointDefinition& Definition(int i) { return definitions_[Slot(i)]; }
  const PointDefinition& Definition(int i) const { return definitions_[Slot(i)]; }
  PointLabelRecord& LabelRecord(int i) { return labels_[Slot(i)]; }
  const PointLabelRecord& LabelRecord(int i) const { return labels_[Slot(i)]; }
  // The point that bears a label, -1 when none (and for a value that is not a LabelCode).
  short PointOfLabel(int code) const { return IsLabelCode(code) ? labelMap_[code] : short{-1}; }
  void SetLabelMapEntry(int code, short point);
  unsigned char& Selected(int i) { return selection_[Slot(i)]; }
  unsigned char& DefaultSelected(int i) { return defaultSelection_[Slot(i)]; }
  short& ImageOf(int i) { return imageMap_[Slot(i)]; }
  ScreenPosition& Screen(int i) { return screen_[Slot(i)]; }
  unsigned char& Visible(int i) { return visible_[Slot(i)]; }

  // A new document: every label record (no label, shown, marker 2, both offsets = offset), the label map, the
  // alive bytes and every point definition are reset; no points.
  void ResetForNewDocument(short labelOffset = DEFAULT_LABEL_OFFSET);
  // Before a replay: no labels, nothing alive, an empty label map, no points. The labels' presentation (shown
  // byte, marker, offsets) stays with the slots, so the user's choices survive every rebuild.
  void ClearForReplay();

  // Adds an alive point after the last one with the given label (negative, not a LabelCode or already borne by
  // an alive point: the lowest free label), group and definition (group, -1, -1, -1, -1). Returns the label,
  // or -1 with nothing changed when the store is full or the window has no such coordinates.
  int AddPlanePoint(const Point2& p, short group, int label);
  int AddSpacePoint(const Point3& p, short group, int label);
  // Adds n alive points after the last one with the lowest free labels and the group; with setLabel also the
  // shown byte and the marker. The coordinates are those already in the slots. Stops at the last slot.
  void AddLabelledPoints(int n, short group, bool setLabel, unsigned char shown, short marker);
  // The lowest label no point bears, -1 when all 7878 are in use. Costs nothing per call while labels are given
  // out in order (a replay): the search starts at a floor below which every label is known to be in use.
  int LowestFreeLabel() const;

  // Upper-cases text, parses its labels (lists, ranges, "/" groups) and maps them to points: labels that name
  // no point are dropped and LABEL_GROUP_END follows only a group that gave a point. out holds max + 1
  // entries: at most max are written and out[max] = LABEL_GROUP_END. Returns the index of the last entry
  // written, -1 when none.
  int ParsePointList(std::string& text, short* out, int max) const;
  // The existing points among what ParsePointList would give with room for 2 max + 1 entries, at most max,
  // followed by -1 (out holds max + 1 entries). Returns how many were kept.
  int ParseExistingPoints(std::string& text, short* out, int max) const;
  // The point of the first label of the text, or -1.
  int FindPointByLabel(const std::string& text) const;
  bool PointExists(int i) const { return i >= 0 && i <= last_ && arrays_.alive[i] != 0; }
  bool AllPointsExist(int n, const short* list) const;
  // Non-empty text: the current selection becomes exactly the alive points it names. Empty text: the default
  // selection is copied.
  void SelectPointsFromList(std::string& text);
  // The group of a when it is above 0 and equals the group of b and of each of c, d, e that is not negative;
  // otherwise -1.
  short CommonDefinitionGroup(int a, int b, int c = -1, int d = -1, int e = -1) const;

  // Label texts (display forms). A point number outside 0..LastPoint() has no label; the alive byte is not
  // consulted.
  std::string PointLabelText(int i) const;
  void AppendPointLabel(TextBuffer& out, int i) const;
  // The labels of a list ended by -1 (read at most count entries), without separators; returns the count.
  int ConcatPointLabels(const short* list, int count, TextBuffer& out) const;
  // The same with a blank between labels; returns how many labels were found.
  int JoinPointLabels(const short* list, int count, TextBuffer& out) const;
  // The labels of the first n alive points; true when n were found.
  bool ListPointLabels(TextBuffer& out, int n) const;
  // The labels of the points last - n + 1 .. last, at most m of them, then "..." when m < n.
  void AppendRecentPointLabels(TextBuffer& out, int n, int m) const;
  // Lowest and highest label in use among the alive points, joined by "-"; returns the number of alive
  // points (0 leaves the text as it is).
  int LabelRangeText(TextBuffer& out) const;
  // The labels of a face's vertices, cut at cut characters when cut > 0.
  void AppendFaceLabels(TextBuffer& out, const Face& face, int cut) const;

  // The table changes of the relabelling steps. Relabel: point takes newCode; its own label and oldCode (where
  // they name the point) are freed. Swap: a and b exchange their labels. Both refuse (false, nothing changed)
  // operands that are not labels or points, and a new label that another point bears.
  bool RelabelPoint(int oldCode, int point, int newCode);
  bool SwapPointLabels(int a, int b);
  // What deleting a point does to the tables, the same in every window kind: point i stops existing and frees its
  // label when it still bears it; its definition, label record (shown byte, marker, offsets) and coordinates stay
  // with the slot. False, with nothing changed, when it did not exist.
  bool DeletePoint(int i);
  // -1 hides every label; 0 hides all when the last point's label is shown, else shows all; other modes show all.
  void ShowAllLabels(int mode);

  // The lowest-numbered alive point with |x - px| < tol and |y - py| < tol, or -1.
  int FindPointNear(Real x, Real y, Real tol) const;
  // The lowest-numbered point, dead ones included, whose taxicab distance to p is below tol, or -1.
  int FindPointNear3(const Point3& p, Real tol) const;
  // Where a free text anchored to point i sits: the point when it exists, else the view centre.
  Point2 AnchorPoint(int i, const Point2& viewCentre) const;

 private:
  static int Slot(int i) { return i < 0 ? 0 : (i >= POINT_CAPACITY ? POINT_CAPACITY - 1 : i); }
  int AppendPoint(short group, int label);
  // Maps the parsed codes in codeScratch_ to points; stops after limit entries. Returns the last index.
  int MapParsedCodes(const std::string& text, short* out, int limit) const;

  // Every entry of the label map that becomes free goes through here, so the floor stays below it.
  void FreeLabel(int code) {
    labelMap_[code] = -1;
    if (code < freeLabelFloor_) freeLabelFloor_ = code;
  }
  void ClearLabelMap() {
    labelMap_.assign(LABEL_CODE_COUNT, -1);
    freeLabelFloor_ = 0;
  }

  PointArrays arrays_;
  int last_ = -1;
  short highestGroup_ = 0;
  std::vector<PointDefinition> definitions_;
  std::vector<short> labelMap_;
  // Every label below it is borne by some point (the map entry is not negative); raised by LowestFreeLabel.
  mutable int freeLabelFloor_ = 0;
  std::vector<PointLabelRecord> labels_;
  std::vector<unsigned char> selection_;
  std::vector<unsigned char> defaultSelection_;
  std::vector<short> imageMap_;
  std::vector<ScreenPosition> screen_;
  std::vector<unsigned char> visible_;
  std::vector<short> parseList_;            // 7878 entries and a final separator
  mutable std::vector<short> codeScratch_;  // parsed LabelCodes before they are mapped to points
};
