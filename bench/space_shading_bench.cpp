// The shaded display mode of a space window on the headless back end: a cone, a cylinder and a sphere standing
// side by side, every pixel of a 1000 by 700 picture cast as a ray and coloured by the nearest surface it meets.
// The target is 100 ms per picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchProgramFolders.h"
#include "figure/StepCodes.h"
#include "platform/Bitmap.h"
#include "platform/headless/HeadlessBackend.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpaceShading.h"
#include "space/TKestRMWin.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

class RoundScene {
 public:
  RoundScene() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, kWidth, kHeight});
    window_->Show();
    Add(STEP_CONE_CYLINDER_FRUSTUM, ROUND_CONE, "1", "2");
    Add(STEP_CONE_CYLINDER_FRUSTUM, ROUND_CYLINDER, "1", "2");
    ConstructionStep sphere;
    NewConstructionStep(sphere, STEP_SPHERE_CENTRE_RADIUS, -1, -1, 2);
    SetStepTextPiece(sphere, 0, "1");
    window_->RunNewStep(sphere);
    window_->RenderSettings().displayMode = DISPLAY_SHADED;
    window_->FitViewToFigure(0);
    window_->ProjectAllPoints(-1);
  }
  ~RoundScene() {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }
  TKestRMWin& Window() { return *window_; }

 private:
  void Add(StepCode code, short kind, const char* radius, const char* height) {
    ConstructionStep step;
    NewConstructionStep(step, code, kind, -1, -1);
    SetStepTextPiece(step, 0, radius);
    SetStepTextPiece(step, 1, height);
    window_->RunNewStep(step);
  }

  BenchProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

void BM_ShadedPicture(benchmark::State& state) {
  RoundScene scene;
  Bitmap picture(kWidth, kHeight);
  for (auto _ : state) {
    SpaceShader shader(scene.Window());
    shader.Paint(picture);
    benchmark::DoNotOptimize(picture.Data());
  }
  state.counters["surfaces"] = scene.Window().Space().LastRoundSurface() + 1;
}
BENCHMARK(BM_ShadedPicture)->Unit(benchmark::kMillisecond);

}  // namespace
