#pragma once
// What the painters tag the lines, circles and curves of a plane figure with (draw/Canvas.h, PickTag), so that a
// picker canvas reports which object a click hit: the kind, and the object's index in its table.
inline constexpr int kPickSegment = 1;
inline constexpr int kPickCircle = 2;
inline constexpr int kPickEquidistant = 3;
inline constexpr int kPickHorocycle = 4;
// The conics of lists A, B and C; the index is the node's place in its list (0 the newest).
inline constexpr int kPickConicA = 5;
inline constexpr int kPickConicB = 6;
inline constexpr int kPickConicC = 7;
