// The tiling as the Penrose window paints it: what reaches a canvas of each output (fills, arcs, bars, edges, in
// that order, with their pens and brushes), the screen's picture, the printer page, the clipboard bitmap, and the
// SVG and PiCTeX files of the menu, which readers nobody here wrote must accept.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/Angles.h"
#include "base/FileIo.h"
#include "docwin/Palette.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/support/Bytes.h"
#include "tests/penrosewin/PenroseWindowFixture.h"

namespace {

const Real kPhi = (1 + std::sqrt(5.0L)) / 2;

// What a canvas of one output drew, primitive by primitive.
struct Captured {
  struct Item {
    char kind;  // 'L' line, 'A' arc, 'F' fill
    PenSpec pen;
    DevicePen devicePen;
    CanvasBrush brush;
    std::vector<Point2> points;  // line ends; arc centre, start, end; fill corners
    Real sweep = 0;
  };
  std::vector<Item> items;
  // The kinds in order, runs of one kind as one letter.
  std::string Kinds() const {
    std::string kinds;
    for (const Item& item : items) {
      if (kinds.empty() || kinds.back() != item.kind) kinds += item.kind;
    }
    return kinds;
  }
  size_t Count(char kind) const {
    size_t n = 0;
    for (const Item& item : items) n += item.kind == kind;
    return n;
  }
};

// A canvas of one output that keeps each primitive it draws.
class CaptureCanvas : public Canvas {
 public:
  using Item = Captured::Item;
  CaptureCanvas(const View& view, DeviceContext& measure, uint8_t form) : Canvas(view, measure, form) {}
  Captured captured;
  size_t Count(char kind) const { return captured.Count(kind); }

 protected:
  void DrawLine(Point2 P, Point2 Q, bool) override { captured.items.push_back({'L', Pen().spec, Pen().device, Brush(), {P, Q}}); }
  void DrawBeginPolyline(Point2) override {}
  void DrawPolylineTo(Point2) override {}
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override {
    captured.items.push_back({'A', Pen().spec, Pen().device, Brush(), {Z, S, E}, sweep});
  }
  void DrawArrowhead(Point2, Point2, Real, bool, Real) override {}
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2> points, bool) override {
    captured.items.push_back({'F', Pen().spec, Pen().device, Brush(), {points.begin(), points.end()}});
  }
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}
};

class PenrosePaint : public PenroseWindowFixture {
 protected:
  // The window with one kite, zoomed out so that every arc lies whole in the view.
  TPenrWin& OneKite() {
    TPenrWin& window = Open(0);
    LoadPatch(window, "Zmaj");
    window.SetViewCentre(0, 0, 10);
    backend_.ProcessEvents();
    return window;
  }
  Captured Paint(TPenrWin& window, uint8_t form = kDeviceForm) {
    CaptureCanvas canvas(window.GetView(), measure_, form);
    window.PaintTilingLayers(canvas);
    return canvas.captured;
  }
  static size_t BarCount(const TPenrWin& window) {
    size_t n = 0;
    for (size_t f = 0; f < 5; ++f) n += window.Display().families[f] ? window.Tiling().Bars()[f].size() : 0;
    return n;
  }
  RecordingDeviceContext measure_;
};

TEST_F(PenrosePaint, FillsThenCurvesThenBarsThenEdges) {
  TPenrWin& window = OneKite();
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
  const Captured canvas = Paint(window);
  EXPECT_EQ(canvas.Kinds(), "FAL");
  ASSERT_EQ(canvas.Count('F'), 1u);
  EXPECT_EQ(canvas.Count('A'), 2u);
  const size_t bars = BarCount(window);
  EXPECT_EQ(bars, 3u);  // a kite lays three bars
  ASSERT_EQ(canvas.Count('L'), bars + 4);

  const auto& items = canvas.items;
  EXPECT_EQ(items[0].brush.colour, 8);
  EXPECT_EQ(items[0].brush.device.color, PaletteColor(8));
  // The arcs in the colours of slots 3 and 4, solid; the bars in slot 5, dotted; the edges black.
  EXPECT_EQ(items[1].pen.color, 4);
  EXPECT_EQ(items[2].pen.color, 6);
  for (int i : {1, 2}) EXPECT_EQ(items[i].pen.style, 0);
  for (size_t i = 3; i < 3 + bars; ++i) {
    EXPECT_EQ(items[i].pen.color, 3);
    EXPECT_EQ(items[i].pen.style, 1);
    EXPECT_EQ(items[i].devicePen.style, PenStyle::Dot);
  }
  for (size_t i = 3 + bars; i < items.size(); ++i) {
    EXPECT_EQ(items[i].pen.color, 0);
    EXPECT_EQ(items[i].pen.width, 1);
    EXPECT_EQ(items[i].pen.style, 0);
  }
}

// Each arc starts on its edge at its radius and sweeps the tile's angle there, ending on the corner's other edge.
TEST_F(PenrosePaint, TheDecoratingArcsOfEveryTileKind) {
  struct Row {
    int mode;
    const char* patch;
    int corner[2];
    Real radius[2];
  };
  const Real half = (kPhi - 1) / 2;
  const Row rows[] = {
      {0, "Zmaj", {0, 2}, {kPhi - 1, 1}},
      {0, "Koplje", {1, 3}, {2 - kPhi, kPhi - 1}},
      {1, "Romb 72-stupnja", {0, 2}, {half, 1 - half}},
      {1, "Romb 36-stupnja", {0, 2}, {half, half}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.patch);
    TPenrWin& window = Open(row.mode);
    LoadPatch(window, row.patch);
    window.SetViewCentre(0, 0, 10);
    ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
    const Captured canvas = Paint(window);
    ASSERT_EQ(canvas.Count('A'), 2u);
    const PlacedTile& tile = window.Tiling().Tiles()[0];
    const auto& v = window.Tiling().Vertices();
    for (int which = 0; which < 2; ++which) {
      const Captured::Item& arc = canvas.items[1 + static_cast<size_t>(which)];
      const int k = row.corner[which];
      const Point2 centre = v[tile.c[k]];
      const Point2 next = v[tile.c[(k + 1) % 4]];
      const Point2 previous = v[tile.c[(k + 3) % 4]];
      EXPECT_NEAR(std::hypot(arc.points[0].x - centre.x, arc.points[0].y - centre.y), 0, 1e-15L);
      EXPECT_NEAR(std::hypot(arc.points[1].x - centre.x, arc.points[1].y - centre.y), row.radius[which], 1e-15L);
      // The start lies on the edge to the next corner, the end on the edge to the previous one.
      const Real startTurn = std::atan2(arc.points[1].y - centre.y, arc.points[1].x - centre.x) -
                             std::atan2(next.y - centre.y, next.x - centre.x);
      EXPECT_NEAR(std::sin(startTurn), 0, 1e-15L);
      EXPECT_GT(std::cos(startTurn), 0);
      const Real endTurn = std::atan2(arc.points[2].y - centre.y, arc.points[2].x - centre.x) -
                           std::atan2(previous.y - centre.y, previous.x - centre.x);
      EXPECT_NEAR(std::sin(endTurn), 0, 1e-12L);
      EXPECT_GT(std::cos(endTurn), 0);
      EXPECT_GT(arc.sweep, 0);
    }
    Close(window);
  }
}

TEST_F(PenrosePaint, HiddenTilesLeaveOnlyTheBars) {
  TPenrWin& window = OneKite();
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Sakrij opločenje"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
  const Captured canvas = Paint(window);
  EXPECT_EQ(canvas.Kinds(), "L");
  EXPECT_EQ(canvas.Count('L'), BarCount(window));
  for (const auto& item : canvas.items) EXPECT_EQ(item.pen.color, 3);
  // No family shown, nothing at all.
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sakrij pruge"}));
  EXPECT_TRUE(Paint(window).items.empty());
}

// The bar style reaches every output: the device pen and the pen the exports write.
TEST_F(PenrosePaint, TheBarsAreSolidAfterFillsOnEveryOutput) {
  TPenrWin& window = OneKite();
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Ispune"}));
  EXPECT_TRUE(window.GetMenu().IsChecked(CM_TILE_FILLS));
  for (uint8_t form : {kDeviceForm, kSvgForm, kPictexForm}) {
    const Captured canvas = Paint(window, form);
    size_t bars = 0;
    for (const auto& item : canvas.items) {
      if (item.kind != 'L' || item.pen.color != 3) continue;
      ++bars;
      EXPECT_EQ(item.pen.style, 0);
      EXPECT_EQ(item.devicePen.style, PenStyle::Solid);
    }
    EXPECT_EQ(bars, BarCount(window)) << int{form};
    EXPECT_GT(bars, 0u);
  }
}

TEST_F(PenrosePaint, PictexHasNoFillsAndEveryOutputHearsTheSamePaint) {
  TPenrWin& window = OneKite();
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Familija 2"}));
  std::vector<std::string> journals[3];
  size_t fills[3] = {};
  int i = 0;
  for (uint8_t form : {kDeviceForm, kSvgForm, kPictexForm}) {
    CaptureCanvas canvas(window.GetView(), measure_, form);
    canvas.KeepJournal(&journals[i]);
    window.PaintTilingLayers(canvas);
    fills[i++] = canvas.Count('F');
  }
  EXPECT_EQ(fills[0], 1u);
  EXPECT_EQ(fills[1], 1u);
  EXPECT_EQ(fills[2], 0u);
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(journals[0], journals[2]);
}

TEST_F(PenrosePaint, GreyAndWhiteTilesKeepTheirShadeInTheExports) {
  TPenrWin& window = OneKite();
  struct Row {
    const char* scheme;
    ColorRef shade;
  };
  const Row rows[] = {{"Sive pločice", GreyLevel(8)}, {"Bijele pločice", MakeRgb(255, 255, 255)}};
  for (const Row& row : rows) {
    ASSERT_TRUE(RunMenu(window, {"Izgled", "Boje pločica", row.scheme}));
    const Captured canvas = Paint(window);
    ASSERT_EQ(canvas.Count('F'), 1u);
    EXPECT_EQ(canvas.items[0].brush.device.color, row.shade);
    EXPECT_EQ(canvas.items[0].brush.exactColour, row.shade);
  }
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Boje pločica", "Sve u boji"}));
  EXPECT_EQ(Paint(window).items[0].brush.exactColour, kNoColor);
}

// The screen keeps the tiling in a layer of its own: a change of the tiling paints it and the layer over it anew,
// a new text only the layer over it. The clipboard's copy is the screen's picture.
TEST_F(PenrosePaint, ATextEditRepaintsOnlyTheLayerOverTheTiling) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Sunce");
  ASSERT_TRUE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  ASSERT_TRUE(window.LayerUpToDate(TPenrWin::kOverlayLayer));
  window.ExecuteCommand(CM_CURVES);
  EXPECT_FALSE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  EXPECT_FALSE(window.LayerUpToDate(TPenrWin::kOverlayLayer));
  backend_.ProcessEvents();
  EXPECT_TRUE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  EXPECT_TRUE(window.LayerUpToDate(TPenrWin::kOverlayLayer));

  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Tekst (LijTip vuče)"}));
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "sunce").Press(kOkButton));
  window.Hide();  // so that the events are served without a paint
  backend_.PressMouse(window, 30, 30, MouseButton::Right);
  backend_.ReleaseMouse(window, 30, 30, MouseButton::Right);
  backend_.ProcessEvents();
  ASSERT_EQ(window.Texts().size(), 1u);
  EXPECT_TRUE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  EXPECT_FALSE(window.LayerUpToDate(TPenrWin::kOverlayLayer));
  window.Show();
  backend_.ProcessEvents();
  EXPECT_TRUE(window.LayerUpToDate(TPenrWin::kOverlayLayer));

  ASSERT_TRUE(RunMenu(window, {"Datoteka", "Bitmapiraj u međuspremnik"}));
  const Bitmap& copy = window.ClipboardBitmapCopy();
  const Bitmap* shown = window.LayerBitmap(TPenrWin::kOverlayLayer);
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(copy.Width(), shown->Width());
  ASSERT_EQ(copy.Height(), shown->Height());
  EXPECT_TRUE(std::equal(copy.Data(), copy.Data() + copy.Width() * copy.Height(), shown->Data()));
}

TEST_F(PenrosePaint, APrintedPageHasEveryTileAndTheScreenKeepsItsView) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "As");
  const Point2 centre = window.GetView().Centre();
  const Point2 half = window.GetView().HalfSizes();
  RecordingDeviceContext page(RecordingDeviceContext::PrinterCaps(300, true));
  ASSERT_TRUE(window.DrawOnPrinter(page, {100, 100, 1300, 1100}));  // 1200 by 1000 pixels at (100, 100)
  EXPECT_EQ(page.RecordsOf(DrawKind::Polygon).size(), 3u);
  EXPECT_TRUE(window.GetView().Centre() == centre);
  EXPECT_TRUE(window.GetView().HalfSizes() == half);
}

// In the rhombs' menu "Ispunjena" is the drawing base's coloured dotted lines: the dotted bars are drawn solid in
// the dotted-line colour on the screen, and stay dotted in the exports.
TEST_F(PenrosePaint, FilledDottedLinesDrawTheRhombsBarsSolidOnTheScreen) {
  TPenrWin& window = Open(1);
  LoadPatch(window, "Zvijezda");
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Ispunjena"}));
  EXPECT_TRUE(window.GetMenu().IsChecked(CM_COLOR_DOTTED_LINES));
  const Captured canvas = Paint(window);
  size_t bars = 0;
  for (const auto& item : canvas.items) {
    if (item.kind != 'L' || item.pen.color != 3) continue;
    ++bars;
    EXPECT_EQ(item.pen.style, 1);
    EXPECT_EQ(item.devicePen.style, PenStyle::Solid);
    EXPECT_EQ(item.devicePen.color, PaletteColor(window.drawing.dottedLineColor));
  }
  EXPECT_GT(bars, 0u);
}

// A printed page from the menu, and a batch of two documents read into documents of their own and printed over
// each other.
TEST_F(PenrosePaint, PrintingFromTheMenuAndInABatch) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Sunce");
  HeadlessBackend::PrintDialogAnswer answer;
  answer.confirm = true;
  backend_.QueuePrintDialogAnswer(answer);
  ASSERT_TRUE(RunMenu(window, {"Datoteka", "Ispis ..."}));
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  ASSERT_EQ(backend_.PrintedJobs()[0].pages.size(), 1u);
  size_t polygons = 0;
  for (const DrawRecord& r : backend_.PrintedJobs()[0].pages[0]) polygons += r.kind == DrawKind::Polygon;
  EXPECT_EQ(polygons, 100u);
  EXPECT_FALSE(window.IsModified());  // the view fitted again after printing is the same view

  std::vector<std::string> paths;
  for (const char* patch : {"As", "Duja"}) {
    LoadPatch(window, patch);
    paths.push_back(folders_.Dir().File(std::string(patch) + ".kit"));
    window.SetDocumentPath(paths.back(), true);
    ASSERT_TRUE(window.WriteDocument());
  }
  std::vector<TOAKWin::BatchFailure> failures;
  const auto documents = window.ReadBatchDocuments(paths, failures);
  EXPECT_TRUE(failures.empty());
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(static_cast<TPenrWin&>(*documents[0]).Tiling().Tiles().size(), 3u);
  EXPECT_EQ(static_cast<TPenrWin&>(*documents[1]).Tiling().Tiles().size(), 6u);
  std::vector<TOAKWin*> drawn;
  for (const auto& document : documents) drawn.push_back(document.get());
  ASSERT_TRUE(window.PrintDocuments(window.Printer(), drawn));
  polygons = 0;
  for (const DrawRecord& r : backend_.PrintedJobs().back().pages[0]) polygons += r.kind == DrawKind::Polygon;
  EXPECT_EQ(polygons, 9u);
}

TEST_F(PenrosePaint, TheSvgAndPictexFilesOfTheMenu) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Sunce");
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));

  const std::string svgPath = folders_.Dir().File("sunce.svg");
  backend_.QueueFileDialogAnswer(svgPath);
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  ASSERT_TRUE(RunMenu(window, {"Datoteka", "SVG datoteka ..."}));
  const std::string svg = export_check::ReadText(svgPath);
  size_t polygons = 0;
  for (size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) ++polygons;
  EXPECT_EQ(polygons, 100u);
  const export_check::ReaderVerdict svgVerdict = export_check::CheckSvgWithReaders("penrose-sun", svg);
  EXPECT_TRUE(svgVerdict.failure.empty()) << svgVerdict.failure;

  const std::string texPath = folders_.Dir().File("sunce.tex");
  backend_.QueueFileDialogAnswer(texPath);
  backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  ASSERT_TRUE(RunMenu(window, {"Datoteka", "PiCTeX datoteka ..."}));
  const std::string tex = export_check::ReadText(texPath);
  EXPECT_NE(tex.find("\\circulararc"), std::string::npos);  // the curves
  EXPECT_NE(tex.find("\\setdots"), std::string::npos);      // the dotted bars
  EXPECT_EQ(tex.find("shade"), std::string::npos);          // no fills
  const export_check::ReaderVerdict texVerdict = export_check::CheckPictexWithTex("penrose-sun", tex);
  EXPECT_TRUE(texVerdict.failure.empty()) << texVerdict.failure;
}

}  // namespace

namespace {

// The outputs that draw the tiling anew, each as its menu item starts it, and the file it writes (none for the
// printer).
struct StoppableOutput {
  const char* item;
  const char* file;
};
constexpr StoppableOutput kStoppableOutputs[] = {
    {"SVG datoteka ...", "sunce.svg"},
    {"PiCTeX datoteka ...", "sunce.tex"},
    {"Ispis ...", nullptr},
};

// Q pressed while the tiling is drawn; the close box; the window destroyed outright (its frame going, say).
enum class Stop { KeyQ, CloseBox, Destroyed };

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Q, or the window closed under the drawing, ends each output with nothing delivered: the target file keeps its
// bytes, no half-written file is left beside it, the printer's job is dropped and nothing is said; the caption
// comes back.
TEST_F(PenrosePaint, AnOutputStoppedPartWayDeliversNothing) {
  const std::vector<uint8_t> oldBytes = {'s', 't', 'a', 'r', 'o'};
  for (const StoppableOutput& output : kStoppableOutputs) {
    for (const Stop stop : {Stop::KeyQ, Stop::CloseBox, Stop::Destroyed}) {
      static constexpr const char* kStopNames[] = {" / Q", " / close box", " / destroyed"};
      SCOPED_TRACE(std::string(output.item) + kStopNames[static_cast<int>(stop)]);
      TPenrWin& window = Open(0);
      LoadPatch(window, "Sunce");
      ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
      ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
      const std::string title = window.Title();
      const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
      if (!path.empty()) {
        ASSERT_TRUE(WriteFileAtomically(path, oldBytes));
        backend_.QueueFileDialogAnswer(path);
        backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::YES));  // the file is there already
        if (output.file == std::string("sunce.svg")) backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
        if (output.file == std::string("sunce.tex")) {
          backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
        }
      } else {
        HeadlessBackend::PrintDialogAnswer answer;
        answer.confirm = true;
        backend_.QueuePrintDialogAnswer(answer);
      }
      const auto filesBefore = FilesIn(folders_.Dir().Path());
      const size_t boxesBefore = backend_.MessageBoxes().size();
      const size_t jobsBefore = backend_.PrintedJobs().size();
      switch (stop) {
        case Stop::KeyQ: backend_.PressKey(window, 'Q', 0, 'q'); break;
        case Stop::CloseBox: backend_.Post([&window] { window.CloseWindow(); }); break;
        case Stop::Destroyed: backend_.Post([&window] { window.Destroy(); }); break;
      }

      RunMenu(window, {"Datoteka", output.item});

      if (!path.empty()) EXPECT_EQ(ReadFileBytes(path), oldBytes);
      EXPECT_EQ(FilesIn(folders_.Dir().Path()), filesBefore);
      EXPECT_EQ(backend_.MessageBoxes().size(), boxesBefore);
      if (path.empty()) {
        ASSERT_EQ(backend_.PrintedJobs().size(), jobsBefore + 1);
        EXPECT_FALSE(backend_.PrintedJobs().back().finished);
      }
      EXPECT_FALSE(window.CollectsKeys());
      EXPECT_EQ(window.PendingKeys().Size(), 0u);
      if (stop == Stop::KeyQ) {
        EXPECT_TRUE(window.IsCreated());
        EXPECT_EQ(window.Title(), title);
      } else {
        EXPECT_FALSE(window.IsCreated());
      }
      EXPECT_EQ(backend_.PendingInput(), 0u);
      if (!path.empty()) std::filesystem::remove(path);
    }
  }
}

}  // namespace
