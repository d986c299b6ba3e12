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

}  // namespace

void TKestSWin::CollectDocument(SphereDocument& document) {
  SphereFileSettings& settings = document.settings;
  settings = keptSettings_;
  CollectFigureDocument(FigureDocumentViewOf(document, document));
  CollectPlaneSphereSettings(*this, settings);
  settings.shorts[FIGURE_SHORT_GRAIN_SIZE] = figureOptions.grainSize;
  settings.flags[SPHERE_FLAG_ANGLES_NOT_NEGATIVE] = NegativeAngles() ? 0 : 1;
  settings.measureDialogX = dialogPlaces.measurements.x;
  settings.measureDialogY = dialogPlaces.measurements.y;
  const auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) settings.characters[kCharacterEntries[k]] = characters[k];
  settings.characters[PLANE_SPHERE_CHAR_SCALE_PI] = axes.piCharacter;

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
  keptSettings_ = settings;
  keptTitle_ = document.title;
  keptHasGraphState_ = document.hasGraphState;
  Figure().SetTitle(document.title);
  TakeOverFigureDocument(FigureDocumentViewOf(document, document));

  TakeOverPlaneSphereSettings(*this, settings);
  figureOptions.grainSize = shorts[FIGURE_SHORT_GRAIN_SIZE];
  dialogPlaces.measurements = {settings.measureDialogX, settings.measureDialogY};
  SetAngleOptions(flags[SPHERE_FLAG_ANGLES_NOT_NEGATIVE] == 0, flags[PLANE_SPHERE_FLAG_CLOCKWISE_ANGLES] == 0);
  auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) characters[k] = settings.characters[kCharacterEntries[k]];
  axes.piCharacter = settings.characters[PLANE_SPHERE_CHAR_SCALE_PI];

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

  TakeOverDocumentView(*this, settings.reals);
  ReopenPanels(*this, flags, PLANE_SPHERE_FLAG_SLIDER_3_HIDDEN);
  SetMouseToolMode(shorts[FIGURE_SHORT_MOUSE_TOOL]);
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
