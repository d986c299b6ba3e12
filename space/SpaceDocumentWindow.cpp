// The space document window's ".ql3" files: the window's fields gathered into a SpaceDocument for writing, and a
// document read whole taken over by the window; what every figure window keeps alike goes through the shared
// blocks (commands/FigureDocumentBlocks.h).
#include <utility>
#include <vector>

#include "commands/FigureDocumentViewOf.h"
#include "commands/FigureWindowFiles.h"
#include "figure/PointSlotTables.h"
#include "space/TKestRMWin.h"
#include "space/model/ListedVertexLabels.h"

void TKestRMWin::CollectDocument(SpaceDocument& document) {
  SpaceFileSettings& settings = document.settings;
  settings = keptSettings_;
  CollectFigureDocument(FigureDocumentViewOf(document, document));
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  auto& reals = settings.reals;
  const SpaceRenderSettings& render = RenderSettings();
  const SpaceView& camera = Camera();
  shorts[FIGURE_SHORT_MOUSE_TOOL] = MouseToolMode();
  shorts[SPACE_SHORT_DISPLAY_MODE] = render.displayMode;
  shorts[SPACE_SHORT_NEXT_SURFACE_ID] = Space().SurfaceIdCounter();
  flags[SPACE_FLAG_CONVEXITY] = render.assumedConvexity ? 1 : 0;
  flags[SPACE_FLAG_AXIS_LENGTHS_BY_HAND] = camera.axisLengthsByHand ? 1 : 0;
  flags[SPACE_FLAG_LABELS_IN_DOTTED_VIEW] = render.labelsInDottedView ? 1 : 0;
  flags[SPACE_FLAG_EDGES] = render.edgesShown ? 1 : 0;
  CollectDocumentView(*this, reals);
  reals[SPACE_REAL_TURN_STEP] = camera.rotationStep;
  reals[SPACE_REAL_SCENE_SCALE] = camera.sceneScale;

  document.axisLengths = camera.axisLengths;
  document.eye = camera.eye;
  document.title = keptTitle_;

  const PointTables& points = Space().Points();
  const int last = points.LastPoint();
  for (int i = 0; i <= last; ++i) {
    document.positions.push_back(StoredPosition(Space().Position(i)));
    document.labels.push_back(points.LabelRecord(i));
    document.labelMap.push_back(points.PointOfLabel(i));
  }
  document.highlights = Highlights();
}

bool TKestRMWin::WriteDocument() {
  return WriteFigureDocument<SpaceDocument>(
      *this, [this](SpaceDocument& document) { CollectDocument(document); }, WriteSpaceDocument);
}

int16_t TKestRMWin::ReadDocument() {
  int32_t read = SPACE_FILE_VERSION;
  return ReadFigureDocument<SpaceDocument>(
      *this,
      [&read](BinReader& in, int32_t version, SpaceDocument& document) {
        read = version;
        ReadSpaceDocument(in, version, document);
      },
      [&](SpaceDocument& document) {
        // The first replay reads the steps in the form of their version and leaves them in today's.
        Space().SetStepFormVersion(read);
        TakeOverDocument(document);
        Space().SetStepFormVersion(0);
      });
}

void TKestRMWin::TakeOverDocument(SpaceDocument& document) {
  const SpaceFileSettings& settings = document.settings;
  const auto& shorts = settings.shorts;
  const auto& flags = settings.flags;
  const auto& reals = settings.reals;
  keptSettings_ = settings;
  keptTitle_ = document.title;
  // The labels that listed labels stand for travel with the history before it is taken over.
  std::vector<short> storedLabels;
  for (const PointLabelRecord& record : document.labels) storedLabels.push_back(record.code);
  CarryStoredListedLabels(document.history, storedLabels);
  TakeOverFigureDocument(FigureDocumentViewOf(document, document));

  SetMouseToolMode(shorts[FIGURE_SHORT_MOUSE_TOOL]);
  SpaceRenderSettings& render = RenderSettings();
  render.displayMode = shorts[SPACE_SHORT_DISPLAY_MODE];
  render.assumedConvexity = flags[SPACE_FLAG_CONVEXITY] != 0;
  render.labelsInDottedView = flags[SPACE_FLAG_LABELS_IN_DOTTED_VIEW] != 0;
  render.edgesShown = flags[SPACE_FLAG_EDGES] != 0;
  SpaceView& camera = Camera();
  camera.axisLengthsByHand = flags[SPACE_FLAG_AXIS_LENGTHS_BY_HAND] != 0;
  camera.axisLengths = document.axisLengths;
  camera.eye = document.eye;
  camera.rotationStep = reals[SPACE_REAL_TURN_STEP];
  Space().SetSurfaceIdCounter(shorts[SPACE_SHORT_NEXT_SURFACE_ID]);

  // The replay takes the positions of free points and of the points that random steps placed from the table.
  PointTables& points = Space().Points();
  for (std::size_t i = 0; i < document.positions.size(); ++i) {
    const int slot = static_cast<int>(i);
    Space().SetPosition(slot, document.positions[i]);
    points.LabelRecord(slot) = document.labels[i];
  }
  Highlights() = std::move(document.highlights);
  if (document.hasGraphState) GraphStateOfFigure() = std::move(document.graphState);

  TakeOverDocumentView(*this, reals);
  // The steps may call the user functions, so the figure is rebuilt after they are back.
  Figure().RebuildFigure(nullptr);
  UpdateMacroCaption();
  ComputeSceneBox();
  SetupProjection();
  ProjectAllPoints(-1);
  RefreshMenuChecks(true);
  RepaintAllLayers();
}

void TKestRMWin::ClearDocument() {
  TKestQWin::ClearDocument();
  Highlights().clear();
  ResetProtection();
  const SpaceDocument fresh;
  keptSettings_ = fresh.settings;
  keptTitle_ = Figure().Title();
  ForgetKeptNotebook();
  ClearModified();
}
