#pragma once
// Command ids of the space windows: the solids and the turning of the eye.

inline constexpr int CM_CUBOID = 610;
inline constexpr int CM_PYRAMID = 611;
inline constexpr int CM_PRISM = 612;
inline constexpr int CM_TURN_RIGHT = 984;
inline constexpr int CM_TURN_LEFT = 985;
inline constexpr int CM_TURN_UP = 989;
inline constexpr int CM_TURN_DOWN = 990;
