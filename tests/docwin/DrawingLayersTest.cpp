// Font slots, picture layers with the background picture, colour slots and the colour picker of the document
// windows, drawn on the recording surface.
#include "TestDocWin.h"

#include "docwin/Palette.h"
#include "docwin/TColWin.h"
#include "platform/BmpFile.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "shell/TMsgDlg.h"

namespace {

// Drives a document window made by NewWindow() through its fonts, background picture, cached
// layers, colour slots and colour picker, and checks the results as stored values, as pixels or as
// recorded drawing calls. Dialogs and message boxes go to backend_: a test queues the answer
// first, then runs the command that opens the dialog, and afterwards reads what the backend
// recorded. The parts share state: colour slot 0 gives the background colour, the picture is
// painted over that fill, and layer bitmaps keep the result until they are invalidated. Files are
// written through File() and loaded again by path, so the order of writing, setting the path and
// loading matters.
class DrawingLayersTest : public DocWinTest {};

// The heights fit 96 pixels per inch and are negative: slot 0 has 12 points, 12 * 96 / 72 = 16,
// and slot 3 has 8 points, 10.67 rounded to 11.
TEST_F(DrawingLayersTest, FontSlotsStartWithTheirHeightsForTheScreen) {
  TTestDocWin& window = NewWindow();
  struct Row {
    int slot;
    int32_t height;
    const char* face;
    uint8_t charSet;
  } rows[] = {
      {0, -16, "Courier New", 238}, {1, -13, "Symbol", 2},           {2, -13, "Courier New", 238},
      {3, -11, "Courier New", 238}, {4, -16, "Times New Roman", 238}, {5, -13, "Times New Roman", 238},
      {9, -13, "Courier New", 238},
  };
  for (const Row& row : rows) {
    const FontSlot& slot = window.Fonts()[static_cast<size_t>(row.slot)];
    EXPECT_EQ(slot.font.height, row.height) << row.slot;
    EXPECT_EQ(slot.font.FaceName(), row.face) << row.slot;
    EXPECT_EQ(slot.font.charSet, row.charSet) << row.slot;
  }
}

TEST_F(DrawingLayersTest, ScalingFontsForADeviceAndBackRestoresEverySlot) {
  TTestDocWin& window = NewWindow();
  // Slot 7 gets a rotation, italics and 11 points, so that a restore which rebuilt the fonts from
  // their defaults would be noticed. The snapshot is taken after this change because it is the
  // state that must come back.
  FontSlot odd = window.Fonts()[7];
  odd.font.escapement = 900;
  odd.font.italic = 1;
  odd.pointSize = 11;
  window.SetFontSlot(7, odd);
  const FontSlots before = window.Fonts();

  window.ScaleFontsForDevice(true, 600);
  EXPECT_EQ(window.Fonts()[0].font.height, -100);  // 12 points at 600 ppi
  EXPECT_EQ(window.Fonts()[3].font.height, -67);   // 8 points: 66.7 rounded
  EXPECT_EQ(window.Fonts()[7].font.escapement, 900);
  // The height is worked out from the points again, 12 * 300 / 72 = 50, not from the -100 of the
  // first scaling. Had this call replaced the kept copy, switching off would bring back the 600
  // ppi heights.
  window.ScaleFontsForDevice(true, 300);  // a second "on" keeps the first copy
  EXPECT_EQ(window.Fonts()[0].font.height, -50);
  window.ScaleFontsForDevice(false, 0);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(window.Fonts()[i].font, before[i].font) << i;
    EXPECT_EQ(window.Fonts()[i].pointSize, before[i].pointSize) << i;
  }
  window.ScaleFontsForDevice(false, 0);  // nothing kept: nothing changes
  EXPECT_EQ(window.Fonts()[0].font, before[0].font);
}

TEST_F(DrawingLayersTest, FontDialogStoresWholePointsAndCancelChangesNothing) {
  TTestDocWin& window = NewWindow();
  window.ClearModified();
  window.fontChangesModify = false;
  const FontSlot before = window.Fonts()[2];
  // An answer left at its defaults counts as Cancel, which is why the second answer has to set
  // confirm.
  backend_.QueueFontDialogAnswer({});
  EXPECT_TRUE(window.ExecuteCommand(CM_FONT_SLOT0 + 2));
  EXPECT_EQ(window.Fonts()[2].font, before.font);
  EXPECT_FALSE(window.IsModified());

  HeadlessBackend::FontDialogAnswer answer;
  answer.confirm = true;
  answer.data.font = before.font;
  answer.data.font.SetFaceName("Liberation Sans");
  // 11.5 points in tenths. The slot holds whole points and the fraction is dropped, so 115 gives
  // 11 and not 12.
  answer.data.pointSizeTenths = 115;
  answer.data.color = MakeRgb(255, 0, 0);
  backend_.QueueFontDialogAnswer(answer);
  window.SetFontEffects(2, true);
  // Only now may a font change mark the document; the flag was cleared above, so IsModified()
  // below comes from this confirmed choice.
  window.fontChangesModify = true;
  EXPECT_TRUE(window.ChooseSlotFont(2));
  EXPECT_EQ(window.Fonts()[2].pointSize, 11);
  EXPECT_EQ(window.Fonts()[2].font.FaceName(), "Liberation Sans");
  EXPECT_EQ(window.Fonts()[2].color, MakeRgb(255, 0, 0));
  EXPECT_TRUE(window.IsModified());
  // The cancelled dialog is recorded too, so index 1 is the confirmed one. It was offered the old
  // size in tenths, with the effects that SetFontEffects switched on for this slot.
  ASSERT_EQ(backend_.FontDialogs().size(), 2u);
  EXPECT_EQ(backend_.FontDialogs()[1].pointSizeTenths, before.pointSize * 10);
  EXPECT_TRUE(backend_.FontDialogs()[1].effects);
  EXPECT_EQ(backend_.FontDialogs()[1].caption, "font tekstnog prozora");
  // A slot number of 10 is refused with false; no answer is queued for it.
  EXPECT_FALSE(window.ChooseSlotFont(10));
}

// The dialog's answer is held to the largest font the workbench draws; the settings written with it read back.
TEST_F(DrawingLayersTest, AFontDialogAnswerBeyondTheLargestFontIsHeldToIt) {
  TTestDocWin& window = NewWindow();
  HeadlessBackend::FontDialogAnswer answer;
  answer.confirm = true;
  answer.data.font = window.Fonts()[2].font;
  // INT32_MIN has no positive counterpart in 32 bits, so a limit that first negated the height
  // would overflow. The sign has to survive: the result is -16384, while the positive width ends
  // at 16384.
  answer.data.font.height = INT32_MIN;
  answer.data.font.width = 1 << 30;
  answer.data.pointSizeTenths = INT32_MAX;
  backend_.QueueFontDialogAnswer(answer);
  ASSERT_TRUE(window.ChooseSlotFont(2));
  EXPECT_EQ(window.Fonts()[2].font.height, -16384);
  EXPECT_EQ(window.Fonts()[2].font.width, 16384);
  // The point size has a matching limit: 16384 / 10 without its fraction is 1638.
  EXPECT_EQ(window.Fonts()[2].pointSize, 1638);
  // The window must be destroyed before the next one is made, since the next one reads the file
  // written here. SettingsRead() then shows that the held values are accepted on the way back in.
  window.Destroy();  // writes the settings file
  EXPECT_TRUE(NewWindow().SettingsRead());
}

// Scaling works from the point size in 64 bits: a slot set to INT32_MIN points gives the largest height there is
// rather than a wrapped one.
TEST_F(DrawingLayersTest, ScalingAFontOfAnyPointSizeDoesNotWrapRound) {
  TTestDocWin& window = NewWindow();
  FontSlot huge = window.Fonts()[1];
  huge.pointSize = INT32_MIN;
  window.SetFontSlot(1, huge);
  FontSlot largest = window.Fonts()[2];
  largest.pointSize = 1638;
  window.SetFontSlot(2, largest);
  window.ScaleFontsForDevice(true, 600);
  // 2147483648 * 600 / 72 is about 17.9 thousand million, far beyond 32 bits. The result stops at
  // -INT32_MAX, one short of INT32_MIN, so that it can still be negated.
  EXPECT_EQ(window.Fonts()[1].font.height, -INT32_MAX);
  EXPECT_EQ(window.Fonts()[2].font.height, -13650);  // 1638 * 600 / 72
  window.ScaleFontsForDevice(false, 0);
}

TEST_F(DrawingLayersTest, DrawingColoursFollowThePrinterAndTheBackground) {
  TTestDocWin& window = NewWindow();
  window.SetColorSlot(0, 1);  // white background
  // An index whose colour equals the background is swapped for one that can be seen: white on
  // white becomes black, and black on black, below, becomes white. Red differs from the background
  // and stays as it is.
  EXPECT_EQ(window.ContrastingColor(1), MakeRgb(0, 0, 0));
  EXPECT_EQ(window.ContrastingColor(4), MakeRgb(255, 0, 0));
  window.SetColorSlot(0, 0);  // black background
  EXPECT_EQ(window.ContrastingColor(0), MakeRgb(255, 255, 255));

  PrintFormat format = window.GetPrintFormat();
  format.colorPrinter = 0;
  window.SetPrintFormat(format);
  // Printing has to be on for the printer's format to count. The background slot is still black
  // here, so the later check of index 0 shows that the swap for contrast is left out on paper.
  window.SetPrinting(true);
  struct Case {
    int index;
    ColorRef color;
  } mono[] = {{4, MakeRgb(243, 243, 243)}, {0, MakeRgb(0, 0, 0)}, {1, MakeRgb(255, 255, 255)},
              {24, MakeRgb(207, 207, 207)}};
  // Without a colour printer each of these indexes comes out with three equal components, and the
  // second argument makes no difference.
  for (const Case& c : mono) {
    EXPECT_EQ(window.DrawingColor(c.index, true), c.color) << c.index;
    EXPECT_EQ(window.DrawingColor(c.index, false), c.color) << c.index;
  }
  EXPECT_EQ(window.OutputColorIndex(4), 0);
  format.colorPrinter = 1;
  window.SetPrintFormat(format);
  EXPECT_EQ(window.DrawingColor(4, false), MakeRgb(255, 0, 0));
  EXPECT_EQ(window.DrawingColor(0, true), MakeRgb(0, 0, 0));  // printing: no contrast swap
  EXPECT_EQ(window.OutputColorIndex(4), 4);
  // 25 is one past the last palette index, 24, and falls back to 0 even on a colour printer.
  EXPECT_EQ(window.OutputColorIndex(25), 0);
}

TEST_F(DrawingLayersTest, BackgroundIsFilledReadBackAndCoveredByThePicture) {
  TTestDocWin& window = NewWindow();
  window.SetColorSlot(0, 5);
  // The picture area has the same 8 x 6 size as the target bitmap below, while the loaded bitmap
  // is only 3 x 2. That leaves both covered and uncovered pixels to check.
  window.SetPicture(8, 6, {0, 0});
  Bitmap picture(3, 2);
  picture.Fill(MakeRgb(0, 0, 255));
  ASSERT_TRUE(SaveBmpFile(File("pozadina.bmp"), picture));
  window.BackgroundBitmapDialog().path = File("pozadina.bmp");
  ASSERT_EQ(window.LoadBackgroundBitmap(), 0);
  EXPECT_TRUE(window.BackgroundFromFile());

  Bitmap target(8, 6);
  // The context draws into target as well as recording, so the test can check the pixels and the
  // order of the calls.
  RecordingDeviceContext dc(RecordingDeviceContext::DefaultCaps(), &target);
  window.PaintBackground(dc);
  EXPECT_EQ(window.ActualBackgroundColor(), PaletteColor(5));
  EXPECT_EQ(target.Pixel(0, 0), MakeRgb(0, 0, 255));
  // The last covered pixel: a 3 x 2 bitmap at the origin reaches x = 2 and y = 1, so (3,1) is the
  // first one beside it.
  EXPECT_EQ(target.Pixel(2, 1), MakeRgb(0, 0, 255));
  EXPECT_EQ(target.Pixel(3, 1), PaletteColor(5));  // a smaller picture leaves the rest filled
  EXPECT_EQ(target.Pixel(7, 5), PaletteColor(5));
  // The fill has to be the first call; done later it would wipe out the picture.
  EXPECT_EQ(dc.Describe().front(), "FillRect (0,0)-(8,6) brush " + ColorHex(PaletteColor(5)));
}

TEST_F(DrawingLayersTest, LayersAreRebuiltInvalidatedAndCopiedAtTheOrigin) {
  TTestDocWin& window = NewWindow();
  window.SetPicture(20, 10, {4, 3});
  RecordingDeviceContext screen;
  // The argument is the highest layer wanted: 1 makes layers 0 and 1 and leaves layer 2 without a
  // bitmap.
  window.RebuildPictureBitmaps(1, screen);
  ASSERT_NE(window.LayerBitmap(0), nullptr);
  ASSERT_NE(window.LayerBitmap(1), nullptr);
  EXPECT_EQ(window.LayerBitmap(2), nullptr);
  EXPECT_EQ(window.LayerBitmap(1)->Pixel(5, 5), PaletteColor(19));  // the background went into the last one
  // The corners follow from the origin and the size: 4 + 20 = 24 and 3 + 10 = 13.
  EXPECT_EQ(window.ClipPolygon(), (std::vector<DevicePoint>{{4, 3}, {24, 3}, {24, 13}, {4, 13}}));

  // The flags are kept apart from the bitmaps: layer 2 can be marked although it has none.
  window.SetLayerUpToDate(0);
  window.SetLayerUpToDate(2);
  // A negative number changes nothing, while one that is too high acts on the last layer: 7 clears
  // the mark of layer 2 and leaves layer 0 alone.
  window.InvalidateLayer(-1);
  EXPECT_TRUE(window.LayerUpToDate(0));
  window.InvalidateLayer(7);
  EXPECT_FALSE(window.LayerUpToDate(2));
  EXPECT_TRUE(window.LayerUpToDate(0));

  window.BlitPictureLayer(5, screen);  // layer 2 does not exist: nothing
  EXPECT_TRUE(screen.RecordsOf(DrawKind::Bitmap).empty());
  window.BlitPictureLayer(1, screen);
  // The copy goes to the picture's origin with its full size and starts at (0,0) of the layer,
  // since a layer holds the picture without its offset in the window.
  EXPECT_EQ(screen.Describe().back(), "Bitmap (4,3)-(20,10)-(0,0)");
}

TEST_F(DrawingLayersTest, ADrawingWindowPaintsItsBackgroundOnceAndThenCopiesTheLayer) {
  TTestDocWin& window = NewWindow();
  window.SetColorSlot(0, 5);
  window.Invalidate();
  window.PaintPicture();
  const Bitmap& shown = window.Picture();
  // The sizes are checked first because the pixel tests below read the centre and (1,1).
  ASSERT_GT(shown.Width(), 2);
  ASSERT_GT(shown.Height(), 2);
  EXPECT_EQ(shown.Pixel(shown.Width() / 2, shown.Height() / 2), PaletteColor(5));
  ASSERT_TRUE(window.LayerUpToDate(0));

  // A repaint copies the cached layer instead of painting the background again.
  window.LayerBitmap(0)->Fill(MakeRgb(0, 0, 255));
  window.Invalidate();
  window.PaintPicture();
  EXPECT_EQ(window.Picture().Pixel(1, 1), MakeRgb(0, 0, 255));

  // Marking the layer out of date makes the next paint fill it again, so the blue put there by
  // hand gives way to the slot's colour.
  window.InvalidateLayer(0);
  window.Invalidate();
  window.PaintPicture();
  EXPECT_EQ(window.Picture().Pixel(1, 1), PaletteColor(5));
}

TEST_F(DrawingLayersTest, MissingOrDamagedPictureKeepsTheOldOne) {
  TTestDocWin& window = NewWindow();
  // The 4 x 4 picture is the old one; its width shows later that neither failed load has replaced
  // it.
  backend_.SetClipboardBitmap(Bitmap(4, 4));
  ASSERT_TRUE(window.ExecuteCommand(CM_PASTE_BACKGROUND_BITMAP));
  ASSERT_NE(window.BackgroundBitmap(), nullptr);
  EXPECT_FALSE(window.BackgroundFromFile());

  window.BackgroundBitmapDialog().path = File("nema.bmp");
  // The two failures are told apart by status: 2 for a file that does not exist, 11 for one that
  // starts like a bitmap but ends after five bytes.
  EXPECT_EQ(window.LoadBackgroundBitmap(), 2);
  WriteFileBytes(File("krivo.bmp"), {'B', 'M', 1, 2, 3});
  window.BackgroundBitmapDialog().path = File("krivo.bmp");
  EXPECT_EQ(window.LoadBackgroundBitmap(), 11);
  ASSERT_NE(window.BackgroundBitmap(), nullptr);
  EXPECT_EQ(window.BackgroundBitmap()->Width(), 4);

  // A picture wider than the screen is kept after a warning.
  ASSERT_TRUE(SaveBmpFile(File("siroko.bmp"), Bitmap(1300, 1)));
  window.BackgroundBitmapDialog().path = File("siroko.bmp");
  EXPECT_EQ(window.LoadBackgroundBitmap(), 0);
  // A single box in all, so the two failed loads only returned their status and showed no message
  // themselves.
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "preveliko");
  EXPECT_EQ(window.BackgroundBitmap()->Width(), 1300);

  CommandState state;
  window.QueryCommand(CM_REMOVE_BACKGROUND_BITMAP, state);
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(window.ExecuteCommand(CM_REMOVE_BACKGROUND_BITMAP));
  EXPECT_EQ(window.BackgroundBitmap(), nullptr);
  // With the picture gone the command is no longer available, and running it again reports false.
  EXPECT_FALSE(window.ExecuteCommand(CM_REMOVE_BACKGROUND_BITMAP));
}

// The text from the last dot on is replaced by "1.bmp", so dots in a folder name or earlier in the
// file name stay. A path without an extension gives false and comes back unchanged.
TEST_F(DrawingLayersTest, BackgroundPictureFileNameReplacesTheExtension) {
  struct Case {
    const char* path;
    bool ok;
    const char* name;
  } cases[] = {
      {"a.ql2", true, "a1.bmp"},
      {"/tmp/x.y/slika.ql3", true, "/tmp/x.y/slika1.bmp"},
      {"bez", false, "bez"},
      {"dva.tocke.ql2", true, "dva.tocke1.bmp"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(TPreWin::BackgroundBitmapFileName(out, c.path), c.ok) << c.path;
    EXPECT_EQ(out, c.name) << c.path;
  }
}

TEST_F(DrawingLayersTest, SavingOffersThePastedPictureAndAsksBeforeReplacingOne) {
  TTestDocWin& window = NewWindow();
  Bitmap pasted(2, 2);
  pasted.Fill(MakeRgb(1, 2, 3));
  backend_.SetClipboardBitmap(pasted);
  ASSERT_TRUE(window.PasteBackgroundBitmap());
  window.values = {1, 2};
  // The picture's name is derived from this path: crtez.tst gives crtez1.bmp.
  window.SetDocumentPath(File("crtez.tst"), true);
  const std::string picture = File("crtez1.bmp");

  // The script must be queued before saving, because the question is asked inside SaveDocument().
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  ASSERT_TRUE(window.SaveDocument());
  EXPECT_EQ(backend_.Dialogs().back().title, " crtez1.bmp?");
  Bitmap back;
  ASSERT_TRUE(LoadBmpFile(picture, back));
  EXPECT_EQ(back, pasted);
  EXPECT_FALSE(window.BackgroundFromFile());  // every later save asks again

  // Now the picture exists: yes to the offer, no to replacing it keeps the file.
  Bitmap other(1, 1);
  // A 1 x 1 picture cannot be mistaken for the 2 x 2 one already on disk, so the file's content
  // tells which was saved.
  backend_.SetClipboardBitmap(other);
  ASSERT_TRUE(window.PasteBackgroundBitmap());
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  ASSERT_TRUE(window.SaveDocument());
  ASSERT_TRUE(LoadBmpFile(picture, back));
  EXPECT_EQ(back, pasted);
  // Both scripts were used up: the offer came first, then the question about replacing. With the
  // single dialog of the first save that makes three.
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
  EXPECT_EQ(backend_.Dialogs().size(), 3u);
}

TEST_F(DrawingLayersTest, ARefusedDocumentKeepsTheBackgroundPicture) {
  TTestDocWin& window = NewWindow();
  window.values = {5};
  window.SetDocumentPath(File("prvi.tst"), true);
  ASSERT_TRUE(window.WriteDocument());
  std::vector<uint8_t> bytes = ReadFileBytes(File("prvi.tst"));
  // Losing its last three bytes leaves a document that starts properly but cannot be read to its
  // end.
  bytes.resize(bytes.size() - 3);
  WriteFileBytes(File("kratki.tst"), bytes);

  backend_.SetClipboardBitmap(Bitmap(3, 3));
  ASSERT_TRUE(window.PasteBackgroundBitmap());
  window.SetDocumentPath(File("kratki.tst"), true);
  EXPECT_GT(window.LoadDocument(), 0);
  // The picture is given up only when a document has been read successfully: the short file leaves
  // it in place, the complete one below removes it.
  EXPECT_NE(window.BackgroundBitmap(), nullptr);
  window.SetDocumentPath(File("prvi.tst"), true);
  EXPECT_EQ(window.LoadDocument(), 0);
  EXPECT_EQ(window.BackgroundBitmap(), nullptr);
}

TEST_F(DrawingLayersTest, AColourSlotOutsideThePaletteRefusesTheSettingsHeader) {
  TTestDocWin& window = NewWindow();
  window.values = {5};
  window.SetDocumentPath(File("boje.tst"), true);
  ASSERT_TRUE(window.WriteDocument());
  const std::vector<uint8_t> good = ReadFileBytes(File("boje.tst"));
  // The colour slots sit right before the document's own blocks: 15 int16 values.
  const size_t slot0 = kSettingsHeaderSize - 2 * kColorSlotCount;
  // Slot 0 starts at index 19, so finding 19 here confirms that the computed offset really is the
  // start of the colour slots.
  ASSERT_EQ(good[slot0], 19);
  for (int16_t bad : {int16_t{25}, int16_t{-1}, int16_t{30000}}) {
    std::vector<uint8_t> bytes = good;
    // Each slot takes two bytes, so 6 bytes on is slot 3. The bad values are the first index past
    // 24, one below zero and one far outside.
    PutI16(bytes, slot0 + 6, bad);
    WriteFileBytes(File("losa.tst"), bytes);
    // Slot 3 gets a known value before every load; it would change if a refused header were copied
    // even in part.
    window.SetColorSlot(3, 4);
    window.SetDocumentPath(File("losa.tst"), true);
    EXPECT_EQ(window.LoadDocument(), ERR_CANNOT_OPEN) << bad;
    EXPECT_EQ(window.ColorSlots()[3], 4) << bad;
  }
}

TEST_F(DrawingLayersTest, ThePickerShowsTheColoursAndAClickChangesTheSlot) {
  TTestDocWin& window = NewWindow();
  window.ClearModified();
  window.ColorSlotAt(0).refreshKind = 0;
  ASSERT_TRUE(window.ExecuteCommand(CM_COLOR_SLOT0));
  EXPECT_TRUE(window.IsModified());  // colour changes modify by default
  TColWin* picker = window.ColorPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(window.ColorPickerShown());
  picker->SetFrame({0, 0, 160, 203});  // a client area of 160 x 160: cells of 20 x 20
  picker->PaintPicture();
  EXPECT_EQ(picker->Title(), "boja podloge");
  const Bitmap& shown = picker->Picture();
  // The grid starts at y = 40 and has six columns from x = 20. Row 0 holds index 0 alone; further
  // down the index is (row - 1) * 6 + column. The point (130,130) is column 6 of row 4, hence 3 *
  // 6 + 6 = 24. The point (70,30) lies in the sample of the current colour, and columns 0 and 7
  // are margin.
  struct Cell {
    int x;
    int y;
    ColorRef color;
  } cells[] = {
      {30, 50, PaletteColor(0)},   {30, 70, PaletteColor(1)},   {130, 70, PaletteColor(6)},
      {30, 130, PaletteColor(19)}, {130, 130, PaletteColor(24)}, {70, 30, PaletteColor(19)},
      {10, 70, PaletteColor(19)},  {150, 70, PaletteColor(19)},  {60, 20, MakeRgb(0, 0, 0)},
  };
  for (const Cell& c : cells) EXPECT_EQ(shown.Pixel(c.x, c.y), c.color) << c.x << "," << c.y;

  picker->PickAt(130, 130);  // index 24
  EXPECT_EQ(window.ColorSlotAt(0).index, 24);
  EXPECT_EQ(window.BackgroundColor(), PaletteColor(24));
  picker->PickAt(10, 70);   // column 0: nothing
  picker->PickAt(30, 10);   // above the grid: nothing
  picker->PickAt(50, 50);   // row 0 accepts column 1 only
  EXPECT_EQ(window.ColorSlotAt(0).index, 24);
  picker->PickAt(30, 50);
  EXPECT_EQ(window.ColorSlotAt(0).index, 0);
  // The sample above the grid is read from the picker's bitmap, so the picker has to paint again
  // after the click.
  picker->PaintPicture();
  EXPECT_EQ(picker->Picture().Pixel(70, 30), PaletteColor(0));  // the current colour, redrawn

  // Closing hides the picker but keeps the object, so the pointer stays valid for the next slot.
  ASSERT_TRUE(picker->ExecuteCommand(CM_CLOSE));
  EXPECT_FALSE(window.ColorPickerShown());
  ASSERT_TRUE(window.ExecuteCommand(CM_COLOR_SLOT0 + 3));
  EXPECT_EQ(window.ColorPicker(), picker);  // reused, now editing slot 3
  // The same grid now writes to slot 3: the click gives index 1 there, and slot 0 keeps the 0
  // picked before.
  picker->PickAt(30, 70);
  EXPECT_EQ(window.ColorSlotAt(3).index, 1);
  EXPECT_EQ(window.ColorSlotAt(0).index, 0);
}

}  // namespace
