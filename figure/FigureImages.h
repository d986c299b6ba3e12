#pragma once
// What the image engines of the transformations share in every geometry (the plane's PlaneImages, the sphere's
// SphereImages). A transformation step selects points, copies their positions into the engine's image table,
// moves the images of the selected points in its geometry, and then turns the images into points, segments and
// circles (TransformFigure). The selection, the old-to-new map and the image flags live in the point tables
// (Selected, ImageOf, DefaultSelected): they always describe the most recent transformation run, which is what
// the repetition of the last transformation (F7) transforms again.
//
// Numbering: a transformation makes as many objects as its images need, which can change from run to run (an
// image that falls on an existing point reuses it when labels are kept). SyncStepObjectCounts stores the last
// point, segment and circle after the first run and brings a replay to the same counts, so later steps keep their
// object numbers; it never drops objects that earlier steps made.
#include <string>

#include "figure/ConstructionStep.h"
#include "figure/Geometry.h"
#include "kernel/PenSpec.h"

class BaseFigure;

class FigureImages {
 public:
  explicit FigureImages(BaseFigure& figure) : figure_(figure) {}
  virtual ~FigureImages() = default;
  FigureImages(const FigureImages&) = delete;
  FigureImages& operator=(const FigureImages&) = delete;

  // Images always take the lowest free label (else the label with one more prime, or the next subscript, when it
  // is free). Whether segments and circles keep their pens is the figure's CopyImageProperties.
  bool lowestFreeLabels = false;

  // The selection: the points the text names, or, for an empty text, the image of the most recent
  // transformation. A named point that is dead on this run is chosen too: it gets no image, but a dead slot in
  // its image's place, so that every image keeps its number whichever of the named points exist.
  void SelectPoints(std::string text);

  // Makes the images: points (with their labels), then the segments and circles whose points are selected.
  // reuse: an image at the place of an existing point (the engine's tolerance) is that point. leaveOut: a segment
  // that gets no image (-1: none). group: the definition group of the new points. A scaled copy (code 90) on a
  // replay takes its positions from the point slots where its first run left them.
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

 protected:
  BaseFigure& Figure() const { return figure_; }
  // The label an image of a point labelled code takes.
  int ImageLabel(int code) const;
  // The place of image i as the geometry keeps positions (a scaled copy's replay: where its first run left it).
  virtual Position ImagePosition(int i, StepCode code) const = 0;
  // The first alive point at the place (the engine's tolerance), or -1.
  virtual int ExistingPointAt(const Position& place) const = 0;
  // Adds an alive point at the place with the group and the label; its index, or -1 when the table is full.
  virtual int AddPointWithLabel(const Position& place, short group, int label) = 0;

 private:
  // The point of image i: an existing point at its place when `reuse`, else a new point with the image's label
  // and the group; its index (recorded in the image map), or -1 when the table is full.
  int MakeImagePoint(int i, short group, StepCode code, bool reuse);
  // A dead chosen point's image: a dead slot under the image's label, keeping the coordinates the slot holds (a
  // scaled copy's replay reads them); the slot, or -1 when the table is full.
  int KeepImageSlot(int i, short group);
  void TransformSegments(int lastAtStart, int leaveOut);
  void TransformCircles(StepCode code, int lastAtStart);

  BaseFigure& figure_;
};
