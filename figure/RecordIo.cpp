#include "figure/RecordIo.h"

namespace {

void WritePen(BinWriter& out, const PenSpec& pen) {
  out.I16(pen.color);
  out.I16(pen.width);
  out.I16(pen.style);
}

PenSpec ReadPen(BinReader& in) {
  PenSpec pen;
  pen.color = in.I16();
  pen.width = in.I16();
  pen.style = in.I16();
  return pen;
}

void WritePoint2(BinWriter& out, const Point2& p) {
  out.Real80(p.x);
  out.Real80(p.y);
}

Point2 ReadPoint2(BinReader& in) {
  Point2 p;
  p.x = in.Real80();
  p.y = in.Real80();
  return p;
}

void WritePoint3(BinWriter& out, const Point3& p) {
  out.Real80(p.x);
  out.Real80(p.y);
  out.Real80(p.z);
}

Point3 ReadPoint3(BinReader& in) {
  Point3 p;
  p.x = in.Real80();
  p.y = in.Real80();
  p.z = in.Real80();
  return p;
}

// Commits a record read into a scratch copy only when the reader is still good and the record is sound.
template <typename T>
bool Commit(BinReader& in, const T& scratch, T& target, bool sound) {
  if (!in.Ok() || !sound) {
    in.Fail();
    return false;
  }
  target = scratch;
  return true;
}

constexpr int kLinkSize = 4;

}  // namespace

void WriteConstructionStep(BinWriter& out, const ConstructionStep& step) {
  out.I16(step.sequence);
  out.I16(step.code);
  for (const short operand : step.operands) out.I16(operand);
  for (const Real value : step.reals) out.Real80(value);
  out.I16(step.pointMark);
  out.I16(step.segmentMark);
  out.I16(step.circleMark);
  out.U8(step.variant);
  for (int piece = 0; piece < STEP_TEXT_PIECES; ++piece) {
    out.FixedText(StepTextPiece(step, piece), STEP_TEXT_PIECE_SIZE);
  }
  out.Zeros(kLinkSize);
}

bool ReadConstructionStep(BinReader& in, ConstructionStep& step) {
  ConstructionStep s;
  s.sequence = in.I16();
  s.code = in.I16();
  for (short& operand : s.operands) operand = in.I16();
  for (Real& value : s.reals) value = in.Real80();
  s.pointMark = in.I16();
  s.segmentMark = in.I16();
  s.circleMark = in.I16();
  s.variant = in.U8();
  for (int piece = 0; piece < STEP_TEXT_PIECES; ++piece) {
    SetStepTextPiece(s, piece, in.FixedText(STEP_TEXT_PIECE_SIZE));
  }
  in.Skip(kLinkSize);
  return Commit(in, s, step, true);
}

void WritePointDefinition(BinWriter& out, const PointDefinition& def) {
  out.I16(def.group);
  for (const short reference : def.references) out.I16(reference);
  out.Real80(def.parameter);
}

bool ReadPointDefinition(BinReader& in, PointDefinition& def) {
  PointDefinition d;
  d.group = in.I16();
  for (short& reference : d.references) reference = in.I16();
  d.parameter = in.Real80();
  return Commit(in, d, def, true);
}

void WritePointLabelRecord(BinWriter& out, const PointLabelRecord& rec) {
  out.I16(rec.code);
  out.U8(rec.shown);
  out.I16(rec.marker);
  out.I16(rec.boxLeft);
  out.I16(rec.boxTop);
  out.I16(rec.boxWidth);
  out.I16(rec.boxHeight);
  out.I16(rec.offsetX);
  out.I16(rec.offsetY);
}

bool ReadPointLabelRecord(BinReader& in, PointLabelRecord& rec) {
  PointLabelRecord r;
  r.code = in.I16();
  r.shown = in.U8();
  r.marker = in.I16();
  r.boxLeft = in.I16();
  r.boxTop = in.I16();
  r.boxWidth = in.I16();
  r.boxHeight = in.I16();
  r.offsetX = in.I16();
  r.offsetY = in.I16();
  return Commit(in, r, rec, true);
}

void WriteSegmentRecord(BinWriter& out, const SegmentRecord& seg) {
  out.I16(seg.count);
  for (const short point : seg.points) out.I16(point);
  out.U8(seg.extendsAfterLast);
  out.U8(seg.extendsBeforeFirst);
  out.U8(seg.alive);
  WritePen(out, seg.pen);
}

bool ReadSegmentRecord(BinReader& in, SegmentRecord& seg) {
  SegmentRecord s;
  s.count = in.I16();
  for (short& point : s.points) point = in.I16();
  s.extendsAfterLast = in.U8();
  s.extendsBeforeFirst = in.U8();
  s.alive = in.U8();
  s.pen = ReadPen(in);
  return Commit(in, s, seg, s.count >= 0 && s.count < SEGMENT_POINT_SLOTS);
}

void WriteCircleRecord(BinWriter& out, const CircleRecord& c) {
  out.I16(c.count);
  out.I16(c.centre);
  for (const short point : c.points) out.I16(point);
  out.U8(c.full);
  out.Real80(c.arcAngle);
  out.U8(c.alive);
  out.U8(c.secondFlag);
  WritePoint2(out, c.reference);
  WritePen(out, c.pen);
}

bool ReadCircleRecord(BinReader& in, CircleRecord& c) {
  CircleRecord r;
  r.count = in.I16();
  r.centre = in.I16();
  for (short& point : r.points) point = in.I16();
  r.full = in.U8();
  r.arcAngle = in.Real80();
  r.alive = in.U8();
  r.secondFlag = in.U8();
  r.reference = ReadPoint2(in);
  r.pen = ReadPen(in);
  return Commit(in, r, c, r.count >= 0 && r.count <= CIRCLE_POINT_SLOTS);
}

void WriteFace(BinWriter& out, const Face& f) {
  out.I16(f.vertexCount);
  out.U8(f.exists);
  for (const short vertex : f.vertices) out.I16(vertex);
  out.I16(f.fillColor);
  WritePen(out, f.pen);
  out.U8(f.flag);
}

bool ReadFace(BinReader& in, Face& f) {
  Face r;
  r.vertexCount = in.I16();
  r.exists = in.U8();
  for (short& vertex : r.vertices) vertex = in.I16();
  r.fillColor = in.I16();
  r.pen = ReadPen(in);
  r.flag = in.U8();
  return Commit(in, r, f, r.vertexCount >= 0 && r.vertexCount <= FACE_MAX_VERTICES);
}

void WriteRoundSurface(BinWriter& out, const RoundSurface& s) {
  out.I16(s.kind);
  out.I16(s.pointCount);
  out.I16(s.idCode);
  for (const short point : s.points) out.I16(point);
  out.I16(s.fillColour);
  out.U8(s.transparent);
  WritePen(out, s.pen);
  for (const Real value : s.r) out.Real80(value);
  for (const Point3& vector : s.u) WritePoint3(out, vector);
  out.U8(s.exists);
  out.I16(s.variant);
  for (const short point : s.cutPoints) out.I16(point);
  out.I16(s.cutPointCount);
  out.I16(s.branchCount);
  out.I16(s.sampleCount);
}

bool ReadRoundSurface(BinReader& in, RoundSurface& s) {
  RoundSurface r;
  r.kind = in.I16();
  r.pointCount = in.I16();
  r.idCode = in.I16();
  for (short& point : r.points) point = in.I16();
  r.fillColour = in.I16();
  r.transparent = in.U8();
  r.pen = ReadPen(in);
  for (Real& value : r.r) value = in.Real80();
  for (Point3& vector : r.u) vector = ReadPoint3(in);
  r.exists = in.U8();
  r.variant = in.I16();
  for (short& point : r.cutPoints) point = in.I16();
  r.cutPointCount = in.I16();
  r.branchCount = in.I16();
  r.sampleCount = in.I16();
  return Commit(in, r, s, r.cutPointCount >= 0 && r.cutPointCount <= 4);
}

void WriteConic5Node(BinWriter& out, const Conic5Node& c) {
  for (const short point : c.points) out.I16(point);
  out.I16(c.colour);
  out.I16(c.kind);
  for (const Point2& p : c.normalPoints) WritePoint2(out, p);
  for (const Real value : c.coefficients) out.Real80(value);
  out.Real80(c.axisAngle);
  for (const Real value : c.furtherValues) out.Real80(value);
  out.U8(c.classified);
  out.U8(c.circleFlag);
  out.Zeros(kLinkSize);
}

bool ReadConic5Node(BinReader& in, Conic5Node& c) {
  Conic5Node r;
  for (short& point : r.points) point = in.I16();
  r.colour = in.I16();
  r.kind = in.I16();
  for (Point2& p : r.normalPoints) p = ReadPoint2(in);
  for (Real& value : r.coefficients) value = in.Real80();
  r.axisAngle = in.Real80();
  for (Real& value : r.furtherValues) value = in.Real80();
  r.classified = in.U8();
  r.circleFlag = in.U8();
  in.Skip(kLinkSize);
  r.next = nullptr;
  return Commit(in, r, c, true);
}
