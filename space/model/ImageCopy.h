#pragma once
// The copies that the space transformations make. A transformation never moves a point: the positions of the
// chosen points are copied into the image table (SpaceFigure::ImagePoint), moved there, and then the image is
// added to the figure as new points, together with every face and round surface whose points were all chosen.
// The attach step uses the same engine.
#include <string>

#include "base/Real.h"
#include "figure/ConstructionStep.h"
#include "kernel/Point.h"

class SpaceFigure;

// The turn about a unit axis through the origin by an angle (radians), counter-clockwise seen from the axis's
// tip, as a matrix of three rows.
struct AxisRotation3 {
  Point3 rows[3];
};
AxisRotation3 MakeAxisRotation3(const Point3& unitAxis, Real angle);
Point3 ApplyAxisRotation3(const AxisRotation3& rotation, const Point3& p);

// The image transforms, each over the chosen points (the figure's selection) only.
void DilateImagePoints3(SpaceFigure& figure, const Point3& centre, Real factor);
void RotateImagePoints3(SpaceFigure& figure, const Point3& centre, const Point3& unitAxis, Real angle);
void ReflectImagePoints3(SpaceFigure& figure, const Point3& point, const Point3& unitNormal);

// Chooses the points to copy: those the text names, or, with an empty text, the points of the last copy.
void SelectImageSource(SpaceFigure& figure, const std::string& text);
// Starts the images: every point's position in the image table. Returns the last point index.
int SnapshotImages(SpaceFigure& figure);

// What one copy added.
struct ImageCopyCount {
  int points = 0;    // points added (reused points not counted)
  int faces = 0;
  int surfaces = 0;
};

// The label the copy of a point labelled `code` takes: one more prime when that label is free, else the next
// subscript when free, else the lowest free label (-1 when every label is borne).
int ImageLabel(const SpaceFigure& figure, int code);

// Adds the image of the chosen points, one new point per chosen point in index order (with `snap` a point of the
// table, placeholders and deleted points included, within the coincidence tolerance of the image is used
// instead), in the definition group; each chosen point's copy is recorded in the image map (-1: none) and the
// copies become the selection an empty text chooses next. Then every face whose vertices were all chosen and
// whose vertex set the figure does not hold already, and every round surface whose defining points were all
// chosen, are copied whole with their points renumbered, and their frames recomputed. A face `hideFace` >= 0 is
// hidden afterwards. Nothing is copied past a full table.
ImageCopyCount MakeImageCopy3(SpaceFigure& figure, bool snap, short group, int hideFace);

// Gives the last `count` round surfaces ids of their own, so that a copy never shares an id with the surface it
// was made from: the first run takes them from the figure's counter and keeps the first in the step's operand
// `idOperand`; a replay gives the same ones again.
void NumberCopiedSurfaces(SpaceFigure& figure, ConstructionStep& step, int idOperand, int count);
