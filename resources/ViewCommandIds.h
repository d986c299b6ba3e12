#pragma once
// Command ids of the view, axes and grid commands of every drawing window. The keys that the window kinds' menus
// give them: Ctrl+A axes, the arrow keys pan, PageUp zooms in, PageDown zooms out, Ctrl+G the grid dialog,
// Ctrl+V the view dialog.

// Axes, labels, widths, zoom and pan steps, characters, SVG.
inline constexpr int CM_COLOR_DOTTED_LINES = 71;
inline constexpr int CM_DOTTED_LINE_COLOR = 72;
inline constexpr int CM_PI_SYMBOL = 73;
inline constexpr int CM_SVG_FILE = 87;
inline constexpr int CM_AXES_SCREEN_WIDTH = 100;
inline constexpr int CM_AXES_PRINT_WIDTH = 101;
inline constexpr int CM_ZOOM_FACTOR = 108;
inline constexpr int CM_AXES = 109;
inline constexpr int CM_FILLED_ARROWHEADS = 110;
inline constexpr int CM_GRID_SCREEN_WIDTH = 150;
inline constexpr int CM_GRID_PRINT_WIDTH = 151;
inline constexpr int CM_OPAQUE_LABELS = 220;
inline constexpr int CM_PAN_PERCENT = 321;
inline constexpr int CM_PAN_LEFT = 322;
inline constexpr int CM_PAN_RIGHT = 323;
inline constexpr int CM_PAN_DOWN = 324;
inline constexpr int CM_PAN_UP = 325;
// CM_MINUS_SIGN (92) is shared with the text windows: resources/DrawingWindowCommandIds.h.

// The grid window: zoom steps, last, equal-scale and default views, the grid and view dialogs.
inline constexpr int CM_DEFAULT_VIEW = 103;
inline constexpr int CM_VIEW = 104;
inline constexpr int CM_ZOOM_OUT = 106;
inline constexpr int CM_ZOOM_IN = 107;
inline constexpr int CM_LAST_VIEW = 111;
inline constexpr int CM_EQUAL_SCALES = 117;
inline constexpr int CM_GRID_SETTINGS = 320;
