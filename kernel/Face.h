#pragma once
// A flat face of a solid in the space window: up to 24 vertices, named by point number.
// The fields are in the order of the document file's face record; the file reader and writer move
// them field by field, never as one block of memory.
#include "kernel/PenSpec.h"

inline constexpr int FACE_MAX_VERTICES = 24;
// The vertex list is closed by a copy of the first vertex, so there is one slot more than vertices.
inline constexpr int FACE_VERTEX_SLOTS = FACE_MAX_VERTICES + 1;

struct Face {
  short vertexCount = 0;                  // n, at most FACE_MAX_VERTICES
  unsigned char exists = 0;               // 1 while the face is part of the figure
  short vertices[FACE_VERTEX_SLOTS] = {};  // the n vertices, a copy of vertex 0, then -1
  short fillColor = 0;                    // palette index of the fill (1 for a new face)
  PenSpec pen;                            // outline pen
  unsigned char flag = 0;                 // set: the face is transparent (not filled, hides nothing)

  bool operator==(const Face&) const = default;
};
