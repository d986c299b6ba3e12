#pragma once
// The image engine of the plane windows' transformations (rotation with stretch, reflection, translation, glide
// reflection, scaled and attached copies). A transformation step selects points, copies their positions into the
// image table, moves the images of the selected points (Euclidean or in the figure's hyperbolic model), and then
// turns the images into points, segments and circles (TransformFigure). The selection, the old-to-new map and the
// image flags live in the point tables (Selected, ImageOf, DefaultSelected): they always describe the most recent
// transformation run, which is what the repetition of the last transformation (F7) transforms again.
//
// Numbering: a transformation makes as many objects as its images need, which can change from run to run (an
// image that falls on an existing point reuses it when labels are kept). SyncStepObjectCounts stores the last
// point, segment and circle after the first run and brings a replay to the same counts, so later steps keep their
// object numbers; it never drops objects that earlier steps made.
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "kernel/PenSpec.h"
#include "kernel/Point.h"

class PlaneFigure;

class PlaneImages {
 public:
  explicit PlaneImages(PlaneFigure& figure);

  // Images always take the lowest free label (else the label with one more prime, or the next subscript, when it
  // is free). Whether segments and circles keep their pens is the figure's CopyImageProperties.
  bool lowestFreeLabels = false;

  // The selection: the points the text names, or, for an empty text, the image of the most recent
  // transformation. A named point that is dead on this run is chosen too: it gets no image, but a dead slot in
  // its image's place, so that every image keeps its number whichever of the named points exist.
  void SelectPoints(std::string text);
  // The positions of points 0..last are copied into the image table; returns how many.
  int SnapshotImagePoints();
  Point2& ImagePoint(int i);

  // Moves of the selected images, in the figure's geometry.
  // About the centre by the angle (radians, counter-clockwise) with the distances from the centre times ratio.
  void RotateDilateImagePoints(Point2 centre, Real ratio, Real angle);
  // In the line through a and b (the hyperbolic line in a hyperbolic figure); nothing when a and b coincide.
  void ReflectImagePointsInLine(Point2 a, Point2 b);
  // By the translation along the line ab that takes a to multiple times the way to b (the geometry's).
  void TranslateImagePoints(Point2 a, Point2 b, Real multiple);
  // The same translation of one point x; false (x unchanged) when the model cannot move it.
  bool Translate(Point2 a, Point2 b, Real multiple, Point2& x) const;

  // Makes the images: points (with their labels), then the segments and circles whose points are selected.
  // reuse: an image within a millionth of a pixel of an existing point is that point. leaveOut: a
  // segment that gets no image (-1: none). group: the definition group of the new points. A scaled copy (code
  // 90) on a replay takes its positions from the point slots where its first run left them.
  void TransformFigure(StepCode code, bool reuse, int leaveOut, short group = -1);
  // Only the points of TransformFigure: the image of every chosen point (a dead slot for a dead one), recorded in
  // the image map and the image flags.
  void TransformPoints(StepCode code, bool reuse, short group = -1);
  // Whether the current step's images keep their originals' pens (STEP_COPY_PENS_OPERAND), and the pen of an
  // image of an object drawn with `original`.
  bool CopyPens() const;
  PenSpec ImagePen(const PenSpec& original) const;
  // The last point, segment and circle after the step: stored on its first run (sequence below 0); on a replay
  // the tables are brought to the stored counts (the point slots added stay dead and unlabelled, so later points
  // take the labels they took on the first run). `start` are the counts when the step began: a replay never
  // drops below them.
  struct Counts {
    int points = -1;
    int segments = -1;
    int circles = -1;
  };
  Counts CurrentCounts() const;
  void SyncStepObjectCounts(ConstructionStep& step, const Counts& start);

 private:
  // The label an image of a point labelled code takes.
  int ImageLabel(int code) const;
  int MakeImagePoint(int i, short group, StepCode code, bool reuse);
  // A dead chosen point's image: a dead slot under the image's label; the slot, or -1 when the table is full.
  int KeepImageSlot(int i, short group);
  void TransformSegments(int lastAtStart, int leaveOut);
  void TransformCircles(StepCode code, int lastAtStart);

  PlaneFigure& figure_;
  std::vector<Point2> images_;
};
