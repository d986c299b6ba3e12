#pragma once
// What the space view's picture depends on besides the figure and the eye: the display mode, the edge and label
// flags, the convexity assumption, the halo width, and the highlighted segments drawn over the figure.
#include <cstdint>

enum DisplayMode3 : int16_t {
  DISPLAY_COLOURED = 0,         // faces filled back to front
  DISPLAY_HIDDEN_DOTTED = 1,    // edges only, the hidden parts dotted
  DISPLAY_HIDDEN_SHOWN = 2,     // every edge drawn, nearer ones over farther ones with a halo
  DISPLAY_SHADED = 3,           // shaded faces
  DISPLAY_COLOURED_DOTTED = 4,  // faces filled, then the edges with their hidden parts dotted
};

struct SpaceRenderSettings {
  int16_t displayMode = DISPLAY_COLOURED;
  bool edgesShown = true;
  // In the dotted display modes, every point (and its label) is drawn, hidden or not.
  bool labelsInDottedView = false;
  // The solids are convex: an edge is visible or hidden as a whole (tested at its ends and middle), and with a
  // single solid a face whose centre is hidden is a back face and is not filled.
  bool assumedConvexity = true;
  // The width of the background-coloured band drawn under every edge when hidden lines are shown.
  int16_t haloWidth = 4;
};

// A segment drawn thick and coloured over the figure between two points, or a vector with a filled arrowhead at
// the second point (width code 1000 and above; the pen width is the code modulo 1000).
struct HighlightSegment {
  int16_t from = -1;
  int16_t to = -1;
  int16_t widthCode = 1;
  int16_t colour = 0;

  bool operator==(const HighlightSegment&) const = default;
};
inline constexpr int16_t HIGHLIGHT_VECTOR_CODE = 1000;
