// The shaded display mode of a space window on the headless back end, a 1000 by 700 picture whose every pixel is
// coloured by the nearest face or surface its ray meets:
//   BM_ShadedPicture     a cone, a cylinder and a sphere side by side (the target is 100 ms per picture);
//   BM_ShadedCube        one cube;
//   BM_ShadedStar        the first non-convex library solid of 20 faces or more (faces through one another);
//   BM_ShadedFortySolids the first 40 library solids side by side.
// Each polyhedral picture has its floor, BM_FlatFill<same name>: the background and the same faces filled flat,
// each with its colour, on one plain QPainter over a QImage of the same size, as cheap as a picture of those faces
// can be. The targets: a cube within 5 times its flat fill, forty solids within 20 times. Both report the pixels
// that are not the background ("covered"), so that the two are seen to paint the same pixels (a face of the
// background's own colour counts as background in the flat fill, where it is not darkened).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "bench/SpaceBenchScenes.h"
#include "docwin/Palette.h"
#include "space/SpaceShading.h"
#include "space/model/RoundSurfaces.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

void BM_ShadedPicture(benchmark::State& state) {
  SpaceBenchWindow scene(kWidth, kHeight);
  TKestRMWin& window = scene.Window();
  for (const short kind : {ROUND_CONE, ROUND_CYLINDER}) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_CONE_CYLINDER_FRUSTUM, kind, -1, -1);
    SetStepTextPiece(step, 0, "1");
    SetStepTextPiece(step, 1, "2");
    window.RunNewStep(step);
  }
  ConstructionStep sphere;
  NewConstructionStep(sphere, STEP_SPHERE_CENTRE_RADIUS, -1, -1, 2);
  SetStepTextPiece(sphere, 0, "1");
  window.RunNewStep(sphere);
  scene.SetDisplayMode(DISPLAY_SHADED);
  scene.Fit();
  Bitmap picture(kWidth, kHeight);
  for (auto _ : state) {
    SpaceShader shader(window);
    shader.Paint(picture);
    benchmark::DoNotOptimize(picture.Data());
  }
  state.counters["surfaces"] = window.Space().LastRoundSurface() + 1;
}
BENCHMARK(BM_ShadedPicture)->Unit(benchmark::kMillisecond);

enum Scene : int { kCube = 0, kStar = 1, kFortySolids = 2 };

void Build(SpaceBenchWindow& scene, int which) {
  switch (which) {
    case kCube:
      scene.AddSolid(FirstTable(6, true), {0, 0, 0});
      break;
    case kStar:
      scene.AddSolid(FirstTable(20, false), {0, 0, 0});
      break;
    default: {
      std::vector<const PolyhedronTable*> tables;
      for (int i = 0; i < 40 && i < kPolyhedronTableCount; ++i) tables.push_back(&kPolyhedronTables[i]);
      scene.AddSolidsOnGrid(tables, 5);
      break;
    }
  }
  scene.SetDisplayMode(DISPLAY_SHADED);
  scene.Fit();
}

void Shade(benchmark::State& state, int which) {
  SpaceBenchWindow scene(kWidth, kHeight);
  Build(scene, which);
  Bitmap picture(kWidth, kHeight);
  for (auto _ : state) {
    SpaceShader shader(scene.Window());
    shader.Paint(picture);
    benchmark::DoNotOptimize(picture.Data());
  }
  state.counters["faces"] = scene.Window().Space().LastFace() + 1;
  const uint32_t background = picture.Data()[0];
  state.counters["covered"] = static_cast<double>(
      std::count_if(picture.Data(), picture.Data() + kWidth * kHeight, [&](uint32_t p) { return p != background; }));
}

// The floor: the background, then every face the shader shades filled flat in its colour, in the figure's order.
void FlatFill(benchmark::State& state, int which) {
  SpaceBenchWindow scene(kWidth, kHeight);
  Build(scene, which);
  SpaceFigure& figure = scene.Window().Space();
  struct FlatFace {
    QPolygon polygon;
    QColor colour;
  };
  std::vector<FlatFace> faces;
  for (int i = 0; i <= figure.LastFace(); ++i) {
    const Face& face = figure.FaceAt(i);
    if (face.exists == 0 || face.flag != 0 || face.vertexCount < 3) continue;
    FlatFace flat;
    for (int k = 0; k < face.vertexCount && k < FACE_MAX_VERTICES; ++k) {
      const ScreenPosition& at = figure.Points().Screen(face.vertices[k]);
      flat.polygon << QPoint(at.x, at.y);
    }
    const PaletteEntry& e = PaletteEntryAt(face.fillColor);
    flat.colour = QColor(e.red, e.green, e.blue);
    faces.push_back(flat);
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(0, 0, kWidth, kHeight, Qt::white);
    painter.setPen(Qt::NoPen);
    for (const FlatFace& f : faces) {
      painter.setBrush(f.colour);
      painter.drawPolygon(f.polygon);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["faces"] = static_cast<double>(faces.size());
  int64_t covered = 0;
  for (int y = 0; y < kHeight; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    covered += std::count_if(line, line + kWidth, [](QRgb p) { return qRgb(qRed(p), qGreen(p), qBlue(p)) != qRgb(255, 255, 255); });
  }
  state.counters["covered"] = static_cast<double>(covered);
}

void BM_ShadedCube(benchmark::State& state) { Shade(state, kCube); }
void BM_FlatFillCube(benchmark::State& state) { FlatFill(state, kCube); }
void BM_ShadedStar(benchmark::State& state) { Shade(state, kStar); }
void BM_FlatFillStar(benchmark::State& state) { FlatFill(state, kStar); }
void BM_ShadedFortySolids(benchmark::State& state) { Shade(state, kFortySolids); }
void BM_FlatFillFortySolids(benchmark::State& state) { FlatFill(state, kFortySolids); }

BENCHMARK(BM_ShadedCube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatFillCube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatFillStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedFortySolids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatFillFortySolids)->Unit(benchmark::kMillisecond);

}  // namespace
