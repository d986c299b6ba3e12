#pragma once
// Space windows for the benchmarks, on the headless back end: library solids placed side by side (their points
// and faces put straight into the figure's tables) or spheres made by the sphere step, a view fitted to the whole
// figure, and one frame of the window's figure layer painted into a bitmap as the window paints it.
#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchProgramFolders.h"
#include "draw/DeviceCanvas.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "space/SpacePainter.h"
#include "space/TKestRMWin.h"
#include "space/solids/PolyhedronTable.h"
#include "space/solids/SolidFromTable.h"

// The library table whose face count is nearest `faces` (with atMost, the largest of at most `faces`).
inline const PolyhedronTable& TableNearest(int faces, bool atMost) {
  const PolyhedronTable* best = &kPolyhedronTables[0];
  for (int i = 0; i < kPolyhedronTableCount; ++i) {
    const PolyhedronTable& t = kPolyhedronTables[i];
    const int n = LibraryFaceCount(t);
    if (atMost && n > faces) continue;
    const int have = LibraryFaceCount(*best);
    if ((atMost && have > faces) || std::abs(n - faces) < std::abs(have - faces)) best = &t;
  }
  return *best;
}

// The first library solid of at least `faces` faces that is convex or not, as asked.
inline const PolyhedronTable& FirstTable(int faces, bool convex) {
  for (int i = 0; i < kPolyhedronTableCount; ++i) {
    const PolyhedronTable& t = kPolyhedronTables[i];
    if (LibraryFaceCount(t) >= faces && IsConvexLibraryCode(t.stepCode) == convex) return t;
  }
  return kPolyhedronTables[0];
}

// The library solid of the table with edge 1, its first vertex moved to `at`, as a solid group of its own (its
// points and faces put straight into the figure's tables).
inline void AddLibrarySolid(SpaceFigure& figure, const PolyhedronTable& table, const Point3& at) {
  const short group = static_cast<short>(figure.SolidGroupCounter() + 1);
  const LibrarySolid solid = SolidFromTable(table, 1, false, at);
  const int first = figure.Points().LastPoint() + 1;
  for (const Point3& p : solid.points) figure.Points().AddSpacePoint(p, group, -1);
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    short vertices[FACE_MAX_VERTICES];
    const std::vector<int>& face = solid.faces[f];
    for (std::size_t k = 0; k < face.size(); ++k) vertices[k] = static_cast<short>(first + face[k]);
    figure.AddFace(static_cast<int>(face.size()), vertices, solid.faceColours[f]);
  }
  figure.SetSolidGroupCounter(group);
}

// Solids side by side on a square grid, `spacing` apart.
inline void AddLibrarySolidsOnGrid(SpaceFigure& figure, const std::vector<const PolyhedronTable*>& tables,
                                   Real spacing) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(tables.size()))));
  for (std::size_t c = 0; c < tables.size(); ++c) {
    const int i = static_cast<int>(c);
    AddLibrarySolid(figure, *tables[c], Point3{spacing * (i % side), spacing * (i / side), 0});
  }
}

class SpaceBenchWindow {
 public:
  SpaceBenchWindow(int width, int height) {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, width, height});
    window_->Show();
  }
  ~SpaceBenchWindow() {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }
  SpaceBenchWindow(const SpaceBenchWindow&) = delete;
  SpaceBenchWindow& operator=(const SpaceBenchWindow&) = delete;

  // The library solid of the table with edge 1, its first vertex moved to `at`, as a solid group of its own.
  void AddSolid(const PolyhedronTable& table, const Point3& at) { AddLibrarySolid(window_->Space(), table, at); }
  // Solids side by side on a square grid, `spacing` apart.
  void AddSolidsOnGrid(const std::vector<const PolyhedronTable*>& tables, Real spacing) {
    AddLibrarySolidsOnGrid(window_->Space(), tables, spacing);
  }
  // A sphere of the radius about a new point at `centre`, made by the sphere step.
  void AddSphere(const Point3& centre, const char* radius) {
    const int O = window_->Space().Points().AddSpacePoint(centre, 0, -1);
    ConstructionStep step;
    NewConstructionStep(step, STEP_SPHERE_CENTRE_RADIUS, static_cast<short>(O), -1, 1);
    SetStepTextPiece(step, 0, radius);
    window_->RunNewStep(step);
  }
  void Fit() {
    window_->FitViewToFigure(0);
    window_->ProjectAllPoints(-1);
  }
  void SetDisplayMode(int mode) { window_->RenderSettings().displayMode = static_cast<int16_t>(mode); }

  // One frame of the figure layer into the bitmap.
  void Frame(Bitmap& target) {
    RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps(), &target);
    DeviceCanvas canvas(dc, window_->GetView());
    window_->ProjectAllPoints(-1);
    window_->PrepareVisibility();
    SpacePainter(*window_, canvas).PaintFigureLayer();
  }
  TKestRMWin& Window() { return *window_; }

 private:
  BenchProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};
