// The picture layer of a drawing window: pasting from the clipboard, the picture dialog, dragging, the picture
// block in a document, and the figure as a metafile on the clipboard and in an .emf file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "draw/DeviceCanvas.h"
#include "draw/TOAKWinm.h"
#include "draw/pictures/FigureMetafile.h"
#include "resources/CommandIds.h"
#include "draw/pictures/PicturePlacement.h"
#include "platform/Dialog.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfWriter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "shell/TMsgDlg.h"
#include "tests/platform/EmfOutsideReaders.h"
#include "tests/support/Bytes.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

// The expected rectangles below follow from this size: what is left beside a click is 400 or 300
// minus its coordinate.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// A drawing window of 400 by 300 pixels whose document is the settings header and the picture block, whose
// figure is a rectangle, a line and a text, and which offers anchor objects when asked to.
class TTestPictureWin : public TOAKWinm {
 public:
  // The file kind and version the window registers in its constructor; ReadDocument compares the
  // version it reads with kVersion.
  static constexpr int32_t kKind = 778;
  static constexpr int32_t kVersion = 1;

  // Gives the base class what a real figure window would: file kind, settings file, document
  // filter and application text. The last of these reappears in the metafile descriptions checked
  // below.
  TTestPictureWin(Window* parent, const std::string& title) : TOAKWinm(parent, title) {
    SetFileKind(kKind, kVersion);
    SetSettingsFileName("pictures-test.ini");
    SetDocumentFilter("Probne datoteke (*.TST)|*.tst", "tst");
    SetSaveDelay(0);
    SetApplicationText("Quelmar probni");
  }

  DeviceSize ClientPictureSize() const override { return {kWidth, kHeight}; }

  // Lets a test play a window without a figure; the export commands are then disabled.
  bool exportable = true;
  bool CanExportPicture() const override { return exportable; }

  // The anchor objects: their labels, object indices, world points and the row selected when the list is filled.
  struct AnchorObject {
    std::string label;
    int32_t index;
    Point2 point;
  };
  // An empty list means that the window offers no anchors, which greys the anchor controls of the
  // dialog.
  std::vector<AnchorObject> anchors;
  bool PictureAnchorsAvailable() const override { return !anchors.empty(); }
  // Returns for each list row the index of its object, because a row number and an object index
  // may differ: with the single object {B, 5}, row 0 stands for index 5. If current belongs to
  // none of the objects, no row is selected.
  std::vector<int32_t> FillPictureAnchorList(Dialog& dialog, ControlId listId, int32_t current) override {
    std::vector<int32_t> rows;
    dialog.ClearList(listId);
    for (const AnchorObject& object : anchors) {
      dialog.AddListItem(listId, object.label);
      // Done before push_back, while rows.size() is still the number of the row just added.
      if (object.index == current) dialog.SelectListItem(listId, static_cast<int>(rows.size()));
      rows.push_back(object.index);
    }
    return rows;
  }
  // Looks the object up by its index, not by its position in the list. For an unknown index it
  // returns false and leaves out as it was.
  bool PictureAnchorPoint(int32_t anchor, Point2& out) const override {
    for (const AnchorObject& object : anchors) {
      if (object.index == anchor) {
        out = object.point;
        return true;
      }
    }
    return false;
  }

  // What the metafile output saw of the window while it drew.
  PenOutput pensWhileDrawing;
  int multiplierWhileDrawing = 0;
  // Called while the metafile is being made. It notes the pen output and the multiplier in force
  // at that moment, since the window goes back to the screen's settings afterwards, and then draws
  // the figure with the pictures on top.
  void DrawOnMetafile(DeviceContext& dc) override {
    pensWhileDrawing = GetPenOutput();
    multiplierWhileDrawing = MetafileMultiplier();
    DrawFigure(dc, MetafileMultiplier());
    DeviceCanvas canvas(dc, GetView());
    DrawPictures(canvas);
  }
  // Multiplies the coordinates by m, so the same figure is drawn at 1 or 9 times its size. The
  // line runs from the rectangle's lower left to its upper right corner. The pen comes from the
  // window, which applies the metafile multiplier to its width by itself.
  void DrawFigure(DeviceContext& dc, int m) {
    dc.SetPen(MakePenFromValues(4, 1, 0));
    dc.SetBrush(DeviceBrush::Null());
    dc.Rectangle({40 * m, 30 * m, 360 * m, 270 * m});
    dc.MoveTo(40 * m, 270 * m);
    dc.LineTo(360 * m, 30 * m);
    dc.SetFont(FontSlotAt(4).font);
    dc.TextOut(60 * m, 40 * m, "ABC");
  }

  // The base class writes the header and finishes the file; between the two calls stands the
  // picture block, which is thereby the last thing in the file. The tests that edit a file's tail
  // rely on that.
  bool WriteDocument() override {
    if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
    WritePictures();
    return EndDocumentWrite();
  }
  // Reads into a fresh list and takes it over after the whole file has been read, so a failure at
  // any step leaves the window's own pictures in place. A version of 0 means that the file could
  // not be opened; a version above kVersion is refused before any picture is read.
  int16_t ReadDocument() override {
    const int32_t version = BeginDocumentRead();
    if (version == 0) return ERR_CANNOT_OPEN;
    if (version > kVersion) {
      AbandonDocumentRead();
      return ERR_INCOMPATIBLE_VERSION;
    }
    PictureList fresh;
    if (!ReadPictures(fresh)) {
      // A read that was begun has to be ended or abandoned on each way out; this is the way for a
      // damaged picture block.
      AbandonDocumentRead();
      return ERR_CANNOT_OPEN;
    }
    if (!EndDocumentRead()) return ERR_CANNOT_OPEN;
    TakeOverPictures(std::move(fresh));
    return 0;
  }

  // Presses in the window drag pictures, as the paste mode of the figure windows does.
  bool dragged = false;
  // Stores what DragPicture returned, so a test can tell a press on a picture from one beside it.
  // Other buttons leave the flag alone.
  void OnMouseDown(const MouseEvent& event) override {
    if (event.button == MouseButton::Left) dragged = DragPicture({event.x, event.y});
  }
};

// Holds as many windows as a test asks for, since the document tests write with one and read with
// another on the same backend and clipboard.
class PictureWinTest : public testing::Test {
 protected:
  PictureWinTest() { SetCurrentBackend(&backend_); }
  // The windows are destroyed and freed while the backend is still current, as they were created
  // on it.
  ~PictureWinTest() override {
    for (auto& window : windows_) window->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  // Makes a window that is ready for clicks: created, sized, its view computed and its layer
  // bitmaps built, with the modified flag cleared so a test sees just its own changes. The
  // reference stays valid when more windows are added, because the vector holds pointers.
  TTestPictureWin& NewWindow() {
    windows_.push_back(std::make_unique<TTestPictureWin>(nullptr, "slike"));
    TTestPictureWin& window = *windows_.back();
    window.Create();
    window.SetFrame({0, 0, kWidth, kHeight + 43});
    backend_.ProcessEvents();
    window.SetPicture(kWidth, kHeight, {0, 0});
    window.RecomputeView();
    Bitmap scratch(1, 1);
    // Rebuilding the bitmaps needs a device context to go by. One on a scratch bitmap of a single
    // pixel will do, as nothing is drawn on it here.
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(scratch);
    window.RebuildPictureBitmaps(0, *dc);
    window.ClearModified();
    return window;
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  // A metafile whose frame is `width` by `height` pixels of the screen, with a filled rectangle.
  static std::shared_ptr<const EmfPicture> MetafileOfPixels(int width, int height, ColorRef colour) {
    const DeviceCaps screen = ScreenReferenceCaps();
    const emf::Rect32 frame = FigureMetafileFrame({0, 0, width, height}, FigureMetafileScale(screen, 1));
    EmfWriter writer(screen, frame, std::string("test\0\0", 6));
    writer.SetBrush(DeviceBrush::Solid(colour));
    writer.Rectangle({0, 0, width, height});
    return std::make_shared<const EmfPicture>(*EmfPicture::FromBytes(writer.Finish()));
  }

  // Puts a metafile on the clipboard and clicks at the point in paste mode.
  bool PasteAt(TTestPictureWin& window, DevicePoint click, int width = 200, int height = 100,
               ColorRef colour = MakeRgb(0, 0, 255)) {
    backend_.SetClipboardMetafile(*MetafileOfPixels(width, height, colour));
    return window.PictureClick(click);
  }

  // Works on a copy, because MakePictureAbsolute rewrites the rectangle; the window's own item has
  // to stay relative to its anchor.
  static DeviceRect OnScreen(const TTestPictureWin& window, size_t index) {
    PictureItem item = window.Pictures().at(index);
    MakePictureAbsolute(item, window.PictureViewOfWindow());
    return PictureDeviceRect(item, window.PictureViewOfWindow());
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TTestPictureWin>> windows_;
};

// ----- Paste ----------------------------------------------------------------------------------------------

TEST_F(PictureWinTest, APastedPictureLandsBesideTheClickAndShrinksToTheSpaceLeft) {
  struct Case {
    DevicePoint click;
    DeviceRect expected;
  } cases[] = {
      {{10, 10}, {10, 10, 210, 110}},
      {{300, 100}, {300, 100, 400, 150}},  // too wide: 100 wide, the height by the same factor
      {{100, 250}, {100, 250, 200, 300}},  // too high: 50 high, the width likewise
      {{350, 280}, {350, 280, 390, 300}},  // both: the width first, then the height
  };
  TTestPictureWin& window = NewWindow();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ASSERT_TRUE(PasteAt(window, c.click)) << i;
    // The pictures stay in the window from case to case. The click points are chosen so that none
    // falls on an earlier picture, and the ordinals count up from 0.
    ASSERT_EQ(window.Pictures().size(), i + 1);
    const PictureItem& item = window.Pictures().back();
    EXPECT_EQ(OnScreen(window, i), c.expected) << i;
    EXPECT_EQ(item.ordinal, static_cast<int32_t>(i));
    EXPECT_EQ(item.anchor, kPictureAnchorWorld);
    EXPECT_TRUE(item.transparent);
  }
  EXPECT_TRUE(window.IsModified());
  // A new picture outdates the cached bitmap of layer 0, which has to be redrawn before it is
  // shown again.
  EXPECT_FALSE(window.LayerUpToDate(0));
}

TEST_F(PictureWinTest, NothingOrSomethingDamagedOnTheClipboardIsRefusedWithItsMessage) {
  TTestPictureWin& window = NewWindow();
  // Nothing has been put on the clipboard yet, so this is the case of a missing picture, which has
  // its own message.
  EXPECT_FALSE(window.PictureClick({10, 10}));
  EXPECT_EQ(LastBoxText(backend_), "nema grafike u međuspremniku");

  std::vector<uint8_t> bytes = MetafileOfPixels(20, 10, MakeRgb(1, 2, 3))->Bytes();
  // The closing record is 20 bytes long with its size field at offset 4, which is 16 bytes from
  // the end. Flipping 0x40 turns the size 20 into 84, more than the bytes that are left.
  bytes[bytes.size() - 16] ^= 0x40;  // the EOF record's size
  backend_.SetClipboardMetafileBytes(bytes);
  EXPECT_FALSE(window.PictureClick({10, 10}));
  EXPECT_EQ(LastBoxText(backend_), "ovo ne može zalijepiti ...žao mi je");

  // Four bytes hold no more than a record type, far too little for a metafile header. The refusal
  // uses the same message as the damaged one.
  backend_.SetClipboardMetafileBytes({1, 0, 0, 0});
  EXPECT_FALSE(window.PictureClick({10, 10}));
  EXPECT_EQ(LastBoxText(backend_), "ovo ne može zalijepiti ...žao mi je");
  EXPECT_TRUE(window.Pictures().empty());
  EXPECT_FALSE(window.IsModified());
}

// A frame more than 2^31 - 1 hundredths of a millimetre wide and high (21 km): pasted, it still fits the space
// beside the click with its shape kept.
TEST_F(PictureWinTest, AClipboardPictureWhoseFrameIsWiderThanAnIntIsPastedToFit) {
  TTestPictureWin& window = NewWindow();
  // The width is INT32_MAX - (-1) = 2147483648, one more than a 32-bit integer holds, so the
  // subtraction must be done in a wider type.
  const emf::Rect32 frame{-1, -1, INT32_MAX, INT32_MAX};
  EmfWriter writer(ScreenReferenceCaps(), frame, std::string("test\0\0", 6));
  writer.SetBrush(DeviceBrush::Solid(MakeRgb(0, 0, 255)));
  writer.Rectangle({0, 0, 100, 100});
  backend_.SetClipboardMetafileBytes(writer.Finish());
  ASSERT_TRUE(window.PictureClick({10, 10}));
  ASSERT_EQ(window.Pictures().size(), 1u);
  const DeviceRect placed = OnScreen(window, 0);
  EXPECT_EQ(placed.left, 10);
  EXPECT_EQ(placed.top, 10);
  // The space beside the click is 390 by 290 pixels. For a nearly square picture the height limits
  // it, so the right edge stays well inside.
  EXPECT_LE(placed.right, kWidth);
  EXPECT_EQ(placed.bottom, kHeight);  // the height is what runs out
  // The headless screen (1280 by 1024 pixels, 338 by 270 mm) makes a square frame 1.0015 times as high as
  // wide in pixels: 290 high, so 289.6 wide.
  EXPECT_NEAR(placed.Width(), 290 * (1280.0 / 338) / (1024.0 / 270), 1.0);
  EXPECT_TRUE(window.IsModified());
}

// ----- METADLG --------------------------------------------------------------------------------------------

TEST_F(PictureWinTest, TheDialogShowsTheSizeInCentimetresAndAppliesANewOne) {
  TTestPictureWin& window = NewWindow();
  ASSERT_TRUE(PasteAt(window, {10, 10}));
  window.ClearModified();
  // An inch is 2.54 cm and 96 pixels, so the typed size is 96 by 48 pixels. The upper left corner
  // stays at (10, 10), which gives the lower right corner (106, 58) checked below.
  backend_.QueueDialog(DialogScript("METADLG").Type(METADLG::WIDTH, "2.54").Type(METADLG::HEIGHT, "1.27").Check(METADLG::APPLY_SIZE).Check(METADLG::TRANSPARENT, false).Press(kOkButton));
  // The point (50, 50) lies inside the pasted picture, so the click opens the dialog instead of
  // pasting again.
  EXPECT_TRUE(window.PictureClick({50, 50}));

  const auto& dialog = backend_.Dialogs().back();
  EXPECT_EQ(dialog.resource, "METADLG");
  // 200 / 96 * 2.54 = 5.29 and 100 / 96 * 2.54 = 2.65. The leading blank belongs to the text: the
  // number is padded to a fixed width.
  EXPECT_EQ(dialog.shown.at(METADLG::WIDTH).text, " 5.29");  // 200 pixels at 96 per inch
  EXPECT_EQ(dialog.shown.at(METADLG::HEIGHT).text, " 2.65");
  EXPECT_FALSE(dialog.shown.at(METADLG::APPLY_SIZE).checked);
  EXPECT_TRUE(dialog.shown.at(METADLG::TRANSPARENT).checked);
  EXPECT_FALSE(dialog.shown.at(METADLG::KEEP_ANCHOR).enabled);  // this window offers no anchors
  EXPECT_FALSE(dialog.shown.at(METADLG::ANCHORS).enabled);
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{10, 10, 106, 58}));
  EXPECT_FALSE(window.Pictures()[0].transparent);
  EXPECT_TRUE(window.IsModified());
}

TEST_F(PictureWinTest, ASizeTheDialogCannotTakeIsRefusedAndTheDialogStaysOpen) {
  // Two sizes lie under a tenth of a centimetre, one is no number, and two are larger than the
  // picture area: 400 pixels are 10.58 cm, less than 11, and 300 pixels are 7.94 cm, less than 8.
  const char* sizes[][2] = {{"0.05", "1"}, {"1", "0.09"}, {"abc", "1"}, {"11", "1"}, {"1", "8"}};
  TTestPictureWin& window = NewWindow();
  ASSERT_TRUE(PasteAt(window, {10, 10}));
  window.ClearModified();
  for (const auto& size : sizes) {
    const size_t boxes = backend_.MessageBoxes().size();
    // The script presses OK and then Cancel. The second press works just because the refusal left
    // the dialog open, and the recorded result kIdCancel proves it.
    backend_.QueueDialog(DialogScript("METADLG").Type(METADLG::WIDTH, size[0]).Type(METADLG::HEIGHT, size[1]).Check(METADLG::APPLY_SIZE).Press(kOkButton).Press(kCancelButton));
    EXPECT_FALSE(window.PictureClick({50, 50})) << size[0] << " " << size[1];
    // One more box than before: a refusal is reported once, not once for each field.
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << size[0] << " " << size[1];
    EXPECT_EQ(LastBoxText(backend_), "proturječni podaci");
    EXPECT_EQ(backend_.Dialogs().back().result, kIdCancel);
  }
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{10, 10, 210, 110}));
  EXPECT_FALSE(window.IsModified());
}

TEST_F(PictureWinTest, TheAnchorComesFromTheListWhenKeptAndTheAnchoredPictureMovesWithItsObject) {
  TTestPictureWin& window = NewWindow();
  ASSERT_TRUE(PasteAt(window, {10, 10}));
  // A copy, so the rectangle on the world can still be compared after the picture has become
  // relative to an object.
  const PictureItem pasted = window.Pictures()[0];

  // Two objects and no selection: no anchor.
  window.anchors = {{"A", 0, {1, 1}}, {"B", 5, {-2, 0.5L}}};
  backend_.QueueDialog(DialogScript("METADLG").Check(METADLG::KEEP_ANCHOR).Press(kOkButton));
  EXPECT_TRUE(window.PictureClick({50, 50}));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(METADLG::ANCHORS).items, (std::vector<std::string>{"A", "B"}));
  // Shows the state on opening, before the script checked the box: the picture was still on the
  // world.
  EXPECT_FALSE(backend_.Dialogs().back().shown.at(METADLG::KEEP_ANCHOR).checked);
  EXPECT_EQ(window.Pictures()[0].anchor, kPictureAnchorWorld);

  // One object: its row is taken without a selection; the rectangle is kept relative to its point.
  window.anchors = {{"B", 5, {-2, 0.5L}}};
  backend_.QueueDialog(DialogScript("METADLG").Check(METADLG::KEEP_ANCHOR).Press(kOkButton));
  EXPECT_TRUE(window.PictureClick({50, 50}));
  const PictureItem& anchored = window.Pictures()[0];
  // The stored anchor is the object's index 5, although the object stands in row 0.
  EXPECT_EQ(anchored.anchor, 5);
  // An anchored rectangle is the world rectangle minus the anchor point. For the point (-2, 0.5)
  // that adds 2 to both x values and takes 0.5 off both y values; the place on screen does not
  // change.
  EXPECT_EQ(anchored.rect, (PictureRect{pasted.rect.xLeft + 2, pasted.rect.xRight + 2, pasted.rect.yBottom - 0.5L,
                                        pasted.rect.yTop - 0.5L}));
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{10, 10, 210, 110}));

  // Cancelled on an anchored picture: it stays where it was, the list shows its object selected and 272 checked.
  backend_.QueueDialog(DialogScript("METADLG").Type(METADLG::WIDTH, "1").Check(METADLG::APPLY_SIZE).Press(kCancelButton));
  EXPECT_FALSE(window.PictureClick({50, 50}));
  EXPECT_TRUE(backend_.Dialogs().back().shown.at(METADLG::KEEP_ANCHOR).checked);
  // Row 0 again, found by looking for the index 5 among the objects.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(METADLG::ANCHORS).selected, 0);
  EXPECT_EQ(window.Pictures()[0].rect, anchored.rect);

  // The object moves: so does the picture.
  window.anchors[0].point = {-1, 0.5L};
  const int pixelsPerUnit = static_cast<int>(std::lroundl(window.GetView().PixelsPerUnit().x));
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{10 + pixelsPerUnit, 10, 210 + pixelsPerUnit, 110}));

  // Unchecking 272 puts the picture back on the world where it stands.
  backend_.QueueDialog(DialogScript("METADLG").Check(METADLG::KEEP_ANCHOR, false).Press(kOkButton));
  // The click follows the picture, whose left edge now lies at 10 + pixelsPerUnit. The former
  // point might fall beside it and paste instead.
  EXPECT_TRUE(window.PictureClick({20 + pixelsPerUnit, 50}));
  EXPECT_EQ(window.Pictures()[0].anchor, kPictureAnchorWorld);
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{10 + pixelsPerUnit, 10, 210 + pixelsPerUnit, 110}));
}

// Runs the dialog's buttons in turn on a red and a green picture, which are told apart by the
// bytes of their metafiles. PictureClick returns false for a copy, as for a cancelled dialog, and
// true when a picture was removed or changed.
TEST_F(PictureWinTest, CutCopyDeleteAndFitToTheView) {
  TTestPictureWin& window = NewWindow();
  ASSERT_TRUE(PasteAt(window, {10, 10}, 200, 100, MakeRgb(255, 0, 0)));
  ASSERT_TRUE(PasteAt(window, {250, 150}, 100, 100, MakeRgb(0, 255, 0)));
  const std::vector<uint8_t> red = window.Pictures()[0].metafile->Bytes();
  const std::vector<uint8_t> green = window.Pictures()[1].metafile->Bytes();
  // Pasting left the green metafile on the clipboard. The text replaces it, so the metafile found
  // below must come from the copy command.
  backend_.SetClipboardText("nothing");

  // Copy: the clipboard gets the picture, which stays; the document is not changed.
  window.ClearModified();
  backend_.QueueDialog(DialogScript("METADLG").Press(METADLG::COPY));
  EXPECT_FALSE(window.PictureClick({300, 200}));
  std::vector<uint8_t> clipboard;
  ASSERT_TRUE(backend_.ClipboardMetafile(clipboard));
  EXPECT_EQ(clipboard, green);
  EXPECT_EQ(window.Pictures().size(), 2u);
  EXPECT_FALSE(window.IsModified());

  // Cut: on the clipboard and gone; pasted elsewhere it comes back transparent, on the world, numbered on.
  backend_.QueueDialog(DialogScript("METADLG").Check(METADLG::TRANSPARENT, false).Press(METADLG::CUT));
  // The point lies on the red picture, the first in the list, so the green one moves up to index
  // 0.
  EXPECT_TRUE(window.PictureClick({20, 20}));
  ASSERT_TRUE(backend_.ClipboardMetafile(clipboard));
  EXPECT_EQ(clipboard, red);
  ASSERT_EQ(window.Pictures().size(), 1u);
  EXPECT_TRUE(window.IsModified());
  // Beside the green picture, so this click pastes what was cut. The 100 pixels left below y = 200
  // are just enough, and the picture keeps its size.
  EXPECT_TRUE(window.PictureClick({5, 200}));
  ASSERT_EQ(window.Pictures().size(), 2u);
  EXPECT_EQ(window.Pictures()[1].metafile->Bytes(), red);
  // Numbering goes on after the highest ordinal in use: the green picture has 1, so the new one
  // gets 2 and the freed 0 is not used again.
  EXPECT_EQ(window.Pictures()[1].ordinal, 2);
  // The unchecked box of the cut dialog has no lasting effect: a pasted picture starts out
  // transparent.
  EXPECT_TRUE(window.Pictures()[1].transparent);
  EXPECT_EQ(OnScreen(window, 1), (DeviceRect{5, 200, 205, 300}));

  // Delete: gone, the clipboard untouched.
  window.ClearModified();
  backend_.QueueDialog(DialogScript("METADLG").Press(METADLG::DELETE));
  // This point is on the green picture. The red one is left, and red is also what the clipboard
  // still holds from the cut.
  EXPECT_TRUE(window.PictureClick({260, 160}));
  ASSERT_EQ(window.Pictures().size(), 1u);
  ASSERT_TRUE(backend_.ClipboardMetafile(clipboard));
  EXPECT_EQ(clipboard, red);
  EXPECT_TRUE(window.IsModified());

  // Over the whole view, opaque as checked, on the world.
  window.anchors = {{"A", 0, {1, 1}}};
  // The anchor box is checked and there is a single object to take, yet the fitted picture ends up
  // on the world: fitting overrules the anchor choice but honours the transparency box.
  backend_.QueueDialog(DialogScript("METADLG").Check(METADLG::KEEP_ANCHOR).Check(METADLG::TRANSPARENT, false).Press(METADLG::FIT_VIEW));
  EXPECT_TRUE(window.PictureClick({10, 210}));
  EXPECT_EQ(backend_.Dialogs().back().result, kIdOk);
  const PictureItem& fitted = window.Pictures()[0];
  const auto& corners = window.GetView().Corners();
  EXPECT_EQ(fitted.rect, (PictureRect{corners.xmin, corners.xmax, corners.ymin, corners.ymax}));
  EXPECT_EQ(fitted.anchor, kPictureAnchorWorld);
  EXPECT_FALSE(fitted.transparent);
  // The rectangle equals the view's corners, so on screen it covers the whole 400 by 300 pixels.
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{0, 0, kWidth, kHeight}));
}

// ----- Dragging -------------------------------------------------------------------------------------------

TEST_F(PictureWinTest, APictureIsDraggedWithTheRubberBoxAndKeepsItsSize) {
  TTestPictureWin& window = NewWindow();
  ASSERT_TRUE(PasteAt(window, {10, 10}));
  window.anchors = {{"A", 0, {1, 1}}};
  ASSERT_TRUE(PasteAt(window, {250, 150}, 100, 50));
  window.Pictures()[1].anchor = 0;
  // The anchor is set first and the rectangle converted after it, because an anchored item's
  // rectangle is relative to that object. Set without the conversion, the picture would jump by
  // the object's coordinates.
  MakePictureRelative(window.Pictures()[1], window.PictureViewOfWindow());
  window.ClearModified();

  // What counts is the way from the first point to the last: (100, 50) added to (10, 10, 210,
  // 110). The point between them leaves no trace in the result.
  backend_.DragMouse(window, {{20, 20}, {60, 40}, {120, 70}});
  backend_.ProcessEvents();
  EXPECT_TRUE(window.dragged);
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{110, 60, 310, 160}));
  EXPECT_TRUE(window.IsModified());

  // The anchored picture moves too and stays anchored; where it ends it stands relative to its object.
  backend_.DragMouse(window, {{260, 160}, {200, 230}});
  backend_.ProcessEvents();
  EXPECT_EQ(OnScreen(window, 1), (DeviceRect{190, 220, 290, 270}));
  EXPECT_EQ(window.Pictures()[1].anchor, 0);
  // Moving the object by one unit shows that the drop stored a rectangle relative to it; one left
  // on the world would stay where it is.
  window.anchors[0].point = {2, 1};
  const int pixelsPerUnit = static_cast<int>(std::lroundl(window.GetView().PixelsPerUnit().x));
  EXPECT_EQ(OnScreen(window, 1), (DeviceRect{190 + pixelsPerUnit, 220, 290 + pixelsPerUnit, 270}));

  // A drop with the corner outside the picture leaves it; a press beside every picture drags nothing.
  backend_.DragMouse(window, {{120, 70}, {5, 70}});
  backend_.ProcessEvents();
  EXPECT_EQ(OnScreen(window, 0), (DeviceRect{110, 60, 310, 160}));
  backend_.DragMouse(window, {{395, 5}, {300, 100}});
  backend_.ProcessEvents();
  // The press found no picture, so DragPicture returned false and replaced the true of the earlier
  // drags.
  EXPECT_FALSE(window.dragged);
}

// ----- The document ---------------------------------------------------------------------------------------

TEST_F(PictureWinTest, ADocumentWithPicturesSavesAndLoadsByteForByte) {
  TTestPictureWin& first = NewWindow();
  first.anchors = {{"A", 0, {1, 1}}};
  ASSERT_TRUE(PasteAt(first, {10, 10}, 200, 100, MakeRgb(255, 0, 0)));
  ASSERT_TRUE(PasteAt(first, {250, 150}, 100, 50, MakeRgb(0, 0, 255)));
  PictureItem& second = first.Pictures()[1];
  second.anchor = 0;
  second.transparent = false;
  // Puts the second picture into its anchored form before saving, so the file holds one picture of
  // each kind: on the world and transparent, anchored and opaque.
  MakePictureRelative(second, first.PictureViewOfWindow());
  const std::string path = File("slike.tst");
  first.SetDocumentPath(path, true);
  ASSERT_TRUE(first.WriteDocument());

  TTestPictureWin& reader = NewWindow();
  reader.SetDocumentPath(path, true);
  ASSERT_EQ(reader.ReadDocument(), 0);
  ASSERT_EQ(reader.Pictures().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const PictureItem& a = first.Pictures()[i];
    const PictureItem& b = reader.Pictures()[i];
    // Compares the stored rectangles, not the places on screen: the reading window offers no
    // objects the anchor could be looked up in.
    EXPECT_EQ(b.rect, a.rect) << i;
    EXPECT_EQ(b.anchor, a.anchor) << i;
    EXPECT_EQ(b.transparent, a.transparent) << i;
    // The ordinals follow the order in the file, counted from 0.
    EXPECT_EQ(b.ordinal, static_cast<int32_t>(i));
    EXPECT_EQ(b.metafile->Bytes(), a.metafile->Bytes()) << i;
  }
  const std::string again = File("again.tst");
  reader.SetDocumentPath(again, true);
  ASSERT_TRUE(reader.WriteDocument());
  std::vector<uint8_t> original;
  std::vector<uint8_t> copy;
  ASSERT_TRUE(ReadWholeFile(path, original));
  ASSERT_TRUE(ReadWholeFile(again, copy));
  EXPECT_EQ(copy, original);

  // The pictures are drawn into their places, the opaque one on its background box.
  RecordedCanvas recorded(reader.GetView());
  reader.DrawPictures(recorded.canvas);
  const RecordingDeviceContext& dc = recorded.dc;
  const auto rects = dc.RecordsOf(DrawKind::Rectangle);
  // The transparent picture adds one rectangle and the opaque one two: its background box has to
  // come before the blue rectangle, or it would cover it.
  ASSERT_EQ(rects.size(), 3u);  // red, the box, blue
  EXPECT_EQ(rects[0].brush.color, MakeRgb(255, 0, 0));
  EXPECT_EQ(rects[2].brush.color, MakeRgb(0, 0, 255));
}

// Builds the older form by hand. An empty document gives a valid header; its closing count is cut
// off and replaced by a block with a positive count.
TEST_F(PictureWinTest, ADocumentWithTheOlderPictureBlockLoadsEveryPictureOnTheWorld) {
  TTestPictureWin& writer = NewWindow();
  const std::string path = File("stara.tst");
  writer.SetDocumentPath(path, true);
  ASSERT_TRUE(writer.WriteDocument());
  std::vector<uint8_t> file;
  ASSERT_TRUE(ReadWholeFile(path, file));
  // The count has two bytes, and the OR is 0 just when both are. This confirms that the block is
  // the last thing in the file before its end is removed.
  ASSERT_EQ(file[file.size() - 2] | file[file.size() - 1], 0);  // no pictures: a count of 0
  file.pop_back();
  file.pop_back();
  BinWriter block;
  block.I16(2);  // positive: the older form, without anchors
  for (int i = 0; i < 2; ++i) {
    // The four edges in the order of PictureRect: left, right, bottom, top. For i = 1 they are -1,
    // 1, -0.5 and 1.5, so the two pictures differ.
    for (long double v : {-1.0L * i, 1.0L, -0.5L, 0.5L + i}) block.Real80(v);
    // The transparency flag: 0 for the first picture and 1 for the second, so both values are read
    // back.
    block.U8(static_cast<uint8_t>(i));
    // The width of 20 + i makes the two metafiles differ.
    const std::shared_ptr<const EmfPicture> metafile = MetafileOfPixels(20 + i, 10, MakeRgb(0, 0, 0));
    block.I32(static_cast<int32_t>(metafile->Bytes().size()));
    block.Bytes(metafile->Bytes().data(), metafile->Bytes().size());
  }
  file.insert(file.end(), block.Data().begin(), block.Data().end());
  ASSERT_TRUE(WriteFileAtomically(path, file));

  TTestPictureWin& reader = NewWindow();
  reader.SetDocumentPath(path, true);
  ASSERT_EQ(reader.ReadDocument(), 0);
  ASSERT_EQ(reader.Pictures().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const PictureItem& item = reader.Pictures()[static_cast<size_t>(i)];
    // The older form has no anchor field, so the reader must supply the world as the anchor.
    EXPECT_EQ(item.anchor, kPictureAnchorWorld);
    EXPECT_EQ(item.ordinal, i);
    EXPECT_EQ(item.transparent, i == 1);
    EXPECT_EQ(item.rect, (PictureRect{-1.0L * i, 1, -0.5L, 0.5L + i}));
  }
}

// Damages one spot of a good file at a time. Each variant must fail with ERR_CANNOT_OPEN and leave
// the reader's own picture alone, which is what the fresh list in ReadDocument is for.
TEST_F(PictureWinTest, ADocumentWhosePictureBlockIsDamagedIsRefusedAndTheWindowKeepsItsPictures) {
  TTestPictureWin& writer = NewWindow();
  ASSERT_TRUE(PasteAt(writer, {10, 10}));
  const std::string path = File("slike.tst");
  writer.SetDocumentPath(path, true);
  ASSERT_TRUE(writer.WriteDocument());
  std::vector<uint8_t> good;
  ASSERT_TRUE(ReadWholeFile(path, good));
  // Counted from the end of the file: the metafile, the 85 bytes in front of it and the two bytes
  // of the picture count.
  const size_t block = good.size() - writer.Pictures()[0].metafile->Bytes().size() - 85 - 2;
  // Behind the count come 81 bytes of the picture's other fields and then the four-byte size,
  // which makes up the 85.
  const size_t sizeField = block + 2 + 81;
  const std::vector<uint8_t>& emf = writer.Pictures()[0].metafile->Bytes();
  // The header record gives its own length at offset 4, so adding it to the metafile's start leads
  // to the record after the header.
  const size_t firstRecord = sizeField + 4 + U32At(emf, 4);

  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
  } damages[] = {
      {"byte count past the end", [&](std::vector<uint8_t>& f) { f[sizeField] += 4; }},
      {"byte count above the limit", [&](std::vector<uint8_t>& f) { f[sizeField + 3] = 0x7F; }},
      {"byte count short", [&](std::vector<uint8_t>& f) { f[sizeField] -= 4; }},
      {"a record size flipped", [&](std::vector<uint8_t>& f) { f[firstRecord + 4] ^= 0x02; }},
      {"the metafile's signature", [&](std::vector<uint8_t>& f) { f[sizeField + 4 + 40] ^= 0xFF; }},
      {"more pictures than there are", [&](std::vector<uint8_t>& f) { f[block] = 0xFD; }},
      {"cut inside the metafile", [&](std::vector<uint8_t>& f) { f.erase(f.end() - 10, f.end()); }},
  };
  // The reader holds a picture different from the writer's, so a list taken over by mistake could
  // not pass for the old one.
  TTestPictureWin& reader = NewWindow();
  ASSERT_TRUE(PasteAt(reader, {100, 100}, 50, 50));
  const PictureList before = reader.Pictures();
  for (const Damage& damage : damages) {
    // A new copy of the good file for each case, so the damages do not add up.
    std::vector<uint8_t> bad = good;
    damage.apply(bad);
    const std::string badPath = File("ostecena.tst");
    ASSERT_TRUE(WriteFileAtomically(badPath, bad));
    reader.SetDocumentPath(badPath, true);
    EXPECT_EQ(reader.ReadDocument(), ERR_CANNOT_OPEN) << damage.what;
    ASSERT_EQ(reader.Pictures().size(), 1u) << damage.what;
    EXPECT_EQ(reader.Pictures()[0].metafile, before[0].metafile) << damage.what;
    EXPECT_EQ(reader.Pictures()[0].rect, before[0].rect) << damage.what;
  }
}

// ----- The figure as a metafile ---------------------------------------------------------------------------

TEST_F(PictureWinTest, TheExportCommandsWaitForAFigureAndHighResolutionIsAToggleWithACheckMark) {
  TTestPictureWin& window = NewWindow();
  window.exportable = false;
  for (int id : {CM_COPY_TO_CLIPBOARD, CM_SAVE_METAFILE, CM_HIGH_RESOLUTION}) {
    CommandState state;
    ASSERT_TRUE(window.QueryCommand(id, state)) << id;
    EXPECT_FALSE(state.enabled) << id;
    EXPECT_FALSE(window.ExecuteCommand(id)) << id;
  }
  EXPECT_FALSE(backend_.ClipboardHasMetafile());
  EXPECT_FALSE(window.HighResolution());

  window.exportable = true;
  EXPECT_TRUE(window.ExecuteCommand(CM_HIGH_RESOLUTION));
  CommandState state;
  ASSERT_TRUE(window.QueryCommand(CM_HIGH_RESOLUTION, state));
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(state.checked, std::optional<bool>(true));
  EXPECT_TRUE(window.HighResolution());
  // The same command switches back, so two executions bring the window to normal resolution again.
  EXPECT_TRUE(window.ExecuteCommand(CM_HIGH_RESOLUTION));
  EXPECT_FALSE(window.HighResolution());
}

// Draws the figure once straight onto a recording context and once by way of a metafile, then
// compares the primitives. With high resolution the metafile is drawn nine times as large and
// played back into the same 400 by 300 rectangle.
TEST_F(PictureWinTest, TheFigureOnTheClipboardPlaysBackTheSamePrimitivesAtOneAndNineTimes) {
  TTestPictureWin& window = NewWindow();
  window.SetDocumentPath("/tmp/trokut.tst", true);
  RecordingDeviceContext screen(ScreenReferenceCaps());
  window.DrawFigure(screen, 1);

  for (bool high : {false, true}) {
    SCOPED_TRACE(high);
    const int m = high ? 9 : 1;
    window.SetHighResolution(high);
    ASSERT_TRUE(window.ExecuteCommand(CM_COPY_TO_CLIPBOARD));
    EXPECT_EQ(window.multiplierWhileDrawing, m);
    EXPECT_TRUE(window.pensWhileDrawing.metafile);
    EXPECT_EQ(window.pensWhileDrawing.metafileMultiplier, m);
    // The metafile settings hold just while the metafile is drawn. Left in force, they would make
    // the next paint on screen use pens nine times too wide.
    EXPECT_FALSE(window.GetPenOutput().metafile);  // the screen's pens again
    EXPECT_FALSE(window.FontsScaledForDevice());

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
    std::string why;
    auto picture = EmfPicture::FromBytes(bytes, &why);
    ASSERT_TRUE(picture) << why;
    // The frame for m = 9 is worked out with the scale for 9, so it describes the same picture
    // area as at m = 1.
    EXPECT_EQ(picture->Header().frame,
              FigureMetafileFrame({0, 0, kWidth, kHeight}, FigureMetafileScale(ScreenReferenceCaps(), m)));
    // The document's title, not where it lies on this computer.
    EXPECT_EQ(picture->Header().description, std::u16string(u"Quelmar probni\0trokut.tst\0\0", 27));
    // The rectangle reaches from 40 to 360 with its right edge exclusive, so at normal size the
    // last pixel is 359. At nine times the size 3240 is the edge and 3231 the least that is
    // accepted.
    EXPECT_GE(picture->Header().bounds.right, 359 * m);
    EXPECT_LE(picture->Header().bounds.left, 40 * m);

    RecordingDeviceContext replay(ScreenReferenceCaps());
    // Played into the window's own rectangle, so the points can be compared with the direct
    // drawing without any conversion.
    PlayMetafile(*picture, replay, {0, 0, kWidth, kHeight});
    for (DrawKind kind : {DrawKind::Rectangle, DrawKind::Line}) {
      const auto drawn = screen.RecordsOf(kind);
      const auto played = replay.RecordsOf(kind);
      ASSERT_EQ(played.size(), drawn.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(played[i].points.size(), drawn[i].points.size());
        for (size_t p = 0; p < drawn[i].points.size(); ++p) {
          // At normal size the points must agree exactly. Scaling down from nine times the size
          // may round to the neighbouring pixel.
          EXPECT_NEAR(played[i].points[p].x, drawn[i].points[p].x, high ? 1 : 0);
          EXPECT_NEAR(played[i].points[p].y, drawn[i].points[p].y, high ? 1 : 0);
        }
        EXPECT_EQ(played[i].pen.color, drawn[i].pen.color);
      }
    }
    const auto texts = replay.RecordsOf(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ABC");
  }
}

// The document's path is the file system's bytes (UTF-8); the description carries the letters of its title (the
// file's name without its folder), and a character that code page 1250 lacks as '?', as the caption shows it.
TEST_F(PictureWinTest, TheMetafileDescriptionNamesAUtf8DocumentInItsOwnLetters) {
  TTestPictureWin& window = NewWindow();
  window.SetDocumentPath("/tmp/čvor/trokut šđ ž日.tst", true);
  ASSERT_TRUE(window.ExecuteCommand(CM_COPY_TO_CLIPBOARD));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  const auto picture = EmfPicture::FromBytes(bytes);
  ASSERT_TRUE(picture);
  // The last of the letters has no place in code page 1250 and becomes one question mark, although
  // it takes three bytes in UTF-8. The title then has 16 characters: 14 + 1 + 16 + 2 = 33.
  EXPECT_EQ(picture->Header().description, std::u16string(u"Quelmar probni\0trokut šđ ž?.tst\0\0", 33));
}

TEST_F(PictureWinTest, TheFigureSavedAsAnEmfFileOpensHereAndInTheOutsideReaders) {
  TTestPictureWin& window = NewWindow();
  window.SetDocumentPath(File("trokut.tst"), true);
  ASSERT_TRUE(PasteAt(window, {200, 150}, 100, 60, MakeRgb(0, 128, 0)));
  // An opaque picture brings its background box into the metafile as well, so the file covers both
  // the box and the picture itself.
  window.Pictures()[0].transparent = false;
  for (bool high : {false, true}) {
    SCOPED_TRACE(high);
    window.SetHighResolution(high);
    // A file name for each resolution, so the second save does not meet the first file and ask
    // about replacing it.
    const std::string path = File(high ? "trokut-9.emf" : "trokut-1.emf");
    backend_.QueueFileDialogAnswer(path);
    ASSERT_TRUE(window.ExecuteCommand(CM_SAVE_METAFILE));
    // Confirmed as the SVG and PiCTeX exports are.
    ASSERT_FALSE(backend_.MessageBoxes().empty());
    EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), "EMF datoteka spremljena");
    EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().caption), "uspjeh");
    const auto& asked = backend_.FileDialogs().back();
    EXPECT_EQ(asked.mode, FileDialogMode::Save);
    // The proposal comes from the document's path, not from the path that is answered, and is the
    // same at both resolutions.
    EXPECT_EQ(asked.data.path, File("trokut.emf"));  // proposed from the document's name
    EXPECT_EQ(Cp1250ToUtf8(asked.data.filter), "Poboljšane metadatoteke (*.EMF)|*.emf");
    EXPECT_EQ(asked.data.defaultExtension, "emf");

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    std::string why;
    auto picture = EmfPicture::FromBytes(bytes, &why);
    ASSERT_TRUE(picture) << why;
    const int m = high ? 9 : 1;
    EXPECT_EQ(picture->Header().frame,
              FigureMetafileFrame({0, 0, kWidth, kHeight}, FigureMetafileScale(ScreenReferenceCaps(), m)));
    // The pasted picture is played into the metafile too.
    RecordingDeviceContext replay(ScreenReferenceCaps());
    PlayMetafile(*picture, replay, {0, 0, kWidth, kHeight});
    int green = 0;
    // Adds 1 for each rectangle with the picture's colour. The figure's own rectangle and the
    // background box are recorded too, so the colour picks out the pasted one, which must be there
    // once and not twice.
    for (const DrawRecord& rect : replay.RecordsOf(DrawKind::Rectangle)) green += rect.brush.color == MakeRgb(0, 128, 0);
    EXPECT_EQ(green, 1);
    emftest::ExpectOutsideReadersOpen(path);
  }
}

// The sequence matters: the existing file first survives a NO and a cancelled file dialog, and is
// then replaced after a YES. The argument false selects the file, so the clipboard plays no part
// here.
TEST_F(PictureWinTest, TheEmfSaveAsksBeforeWritingOverAFileAndACancelWritesNothing) {
  TTestPictureWin& window = NewWindow();
  const std::string path = File("postoji.emf");
  ASSERT_TRUE(WriteFileAtomically(path, {'s', 't', 'a', 'r', 'o'}));

  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  EXPECT_FALSE(window.FigureToMetafile(false));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  // The five letters written above: the refused save did not even empty the file.
  EXPECT_EQ(bytes.size(), 5u);
  EXPECT_EQ(backend_.Dialogs().back().resource, "YNCMBOX");

  backend_.QueueFileDialogAnswer("");
  EXPECT_FALSE(window.FigureToMetafile(false));
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes.size(), 5u);
  // Nothing saved, nothing confirmed.
  for (const auto& box : backend_.MessageBoxes()) EXPECT_NE(Cp1250ToUtf8(box.caption), "uspjeh");

  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::YES));
  EXPECT_TRUE(window.FigureToMetafile(false));
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  // Parsing the result shows that the old content was replaced as a whole by a complete metafile.
  EXPECT_TRUE(EmfPicture::FromBytes(bytes));

  // A folder that cannot be written is reported, not passed over.
  const std::string unwritable = File("nema/mape.emf");
  backend_.QueueFileDialogAnswer(unwritable);
  EXPECT_FALSE(window.FigureToMetafile(false));
  EXPECT_EQ(LastBoxText(backend_), "ne mogu spremiti datoteku");
}

}  // namespace
