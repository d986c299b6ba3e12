/*
 * Walks the figure's point, face and round surface tables from index 0 through the last one,
 * passing over slots that no longer exist, to build text lines or totals. Both listings test the
 * shared size limit before an entry, not after it, so no line is cut in half.
 */
#include "space/model/SpaceLists.h"

#include "base/TextEncoding.h"
#include "figure/TextBuffer.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"

std::string FaceListText(const SpaceFigure& figure, int& count) {
  count = 0;
  std::string text;
  for (int f = 0; f <= figure.LastFace() && text.size() < kSpaceListLimit; ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists == 0) continue;
    // 24 labels of a few characters each.
    char lineText[1024];
    TextBuffer line(lineText);
    figure.Points().AppendFaceLabels(line, face, 0);
    text += line.View();
    text += kLineEnd;
    ++count;
  }
  return text;
}

std::string RoundSurfaceListText(const SpaceFigure& figure, int& count) {
  count = 0;
  std::string text;
  for (int s = 0; s <= figure.LastRoundSurface() && text.size() < kSpaceListLimit; ++s) {
    if (figure.RoundSurfaceAt(s).exists == 0) continue;
    text += DescribeRoundSurface(figure, s);
    text += kLineEnd;
    ++count;
  }
  return text;
}

EulerCounts CountEuler(SpaceFigure& figure) {
  EulerCounts counts;
  // BuildEdgeList gives the last edge index, so one is added to get a count.
  counts.edges = figure.BuildEdgeList() + 1;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    if (figure.PointExists(i)) ++counts.vertices;
  }
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists != 0 && face.vertexCount > 2) ++counts.faces;
  }
  // A cube gives 8 vertices, 12 edges and 6 faces, so 8 - 12 + 6 = 2.
  return counts;
}
