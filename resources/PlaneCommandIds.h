#pragma once
// Command ids of the plane windows' own commands: the random whole figures and the marks dialog.

inline constexpr int CM_RANDOM_CIRCLE = 706;
inline constexpr int CM_RANDOM_TRAPEZOID = 709;
inline constexpr int CM_RANDOM_TRIANGLE = 712;
inline constexpr int CM_RANDOM_RIGHT_TRIANGLE = 713;
inline constexpr int CM_RANDOM_INSCRIBED_POLYGON = 714;
inline constexpr int CM_RANDOM_CONVEX_POLYGON = 715;
inline constexpr int CM_RANDOM_PARALLELOGRAM = 721;
inline constexpr int CM_RANDOM_KITE = 722;
inline constexpr int CM_RANDOM_ISOSCELES_TRAPEZOID = 871;
inline constexpr int CM_RANDOM_RECTANGLE = 872;
inline constexpr int CM_RANDOM_ISOSCELES_TRIANGLE = 873;
inline constexpr int CM_RANDOM_RHOMBUS = 875;
inline constexpr int CM_MARKS = 971;
