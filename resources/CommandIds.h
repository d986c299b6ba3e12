#pragma once
// Command ids of the menus and accelerators (the numbers the resource files use).

// Main frame.
inline constexpr int CM_OPEN_LAST = 48;
inline constexpr int CM_USE_SUGGESTED = 49;
inline constexpr int CM_TIPS = 80;
inline constexpr int CM_HELP = 354;
inline constexpr int CM_ABOUT = 355;
inline constexpr int CM_NEW_2D_WINDOW = 402;
inline constexpr int CM_NEW_3D_WINDOW = 403;
inline constexpr int CM_NEW_VORONOI_WINDOW = 404;
inline constexpr int CM_NEW_GUESS_WINDOW = 405;
inline constexpr int CM_NEW_TESSELLATION_WINDOW = 406;
inline constexpr int CM_NEW_KITES_WINDOW = 407;
inline constexpr int CM_NEW_RHOMBS_WINDOW = 408;
inline constexpr int CM_NEW_RGB_WINDOW = 409;
inline constexpr int CM_NEW_HYPERBOLIC_WINDOW = 410;
inline constexpr int CM_NEW_HYPERBOLIC_TESSELLATION_WINDOW = 411;
inline constexpr int CM_NEW_SPHERICAL_WINDOW = 412;
inline constexpr int CM_NEW_SPHERICAL_TESSELLATION_WINDOW = 413;
inline constexpr int CM_EXIT = 24310;

// Document windows: file commands.
inline constexpr int CM_SAVE = 57;
inline constexpr int CM_SAVE_AS = 58;
inline constexpr int CM_OPEN = 59;
inline constexpr int CM_PASSWORD = 76;
inline constexpr int CM_AUTHOR = 77;
inline constexpr int CM_CLOSE = 357;
inline constexpr int CM_QUERY_CLOSE = 361;

// Drawing windows: toggles whose check marks RefreshMenuChecks keeps (49 is the same item as the frame's).
inline constexpr int CM_COLOR_CHANGE_MODIFIES = 56;
inline constexpr int CM_COLORED_BACKGROUND = 221;

// Figure windows: expressions and user functions.
inline constexpr int CM_SHOW_UNITS = 735;
inline constexpr int CM_USER_FUNCTIONS = 965;
// Drawing windows: font and colour slots, the background picture.
inline constexpr int CM_FONT_SLOT0 = 60;    // to CM_FONT_SLOT0 + 9
inline constexpr int CM_COLOR_SLOT0 = 200;  // to CM_COLOR_SLOT0 + 14
inline constexpr int CM_REMOVE_BACKGROUND_BITMAP = 356;
inline constexpr int CM_LOAD_BACKGROUND_BITMAP = 372;
inline constexpr int CM_PASTE_BACKGROUND_BITMAP = 373;
