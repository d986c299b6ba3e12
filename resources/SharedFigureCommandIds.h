#pragma once
// Command ids of the shared figure-window layer: the mouse tools, the figure exports, the slow replay, the fill
// modes, the angle and redraw options, the special characters, the temporary trace, the history listing and the
// dialogs of the layer.

inline constexpr int CM_TOOL_SEGMENTS = 120;
inline constexpr int CM_TOOL_CIRCLES = 121;
inline constexpr int CM_TOOL_DRAG_VERTEX = 122;
inline constexpr int CM_TOOL_TEXT = 123;
inline constexpr int CM_TOOL_PASTE = 124;
inline constexpr int CM_TOOL_COORDINATES = 125;
inline constexpr int CM_TOOL_ROTATE = 126;
inline constexpr int CM_TOOL_RAYS = 127;
inline constexpr int CM_TOOL_LINES = 128;
inline constexpr int CM_PICTEX_FILE = 70;
inline constexpr int CM_REDRAW_TRACE = 1164;
inline constexpr int CM_RESET_MEASURE_POSITIONS = 799;
inline constexpr int CM_REPLAY_SLOWLY = 1163;
inline constexpr int CM_ERASE_ON_REDRAW = 750;
inline constexpr int CM_NEGATIVE_ANGLES = 618;
inline constexpr int CM_COUNTERCLOCKWISE_ANGLES = 619;
inline constexpr int CM_FILL_OPAQUE = 901;
inline constexpr int CM_FILL_NOT_XOR = 902;
inline constexpr int CM_FILL_XOR = 903;
inline constexpr int CM_ASCII_VALUES = 807;
inline constexpr int CM_TEMPORARY_TRACE = 1133;
inline constexpr int CM_POLYGON_COVERING_GAME = 7778;
inline constexpr int CM_LIST_HISTORY = 748;
inline constexpr int CM_SWAP_LABELS = 1112;
inline constexpr int CM_TOOLBAR = 1149;
inline constexpr int CM_SLIDER_HASH = 691;
inline constexpr int CM_SLIDER_DOLLAR = 692;
inline constexpr int CM_SLIDER_AT = 693;
inline constexpr int CM_SLIDER_AMPERSAND = 694;
inline constexpr int CM_SLIDER_PERCENT = 695;
inline constexpr int CM_SLIDER_QUESTION = 696;
inline constexpr int CM_SLIDER_TIME = 697;
