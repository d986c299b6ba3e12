#pragma once
// The operations on the flat faces of a solid (the record itself is kernel/Face.h).
#include "kernel/Face.h"

// Set the count and the vertices, then close the face. n is clamped to 0..24.
void InitFaceFromList(Face& f, int n, const short* list);
void InitFaceConsecutive(Face& f, int n, short first);  // vertices first, first + 1, ...
void InitFace6(Face& f, int n, short v0, short v1, short v2, short v3, short v4, short v5);
// Slot n = slot 0, slots n+1..24 = -1, exists 1, and the style of a new face (fill colour 1).
void CloseFace(Face& f);
// Fill colour, pen (0, 0, 0), flag 0.
void ResetFaceStyle(Face& f, short colour);
// Position of p among the n vertices, or -1.
int FindFaceVertex(const Face& f, short p);
// True when both faces have the same vertex count and every vertex of g is a vertex of f. Marks f's vertices in
// marks[point number] (the caller clears the array, which must cover every vertex number); vertices outside
// 0..markCount-1 are not marked.
bool SameFaceVertices(const Face& f, const Face& g, unsigned char* marks, int markCount);
