#pragma once
// Command ids of the history commands of the figure windows.

inline constexpr int CM_REDO = 94;
inline constexpr int CM_UNDO = 98;
inline constexpr int CM_KEEP_LABELS = 1158;
