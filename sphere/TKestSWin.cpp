#include "sphere/TKestSWin.h"

#include <cmath>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "sphere/model/SphereExpressionResolver.h"

namespace {

constexpr int16_t kWhite = 1;
// The colour picker's refresh kind of the sphere's slots: the background layer with the rim is drawn anew.
constexpr int32_t kRimRefresh = 1;
constexpr Real kBoxHalfSize = 0.7L;
constexpr Real kSceneScale = 0.0002L;
// The taxicab distance under which a computed point is the same as one of the figure.
constexpr Real kSnapTolerance = kSceneScale * 0.0001L;
constexpr Point3 kDefaultEye{6, 8, 5};
constexpr Real kAxisLength = 1.35L;

}  // namespace

TKestSWin::TKestSWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title, std::make_unique<SphereFigure>(), nullptr) {
  AssignMenu(MenuName{"KESSMENU"});
  LoadAccelerators(AcceleratorName{"KESSMENU"});
  SetMainHelpName("QLSHELP");
  SetFileKind(SPHERE_FILE_KIND, SPHERE_FILE_VERSION);
  SetSettingsFileName("quelmars.ini");
  SetDocumentFilter(ResourceStringOrEmpty(STR_SPHERE_FILE_FILTER), "qls");
  SetMouseToolMode(CM_TOOL_SEGMENTS);
  // Typed expressions measure on the sphere.
  SetMeasureResolver(std::make_unique<SphereExpressionResolver>(Figure()));
  ColorSlot& rim = ColorSlotAt(kRimColourSlot);
  rim = {kWhite, kRimRefresh, STR_SPHERE_RIM_CAPTION};
  ColorSlot& face = ColorSlotAt(kFaceColourSlot);
  face = {kWhite, kRimRefresh, STR_SPHERE_FACE_CAPTION};
  keptSettings_ = SphereDocument().settings;
  keptTitle_ = Figure().Title();
  RestoreDefaultView();
  Camera().axisLengths = {kAxisLength, kAxisLength, kAxisLength};
  Camera().axisLengthsByHand = true;
}

TKestSWin::~TKestSWin() = default;

CommandTable<TKestSWin> TKestSWin::Commands() {
  static constexpr CommandEntry<TKestSWin> kTable[] = {
      {CM_RESTORE_WINDOW, &TKestSWin::CmRestoreWindow, &TKestSWin::CeRestoreWindow},
      // "Transf": the sphere's points are space points, but its turns and mirrors are those of a surface.
      {CM_ROTATE, &TKestSWin::AskRotation, &TKestSWin::CeTurnOrMirror<1>},
      {CM_MIRROR, &TKestSWin::CmMirror, &TKestSWin::CeTurnOrMirror<3>},
      // "Konstrukcije > Slučajno odabran(a)".
      {CM_RANDOM_TRIANGLE, &TKestSWin::CmRandom<STEP_RANDOM_TRIANGLE>, nullptr},
      {CM_RANDOM_CIRCLE, &TKestSWin::CmRandom<STEP_RANDOM_CIRCLE>, nullptr},
      {CM_RANDOM_ISOSCELES_TRIANGLE, &TKestSWin::CmRandom<STEP_RANDOM_ISOSCELES_TRIANGLE>, nullptr},
      {CM_RANDOM_RIGHT_TRIANGLE, &TKestSWin::CmRandom<STEP_RANDOM_RIGHT_TRIANGLE>, nullptr},
      {CM_RANDOM_RHOMBUS, &TKestSWin::CmRandom<STEP_RANDOM_RHOMBUS>, nullptr},
      {CM_RANDOM_KITE, &TKestSWin::CmRandom<STEP_RANDOM_KITE>, nullptr},
      {CM_RANDOM_INSCRIBED_POLYGON, &TKestSWin::CmRandomInscribedPolygon, nullptr},
      {CM_RANDOM_CONVEX_POLYGON, &TKestSWin::CmRandomConvexPolygon, nullptr},
      {CM_RANDOMIZE, &TKestSWin::CmRandomize, &TKestSWin::CeRandomize},
  };
  return kTable;
}

// The view.

void TKestSWin::RestoreDefaultView() {
  SpaceView& camera = Camera();
  camera.box.min = {-kBoxHalfSize, -kBoxHalfSize, -kBoxHalfSize};
  camera.box.max = {kBoxHalfSize, kBoxHalfSize, kBoxHalfSize};
  camera.lookAt = {0, 0, 0};
  camera.sceneScale = kSceneScale;
  Sphere().SetSnapTolerance(kSnapTolerance);
  camera.eye = kDefaultEye;
  SetupProjection();
  FitViewToSceneBox();
  InvalidateLayer(kBackgroundLayer);
  ReprojectAndRedraw(true);
}

void TKestSWin::SetupProjection() {
  TSpaceViewWin::SetupProjection();
  rim_ = RimOf(Camera().eye, Camera().lookAt);
  // Random figures are placed where the eye looks.
  Sphere().SetFacing(Camera().eye - Camera().lookAt);
}

void TKestSWin::FitViewToFigure(int /*mode*/) {
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestSWin::SetViewCentre(Real cx, Real cy, Real halfWidth) {
  ClearTrail();
  TSpaceViewWin::SetViewCentre(cx, cy, halfWidth);
}

Real TKestSWin::Zoom() const {
  const Real half = GetView().HalfSizes().x;
  return half > 0 ? referenceHalfWidth_ / half : 1;
}

// Visibility.

bool TKestSWin::SeenPoint(const Point3& X) const {
  return RenderSettings().displayMode == DISPLAY_HIDDEN_SHOWN || SeenFromEye(Camera().eye, X);
}

bool TKestSWin::PointVisible(int point) const { return SeenPoint(Sphere().Position(point)); }

void TKestSWin::PrepareVisibility() {
  const SpaceRenderSettings& render = RenderSettings();
  const bool every = render.displayMode == DISPLAY_HIDDEN_SHOWN ||
                     (render.displayMode == DISPLAY_HIDDEN_DOTTED && render.labelsInDottedView);
  PointTables& points = Sphere().Points();
  for (int i = 0; i <= points.LastPoint() && i <= LAST_POINT_SLOT; ++i) {
    points.Visible(i) = every || SeenFromEye(Camera().eye, Sphere().Position(i)) ? 1 : 0;
  }
}

void TKestSWin::RefreshDialogs() {
  // While a point is dragged the dialogs wait: their lists follow once it is let go.
  if (DragInProgress()) return;
  TSpaceViewWin::RefreshDialogs();
}
