#pragma once
// The construction-input dialogs of the figure windows: one table row for each of the 34 dialogs that the
// construction commands open (the same dialog class on each), and the one builder that lays all of them out.
#include <array>
#include <string>

#include "figure/ConstructionStep.h"
#include "figure/InputDispatcher.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"

enum class InputDialogId : int {
  LineIntersection,        // INTLL
  CommonPerpendicular,     // COMMPERP
  CircleDivision,          // CDIVIS
  Altitude,                // ALTI
  Perpendicular,           // PERP
  RelativeOnSegment,       // RELCOO1
  RelativeInTriangle,      // RELCOO2
  RelativeInTetrahedron,   // RELCOO3
  PointOnPolygon,          // POLYPT
  SwapLabels,              // SWAPBOX
  Angle,                   // DRANG
  Mirror,                  // MIRRA
  GlueRegularPolygon,      // GLUEREG
  Parallel,                // PARA
  PointXY,                 // XYINPUT
  GluePolygon,             // GLUE2
  Equidistant,             // EQUIDIST
  Horocycle,               // HOROCYC
  PointXYZ,                // XYZINPUT
  LinePlaneIntersection,   // INTSP
  SpaceAltitude,           // ALTI of the space window
  PerpendicularToFace,     // ALTIFACE
  RegularPrism,            // PRISM
  Antiprism,               // ANTIP
  RandomPrism,             // RNDPRI
  RandomPyramid,           // RNDPYR
  RegularPyramid,          // PYRAM
  GlueInSpace,             // GLUE3
  Hinge,                   // HINGE
  SphereApproximation,     // SPHPOLY
  LatitudeLongitudePoint,  // LATLONG
  Meridian,                // MERI
  Latitude,                // LATI
  GreatCircle,             // GREAT
};
inline constexpr int INPUT_DIALOG_COUNT = 34;

// Edit i of an input dialog is INPUT::EDITS.At(i), radio button i INPUT::RADIOS.At(i); "do" and "undo" are
// INPUT::DO and INPUT::UNDO (resources/ControlIds.h).
inline constexpr int INPUT_EDITS = INPUT::EDITS.Count();
inline constexpr int INPUT_RADIOS = INPUT::RADIOS.Count();

struct InputDialogRow {
  InputDialogId id;
  const char* resource;
  StringId caption;
  InputKind kind;
  StepCode undo;                    // the step its "undo" takes back
  StepCode spaceUndo;               // in a space window, when it differs (else 0)
  InputKind hyperbolicKind;         // in a hyperbolic window, when it differs (else 0)
  StepCode hyperbolicUndo;          // the same for the undo code
  int edits;                        // edit fields of the dialog (211 on)
  int bound;                        // the first `bound` of them are filled by the command that opens it
  std::array<StringId, INPUT_EDITS> prompts;  // the edits' prompts; StringId() for none
  std::array<StringId, INPUT_RADIOS> radios;  // the radio buttons' captions; StringId() for none
  bool sameInputAgain;              // "do" runs again on unchanged texts
  int openedBy;                     // the command that opens it
};

const std::array<InputDialogRow, INPUT_DIALOG_COUNT>& InputDialogTable();
const InputDialogRow& InputDialogRowOf(InputDialogId id);

// The dialog description of the row: one row per edit (its prompt, when it has one, beside it), the radio buttons
// side by side, then "do" and "undo". Built once and kept for the program's life.
const DialogResource& InputDialogResource(InputDialogId id);

// What the opening command puts into the five edits; an empty text leaves its edit unbound unless the table
// says the command fills it.
using InputDialogTexts = std::array<std::string, INPUT_EDITS>;
