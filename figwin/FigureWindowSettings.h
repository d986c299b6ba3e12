#pragma once
// The settings of the shared figure-window layers: what their options menus change and the documents and settings
// files keep, grouped by what they govern.
#include <array>
#include <cstdint>
#include <string>

#include "resources/CommandIds.h"
#include "shell/DialogPlacement.h"

// How the figure is painted and edited, and how its data table is laid out.
struct FigureOptions {
  // The fill mode, as the id of its command: CM_FILL_OPAQUE, CM_FILL_NOT_XOR or CM_FILL_XOR.
  int16_t fillMode = CM_FILL_OPAQUE;
  bool eraseOnRedraw = false;
  // Character codes of the special symbols: degree sign, pi, square, square root, golden ratio.
  std::array<int16_t, 5> specialCharacters{248, 227, 253, 251, 232};
  // The size of the point dots ("Uredi > Oznake > Veličina zrna ..."): the markers' radius is one more pixel.
  int16_t grainSize = 2;
  // The width of a column of the data table, in characters.
  int16_t dataColumnWidth = 12;
};

// The number of positions of an animation slider's bar, and its page step.
struct SliderScale {
  int32_t steps = 100;
  int32_t pageStep = 10;
};

// The animation options of the shared command set.
struct AnimationOptions {
  // Which of the parameters # $ @ & % ? are linked to the autopilot ("Anim > Veza s autopilotom ...").
  std::array<bool, 6> linkedSliders{};
  // Whether the traces are reviewed ("Anim > Pregledaj tragove").
  bool reviewTraces = false;
};

// What the transformation commands do beside their steps and what they propose next.
struct TransformOptions {
  // Whether a transformation adds the images of the fills ("Transf > Popuni sliku").
  bool fillImages = true;
  // The texts of the last committed rotation and stretch, proposed by the next.
  std::string rotationAngle = "180.0";
  std::string stretchRatio = "0.5";
};

// Where the window's remembered dialogs were left (x < 0: not yet shown).
struct DialogPlaces {
  DialogPosition measurements{-1, -1};
};
