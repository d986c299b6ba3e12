#pragma once
// Command ids of the shared figure-window layer: the mouse tools and the figure exports.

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
