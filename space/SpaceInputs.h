#pragma once
// The typed inputs of the space window's construction-input dialogs that need the window (its colour of new
// solids, its view): the perpendicular onto a line or a plane, the circles and points of a sphere, and the prisms,
// pyramids and antiprisms. Each reads its texts, refuses what it can before a step is built, and builds the step
// through the window's creating-step pattern; it returns 0 or the status for the dialog to show.
#include <string>

#include "figure/InputDispatcher.h"

struct TypedConstruction;

class TKestPSWin;

class SpaceInputs : public InputHandlers {
 public:
  explicit SpaceInputs(TKestPSWin& window) : window_(window) {}

  // Whether the kind is one of these (the others go to the figure).
  static bool Handles(InputKind kind);
  // Runs the kind's handler with the typed texts, the checked radio button and the kind's fixed value.
  short Dispatch(InputKind kind, const InputTexts& input);

  // value 1 onto a line, 2 onto a plane; text 1 the target: "XX"/"XXX", "YY"/"YYY", "ZZ"/"ZZZ" for an axis (for a
  // plane: the coordinate plane across it), else the labels of the line's two or the plane's three points; text 2
  // the point. 2 for a point or target point that does not exist, 122 for target points that repeat.
  short InputPerpendicular3(const InputArgs& args) override;
  // Texts: centre, two points; choice 1 the whole great circle, 2 the minor arc, 3 the major arc.
  short InputGreatCircle(const InputArgs& args) override;
  // Texts: centre, north pole, a point of the zero meridian, the longitude.
  short InputMeridian(const InputArgs& args) override;
  // Texts: centre, north pole, the latitude.
  short InputLatitudeCircle(const InputArgs& args) override;
  // Texts: centre, north pole, a point of the zero meridian, the latitude, the longitude.
  short InputPointByLatLong(const InputArgs& args) override;
  // value 0 a prism, 1 a pyramid; texts: sides, edge, height (for a pyramid, choice 2 the lateral edge, 3 the
  // slant height). 1 for a side number that is no whole number, 4 outside 3..24 or past the tables.
  short InputRegularPrismOrPyramid(const InputArgs& args) override;
  // value 0 a prism, 1 a pyramid, over a random base of the sides in text 1; choice 1 regular, 2 with its corners
  // turned a little, 3 also stretched.
  short InputRandomPrismOrPyramid(const InputArgs& args) override;
  // Texts: sides, edge, height.
  short InputAntiprism(const InputArgs& args) override;

 private:
  // The solid of the row built from the texts, in the window's colour of new solids (a random base of that form),
  // run with the points and faces its sides need.
  short RunSolid(const TypedConstruction& row, const std::string* texts, short form = 0);

  TKestPSWin& window_;
};
