// The axes and a dotted grid exported to SVG: compared with a checked-in reference, and opened by readers
// nobody here wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExternalReaders.h"
#include "docwin/Palette.h"
#include "draw/GridLines.h"
#include "draw/TOAKWing.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/TempDir.h"

namespace {

// The fixed 100 by 100 picture gives the export known pixel coordinates: with the view centred on
// the origin, the x axis lies on row 50.
class TSmallWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  DeviceSize ClientPictureSize() const override { return {100, 100}; }
};

// The search resumes one character after the start of each match, so overlapping matches count
// separately.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A small view on a black background: a dotted grey grid under white axes with outlined arrowheads, ticks and
// whole-number labels on both axes.
std::string ExportAxes(HeadlessBackend& backend, const std::string& path) {
  TSmallWin window(nullptr, "osi");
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
  // Queued beforehand because OpenSvgFile asks for its path and shows a dialog while it runs, with
  // no user to answer.
  backend.QueueFileDialogAnswer(path);
  backend.QueueDialog(DialogScript("SVG").Press(1));
  EXPECT_TRUE(window.OpenSvgFile());
  // While the SVG file is open the drawing goes there alone, so the device context handed in must
  // record nothing.
  RecordingDeviceContext dc;
  window.DrawAxesAndGrid(dc);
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
  // Unset here, not at the end, because GTEST_SKIP below returns early and the backend is a local
  // that dies with the test.
  SetCurrentBackend(nullptr);

  // Grid lines are dotted and grey, the axes solid and white; tick labels are white like on screen.
  EXPECT_EQ(Count(svg, "stroke=\"#808080\""), Count(svg, "stroke-dasharray"));
  // Without this the equality above would also hold for an export with no grid, 0 against 0.
  EXPECT_GT(Count(svg, "stroke-dasharray"), 0u);
  EXPECT_GT(Count(svg, "<line x1=\"0\" y1=\"50\" x2=\"100\" y2=\"50\" stroke=\"#ffffff\""), 0u) << svg;
  EXPECT_EQ(Count(svg, "<text"), Count(svg, "fill=\"#ffffff\""));
  EXPECT_EQ(Count(svg, "<text"), 8u);  // -2, -1, 1, 2 on each axis
  EXPECT_NE(svg.find("> -1 </text>"), std::string::npos);

  const std::filesystem::path reference =
      std::filesystem::path(QUELMAR_SOURCE_DIR) / "tests/draw/golden/axes-dotted-grid.svg";
  // Written before the comparison, so a mismatch leaves a file to look at; rsvg-convert reads the
  // same file later.
  const std::filesystem::path actual = export_check::WriteExport("axes-dotted-grid.actual.svg", svg);
  EXPECT_EQ(svg, export_check::ReadText(reference)) << "the export differs from " << reference.string()
                                                     << "; what was written is in " << actual.string();

  // GTEST_SKIP leaves the test, so without xmllint the rsvg-convert step is not run either; the
  // checks above have already counted.
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  // Validation with --valid needs a document type, so xmllint gets a copy that has one and the
  // compared text stays as exported.
  const std::filesystem::path copy =
      export_check::WriteExport("axes-dotted-grid-doctype.svg", export_check::WithSvgDoctype(svg));
  const std::filesystem::path log = export_check::ExportFolder() / "axes-dotted-grid-xmllint.log";
  EXPECT_TRUE(export_check::Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log))
      << export_check::ReadText(log);
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::filesystem::path png = export_check::ExportFolder() / "axes-dotted-grid.png";
  EXPECT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + actual.string() + "'", log))
      << export_check::ReadText(log);
}

}  // namespace
