// A Penrose window of rhombs on the Qt back end, off screen, holding a legal patch that fills its tables: the
// pentagrid's rhombs grown outwards from the first tile, always the legal tile nearest the centre, until the edge
// table has no room for another tile (about 2,900 tiles, 6,000 edges). BM_WindowAttachClick is one click of the attach
// tool with the repaint that shows the new tile (the undo that takes it away again is not timed); BM_WindowRepaintTiling
// repaints the whole tiling, as after a change of the view. Both should stay within a frame at display rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "bench/PlaneWindowBench.h"
#include "resources/CommandIds.h"
#include "special/TPenrWin.h"
#include "special/penrose/PenroseAtlas.h"
#include "tests/penrose/authoring/LegalPatches.h"

namespace {

// The records of the legal patch: the atlas's star of rhombs (whose tiles fix how the engine's patch lies on the
// pentagrid), grown until the engine finds no room or the legal patch ends.
std::vector<TileRecord> LegalRecordsFillingTheTables() {
  PenroseTiling tiling(1);
  // Every record its own action, as the atlas's are: undo takes the tiles away one by one.
  const auto records = [&tiling] {
    std::vector<TileRecord> all = tiling.Records();
    for (TileRecord& record : all) record.group = 0;
    return all;
  };
  const AtlasPatch star = AtlasPatchFor(1, AtlasPatchId::Star);
  tiling.LoadRecords(star.startAngle, AtlasRecords(star));
  Matcher matcher(Rhombs(36, 0.027L));
  const std::optional<Transform> aligned = AlignWithLegalPatch(tiling, matcher);
  if (!aligned) return records();
  const Transform f = *aligned;
  for (const PlacedTile& tile : tiling.Tiles()) {
    const int target = matcher.Find(tile.kind, Mapped(f, CornersOf(tiling, tile)));
    if (target >= 0) matcher.Used()[static_cast<size_t>(target)] = true;
  }
  for (;;) {
    struct Candidate {
      Real distance;
      LegalCandidate tile;
    };
    std::vector<Candidate> candidates;
    for (const LegalCandidate& c : LegalCandidates(tiling, matcher, f)) {
      candidates.push_back({Dist(matcher.Targets()[static_cast<size_t>(c.target)].centre, f.Apply({0, 0})), c});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    bool placed = false;
    for (const Candidate& candidate : candidates) {
      const LegalCandidate& c = candidate.tile;
      PenroseTiling trial = tiling;
      const int16_t code = trial.AttachTileToEdge(c.edge, c.side, c.kind, c.kind == 0 ? 8 : 7);
      if (code == ERR_DOMAIN_EXHAUSTED) return records();
      if (code != ERR_OK) continue;
      tiling = std::move(trial);
      matcher.Used()[static_cast<size_t>(c.target)] = true;
      placed = true;
      break;
    }
    if (!placed) return records();
  }
}

// A shown rhombs window that has opened the legal patch, the whole patch in view.
class BenchPenroseWindow {
 public:
  BenchPenroseWindow() : window_(std::make_unique<TPenrWin>(nullptr, "opločenje.rho", 1)) {
    window_->readSettings = false;
    window_->Create();
    window_->SetFrame({20, 20, 1000, 800});
    window_->Show();
    SettleQtEvents();
    SettingsHeader header;
    header.kind = kRhombsFileKind;
    header.version = kTilingFormatVersion;
    header.placement = {20, 20, 1000, 800, 0};
    TilingDocumentBody body;
    body.startAngle = AtlasPatchFor(1, AtlasPatchId::Star).startAngle;
    body.records = LegalRecordsFillingTheTables();
    body.halfWidth = 30;
    body.zoom = 1.01L;
    BinWriter out;
    WriteSettingsHeader(out, header);
    WriteTilingBody(out, body);
    out.I16(0);  // no texts
    out.I16(0);  // no pictures
    out.CountedString("");
    const std::string path = UserSettingsDirectory() + "legal.rho";
    WriteFileAtomically(path, out.Data());
    window_->SetDocumentPath(path, true);
    window_->LoadDocument();
    window_->FitViewToTiling(false);
    window_->RepaintNow();
    SettleQtEvents();
  }
  ~BenchPenroseWindow() {
    window_->ClearModified();
    window_->Destroy();
    SettleQtEvents();
  }
  BenchPenroseWindow(const BenchPenroseWindow&) = delete;
  BenchPenroseWindow& operator=(const BenchPenroseWindow&) = delete;

  TPenrWin& Window() { return *window_; }

  // A boundary edge whose tile of some kind the engine takes, and the pixel of its middle.
  bool AcceptedClick(DevicePoint& pixel, int& kind) const {
    const PenroseTiling& tiling = window_->Tiling();
    const View& view = window_->GetView();
    for (size_t e = tiling.Edges().size(); e-- > 0;) {
      const TileEdge& edge = tiling.Edges()[e];
      if (!edge.IsBoundary()) continue;
      const Point2 middle = (tiling.Vertices()[edge.start] + tiling.Vertices()[edge.end]) * 0.5L;
      if (!view.WorldToScreen(middle, pixel)) continue;
      const Point2 at = view.ScreenToWorld(pixel);
      for (int k : {0, 1}) {
        PenroseTiling trial = tiling;
        if (trial.AttachAtClick(at, view.UnitsPerPixel(), k, {}).code == ERR_OK &&
            trial.Tiles().size() == tiling.Tiles().size() + 1) {
          kind = k;
          return true;
        }
      }
    }
    return false;
  }

 private:
  std::unique_ptr<TPenrWin> window_;
};

void BM_WindowAttachClick(benchmark::State& state) {
  BenchPenroseWindow bench;
  TPenrWin& window = bench.Window();
  // Far into the tables the last tiles find no room: the click is made on the patch less its last tiles.
  for (int i = 0; i < 20; ++i) window.ExecuteCommand(CM_UNDO);
  window.RepaintNow();
  DevicePoint pixel;
  int kind = 0;
  if (!bench.AcceptedClick(pixel, kind)) {
    state.SkipWithError("no boundary edge takes a tile");
    return;
  }
  const size_t tiles = window.Tiling().Tiles().size();
  for (auto _ : state) {
    window.AttachTileAtClick(kind, pixel);
    window.RepaintNow();
    QApplication::processEvents();
    state.PauseTiming();
    if (window.Tiling().Tiles().size() != tiles + 1) {
      state.SkipWithError("the click attached no tile");
      break;
    }
    window.ExecuteCommand(CM_UNDO);
    window.RepaintNow();
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(tiles);
  state.counters["edges"] = static_cast<double>(window.Tiling().Edges().size());
}
BENCHMARK(BM_WindowAttachClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowRepaintTiling(benchmark::State& state) {
  BenchPenroseWindow bench;
  TPenrWin& window = bench.Window();
  for (auto _ : state) {
    window.InvalidateLayer(TPenrWin::kTilingLayer);
    window.RepaintNow();
    QApplication::processEvents();
  }
  state.counters["tiles"] = static_cast<double>(window.Tiling().Tiles().size());
  state.counters["edges"] = static_cast<double>(window.Tiling().Edges().size());
}
BENCHMARK(BM_WindowRepaintTiling)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

QUELMAR_QT_BENCHMARK_MAIN()
