#pragma once
// Command ids of the fill layer of the figure windows.

inline constexpr int CM_THICKER_PRINT = 829;  // the printer's extra pen width
inline constexpr int CM_HIDE_LINES = 877;     // the segment painters draw no segment, ray or line
inline constexpr int CM_HIDE_COLORS = 878;    // the list of filled polygons is not painted
