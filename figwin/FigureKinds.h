#pragma once
// What a figure window shows and offers for each kind of figure: the window layers read a row of this table
// where they differ by geometry (which default view, which tools palette, whether the model's area is painted,
// which proposals the data dialogs make), so they ask what a kind does instead of which geometry it is. The
// constructions themselves go through the figure's geometry object.
#include "figure/Geometry.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"
#include "resources/Resources.h"

// A box of world coordinates fitted to the drawing area: its centre and half sizes.
struct DefaultViewBox {
  Real centreX = 0;
  Real centreY = 0;
  Real halfWidth = 0;
  Real halfHeight = 0;
};

struct FigureKind {
  FigureGeometry geometry = FigureGeometry::Euclidean;
  int dimension = 2;
  // The hyperbolic model whose area is painted under the figure and whose curves are picked as the model draws
  // them; null where the window shows no such model.
  const HyperbolicModel* model = nullptr;
  // Lines and circles are not the Euclidean plane's: the background follows the view (it is drawn anew with
  // every change of view) and the text layer lets it show through.
  bool curved = false;
  // The axes carry the figure's own coordinates: typed coordinates, equations, the billiard, the coordinate
  // listing and the constructions of the Euclidean plane only.
  bool cartesian = false;
  // Points are pairs of coordinates (pasted points are read two numbers a point).
  bool planePoints = true;
  // Euclidean space: faces and solids, altitudes dropped onto edges, circles counted on surfaces.
  bool solids = false;
  // Whether a new segment of a typed length also asks for its direction (the sphere's has none to ask for).
  bool directedSegments = true;
  // The box shown when a figure is new, its model switched or its view restored; null: the view fits the figure.
  const DefaultViewBox* defaultView = nullptr;
  // Whether fitting the view to the figure leaves it as it is (the whole model is always in sight).
  bool viewKeepsModel = false;
  // Where turns go about when the user chose no centre: the model's centre.
  Point2 modelCentre{0, 0};
  // The tools palette, and whether it offers rays and the coordinates tool.
  DialogName tools{"TOOLS2"};
  bool rayTool = true;
  bool coordinatesTool = true;
  // The column of the data dialogs' proposals: 0 Euclidean, 1 hyperbolic, 2 spherical.
  int proposals = 0;
  // The translation and glide reflection dialogs, and whether they ask for a multiple of the vector (the
  // hyperbolic ones move by the distance of the two points).
  DialogName translation{"VECBOX"};
  DialogName glideReflection{"GLIDER"};
  bool asksMultiple = true;
  // The help text of the measures dialog.
  TextName measureHelp{"QL2MEASH"};
};

// The row of a figure of that geometry and dimension (a Euclidean figure of dimension 3 is in space).
const FigureKind& FigureKindOf(FigureGeometry geometry, int dimension);
