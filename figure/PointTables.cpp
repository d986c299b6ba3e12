/*
 * Keeps the numbered points of a figure and the two-way link between a point and its label. New
 * points go one slot past the last through AppendPoint, which sets the alive byte, both sides of
 * the link and the definition together. Deleting or relabelling a point gives its label back
 * through FreeLabel, so that LowestFreeLabel can start its search at a floor. Typed text passes
 * from ParseLabelCodes into the shared codeScratch_ and from there through the label map to point
 * numbers, so parsed codes last only until the next parse. Further methods write label texts, fill
 * the selection and search the coordinates.
 */
#include "figure/PointTables.h"

#include <cctype>

#include "figure/LabelParser.h"
#include "figure/TextBuffer.h"

PointTables::PointTables(PointArrays arrays)
    : arrays_(arrays),
      definitions_(POINT_CAPACITY),
      labelMap_(LABEL_CODE_COUNT, -1),
      labels_(POINT_CAPACITY),
      selection_(POINT_CAPACITY, 0),
      defaultSelection_(POINT_CAPACITY, 0),
      imageMap_(POINT_CAPACITY, -1),
      screen_(POINT_CAPACITY),
      visible_(POINT_CAPACITY, 1),
      parseList_(POINT_CAPACITY + 1, LABEL_GROUP_END),
      codeScratch_(LABEL_CODE_COUNT + 1, LABEL_GROUP_END) {
  // This writes every alive byte, so the array handed in must already exist and cover
  // POINT_CAPACITY entries when the constructor runs.
  ResetForNewDocument(DEFAULT_LABEL_OFFSET);
}

void PointTables::SetLastPoint(int last) {
  const int before = last_;
  last_ = last < -1 ? -1 : (last > LAST_POINT_SLOT ? LAST_POINT_SLOT : last);
  if (last_ >= before) return;
  // Points dropped from the end: their groups no longer count (rare, only when a failed step is rolled back).
  highestGroup_ = 0;
  for (int i = 0; i <= last_; ++i) {
    if (arrays_.alive[i] != 0 && definitions_[i].group > highestGroup_) highestGroup_ = definitions_[i].group;
  }
}

void PointTables::SetAlive(int i, bool alive) {
  if (InTable(i)) arrays_.alive[i] = alive ? 1 : 0;
}

bool PointTables::DeletePoint(int i) {
  if (!PointExists(i)) return false;
  const short code = LabelRecord(i).code;
  // PointOfLabel gives -1 for a record without a label, which never equals i here, so FreeLabel
  // gets a valid code. last_ stays put even when the last point is deleted, so no other point is
  // renumbered.
  if (PointOfLabel(code) == i) FreeLabel(code);
  SetAlive(i, false);
  return true;
}

void PointTables::SetLabelMapEntry(int code, short point) {
  if (!IsLabelCode(code)) return;
  if (point < 0) {
    FreeLabel(code);
  } else {
    labelMap_[code] = point;
  }
}

void PointTables::ResetForNewDocument(short labelOffset) {
  // All slots are reset, not just those up to last_, because SetLastPoint can raise the end over
  // slots that AppendPoint has not filled.
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    PointLabelRecord& rec = labels_[i];
    InitPointLabelRecord(rec, -1, 1, DEFAULT_MARKER_KIND);
    rec.offsetX = labelOffset;
    rec.offsetY = labelOffset;
    InitPointDefinition(definitions_[i], -1, -1, -1, -1, -1);
    arrays_.alive[i] = 0;
  }
  ClearLabelMap();
  last_ = -1;
  highestGroup_ = 0;
}

void PointTables::ClearForReplay() {
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    labels_[i].code = -1;
    arrays_.alive[i] = 0;
  }
  ClearLabelMap();
  last_ = -1;
  highestGroup_ = 0;
}

int PointTables::LowestFreeLabel() const {
  // Finding a label does not reserve it: the map entry stays free until AppendPoint writes it, so
  // two calls in a row give the same label. With labels 0, 1 and 2 in use and 1 then freed, the
  // floor falls to 1 and the next search returns 1 at its first step.
  for (int code = freeLabelFloor_; code < LABEL_CODE_COUNT; ++code) {
    if (labelMap_[code] < 0) {
      freeLabelFloor_ = code;
      return code;
    }
  }
  freeLabelFloor_ = LABEL_CODE_COUNT;
  return -1;
}

int PointTables::AppendPoint(short group, int label) {
  if (last_ >= LAST_POINT_SLOT) return -1;
  // Never two points under one label: a label that is no code, or that an alive point bears, is replaced.
  if (!IsLabelCode(label) || PointExists(labelMap_[label])) label = LowestFreeLabel();
  if (label < 0) return -1;
  // Both refusals come before last_ moves, so a failed call leaves no half-made point.
  const int i = ++last_;
  arrays_.alive[i] = 1;
  labelMap_[label] = static_cast<short>(i);
  labels_[i].code = static_cast<short>(label);
  InitPointDefinition(definitions_[i], group, -1, -1, -1, -1);
  if (group > highestGroup_) highestGroup_ = group;
  return label;
}

int PointTables::AddPlanePoint(const Point2& p, short group, int label) {
  if (!arrays_.plane || last_ >= LAST_POINT_SLOT || last_ + 1 >= arrays_.planeCount) return -1;
  // The coordinates go into the slot past the end first; if AppendPoint then finds no free label,
  // last_ has not moved and the slot is still no point.
  arrays_.plane[last_ + 1] = p;
  return AppendPoint(group, label);
}

int PointTables::AddSpacePoint(const Point3& p, short group, int label) {
  if (!arrays_.space || last_ >= LAST_POINT_SLOT || last_ + 1 >= arrays_.spaceCount) return -1;
  arrays_.space[last_ + 1] = p;
  return AppendPoint(group, label);
}

void PointTables::AddLabelledPoints(int n, short group, bool setLabel, unsigned char shown, short marker) {
  for (int k = 0; k < n && last_ < LAST_POINT_SLOT; ++k) {
    if (AppendPoint(group, -1) < 0) return;
    if (setLabel) {
      labels_[last_].shown = shown;
      labels_[last_].marker = marker;
    }
  }
}

int PointTables::MapParsedCodes(const std::string& text, short* out, int limit) const {
  const int lastCode = ParseLabelCodes(text, codeScratch_.data(), LABEL_CODE_COUNT + 1);
  int last = -1;
  bool groupHasPoint = false;
  for (int k = 0; k <= lastCode && last + 1 < limit; ++k) {
    const short code = codeScratch_[k];
    if (code == LABEL_GROUP_END) {
      // A separator is held back unless its group gave a point. Codes 5, end, 9, end, 7, where 9
      // has no point and 5 and 7 belong to points 0 and 1, become 0, end, 1, and the result is 2.
      if (groupHasPoint) out[++last] = LABEL_GROUP_END;
      groupHasPoint = false;
      continue;
    }
    const short point = PointOfLabel(code);
    if (point < 0) continue;
    out[++last] = point;
    groupHasPoint = true;
  }
  return last;
}

int PointTables::ParsePointList(std::string& text, short* out, int max) const {
  // The cast matters because toupper is undefined for negative char values other than EOF. The
  // caller's string itself is changed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (max < 0) max = 0;
  const int last = MapParsedCodes(SplitLabelRuns(text), out, max);
  out[max] = LABEL_GROUP_END;
  return last;
}

int PointTables::ParseExistingPoints(std::string& text, short* out, int max) const {
  if (max < 0) max = 0;
  // In groups of one, max points need up to 2 * max entries with their separators. For max = 2 the
  // parse may write 5 entries and the terminator, which is the 6 allocated here.
  std::vector<short> listed(static_cast<size_t>(2 * max + 2), LABEL_GROUP_END);
  const int last = ParsePointList(text, listed.data(), 2 * max + 1);
  int kept = 0;
  for (int k = 0; k <= last && kept < max; ++k) {
    if (listed[k] != LABEL_GROUP_END && PointExists(listed[k])) out[kept++] = listed[k];
  }
  out[kept] = -1;
  return kept;
}

int PointTables::FindPointByLabel(const std::string& text) const {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int lastCode = ParseLabelCodes(SplitLabelRuns(upper), codeScratch_.data(), LABEL_CODE_COUNT + 1);
  if (lastCode < 0 || codeScratch_[0] == LABEL_GROUP_END) return -1;
  return PointOfLabel(codeScratch_[0]);
}

bool PointTables::AllPointsExist(int n, const short* list) const {
  for (int k = 0; k < n; ++k) {
    if (!PointExists(list[k])) return false;
  }
  return true;
}

void PointTables::SelectPointsFromList(std::string& text) {
  if (text.empty()) {
    selection_ = defaultSelection_;
    return;
  }
  std::vector<short>& list = parseList_;
  const int last = ParsePointList(text, list.data(), POINT_CAPACITY);
  selection_.assign(POINT_CAPACITY, 0);
  for (int k = 0; k <= last; ++k) {
    if (list[k] != LABEL_GROUP_END && Alive(list[k])) selection_[list[k]] = 1;
  }
}

short PointTables::CommonDefinitionGroup(int a, int b, int c, int d, int e) const {
  if (!InTable(a) || !InTable(b)) return -1;
  const short group = definitions_[a].group;
  // Group 0 and negative groups never count as shared, so two points both in group 0 give -1. With
  // a and b in group 3, a c of -1 is skipped and the result is 3, while a c in group 4 gives -1.
  if (group <= 0 || definitions_[b].group != group) return -1;
  for (const int other : {c, d, e}) {
    if (other < 0) continue;
    if (!InTable(other) || definitions_[other].group != group) return -1;
  }
  return group;
}

std::string PointTables::PointLabelText(int i) const {
  std::string name;
  if (i < 0 || i > last_) return name;
  LabelName(labels_[i].code, name);
  return name;
}

void PointTables::AppendPointLabel(TextBuffer& out, int i) const { out.Append(PointLabelText(i)); }

int PointTables::ConcatPointLabels(const short* list, int count, TextBuffer& out) const {
  int k = 0;
  for (; k < count && list[k] >= 0; ++k) AppendPointLabel(out, list[k]);
  return k;
}

int PointTables::JoinPointLabels(const short* list, int count, TextBuffer& out) const {
  int found = 0;
  for (int k = 0; k < count && list[k] >= 0; ++k) {
    const std::string name = PointLabelText(list[k]);
    if (name.empty()) continue;
    if (found > 0) out.Append(' ');
    out.Append(name);
    ++found;
  }
  return found;
}

bool PointTables::ListPointLabels(TextBuffer& out, int n) const {
  int found = 0;
  for (int i = 0; i <= last_ && found < n; ++i) {
    if (!PointExists(i)) continue;
    AppendPointLabel(out, i);
    ++found;
  }
  return found == n;
}

void PointTables::AppendRecentPointLabels(TextBuffer& out, int n, int m) const {
  if (n <= 0) return;
  int written = 0;
  // With last_ = 9, n = 4 and m = 2 the labels of points 6 and 7 are written, then the dots.
  for (int i = last_ - n + 1; i <= last_ && written < m; ++i, ++written) AppendPointLabel(out, i);
  if (m < n) out.Append("...");
}

int PointTables::LabelRangeText(TextBuffer& out) const {
  // Both start values lie outside the codes, so the first label found replaces both, and a single
  // labelled point appears on either side of the dash.
  int count = 0, lowest = LABEL_CODE_COUNT, highest = -1;
  for (int i = 0; i <= last_; ++i) {
    if (!PointExists(i)) continue;
    ++count;
    const int code = labels_[i].code;
    if (!IsLabelCode(code)) continue;
    if (code < lowest) lowest = code;
    if (code > highest) highest = code;
  }
  if (count == 0 || highest < 0) return count;
  AppendLabelName(out, lowest);
  out.Append('-');
  AppendLabelName(out, highest);
  return count;
}

void PointTables::AppendFaceLabels(TextBuffer& out, const Face& face, int cut) const {
  const size_t start = out.Size();
  int n = face.vertexCount < 0 ? 0 : face.vertexCount;
  if (n > FACE_MAX_VERTICES) n = FACE_MAX_VERTICES;
  for (int k = 0; k < n; ++k) AppendPointLabel(out, face.vertices[k]);
  if (cut > 0) out.Truncate(start + static_cast<size_t>(cut));
}

bool PointTables::RelabelPoint(int oldCode, int point, int newCode) {
  if (!IsLabelCode(oldCode) || !IsLabelCode(newCode) || point < 0 || point > last_) return false;
  const short bearer = labelMap_[newCode];
  if (bearer >= 0 && bearer != point && PointExists(bearer)) return false;
  // The label the point bears now is freed too: a step whose old label is not the point's own (a damaged file,
  // a step replayed on other points) would otherwise leave the point listed under two labels.
  const short current = labels_[point].code;
  // Freeing comes before the new entry is written: if newCode is the label the point already has,
  // the reverse order would wipe the entry just set.
  if (IsLabelCode(current) && labelMap_[current] == point) FreeLabel(current);
  if (labelMap_[oldCode] == point) FreeLabel(oldCode);
  labelMap_[newCode] = static_cast<short>(point);
  labels_[point].code = static_cast<short>(newCode);
  return true;
}

bool PointTables::SwapPointLabels(int a, int b) {
  if (a < 0 || a > last_ || b < 0 || b > last_ || a == b) return false;
  const short codeA = labels_[a].code;
  const short codeB = labels_[b].code;
  labels_[a].code = codeB;
  labels_[b].code = codeA;
  // A point without a label hands on its missing label, and only real codes touch the map. No
  // label becomes free, so the floor needs no change.
  if (IsLabelCode(codeA)) labelMap_[codeA] = static_cast<short>(b);
  if (IsLabelCode(codeB)) labelMap_[codeB] = static_cast<short>(a);
  return true;
}

void PointTables::ShowAllLabels(int mode) {
  unsigned char shown = 1;
  if (mode == -1) shown = 0;
  if (mode == 0 && last_ >= 0 && labels_[last_].shown) shown = 0;
  for (int i = 0; i <= last_; ++i) labels_[i].shown = shown;
}

int PointTables::FindPointNear(Real x, Real y, Real tol) const {
  if (!arrays_.plane) return -1;
  for (int i = 0; i <= last_ && i < arrays_.planeCount; ++i) {
    if (!PointExists(i)) continue;
    const Point2& p = arrays_.plane[i];
    const Real dx = x - p.x, dy = y - p.y;
    // The comparison is strict, so a tolerance of 0 or less finds nothing, even at the exact spot.
    if ((dx < 0 ? -dx : dx) < tol && (dy < 0 ? -dy : dy) < tol) return i;
  }
  return -1;
}

int PointTables::FindPointNear3(const Point3& p, Real tol) const {
  if (!arrays_.space) return -1;
  for (int i = 0; i <= last_ && i < arrays_.spaceCount; ++i) {
    const Point3& q = arrays_.space[i];
    const Real dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    // The three offsets are added: 0.3 on each axis makes 0.9 and misses a tol of 0.5, though each
    // axis alone is within it.
    if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) + (dz < 0 ? -dz : dz) < tol) return i;
  }
  return -1;
}

Point2 PointTables::AnchorPoint(int i, const Point2& viewCentre) const {
  if (!arrays_.plane || !PointExists(i) || i >= arrays_.planeCount) return viewCentre;
  return arrays_.plane[i];
}
