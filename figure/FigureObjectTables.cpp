/*
 * Empties the tables by resetting their last indices; the parallel curve, radius and frame vectors
 * keep their old values.
 */
#include "figure/FigureObjectTables.h"

void FigureObjectTables::Clear() {
  segments.Clear();
  circles.Clear();
  hypercycles.Clear();
  horocycles.Clear();
  polygons.Clear();
}
