#include "space/model/ImageCopy.h"

#include <cmath>

#include "figure/LabelCode.h"
#include "figure/ObjectLookup.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"

AxisRotation3 MakeAxisRotation3(const Point3& a, Real angle) {
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  const Real h = 1 - c;
  AxisRotation3 r;
  r.rows[0] = {h * a.x * a.x + c, h * a.x * a.y - s * a.z, h * a.x * a.z + s * a.y};
  r.rows[1] = {h * a.x * a.y + s * a.z, h * a.y * a.y + c, h * a.y * a.z - s * a.x};
  r.rows[2] = {h * a.x * a.z - s * a.y, h * a.y * a.z + s * a.x, h * a.z * a.z + c};
  return r;
}

Point3 ApplyAxisRotation3(const AxisRotation3& r, const Point3& p) {
  return {Dot3(r.rows[0], p), Dot3(r.rows[1], p), Dot3(r.rows[2], p)};
}

namespace {

template <typename Move>
void MoveChosenImages(SpaceFigure& figure, Move move) {
  PointTables& points = figure.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.Selected(i)) figure.ImagePoint(i) = move(figure.ImagePoint(i));
  }
}

}  // namespace

void DilateImagePoints3(SpaceFigure& figure, const Point3& centre, Real factor) {
  MoveChosenImages(figure, [&](const Point3& p) { return centre + (p - centre) * factor; });
}

void RotateImagePoints3(SpaceFigure& figure, const Point3& centre, const Point3& unitAxis, Real angle) {
  const AxisRotation3 r = MakeAxisRotation3(unitAxis, angle);
  MoveChosenImages(figure, [&](const Point3& p) { return centre + ApplyAxisRotation3(r, p - centre); });
}

void ReflectImagePoints3(SpaceFigure& figure, const Point3& point, const Point3& n) {
  MoveChosenImages(figure, [&](const Point3& p) { return p - n * (2 * Dot3(p - point, n)); });
}

void SelectImageSource(SpaceFigure& figure, const std::string& text) {
  std::string list = text;
  figure.Points().SelectPointsFromList(list);
}

int SnapshotImages(SpaceFigure& figure) {
  const int last = figure.Points().LastPoint();
  for (int i = 0; i <= last; ++i) figure.ImagePoint(i) = figure.Position(i);
  return last;
}

int ImageLabel(const SpaceFigure& figure, int code) {
  const PointTables& points = figure.Points();
  const auto free = [&](int c) { return IsLabelCode(c) && points.PointOfLabel(c) < 0; };
  if (IsLabelCode(code)) {
    if (free(code + LABEL_CODES_PER_PRIME)) return code + LABEL_CODES_PER_PRIME;
    if (free(code + 26)) return code + 26;
  }
  return points.LowestFreeLabel();
}

namespace {

// An image that lands on a point that is gone (cut away, deleted, or the placeholder of a failed step) takes that
// point back rather than standing on a dead one: it is alive again, with the label and group a new image would
// have. No point is added, so the point numbers are those a copy that snapped always had; the label is the image's
// (a prime more, as a rule) so that the lowest free labels later steps draw stay as they were.
void ReviveAsImage(SpaceFigure& figure, int point, int sourceLabel, short group) {
  PointTables& points = figure.Points();
  const int label = ImageLabel(figure, sourceLabel);
  if (!IsLabelCode(label)) return;
  points.SetAlive(point, true);
  points.LabelRecord(point).code = static_cast<short>(label);
  points.SetLabelMapEntry(label, static_cast<short>(point));
  InitPointDefinition(points.Definition(point), group, -1, -1, -1, -1);
}

// The point an image at `where` snaps to: the first alive one there, else the first one there at all; -1 for none.
int SnapTarget(const SpaceFigure& figure, const Point3& where) {
  const PointTables& points = figure.Points();
  const Real tol = figure.CoincidenceTolerance();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.PointExists(i) && TaxicabDistance3(figure.Position(i), where) < tol) return i;
  }
  return points.FindPointNear3(where, tol);
}

// The chosen points' copies (or the points they snapped to) in the image map; the copies become the next
// previous image. Returns how many points were added.
int CopyChosenPoints(SpaceFigure& figure, int lastAtStart, bool snap, short group) {
  PointTables& points = figure.Points();
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    points.DefaultSelected(i) = 0;
    points.ImageOf(i) = -1;
  }
  int added = 0;
  for (int j = 0; j <= lastAtStart; ++j) {
    if (!points.Selected(j)) continue;
    if (points.LastPoint() >= LAST_POINT_SLOT) break;
    const Point3 where = figure.ImagePoint(j);
    int image = snap ? SnapTarget(figure, where) : -1;
    if (image >= 0 && !points.PointExists(image)) ReviveAsImage(figure, image, points.LabelRecord(j).code, group);
    if (image < 0) {
      const int label = ImageLabel(figure, points.LabelRecord(j).code);
      if (points.AddSpacePoint(where, group, label) < 0) break;
      image = points.LastPoint();
      ++added;
    }
    points.ImageOf(j) = static_cast<short>(image);
    points.DefaultSelected(image) = 1;
  }
  return added;
}

// The point a chosen point was copied to, -1 when it was not.
short CopyOf(PointTables& points, int p) {
  if (!points.InTable(p) || !points.Selected(p)) return -1;
  return points.ImageOf(p);
}

bool CopyFaceRemapped(SpaceFigure& figure, int index, Face& out) {
  const Face& face = figure.FaceAt(index);
  if (!face.exists || face.vertexCount < FACE_MIN_VERTICES || face.vertexCount > FACE_MAX_VERTICES) return false;
  out = face;
  for (int k = 0; k < face.vertexCount; ++k) {
    const short image = CopyOf(figure.Points(), face.vertices[k]);
    if (image < 0) return false;
    out.vertices[k] = image;
  }
  out.vertices[face.vertexCount] = out.vertices[0];
  return true;
}

bool CopyRoundSurfaceRemapped(SpaceFigure& figure, int index, RoundSurface& out) {
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  if (!s.exists || s.pointCount < 0 || s.pointCount > 4) return false;
  out = s;
  for (int k = 0; k < s.pointCount; ++k) {
    const short image = CopyOf(figure.Points(), s.points[k]);
    if (image < 0) return false;
    out.points[k] = image;
  }
  return true;
}

}  // namespace

ImageCopyCount MakeImageCopy3(SpaceFigure& figure, bool snap, short group, int hideFace) {
  ImageCopyCount count;
  const int lastPoint = figure.Points().LastPoint();
  if (lastPoint < 0) return count;
  const int lastFace = figure.LastFace();
  const int lastSurface = figure.LastRoundSurface();
  count.points = CopyChosenPoints(figure, lastPoint, snap, group);
  for (int f = 0; f <= lastFace; ++f) {
    Face copy;
    if (!CopyFaceRemapped(figure, f, copy)) continue;
    if (FindEqualFace(&figure.FaceAt(0), lastFace, copy) >= 0) continue;
    const int made = figure.AddFace(copy.vertexCount, copy.vertices, copy.fillColor);
    if (made < 0) break;
    Face& added = figure.FaceAt(made);
    added.pen = copy.pen;
    added.flag = copy.flag;
    ++count.faces;
  }
  if (hideFace >= 0 && hideFace <= figure.LastFace()) figure.FaceAt(hideFace).exists = 0;
  for (int s = 0; s <= lastSurface; ++s) {
    RoundSurface copy;
    if (!CopyRoundSurfaceRemapped(figure, s, copy)) continue;
    if (figure.AddRoundSurface(copy) < 0) break;
    ++count.surfaces;
  }
  if (count.surfaces > 0) UpdateRoundSurfaces(figure);
  return count;
}

void NumberCopiedSurfaces(SpaceFigure& figure, ConstructionStep& step, int idOperand, int count) {
  if (count <= 0 || idOperand < 0 || idOperand >= STEP_OPERAND_COUNT) return;
  short& first = step.operands[idOperand];
  if (first <= 0) {
    first = static_cast<short>(figure.SurfaceIdCounter() + 1);
    figure.SetSurfaceIdCounter(static_cast<short>(figure.SurfaceIdCounter() + count));
  }
  const int last = figure.LastRoundSurface();
  for (int k = 0; k < count; ++k) {
    SetRoundSurfaceHundreds(figure.RoundSurfaceAt(last - count + 1 + k), static_cast<short>(first + k));
  }
}
