#pragma once
// The space figure as text and counts: its faces one a line (their vertex labels), its round surfaces one a line
// (their descriptions), and the Euler counts of its solids.
#include <cstddef>
#include <string>

class SpaceFigure;

// A listing grows while it is below this many characters; the line that passes it is still added.
inline constexpr std::size_t kSpaceListLimit = 64000;

// One line per existing face in table order: the labels of its vertices and CR LF. count: the faces listed.
std::string FaceListText(const SpaceFigure& figure, int& count);
// One line per existing round surface in table order: its description and CR LF. count: the surfaces listed.
std::string RoundSurfaceListText(const SpaceFigure& figure, int& count);

// The vertices (existing points), the edges (of the existing faces, each once) and the faces with more than two
// vertices. The edge list is rebuilt for the count.
struct EulerCounts {
  int vertices = 0;
  int edges = 0;
  int faces = 0;
};
EulerCounts CountEuler(SpaceFigure& figure);
