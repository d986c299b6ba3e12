// The spherical window's ".qls" files: the window's fields gathered into a SphereDocument for writing, and a
// document read whole taken over by the window; what every figure window keeps alike goes through the shared
// blocks (commands/FigureDocumentBlocks.h). The entries the window does not keep as fields of its own are
// kept as they were read, so a document read and written again is written as it was read.
#include <utility>

#include "commands/FigureDocumentViewOf.h"
#include "commands/FigureWindowFiles.h"
#include "figure/PointSlotTables.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TToolDlg.h"
#include "sphere/SphereDocumentFile.h"
#include "sphere/TKestSWin.h"

namespace {

// The window's special characters (degree, pi, square, root, golden ratio) and where the document stores each.
constexpr std::size_t kCharacterEntries[] = {4, 1, 0, 3, 2};
constexpr std::size_t kScalePiEntry = 7;
// The check boxes of the axes and grid dialog in flags 3..6: grid points, axes (FIGURE_FLAG_AXES), ticks, arrows.
constexpr std::size_t kGridDotsFlag = 3;
constexpr std::size_t kTicksFlag = 5;
constexpr std::size_t kArrowsFlag = 6;

}  // namespace

FigureDocumentView TKestSWin::DocumentView(SphereDocument& document) {
  return FigureDocumentViewOf(document, document, SPHERE_SHORT_PROTECTION);
}

void TKestSWin::CollectDocument(SphereDocument& document) {
  SphereFileSettings& settings = document.settings;
  settings = keptSettings_;
  CollectFigureDocument(DocumentView(document));
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  auto& reals = settings.reals;
  shorts[SPHERE_SHORT_MOUSE_TOOL] = MouseToolMode();
  shorts[SPHERE_SHORT_GRAIN_SIZE] = figureOptions.grainSize;
  shorts[SPHERE_SHORT_FILL_MODE] = figureOptions.fillMode;
  shorts[SPHERE_SHORT_PICTEX_FORM] = static_cast<int16_t>(pictexSettings.mode & 0xFFFF);
  shorts[SPHERE_SHORT_THICKER_PRINT] = PrinterPenWidth();
  settings.measureDialogX = dialogPlaces.measurements.x;
  settings.measureDialogY = dialogPlaces.measurements.y;

  flags[kGridDotsFlag] = axes.gridDots ? 1 : 0;
  flags[kTicksFlag] = tickSettings.ticks ? 1 : 0;
  flags[kArrowsFlag] = axes.arrows ? 1 : 0;
  flags[SPHERE_FLAG_ANGLES_NOT_NEGATIVE] = NegativeAngles() ? 0 : 1;
  CollectOpenPanels(*this, flags, SPHERE_FLAG_SLIDER_3_HIDDEN);
  flags[SPHERE_FLAG_COPY_PROPERTIES] = Figure().CopyImageProperties() ? 1 : 0;
  flags[SPHERE_FLAG_FILL_IMAGE] = transformOptions.fillImages ? 1 : 0;
  flags[SPHERE_FLAG_REVIEW_TRACES] = animationOptions.reviewTraces ? 1 : 0;
  flags[SPHERE_FLAG_NO_ERASE_ON_REDRAW] = figureOptions.eraseOnRedraw ? 0 : 1;
  flags[SPHERE_FLAG_CLOCKWISE_ANGLES] = CounterclockwiseAngles() ? 0 : 1;

  const View& view = GetView();
  reals[SPHERE_REAL_VIEW_X] = view.Centre().x;
  reals[SPHERE_REAL_VIEW_Y] = view.Centre().y;
  reals[SPHERE_REAL_HALF_WIDTH] = view.HalfSizes().x;
  reals[SPHERE_REAL_ANIMATION_RATE] = Animation().Settings().speed;
  reals[SPHERE_REAL_X_GRID] = tickSettings.interval.x;
  reals[SPHERE_REAL_Y_GRID] = tickSettings.interval.y;
  reals[SPHERE_REAL_SLIDER_STEPS] = sliderScale.steps;
  reals[SPHERE_REAL_SLIDER_PAGE] = sliderScale.pageStep;
  const auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) settings.characters[kCharacterEntries[k]] = characters[k];
  settings.characters[kScalePiEntry] = axes.piCharacter;

  document.axisLengths = Camera().axisLengths;
  document.eye = Camera().eye;
  document.temporaryTrace = TemporaryTracePoints();
  document.title = keptTitle_;
  const SphereFigure& figure = Sphere();
  const PointTables& points = figure.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    document.points.positions.push_back(StoredPosition(figure.Position(i)));
    document.points.labels.push_back(points.LabelRecord(i));
    document.points.definitions.push_back(StoredDefinition(points.Definition(i)));
  }
  document.fills = FillsToStore();
  document.hasGraphState = keptHasGraphState_;
  document.graphState = GraphStateOfFigure();
}

bool TKestSWin::WriteDocument() {
  return WriteFigureDocument<SphereDocument>(
      *this, [this](SphereDocument& document) { CollectDocument(document); }, WriteSphereDocument);
}

int16_t TKestSWin::ReadDocument() {
  return ReadFigureDocument<SphereDocument>(
      *this, ReadSphereDocument, [this](SphereDocument& document) { TakeOverDocument(document); });
}

void TKestSWin::TakeOverDocument(SphereDocument& document) {
  const SphereFileSettings& settings = document.settings;
  const auto& shorts = settings.shorts;
  const auto& flags = settings.flags;
  const auto& reals = settings.reals;
  keptSettings_ = settings;
  keptTitle_ = document.title;
  keptHasGraphState_ = document.hasGraphState;
  Figure().SetTitle(document.title);
  TakeOverFigureDocument(DocumentView(document));

  figureOptions.grainSize = shorts[SPHERE_SHORT_GRAIN_SIZE];
  figureOptions.fillMode = shorts[SPHERE_SHORT_FILL_MODE];
  pictexSettings.mode = shorts[SPHERE_SHORT_PICTEX_FORM];
  SetPrinterPenWidth(shorts[SPHERE_SHORT_THICKER_PRINT]);
  dialogPlaces.measurements = {settings.measureDialogX, settings.measureDialogY};

  axes.gridDots = flags[kGridDotsFlag] != 0;
  tickSettings.ticks = flags[kTicksFlag] != 0;
  axes.arrows = flags[kArrowsFlag] != 0;
  SetAngleOptions(flags[SPHERE_FLAG_ANGLES_NOT_NEGATIVE] == 0, flags[SPHERE_FLAG_CLOCKWISE_ANGLES] == 0);
  Figure().SetCopyImageProperties(flags[SPHERE_FLAG_COPY_PROPERTIES] != 0);
  transformOptions.fillImages = flags[SPHERE_FLAG_FILL_IMAGE] != 0;
  animationOptions.reviewTraces = flags[SPHERE_FLAG_REVIEW_TRACES] != 0;
  figureOptions.eraseOnRedraw = flags[SPHERE_FLAG_NO_ERASE_ON_REDRAW] == 0;

  Animation().Settings().speed = reals[SPHERE_REAL_ANIMATION_RATE];
  tickSettings.interval = {reals[SPHERE_REAL_X_GRID], reals[SPHERE_REAL_Y_GRID]};
  sliderScale.steps = static_cast<int32_t>(reals[SPHERE_REAL_SLIDER_STEPS]);
  sliderScale.pageStep = static_cast<int32_t>(reals[SPHERE_REAL_SLIDER_PAGE]);
  auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) characters[k] = settings.characters[kCharacterEntries[k]];
  axes.piCharacter = settings.characters[kScalePiEntry];

  Camera().axisLengths = document.axisLengths;
  Camera().eye = document.eye;
  SetTemporaryTracePoints(document.temporaryTrace);
  // The replay takes the free points' positions and the sliding points' parameters from the point tables.
  SphereFigure& figure = Sphere();
  PointTables& points = figure.Points();
  for (std::size_t i = 0; i < document.points.positions.size(); ++i) {
    const int slot = static_cast<int>(i);
    figure.SetPosition(slot, document.points.positions[i]);
    points.LabelRecord(slot) = document.points.labels[i];
    points.Definition(slot) = document.points.definitions[i];
  }
  Fills() = std::move(document.fills);
  if (document.hasGraphState) GraphStateOfFigure() = std::move(document.graphState);

  GetView().SetViewCentre(reals[SPHERE_REAL_VIEW_X], reals[SPHERE_REAL_VIEW_Y], reals[SPHERE_REAL_HALF_WIDTH]);
  RecomputeView();
  ReopenPanels(*this, flags, SPHERE_FLAG_SLIDER_3_HIDDEN);
  SetMouseToolMode(shorts[SPHERE_SHORT_MOUSE_TOOL]);
  SetupProjection();
  // The steps may call the user functions, so the figure is rebuilt after they are back.
  Figure().RebuildFigure(nullptr);
  UpdateMacroCaption();
  ProjectAllPoints(-1);
  RefreshMenuChecks(true);
  RepaintAllLayers();
}

void TKestSWin::ClearDocument() {
  TSpaceViewWin::ClearDocument();
  ResetProtection();
  const SphereDocument fresh;
  keptSettings_ = fresh.settings;
  keptTitle_ = Figure().Title();
  keptHasGraphState_ = false;
  ForgetKeptNotebook();
  ClearModified();
}
