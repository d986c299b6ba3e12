/*
 * Fills the fixed-size vertex lists of faces and compares them. The builders clamp the count,
 * write the vertices and end in CloseFace, which needs both set beforehand. The lookups clamp the
 * stored count again before they index the array.
 */
#include "figure/FaceRecord.h"

namespace {
int ClampCount(int n) { return n < 0 ? 0 : (n > FACE_MAX_VERTICES ? FACE_MAX_VERTICES : n); }
}  // namespace

void InitFaceFromList(Face& f, int n, const short* list) {
  n = ClampCount(n);
  f.vertexCount = static_cast<short>(n);
  for (int i = 0; i < n; ++i) f.vertices[i] = list[i];
  CloseFace(f);
}

void InitFaceConsecutive(Face& f, int n, short first) {
  n = ClampCount(n);
  f.vertexCount = static_cast<short>(n);
  for (int i = 0; i < n; ++i) f.vertices[i] = static_cast<short>(first + i);
  CloseFace(f);
}

void InitFace6(Face& f, int n, short v0, short v1, short v2, short v3, short v4, short v5) {
  const short list[6] = {v0, v1, v2, v3, v4, v5};
  // The list has six entries, so a larger n is cut before InitFaceFromList reads it.
  InitFaceFromList(f, n > 6 ? 6 : n, list);
}

void CloseFace(Face& f) {
  const int n = ClampCount(f.vertexCount);
  f.vertexCount = static_cast<short>(n);
  f.vertices[n] = f.vertices[0];
  // With n = 4, slot 4 repeats slot 0 and slots 5 to 24 become -1.
  for (int i = n + 1; i < FACE_VERTEX_SLOTS; ++i) f.vertices[i] = -1;
  f.exists = 1;
  ResetFaceStyle(f, 1);
}

void ResetFaceStyle(Face& f, short colour) {
  f.fillColor = colour;
  SetPenSpec(f.pen, 0, 0, 0);
  f.flag = 0;
}

int FindFaceVertex(const Face& f, short p) {
  const int n = ClampCount(f.vertexCount);
  for (int i = 0; i < n; ++i) {
    if (f.vertices[i] == p) return i;
  }
  return -1;
}

bool SameFaceVertices(const Face& f, const Face& g, unsigned char* marks, int markCount) {
  const int n = ClampCount(f.vertexCount);
  for (int i = 0; i < n; ++i) {
    if (f.vertices[i] >= 0 && f.vertices[i] < markCount) marks[f.vertices[i]] = 1;
  }
  // The marks are set before this test, so the caller gets them even when the answer is false.
  if (f.vertexCount != g.vertexCount) return false;
  for (int i = 0; i < n; ++i) {
    if (FindFaceVertex(f, g.vertices[i]) < 0) return false;
  }
  return true;
}
