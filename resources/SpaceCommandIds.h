#pragma once
// Command ids of the space windows: the solids and the turning of the eye.

inline constexpr int CM_CUBOID = 610;
inline constexpr int CM_PYRAMID = 611;
inline constexpr int CM_PRISM = 612;
inline constexpr int CM_TURN_RIGHT = 984;
inline constexpr int CM_TURN_LEFT = 985;
inline constexpr int CM_TURN_UP = 989;
inline constexpr int CM_TURN_DOWN = 990;
// The view commands of the 3-D view layer: the eye's distance, the isometric eye, the turning step and the axes.
inline constexpr int CM_EYE_CLOSER = 982;
inline constexpr int CM_EYE_FARTHER = 983;
inline constexpr int CM_EYE_MUCH_FARTHER = 986;
inline constexpr int CM_ISOMETRIC = 994;
inline constexpr int CM_TURN_ANGLE = 993;
inline constexpr int CM_AXIS_LENGTHS = 830;
inline constexpr int CM_AXIS_ARROWS = 118;
inline constexpr int CM_AXIS_LABELS = 116;
// The display modes of the space view and the flags they read.
inline constexpr int CM_DISPLAY_COLORED = 816;
inline constexpr int CM_DISPLAY_HIDDEN_DOTTED = 815;
inline constexpr int CM_DISPLAY_HIDDEN_SHOWN = 817;
inline constexpr int CM_DISPLAY_SHADED = 854;
inline constexpr int CM_DISPLAY_COLORED_DOTTED = 856;
inline constexpr int CM_DISPLAY_EDGES = 855;
inline constexpr int CM_LABELS_IN_DOTTED_VIEW = 770;
inline constexpr int CM_ASSUMED_CONVEXITY = 822;
