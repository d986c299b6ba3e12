// A cuboid, a pyramid and a cylinder in one space window, painted in every display mode on the screen's picture
// and written to every export (SVG, PiCTeX, EMF), each export opened by readers nobody here wrote. In the dotted
// modes the hidden edges are dotted in every output; the coloured modes fill; hidden lines shown draw halos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileIo.h"
#include "resources/CommandIds.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/platform/EmfOutsideReaders.h"
#include "tests/space/SpaceScenes.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSvgCommand = CM_SVG_FILE;
constexpr int kPictexCommand = 70;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct Output {
  std::size_t dotted = 0;  // lines drawn dotted
  std::size_t fills = 0;   // filled polygons
};

class SpaceExport : public ::testing::Test {
 protected:
  SpaceExport() { SetCurrentBackend(&backend_); }
  ~SpaceExport() override {
    if (window_) window_->Destroy();
    SetCurrentBackend(nullptr);
  }

  // The three solids side by side: the cuboid and the pyramid where their steps put them, a cylinder beyond.
  TKestRMWin& Scene() {
    window_ = std::make_unique<TKestRMWin>(nullptr, "prostor");
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 5}, {"3", "2", "1"})), 0);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_PYRAMID, {4, -1, -1, 3}, {"2", "3"})), 0);
    AddSceneCylinder(*window_, {-3, -3, 0}, {-3, -3, 2}, 1, 6, 4);
    EXPECT_EQ(window_->SetEyePoint({40, 30, 25}), 0);
    return *window_;
  }

  Output Screen() {
    RecordedCanvas recorded(window_->GetView());
    window_->PaintFigureLayer(recorded.canvas);
    Output out;
    for (const DrawRecord& r : recorded.dc.Records()) {
      if ((r.kind == DrawKind::Line || r.kind == DrawKind::Polyline) && r.pen.style == PenStyle::Dot) ++out.dotted;
      if (r.kind == DrawKind::Polygon) ++out.fills;
    }
    return out;
  }

  std::string Svg(const std::string& name) {
    const std::string path = folders_.Dir().File(name + ".svg");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window_->ExecuteCommand(kSvgCommand));
    return export_check::ReadText(path);
  }

  std::string Pictex(const std::string& name) {
    const std::string path = folders_.Dir().File(name + ".tex");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window_->ExecuteCommand(kPictexCommand));
    return export_check::ReadText(path);
  }

  Output Emf(const std::string& name) {
    const std::string path = folders_.Dir().File(name + ".emf");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window_->ExecuteCommand(CM_SAVE_METAFILE));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    std::string why;
    const auto picture = EmfPicture::FromBytes(bytes, &why);
    Output out;
    EXPECT_TRUE(picture) << why;
    if (!picture) return out;
    RecordingDeviceContext replay;
    PlayMetafile(*picture, replay, {0, 0, 400, 400});
    for (const DrawRecord& r : replay.Records()) {
      if ((r.kind == DrawKind::Line || r.kind == DrawKind::Polyline) && r.pen.style == PenStyle::Dot) ++out.dotted;
      if (r.kind == DrawKind::Polygon) ++out.fills;
    }
    emftest::ExpectOutsideReadersOpen(path);
    return out;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestRMWin> window_;
};

TEST_F(SpaceExport, EveryDisplayModeOnTheScreenAndInEveryExport) {
  Scene();
  struct Case {
    const char* name;
    int16_t mode;
    bool dotted;  // hidden edges dotted
    bool filled;  // faces and surfaces filled
    bool halos;   // edges over bands of the background colour
  };
  const Case cases[] = {
      {"coloured", DISPLAY_COLOURED, false, true, false},
      {"hidden-dotted", DISPLAY_HIDDEN_DOTTED, true, false, false},
      {"hidden-shown", DISPLAY_HIDDEN_SHOWN, false, false, true},
      {"shaded", DISPLAY_SHADED, false, false, false},
      {"coloured-dotted", DISPLAY_COLOURED_DOTTED, true, true, false},
  };
  bool readersMissing = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->SetDisplayMode(c.mode);
    const std::string name = std::string("space-") + c.name;

    const Output screen = Screen();
    EXPECT_EQ(screen.dotted > 0, c.dotted);
    EXPECT_EQ(screen.fills > 0, c.filled);

    // The shaded mode has no SVG form (the command is not offered there).
    export_check::ReaderVerdict svgVerdict;
    if (c.mode != DISPLAY_SHADED) {
      const std::string svg = Svg(name);
      EXPECT_EQ(Count(svg, "stroke-dasharray") > 0, c.dotted);
      EXPECT_EQ(Count(svg, "<polygon") > 0, c.filled);
      // A halo is 4 wide in the background colour (white).
      EXPECT_EQ(Count(svg, "stroke=\"#ffffff\" stroke-width=\"4px\"") > 0, c.halos);
      svgVerdict = export_check::CheckSvgWithReaders(name, svg);
      EXPECT_TRUE(svgVerdict.failure.empty()) << svgVerdict.failure;
    }

    const std::string tex = Pictex(name);
    // The coloured mode writes the visible edges of the solids and no dotted line; the dotted modes dot.
    EXPECT_EQ(Count(tex, "setdots") > 0, c.dotted);
    EXPECT_GT(Count(tex, "\\plot") + Count(tex, "\\putrule"), 0u);
    const export_check::ReaderVerdict texVerdict = export_check::CheckPictexWithTex(name, tex);
    EXPECT_TRUE(texVerdict.failure.empty()) << texVerdict.failure;

    const Output emf = Emf(name);
    EXPECT_EQ(emf.dotted > 0, c.dotted);
    EXPECT_EQ(emf.fills > 0, c.filled);
    readersMissing = readersMissing || !svgVerdict.missing.empty() || !texVerdict.missing.empty();
  }
  if (readersMissing) GTEST_SKIP() << "a reader is not installed";
}

// Every stroke of the SVG file has a width a reader draws: the face edges and the outlines of a sphere in the
// coloured modes were written with "0px" (the thinnest pen), which readers leave out; they are one pixel wide, as
// on the screen.
TEST_F(SpaceExport, EveryStrokeOfTheSvgFileIsDrawn) {
  Scene();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "1").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_SPHERE));
  ASSERT_EQ(window_->Space().RoundSurfaceAt(window_->Space().LastRoundSurface()).kind, ROUND_SPHERE);
  for (const int16_t mode : {DISPLAY_COLOURED, DISPLAY_HIDDEN_DOTTED, DISPLAY_HIDDEN_SHOWN, DISPLAY_COLOURED_DOTTED}) {
    window_->SetDisplayMode(mode);
    const std::string svg = Svg("strokes-" + std::to_string(mode));
    EXPECT_EQ(Count(svg, "stroke-width=\"0px\""), 0u) << "mode " << mode;
    // The coloured modes outline the faces with paths, the line modes draw lines.
    const bool coloured = mode == DISPLAY_COLOURED || mode == DISPLAY_COLOURED_DOTTED;
    EXPECT_GT(Count(svg, coloured ? "<path" : "<line"), 0u) << "mode " << mode;
  }
}

// PiCTeX has no pixels: the shaded mode writes what the coloured mode writes there, the visible edges over the
// faces' fills, and no dotted line.
TEST_F(SpaceExport, TheShadedModeInPictexIsTheColouredOne) {
  Scene();
  window_->SetDisplayMode(DISPLAY_COLOURED);
  const std::string coloured = Pictex("space-coloured");
  window_->SetDisplayMode(DISPLAY_SHADED);
  const std::string shaded = Pictex("space-shaded");
  EXPECT_GT(Count(shaded, "\\setshadegrid"), 0u);
  EXPECT_EQ(Count(shaded, "\\setshadegrid"), Count(coloured, "\\setshadegrid"));
  const auto fills = [](const std::string& tex) { return Count(tex, "\\vshade") + Count(tex, "\\hshade"); };
  EXPECT_EQ(fills(shaded), fills(coloured));
  EXPECT_EQ(Count(shaded, "setdots"), 0u);
  EXPECT_GT(Count(shaded, "\\plot") + Count(shaded, "\\putrule"), 0u);
}

// "Razno > SVG datoteka ..." is offered in every display mode but the shaded one, which has no SVG form.
TEST_F(SpaceExport, SvgIsOfferedInEveryModeButTheShadedOne) {
  Scene();
  EXPECT_EQ(MenuCommand("KES3MENU", {"Razno", "SVG datoteka ..."}), CM_SVG_FILE);
  const struct {
    int16_t mode;
    bool offered;
  } cases[] = {{DISPLAY_COLOURED, true}, {DISPLAY_HIDDEN_DOTTED, true}, {DISPLAY_HIDDEN_SHOWN, true},
               {DISPLAY_SHADED, false}, {DISPLAY_COLOURED_DOTTED, true}};
  for (const auto& c : cases) {
    window_->SetDisplayMode(c.mode);
    CommandState state;
    EXPECT_TRUE(window_->QueryCommand(CM_SVG_FILE, state));
    EXPECT_EQ(state.enabled, c.offered) << c.mode;
    if (!c.offered) {
      EXPECT_FALSE(window_->ExecuteCommand(CM_SVG_FILE)) << c.mode;
    }
  }
}

}  // namespace
