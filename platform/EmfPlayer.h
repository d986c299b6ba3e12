#pragma once
// Draws a checked metafile through any drawing surface, its frame stretched over a device rectangle. It plays
// what this program writes and what equation editors and office programs commonly put on the clipboard: the
// mapping modes with window and viewport, world transforms, pens (plain and extended), brushes, fonts, texts,
// lines, poly-lines, polygons and poly-polygons in both point sizes, Bézier curves, ellipses, arcs, chords,
// pies, rectangles, paths that are filled or stroked, clip paths and clip rectangles, pixels and device-
// independent pictures of 8, 24 and 32 bits. Other records are skipped. The surface's state is saved before and
// restored after.
#include "platform/DeviceContext.h"
#include "platform/EmfReader.h"

void PlayMetafile(const EmfPicture& picture, DeviceContext& dc, const DeviceRect& target);
