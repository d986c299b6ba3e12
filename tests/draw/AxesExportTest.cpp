// The axes and a dotted grid exported to SVG (compared with a checked-in reference) and to PiCTeX, each opened
// by readers nobody here wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/GridLines.h"
#include "draw/TOAKWing.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/support/TempDir.h"

namespace {

class TSmallWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  DeviceSize ClientPictureSize() const override { return {100, 100}; }
};

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A small view on a black background: a dotted grey grid under white axes with outlined arrowheads, ticks and
// whole-number labels on both axes.
void SetUpAxes(TSmallWin& window) {
  window.Create();
  std::array<int16_t, kColorSlotCount> slots = window.ColorSlots();
  slots[0] = 0;   // black
  slots[3] = 1;   // white
  slots[10] = 21; // grey
  window.SetColorSlotIndices(slots);
  window.RecomputeView();
  window.SetViewCentre(0, 0, 2.5L);
  window.axes.shown = true;
  window.axes.arrows = true;
  window.axes.gridFlags = kGridDotted | kGridRectangular | 15;
  window.tickSettings.labelFlags = kXLabels | kYLabels;
  window.tickSettings.xDecimals = 0;
  window.tickSettings.yDecimals = 0;
  window.UpdateWorldMarkSizes();
}

std::string ExportAxes(HeadlessBackend& backend, const std::string& path) {
  TSmallWin window(nullptr, "osi");
  SetUpAxes(window);
  backend.QueueFileDialogAnswer(path);
  backend.QueueDialog(DialogScript("SVG").Press(kOkButton));
  EXPECT_TRUE(window.OpenSvgFile());
  RecordingDeviceContext dc;
  std::unique_ptr<Canvas> canvas = window.ExportCanvas(dc);
  EXPECT_NE(canvas, nullptr);
  if (canvas) window.DrawAxesAndGrid(*canvas);
  canvas.reset();
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_TRUE(window.CloseSvgFile());
  window.Destroy();
  return export_check::ReadText(path);
}

TEST(AxesSvgExport, DottedGridUnderSolidAxesMatchesTheReference) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  IsolatedProgramFolders folders;
  const std::string svg = ExportAxes(backend, folders.Dir().File("osi.svg"));
  SetCurrentBackend(nullptr);

  // Grid lines are dotted and grey, the axes solid and white; tick labels are white like on screen.
  EXPECT_EQ(Count(svg, "stroke=\"#808080\""), Count(svg, "stroke-dasharray"));
  EXPECT_GT(Count(svg, "stroke-dasharray"), 0u);
  EXPECT_GT(Count(svg, "<line x1=\"0.5\" y1=\"50.5\" x2=\"100.5\" y2=\"50.5\" stroke=\"#ffffff\""), 0u) << svg;
  EXPECT_EQ(Count(svg, "<text"), Count(svg, "fill=\"#ffffff\""));
  EXPECT_EQ(Count(svg, "<text"), 8u);  // -2, -1, 1, 2 on each axis
  EXPECT_NE(svg.find(">-1</text>"), std::string::npos);
  // Tick labels in the face the screen sets the "Symbol" slot in, at the em of its font.
  EXPECT_EQ(svg.find("Symbol"), std::string::npos);

  const std::filesystem::path reference =
      std::filesystem::path(QUELMAR_SOURCE_DIR) / "tests/draw/golden/axes-dotted-grid.svg";
  const std::filesystem::path actual = export_check::WriteExport("axes-dotted-grid.actual.svg", svg);
  EXPECT_EQ(svg, export_check::ReadText(reference)) << "the export differs from " << reference.string()
                                                     << "; what was written is in " << actual.string();

  const export_check::ReaderVerdict verdict = export_check::CheckSvgWithReaders("axes-dotted-grid-checked", svg);
  EXPECT_EQ(verdict.failure, "");
  if (!verdict.missing.empty()) GTEST_SKIP() << verdict.missing << " is not installed";
}

}  // namespace

namespace {

TEST(AxesPictexExport, RulesLabelsAndTheDottedGridCompile) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  IsolatedProgramFolders folders;
  const std::string path = folders.Dir().File("osi.tex");
  std::string tex;
  {
    TSmallWin window(nullptr, "osi");
    SetUpAxes(window);
    backend.QueueFileDialogAnswer(path);
    backend.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
    ASSERT_TRUE(window.OpenPictexFile(false));
    RecordingDeviceContext dc;
    std::unique_ptr<Canvas> canvas = window.ExportCanvas(dc);
    ASSERT_NE(canvas, nullptr);
    window.DrawAxesAndGrid(*canvas);
    canvas.reset();
    ASSERT_TRUE(window.ClosePictexFile());
    window.Destroy();
    tex = export_check::ReadText(path);
  }
  SetCurrentBackend(nullptr);

  const size_t dots = tex.find("\\setdots<2pt>");
  const size_t solid = tex.find("\\setsolid");
  ASSERT_NE(dots, std::string::npos);
  ASSERT_NE(solid, std::string::npos);
  EXPECT_LT(dots, tex.find("\\putrule"));  // the grid comes first, dotted
  EXPECT_LT(solid, tex.find("\\arrow"));   // the axes after it, solid
  EXPECT_NE(tex.find("\\put {$-1$} [t] at"), std::string::npos);
  EXPECT_NE(tex.find("\\put {$2$} [r] at"), std::string::npos);
  EXPECT_EQ(tex.find("\\put {$0$}"), std::string::npos);  // no label where the axes cross

  const export_check::ReaderVerdict verdict = export_check::CheckPictexWithTex("axes-pictex", tex);
  EXPECT_EQ(verdict.failure, "");
  if (!verdict.missing.empty()) GTEST_SKIP() << verdict.missing << " is not installed";
}

}  // namespace
