// A user's session through the menus of a plane window on the headless back end: a triangle turned about a point,
// its image filled with a hatch, a side of the image given a colour and a width; undo and redo; the figure saved and
// read back; and the result in the SVG, PiCTeX and metafile exports (checked by the readers of those formats).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/TConstructionDlgs.h"
#include "commands/TFillDlg.h"
#include "figure/FillPolygon.h"
#include "draw/TOAKWinm.h"
#include "figure/StepCodes.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

class TransformScenario : public PlaneWindowsTest {
 protected:
  static void ExpectAt(Point2 got, Point2 want) {
    EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), 1e-14);
    EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), 1e-14);
  }

  std::string ExportSvg(TKest2Win& w, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    EXPECT_TRUE(w.ExecuteCommand(CM_SVG_FILE));
    return export_check::ReadText(path);
  }

  std::string ExportPictex(TKest2Win& w, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
    EXPECT_TRUE(w.ExecuteCommand(CM_PICTEX_FILE));
    return export_check::ReadText(path);
  }
};

TEST_F(TransformScenario, TurnFillColourUndoRedoSaveReadAndExport) {
  TKest2Win& w = ShownWindow();
  // A(1, 0), B(3, 0), C(1, 2), D(0, 0) and the sides of ABC.
  for (const Point2 p : {Point2{1, 0}, {3, 0}, {1, 2}, {0, 0}}) Free(w, p);
  for (const auto& [a, b] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 0}}) {
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0})), 0);
  }
  // "Transf > Rotiraj ...": ABC a quarter turn about D.
  backend_.QueueDialog(DialogScript("ROTDIL").Type(ROTDIL::VERTICES, "ABC").Type(ROTDIL::CENTRE, "D").Type(ROTDIL::ANGLE, "90").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(w.Points().LastPoint(), 6);
  ExpectAt(w.Figure().Plane(4), {0, 1});
  ExpectAt(w.Figure().Plane(5), {0, 3});
  ExpectAt(w.Figure().Plane(6), {-2, 1});
  // "Popuni područja ...": the image A'B'C' with the cross hatch (the second pattern after solid).
  ASSERT_TRUE(w.ExecuteCommand(CM_FILL_AREAS));
  HeadlessDialog& fill = *backend_.NativeOf(*w.FillDialog());
  fill.Press(FILLDLG::PATTERN);
  fill.Press(FILLDLG::PATTERN);
  fill.Type(FILLDLG::VERTICES, "A'B'C'");
  fill.Press(FILLDLG::APPLY);
  ASSERT_EQ(w.Fills().size(), 1u);
  EXPECT_EQ(w.Fills()[0].hatch, 2);
  // "Izgled ravne crte ...": A'B' in colour 4, 3 pixels wide.
  w.ColorSlotAt(TAttrDlg::kColourSlot).index = 4;
  backend_.QueueDialog(DialogScript("LINEATT")
                           .Type(ATTRIBUTES::LINES, "A'B'")
                           .Type(ATTRIBUTES::THICKNESS, "3")
                           .Press(ATTRIBUTES::APPLY)
                           .Press(kCancelButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_LINE_ATTRIBUTES));
  const int side = 3;  // the image of AB
  ASSERT_EQ(w.Objects().segments[side].points[1], 4);
  EXPECT_EQ(w.Objects().segments[side].pen.width, 3);
  // Undo takes the pen back, redo gives it again; the fill stays on the image throughout.
  ASSERT_TRUE(w.ExecuteCommand(CM_UNDO));
  EXPECT_EQ(w.Objects().segments[side].pen.width, 1);
  w.PrepareFillPaint();
  EXPECT_TRUE(w.FillPaintable(w.Fills()[0]));
  ASSERT_TRUE(w.ExecuteCommand(CM_REDO));
  EXPECT_EQ(w.Objects().segments[side].pen.width, 3);
  EXPECT_EQ(w.Objects().segments[side].pen.color, 4);

  const std::string path = Save(w, "slika.ql2");
  TKest2Win& read = ShownWindow();
  read.SetDocumentPath(path, true);
  ASSERT_EQ(read.ReadDocument(), 0);
  ASSERT_EQ(read.Points().LastPoint(), 6);
  ExpectAt(read.Figure().Plane(6), {-2, 1});
  EXPECT_EQ(read.Objects().segments[side].pen.width, 3);
  EXPECT_EQ(read.Objects().segments[side].pen.color, 4);
  ASSERT_EQ(read.Fills().size(), 1u);
  EXPECT_EQ(read.Fills()[0].points[0], 4);
  EXPECT_EQ(read.Fills()[0].hatch, 2);
  read.PrepareFillPaint();
  EXPECT_TRUE(read.FillPaintable(read.Fills()[0]));

  // SVG: the hatched polygon as a pattern fill; xmllint and rsvg-convert read the file.
  const std::string svg = ExportSvg(read, "slika.svg");
  EXPECT_NE(svg.find("<pattern"), std::string::npos);
  EXPECT_NE(svg.find("url(#"), std::string::npos);
  const export_check::ReaderVerdict svgReaders = export_check::CheckSvgWithReaders("transform-scenario", svg);
  EXPECT_EQ(svgReaders.failure, "");
  // PiCTeX: the fill shaded; plain TeX reads the file.
  const std::string tex = ExportPictex(read, "slika.tex");
  EXPECT_NE(tex.find("shade"), std::string::npos);
  const export_check::ReaderVerdict texReader = export_check::CheckPictexWithTex("transform-scenario", tex);
  EXPECT_EQ(texReader.failure, "");
  // The metafile on the clipboard fills the image's polygon.
  ASSERT_TRUE(read.ExecuteCommand(CM_COPY_TO_CLIPBOARD));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  std::string why;
  const std::optional<EmfPicture> picture = EmfPicture::FromBytes(bytes, &why);
  ASSERT_TRUE(picture) << why;
  RecordingDeviceContext replay(ScreenReferenceCaps());
  PlayMetafile(*picture, replay, {0, 0, 400, 400});
  EXPECT_FALSE(replay.RecordsOf(DrawKind::Polygon).empty());
}

}  // namespace
