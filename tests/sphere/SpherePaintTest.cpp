// Painting the sphere: the rim under the figure, arcs and circles with their hidden parts as the display mode
// wants them, fills clipped to the visible cap, and SVG and PiCTeX exports of the same picture.
#include <gtest/gtest.h>

#include <string>

#include "base/FileIo.h"
#include "platform/headless/HeadlessDialog.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/sphere/SphereWindowFixture.h"
#include "tests/support/RecordedCanvas.h"

namespace {

constexpr int kPictexCommand = 70;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct Drawn {
  std::size_t solid = 0;   // lines drawn solid
  std::size_t dotted = 0;  // lines drawn dotted
  std::size_t fills = 0;   // filled polygons
};

class SpherePaint : public SphereWindowFixture {
 protected:
  Drawn Figure() {
    RecordedCanvas recorded(window_->GetView());
    window_->PaintFigureLayer(recorded.canvas);
    return Tally(recorded.dc);
  }
  Drawn Background() {
    RecordingDeviceContext dc;
    window_->PaintBackground(dc);
    return Tally(dc);
  }
  static Drawn Tally(const RecordingDeviceContext& dc) {
    Drawn out;
    for (const DrawRecord& r : dc.Records()) {
      const bool line = r.kind == DrawKind::Line || r.kind == DrawKind::Polyline;
      if (line && r.pen.style == PenStyle::Dot) ++out.dotted;
      if (line && r.pen.style == PenStyle::Solid) ++out.solid;
      if (r.kind == DrawKind::Polygon) ++out.fills;
    }
    return out;
  }
  // A great circle through the front of the sphere and round its back.
  void GreatCircle() {
    const int a = AddPoint(Front(-0.3L, 0));
    const int b = AddPoint(Front(0.3L, 0));
    ASSERT_EQ(RunStep(STEP_LINES, {static_cast<short>(a), static_cast<short>(b), -1}), 0);
  }
  std::string Svg(const std::string& name) {
    const std::string path = folders_.Dir().File(name + ".svg");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    backend_.QueueMessageBoxAnswer(1);
    EXPECT_TRUE(window_->ExecuteCommand(CM_SVG_FILE));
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
};

TEST_F(SpherePaint, TheRimIsTheSpheresDiskInTheColouredModeAndACircleOtherwise) {
  EXPECT_EQ(Background().fills, 1u);
  window_->SetDisplayMode(DISPLAY_HIDDEN_SHOWN);
  const Drawn shown = Background();
  EXPECT_EQ(shown.fills, 0u);
  EXPECT_GT(shown.solid, 50u);
}

TEST_F(SpherePaint, AGreatCirclesHiddenHalfFollowsTheDisplayMode) {
  GreatCircle();
  const Drawn coloured = Figure();
  EXPECT_GT(coloured.solid, 0u);
  EXPECT_EQ(coloured.dotted, 0u);
  // Dotted: every other piece of the hidden half as well; shown: every piece.
  window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  const Drawn dotted = Figure();
  window_->SetDisplayMode(DISPLAY_HIDDEN_SHOWN);
  const Drawn shown = Figure();
  EXPECT_GT(dotted.solid, coloured.solid);
  EXPECT_GT(shown.solid, dotted.solid);
  EXPECT_EQ(shown.dotted, 0u);
}

TEST_F(SpherePaint, AFilledTriangleIsPaintedInTheColouredModeOnly) {
  const int a = AddPoint(Front(-0.2L, -0.1L));
  const int b = AddPoint(Front(0.2L, -0.1L));
  const int c = AddPoint(Front(0, 0.25L));
  window_->Fills().push_back(TriangleFill(a, b, c, 5));
  EXPECT_EQ(Figure().fills, 1u);
  window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  EXPECT_EQ(Figure().fills, 0u);
}

TEST_F(SpherePaint, SvgAndPictexShowTheSphereAndItsCurves) {
  GreatCircle();
  const std::string svg = Svg("sphere");
  const export_check::ReaderVerdict verdict = export_check::CheckSvgWithReaders("sphere", svg);
  EXPECT_EQ(verdict.failure, "");
  // The sphere's disk and the front half of the great circle.
  EXPECT_GE(Count(svg, "<polygon"), 1u);
  EXPECT_GE(Count(svg, "<polyline") + Count(svg, "<line"), 2u);
  window_->ColorSlotAt(TKestSWin::kRimColourSlot).index = 0;
  const std::string tex = Pictex("sphere");
  EXPECT_EQ(Count(tex, "\\circulararc 360"), 1u);
  // A rim of the sphere's own colour is not written.
  window_->ColorSlotAt(TKestSWin::kRimColourSlot).index = window_->ColorSlotAt(TKestSWin::kFaceColourSlot).index;
  EXPECT_EQ(Count(Pictex("plain"), "\\circulararc 360"), 0u);
}

}  // namespace
