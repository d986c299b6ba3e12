#include "space/SpacePainter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "docwin/Palette.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingSegments.h"
#include "space/TKestPWin.h"
#include "space/SpaceRender.h"
#include "space/SpaceVisibility.h"
#include "space/SpaceShading.h"

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kWhite = 1;
constexpr int16_t kSolid = 0;
constexpr int16_t kDotted = 1;
constexpr int kAxesColourSlot = 3;
// Depth keys at or below this belong to nothing that is drawn.
constexpr Real kNoDepth = 1e-13L;

Real Length3(const Point3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The faces are painted over one another, farther first: that shows only where fills cover what lies under them.
// The other outputs get the visible edges over the fills of the wholly visible faces instead.
constexpr uint8_t kCovered = FormsThatCan(kCanvasFills);
constexpr uint8_t kUncovered = FormsThatCannot(kCanvasFills);

}  // namespace

SpacePainter::SpacePainter(TKestPWin& window, Canvas& canvas)
    : window_(window),
      canvas_(canvas),
      settings_(window.RenderSettings()),
      lines_(window, canvas, window.CameraPart(), window.Visibility(), window.RenderSettings()),
      mode_(window.RenderSettings().displayMode),
      convex_(window.RenderSettings().assumedConvexity) {}

bool SpacePainter::PointSeen(int point) {
  if (point < 0) return false;
  if (pointSeen_.size() <= static_cast<std::size_t>(point)) pointSeen_.resize(static_cast<std::size_t>(point) + 1, -1);
  signed char& seen = pointSeen_[static_cast<std::size_t>(point)];
  if (seen < 0) seen = Visible(window_.Space().Position(point)) ? 1 : 0;
  return seen != 0;
}

void SpacePainter::PaintShapes() {
  PaintFacePass();
  DrawRoundSurfaceOutlines();
}

void SpacePainter::PaintFacePass() {
  switch (mode_) {
    case DISPLAY_COLOURED:
      PaintByDepth();
      break;
    case DISPLAY_HIDDEN_DOTTED:
      PaintHiddenDotted();
      break;
    case DISPLAY_HIDDEN_SHOWN:
      PaintHiddenShown();
      break;
    case DISPLAY_COLOURED_DOTTED: {
      PaintByDepth();
      // The outputs without covering fills have had their dotted edges from the depth pass.
      CanvasForms forms(canvas_, kCovered);
      PaintHiddenDotted();
      break;
    }
    default: {
      // The outputs without covering fills get the visible edges over the faces' fills instead, and nothing more.
      PaintUncoveredFaces();
      // Shaded: every pixel by its ray, then the visible parts of the edges (sampled, whatever the convexity
      // assumption says).
      CanvasForms forms(canvas_, kCovered);
      PaintShadedPicture(window_, canvas_);
      if (!settings_.edgesShown) break;
      const bool convex = convex_;
      SetConvex(false);
      PaintHiddenDotted();
      SetConvex(convex);
      break;
    }
  }
}

void SpacePainter::PaintFigureLayer() {
  PaintFacePass();
  DrawSpaceAxes();
  DrawRoundSurfaceOutlines();
  DrawHighlightSegments();
}

void SpacePainter::DrawRoundSurfaceOutlines() {
  // The shaded picture has filled the round surfaces already: their outlines go over it with the edges.
  if (mode_ == DISPLAY_SHADED) {
    CanvasForms forms(canvas_, kCovered);
    if (settings_.edgesShown) DrawRoundSurfaces(false);
    return;
  }
  DrawRoundSurfaces(mode_ == DISPLAY_COLOURED);
}

// The depth pass.

void SpacePainter::PaintUncoveredFaces() {
  // A canvas whose fills cover draws none of these elements: the pass is left out there.
  if (canvas_.Can(kCanvasFills)) return;
  CanvasForms forms(canvas_, kUncovered);
  PaintHiddenDotted();
  FillFacesPictex();
}

void SpacePainter::PaintByDepth() {
  SpaceFigure& figure = window_.Space();
  const int last = figure.LastFace();
  const int lastSurface = figure.LastRoundSurface();
  if (last < 0 && lastSurface < 0) return;
  PaintUncoveredFaces();
  CanvasForms forms(canvas_, kCovered);
  const Point3& E = window_.Projection().eye;
  // Faces by their index, round surfaces by -1 - their index.
  struct Item {
    Real key;
    int item;
    Point3 centre;
  };
  std::vector<Item> items;
  items.reserve(static_cast<std::size_t>(last + lastSurface + 2));
  for (int f = 0; f <= last; ++f) {
    const Face& face = figure.FaceAt(f);
    if (face.exists == 0 || face.vertexCount < 1) continue;
    Point3 centre;
    const int n = std::min<int>(face.vertexCount, FACE_MAX_VERTICES);
    for (int k = 0; k < n; ++k) centre = centre + figure.Position(face.vertices[k]);
    centre = centre * (1 / static_cast<Real>(n));
    const Real key = Length3(E - centre);
    if (key > kNoDepth) items.push_back({key, f, centre});
  }
  for (int s = 0; s <= lastSurface; ++s) {
    const RoundSurface& surface = figure.RoundSurfaceAt(s);
    const Point3 P0 = figure.Position(surface.points[0]);
    const Point3 P1 = figure.Position(surface.points[1]);
    Point3 at;
    int followers = 0;
    if (surface.kind <= 2) {
      at = (P0 + P1) * 0.5L;
      // The caps follow their surface in the table and are drawn with it.
      followers = surface.kind == 2 ? 1 : 2;
    } else if (surface.kind == 3) {
      at = P0 + (P1 - P0) * ((surface.r[1] + 1) / 2);
      followers = surface.r[1] > -1 ? 1 : 0;
    } else if (surface.kind == 6) {
      at = P0;
    } else {
      continue;
    }
    const Real key = Length3(E - at);
    if (surface.exists != 0 && key > kNoDepth) items.push_back({key, -1 - s, at});
    s += followers;
  }
  // Farthest first; items at the same distance keep their table order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key > b.key; });
  // With one convex solid alone, a face whose centre is hidden faces away and is covered anyway.
  const bool cull = convex_ && figure.SolidGroupCounter() <= 1 && lastSurface < 0;
  for (const Item& item : items) {
    if (item.item < 0) {
      DrawRoundSurfaceByDepth(-1 - item.item);
      continue;
    }
    if (cull && !Visible(item.centre)) continue;
    DrawFaceFilled(item.item);
  }
}

void SpacePainter::DrawFaceFilled(int f) {
  const SpaceFigure& figure = window_.Space();
  const Face& face = figure.FaceAt(f);
  if (face.exists == 0) return;
  const int n = std::min<int>(face.vertexCount, FACE_MAX_VERTICES);
  if (n < 2) return;
  std::vector<Point2> corners(static_cast<std::size_t>(n));
  bool clip = false;
  for (int k = 0; k < n; ++k) {
    corners[static_cast<std::size_t>(k)] = window_.ProjectedPoint(face.vertices[k]);
    if (!window_.GetView().InView(corners[static_cast<std::size_t>(k)])) clip = true;
  }
  CanvasStateScope scope(canvas_);
  if (face.flag == 0 && n >= 3) {
    canvas_.SetPen({DevicePen::Null(), PenSpec{kBlack, 0, -1}});
    canvas_.SetBrush({DeviceBrush::Solid(PaletteColor(face.fillColor)), face.fillColor, 0});
    canvas_.FillPolygon(corners, clip);
  }
  if (!settings_.edgesShown) return;
  PenSpec spec;
  SetPenSpec(spec, kBlack, face.pen.width, kSolid);
  canvas_.SetPen({window_.CreateScaledPen(PaletteColor(kBlack), face.pen.width, PenStyle::Solid), spec});
  canvas_.SetBrush({});
  canvas_.BeginPolyline(corners[0]);
  for (int k = 1; k < n; ++k) canvas_.PolylineTo(corners[static_cast<std::size_t>(k)]);
  if (n >= 3) canvas_.PolylineTo(corners[0]);
  canvas_.EndPolyline();
}

void SpacePainter::FillFacesPictex() {
  const SpaceFigure& figure = window_.Space();
  std::vector<Point2> corners;
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    const int n = std::min<int>(face.vertexCount, FACE_MAX_VERTICES);
    if (face.exists == 0 || face.flag != 0 || face.fillColor == kWhite || n < 3) continue;
    corners.clear();
    bool seen = true;
    bool clip = false;
    for (int k = 0; k < n && seen; ++k) {
      const short v = face.vertices[k];
      seen = Visible(figure.Position(v));
      corners.push_back(window_.ProjectedPoint(v));
      if (!window_.GetView().InView(corners.back())) clip = true;
    }
    if (!seen) continue;
    CanvasStateScope scope(canvas_);
    canvas_.SetPen({DevicePen::Null(), PenSpec{kBlack, 0, -1}});
    canvas_.SetBrush({DeviceBrush::Solid(PaletteColor(face.fillColor)), face.fillColor, 0});
    canvas_.FillPolygon(corners, clip);
  }
}

// The line modes.

void SpacePainter::PaintHiddenShown() {
  SpaceFigure& figure = window_.Space();
  const int last = figure.BuildEdgeList();
  if (last < 0) return;
  const Point3& E = window_.Projection().eye;
  std::vector<std::pair<Real, int>> order;
  order.reserve(static_cast<std::size_t>(last + 1));
  for (int e = 0; e <= last; ++e) {
    const Edge3& edge = figure.EdgeAt(e);
    const Point3 middle = (figure.Position(edge.first) + figure.Position(edge.second)) * 0.5L;
    order.emplace_back(Length3(E - middle), e);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const int16_t background = window_.ColorSlotAt(0).index;
  PenSpec haloSpec;
  SetPenSpec(haloSpec, background, settings_.haloWidth, kSolid);
  const CanvasPen halo{window_.CreateScaledPen(PaletteColor(background), settings_.haloWidth, PenStyle::Solid),
                       haloSpec};
  PenSpec lineSpec;
  SetPenSpec(lineSpec, kBlack, 1, kSolid);
  const CanvasPen line{window_.CreateScaledPen(PaletteColor(kBlack), 1, PenStyle::Solid), lineSpec};
  CanvasStateScope scope(canvas_);
  for (const auto& [key, e] : order) {
    const Edge3& edge = figure.EdgeAt(e);
    const Point2 P = window_.ProjectedPoint(edge.first);
    const Point2 Q = window_.ProjectedPoint(edge.second);
    const bool clip = !window_.GetView().InView(P) || !window_.GetView().InView(Q);
    {
      CanvasForms forms(canvas_, kCovered);
      canvas_.SetPen(halo);
      window_.DrawClippedSegment(canvas_, P, Q, clip);
    }
    canvas_.SetPen(line);
    window_.DrawClippedSegment(canvas_, P, Q, clip);
  }
}

void SpacePainter::PaintHiddenDotted() {
  SpaceFigure& figure = window_.Space();
  if (figure.Points().LastPoint() < 0) return;
  const int last = figure.BuildEdgeList();
  const CanvasPen visible = BlackPen(0, kSolid);
  const CanvasPen hidden = BlackPen(0, kDotted);
  for (int e = 0; e <= last; ++e) {
    const Edge3& edge = figure.EdgeAt(e);
    DrawEdge3(edge.first, edge.second, visible, hidden);
  }
}

// Space segments.

void SpacePainter::DrawEdge3(int a, int b, const CanvasPen& visible, const CanvasPen& hidden) {
  const SpaceFigure& figure = window_.Space();
  const Point3 P = figure.Position(a);
  const Point3 Q = figure.Position(b);
  if (!convex_) {
    DrawSegment3(P, Q, visible, hidden);
    return;
  }
  // The ends are shared by several edges: their visibility is kept.
  if (PointSeen(a) && PointSeen(b) && Visible((P + Q) * 0.5L)) {
    DrawPiece(window_.ProjectedPoint(a), window_.ProjectedPoint(b), visible, false);
  } else if (mode_ != DISPLAY_SHADED) {
    DrawPiece(window_.ProjectedPoint(a), window_.ProjectedPoint(b), hidden, true);
  }
}

void SpacePainter::DrawSpaceAxes() { lines_.DrawSpaceAxes(window_.ColorSlotAt(kAxesColourSlot).index); }

// Highlighted segments.

void SpacePainter::DrawHighlightSegments() {
  const SpaceFigure& figure = window_.Space();
  for (const HighlightSegment& h : window_.Highlights()) {
    if (!figure.PointExists(h.from) || !figure.PointExists(h.to)) continue;
    PenSpec spec;
    SetPenSpec(spec, h.colour, static_cast<int16_t>(h.widthCode % HIGHLIGHT_VECTOR_CODE), kSolid);
    const CanvasPen pen = window_.FigurePen(spec);
    const Point3 A = figure.Position(h.from);
    const Point3 B = figure.Position(h.to);
    const bool tailSeen = Visible(A);
    const bool tipSeen = Visible(B);
    if (tailSeen && tipSeen) DrawSegment3(A, B, pen, pen);
    // A vector's head is drawn wherever its tip is seen, even when the segment is not.
    if (tipSeen && h.widthCode >= HIGHLIGHT_VECTOR_CODE) {
      CanvasStateScope scope(canvas_);
      canvas_.SetBrush({DeviceBrush::Solid(PaletteColor(h.colour)), h.colour, 0});
      DrawArrowSegment(window_, canvas_, Project(A), Project(B), false, false, 2 * window_.WorldArrowheadLength(),
                       spec, true);
    }
  }
}
