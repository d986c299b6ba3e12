// The free-text layer of the drawing windows on the headless back end: texts placed and edited through NEWTEXT,
// anchored, dragged, drawn on screen, printer and metafile, exported to SVG and PiCTeX, and kept in documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ExternalReaders.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/Palette.h"
#include "docwin/SettingsHeader.h"
#include "draw/DeviceCanvas.h"
#include "draw/TOAKWint.h"
#include "platform/Dialog.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfWriter.h"
#include "platform/FontDialog.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "shell/TMsgDlg.h"
#include "tests/support/TempDir.h"

namespace {

// A drawing window of 200 x 100 pixels (20 pixels a unit, the world origin at (100, 50)) whose documents hold
// the settings header and the text block, and which offers one object, number 5, as an anchor.
class TTextTestWin : public TOAKWint {
 public:
  static constexpr int32_t kKind = 778;

  TTextTestWin(Window* parent, const std::string& title) : TOAKWint(parent, title) {
    SetFileKind(kKind, 1);
    SetSettingsFileName("texttest.ini");
    SetDocumentFilter("Probne datoteke (*.TST)|*.tst", "tst");
    SetSaveDelay(0);
  }

  DeviceSize ClientPictureSize() const override { return {200, 100}; }

  Point2 objectPoint{1, 1};
  Point2 AnchorPoint(int16_t anchor) const override { return anchor == 5 ? objectPoint : view().Centre(); }
  void FillAnchorList(Dialog& dialog, ControlId listId, int16_t currentAnchor) override {
    dialog.ClearList(listId);
    dialog.AddListItem(listId, "A");
    AnchorTable()[0] = 5;
    if (currentAnchor == 5) dialog.SelectListItem(listId, 0);
  }

  bool WriteDocument() override {
    if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
    WriteTexts(Texts());
    return EndDocumentWrite();
  }
  int16_t ReadDocument() override {
    if (BeginDocumentRead() == 0) return ERR_CANNOT_OPEN;
    TextList fresh;
    ReadTexts(true, fresh);
    if (!EndDocumentRead()) return ERR_CANNOT_OPEN;
    TakeOverTexts(std::move(fresh));
    return 0;
  }

 private:
  const View& view() const { return GetView(); }
};

class TextWinTest : public testing::Test {
 protected:
  TextWinTest() {
    SetCurrentBackend(&backend_);
    window_ = MakeWindow();
  }
  ~TextWinTest() override {
    for (auto& window : windows_) window->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TTextTestWin* MakeWindow() {
    windows_.push_back(std::make_unique<TTextTestWin>(nullptr, "crtež"));
    TTextTestWin* window = windows_.back().get();
    window->Create();
    window->RecomputeView();
    return window;
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  // Places a text through the dialog: the script's steps, then OK.
  void Place(DevicePoint at, const std::string& text, ControlId radio = NEWTEXT::IN_WORLD) {
    backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, text).Check(radio).Press(kOkButton));
    ASSERT_TRUE(window_->EditTextAt(at));
  }

  // Draws the texts on screen (which also measures their boxes); the recorded texts.
  std::vector<DrawRecord> DrawOnScreen() {
    RecordingDeviceContext dc;
    DrawOn(dc);
    return dc.Records();
  }
  // Draws the texts through a device canvas on `dc`.
  void DrawOn(DeviceContext& dc) {
    DeviceCanvas canvas(dc, window_->GetView(), window_->PaperOutput());
    window_->DrawTexts(canvas, 0);
  }
  // Draws the texts into the open export, measured on `dc`.
  void DrawToExport(DeviceContext& dc) {
    std::unique_ptr<Canvas> canvas = window_->ExportCanvas(dc);
    ASSERT_NE(canvas, nullptr);
    window_->DrawTexts(*canvas, 0);
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TTextTestWin>> windows_;
  TTextTestWin* window_ = nullptr;
};

std::vector<DrawRecord> Only(const std::vector<DrawRecord>& records, DrawKind kind) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

TEST_F(TextWinTest, ANewTextIsModelledOnTheLastAndAnEmptiedTextIsDeleted) {
  // The first text: the dialog starts empty with the defaults, the text lands at the click.
  Place({100, 50}, Utf8ToCp1250("Trokut čš"));
  ASSERT_EQ(window_->Texts().size(), 1u);
  const HeadlessBackend::DialogRecord& first = backend_.Dialogs().back();
  EXPECT_EQ(first.title, Utf8ToCp1250("uređivanje teksta"));
  EXPECT_EQ(first.shown.at(NEWTEXT::TEXT).text, "");
  EXPECT_EQ(first.shown.at(NEWTEXT::DASH_CODE).text, "150");
  EXPECT_EQ(first.shown.at(NEWTEXT::ANGLE).text, "0");
  EXPECT_TRUE(first.shown.at(NEWTEXT::IN_WORLD).checked);
  EXPECT_TRUE(first.shown.at(NEWTEXT::OPAQUE).checked);
  EXPECT_FALSE(first.shown.at(NEWTEXT::REPLACE_DASH).checked);
  EXPECT_EQ(first.frame.x, 640);  // half the screen width
  const TextItem& placed = window_->Texts()[0];
  EXPECT_EQ(placed.text, Utf8ToCp1250("Trokut čš"));
  EXPECT_EQ(placed.leftX, 0);
  EXPECT_EQ(placed.topY, 0);
  EXPECT_EQ(placed.anchor, kAnchorWorld);
  EXPECT_EQ(placed.font, window_->Fonts()[4].font);
  EXPECT_EQ(placed.pointSize, window_->Fonts()[4].pointSize);
  EXPECT_EQ(placed.visible, 1);
  EXPECT_EQ(placed.transparent, 0);
  EXPECT_TRUE(window_->IsModified());

  // Clicking on empty space offers the last text's content; OK appends a new text where the click was.
  window_->ClearModified();
  window_->Texts()[0].colour = MakeRgb(200, 0, 0);
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "drugi").Check(NEWTEXT::OPAQUE, false).Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({20, 20}));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(NEWTEXT::TEXT).text, Utf8ToCp1250("Trokut čš"));
  ASSERT_EQ(window_->Texts().size(), 2u);
  const TextItem& second = window_->Texts()[1];
  EXPECT_EQ(second.ordinal, 1);
  EXPECT_EQ(second.text, "drugi");
  EXPECT_EQ(second.colour, MakeRgb(200, 0, 0));
  EXPECT_EQ(second.transparent, 1);
  EXPECT_EQ(second.leftX, -4);
  EXPECT_EQ(second.topY, 1.5L);
  EXPECT_TRUE(window_->IsModified());

  // A click on the first text (once drawn, so that its box is known) edits it in place.
  DrawOnScreen();
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "prvi").Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({110, 55}));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(NEWTEXT::TEXT).text, Utf8ToCp1250("Trokut čš"));
  ASSERT_EQ(window_->Texts().size(), 2u);
  EXPECT_EQ(window_->Texts()[0].text, "prvi");
  EXPECT_EQ(window_->Texts()[0].ordinal, 0);
  EXPECT_EQ(window_->Texts()[0].leftX, 0);

  // Emptied and confirmed: deleted, and the rest renumbered.
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "").Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({110, 55}));
  ASSERT_EQ(window_->Texts().size(), 1u);
  EXPECT_EQ(window_->Texts()[0].text, "drugi");
  EXPECT_EQ(window_->Texts()[0].ordinal, 0);

  // Cancel changes nothing.
  window_->ClearModified();
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "treći").Press(kCancelButton));
  EXPECT_FALSE(window_->EditTextAt({150, 80}));
  EXPECT_EQ(window_->Texts().size(), 1u);
  EXPECT_FALSE(window_->IsModified());
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
}

TEST_F(TextWinTest, DialogAnswersBecomeTheStoredFields) {
  struct Case {
    const char* what;
    DialogScript script;
    std::string text;
    int32_t escapement;
    uint8_t transparent;
    size_t errorBoxes;
  } cases[] = {
      {"angle beyond a turn", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a").Type(NEWTEXT::ANGLE, "370").Press(kOkButton), "a", 100, 0, 0},
      {"negative angle", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a").Type(NEWTEXT::ANGLE, "-45").Press(kOkButton), "a", -450, 0, 0},
      {"emptied angle", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a").Type(NEWTEXT::ANGLE, "").Press(kOkButton), "a", 0, 0, 0},
      {"angle that is no number, then corrected",
       DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a").Type(NEWTEXT::ANGLE, "x").Press(kOkButton).Type(NEWTEXT::ANGLE, "90").Press(kOkButton), "a", 900, 0, 1},
      {"hyphens replaced", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a-b-c").Check(NEWTEXT::REPLACE_DASH).Press(kOkButton), "a\x96" "b\x96" "c", 0, 0,
       0},
      {"code 0 keeps the hyphen", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a-b").Check(NEWTEXT::REPLACE_DASH).Type(NEWTEXT::DASH_CODE, "0").Press(kOkButton), "a-b",
       0, 0, 0},
      {"code 256 keeps the hyphen", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a-b").Check(NEWTEXT::REPLACE_DASH).Type(NEWTEXT::DASH_CODE, "256").Press(kOkButton),
       "a-b", 0, 0, 0},
      {"replacement off", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "a-b").Type(NEWTEXT::DASH_CODE, "45").Press(kOkButton), "a-b", 0, 0, 0},
      {"transparent", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "b").Check(NEWTEXT::OPAQUE, false).Press(kOkButton), "b", 0, 1, 0},
      {"cut to 59", DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, std::string(70, 'x')).Press(kOkButton), std::string(59, 'x'), 0, 0, 0},
  };
  for (Case& c : cases) {
    window_->ClearTextItems();
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(c.script);
    ASSERT_TRUE(window_->EditTextAt({60, 40})) << c.what;
    ASSERT_EQ(window_->Texts().size(), 1u) << c.what;
    const TextItem& item = window_->Texts()[0];
    EXPECT_EQ(item.text, c.text) << c.what;
    EXPECT_EQ(item.font.escapement, c.escapement) << c.what;
    EXPECT_EQ(item.transparent, c.transparent) << c.what;
    EXPECT_EQ(backend_.MessageBoxes().size() - boxes, c.errorBoxes) << c.what;
  }
}

TEST_F(TextWinTest, TheFontButtonChoosesFaceSizeAndColour) {
  FontDialogData chosen;
  chosen.font.SetFaceName("Liberation Sans");
  chosen.font.height = -24;
  chosen.pointSizeTenths = 180;
  chosen.color = MakeRgb(255, 0, 0);
  backend_.QueueFontDialogAnswer({true, chosen});
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "f").Press(NEWTEXT::FONT).Type(NEWTEXT::ANGLE, "15").Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({60, 40}));
  ASSERT_EQ(backend_.FontDialogs().size(), 1u);
  EXPECT_TRUE(backend_.FontDialogs()[0].effects);
  EXPECT_EQ(backend_.FontDialogs()[0].pointSizeTenths, window_->Fonts()[4].pointSize * 10);
  const TextItem& item = window_->Texts()[0];
  EXPECT_EQ(item.font.FaceName(), "Liberation Sans");
  EXPECT_EQ(item.font.height, -24);
  EXPECT_EQ(item.font.escapement, 150);  // the angle still comes from its field
  EXPECT_EQ(item.pointSize, 18);
  EXPECT_EQ(item.colour, MakeRgb(255, 0, 0));
}

// However large a size the font dialog hands back, a text gets no font larger than the workbench draws: written
// at nine times into a metafile it measures without wrapping round, and the document saved with it opens again.
TEST_F(TextWinTest, AFontDialogAnswerBeyondTheLargestFontIsHeldToIt) {
  FontDialogData chosen;
  chosen.font.SetFaceName("Liberation Sans");
  chosen.font.height = -(1 << 30);
  chosen.font.width = 1 << 30;
  chosen.pointSizeTenths = INT32_MAX;
  backend_.QueueFontDialogAnswer({true, chosen});
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "veliko").Press(NEWTEXT::FONT).Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({60, 40}));
  const TextItem& item = window_->Texts()[0];
  EXPECT_EQ(item.font.height, -16384);
  EXPECT_EQ(item.font.width, 16384);
  EXPECT_EQ(item.pointSize, 1638);

  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  window_->SetPenOutput(metafile);
  EmfWriter writer(RecordingDeviceContext::DefaultCaps(), {0, 0, 5000, 2500}, "");
  DrawOn(writer);
  ASSERT_TRUE(EmfPicture::FromBytes(writer.Finish()));
  window_->SetPenOutput(PenOutput{});

  const std::string path = File("veliko.tst");
  window_->SetDocumentPath(path, true);
  ASSERT_TRUE(window_->WriteDocument());
  TTextTestWin* other = MakeWindow();
  other->SetDocumentPath(path, true);
  ASSERT_EQ(other->ReadDocument(), 0);
  ASSERT_EQ(other->Texts().size(), 1u);
  EXPECT_EQ(other->Texts()[0].font, item.font);
}

// A stored free text whose font is 2^30 pixels wide (two letters of it are wider than an int) is damage: the
// document is refused and the window keeps its texts.
TEST_F(TextWinTest, ADocumentWithATextFontBeyondTheLargestIsRefused) {
  Place({100, 50}, "ab");
  const std::string path = File("siroko.tst");
  window_->SetDocumentPath(path, true);
  ASSERT_TRUE(window_->WriteDocument());
  std::string bytes = export_check::ReadText(path);
  const size_t width = kSettingsHeaderSize + 2 + 108 + 4;  // the first text's font width
  bytes.replace(width, 4, std::string("\0\0\0\x40", 4));
  { std::ofstream(path, std::ios::binary) << bytes; }

  TTextTestWin* other = MakeWindow();
  other->SetDocumentPath(path, true);
  other->Texts().push_back(window_->Texts()[0]);
  EXPECT_EQ(other->ReadDocument(), ERR_CANNOT_OPEN);
  ASSERT_EQ(other->Texts().size(), 1u);
  EXPECT_EQ(other->Texts()[0].font.width, window_->Texts()[0].font.width);
}

TEST_F(TextWinTest, FrameAndObjectAnchorsAreChosenInTheDialog) {
  window_->SetViewCentre(2, 1, 5);  // the origin now lies at (60, 70)
  Place({100, 50}, "okvir", NEWTEXT::IN_FRAME);
  EXPECT_EQ(window_->Texts()[0].anchor, kAnchorFrame);
  EXPECT_EQ(window_->Texts()[0].leftX, 0);  // at the view centre
  EXPECT_EQ(window_->Texts()[0].topY, 0);

  // Without anchor objects "drugo" and its list are disabled.
  EXPECT_FALSE(backend_.Dialogs().back().shown.at(NEWTEXT::ON_OBJECT).enabled);
  EXPECT_FALSE(backend_.Dialogs().back().shown.at(NEWTEXT::ANCHORS).enabled);

  window_->anchorsAvailable = true;
  window_->ClearTextItems();
  Place({120, 30}, "uz A", NEWTEXT::ON_OBJECT);  // the list's only row is taken without a selection
  const TextItem& item = window_->Texts()[0];
  EXPECT_EQ(item.anchor, 5);
  EXPECT_EQ(backend_.Dialogs().back().shown.at(NEWTEXT::ANCHORS).items, std::vector<std::string>{"A"});
  EXPECT_EQ(item.leftX, 2 + 1 - 1);  // world (3, 2) less the object's (1, 1)
  EXPECT_EQ(item.topY, 1 + 1 - 1);

  // The text follows its object.
  window_->objectPoint = {0, 0};
  const auto texts = Only(DrawOnScreen(), DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].points[0], (DevicePoint{100, 50}));
}

TEST_F(TextWinTest, ZoomKeepsFrameTextsOnTheirPixelAndMovesWorldTexts) {
  Place({40, 30}, "svijet", NEWTEXT::IN_WORLD);
  Place({160, 80}, "okvir", NEWTEXT::IN_FRAME);
  window_->viewSteps.zoomFactor = 2;
  window_->ZoomView(true);  // twice the half sizes: the world shrinks towards the centre
  auto texts = Only(DrawOnScreen(), DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].points[0], (DevicePoint{70, 40}));
  EXPECT_EQ(texts[1].points[0], (DevicePoint{160, 80}));

  window_->PopView();
  texts = Only(DrawOnScreen(), DrawKind::Text);
  EXPECT_EQ(texts[0].points[0], (DevicePoint{40, 30}));
  EXPECT_EQ(texts[1].points[0], (DevicePoint{160, 80}));

  window_->SetViewBox(3, 0, 10, 5, true);
  texts = Only(DrawOnScreen(), DrawKind::Text);
  EXPECT_EQ(texts[1].points[0], (DevicePoint{160, 80}));
  window_->ResetView();
  texts = Only(DrawOnScreen(), DrawKind::Text);
  EXPECT_EQ(texts[1].points[0], (DevicePoint{160, 80}));
}

TEST_F(TextWinTest, ScreenDrawingMeasuresBoxesAndLeavesRotatedAndHiddenTextsUnboxed) {
  Place({100, 50}, "ravno");
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "koso").Type(NEWTEXT::ANGLE, "45").Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({20, 80}));
  Place({150, 20}, "skriveno");
  DrawOnScreen();
  window_->Texts()[2].visible = 0;
  const std::vector<DrawRecord> records = DrawOnScreen();
  const auto texts = Only(records, DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "ravno");
  EXPECT_EQ(texts[0].align, (TextAlign{HorizontalAlign::Left, VerticalAlign::Top}));
  EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Opaque);
  EXPECT_EQ(texts[0].backgroundColor, PaletteColor(window_->ColorSlots()[0]));
  EXPECT_EQ(texts[1].font.escapement, 450);
  const auto boxes = Only(records, DrawKind::FillRect);
  ASSERT_EQ(boxes.size(), 1u);  // only the unrotated opaque text
  const int em = std::abs(window_->Fonts()[4].font.height);
  EXPECT_EQ(boxes[0].points[1], (DevicePoint{100 + 5 * (em / 2), 50 + em}));

  // The boxes were measured: the rotated text is hit inside its turned box only.
  const TextItem& flat = window_->Texts()[0];
  EXPECT_EQ(flat.rightX, 5 * (em / 2) / 20.0L);
  ASSERT_TRUE(window_->TextItemAt({102, 52}).has_value());
  EXPECT_EQ(window_->TextItemAt({102, 52})->index, 0u);
  ASSERT_TRUE(window_->TextItemAt({30, 75}).has_value());  // along the rising base line
  EXPECT_EQ(window_->TextItemAt({30, 75})->index, 1u);
  EXPECT_FALSE(window_->TextItemAt({22, 94}).has_value());  // inside the unturned box only
  EXPECT_FALSE(window_->TextItemAt({155, 25}).has_value());  // hidden texts are not hit
}

TEST_F(TextWinTest, PrinterAndMetafileFontsAndColours) {
  Place({100, 50}, "tekst");
  DrawOnScreen();  // measures the box: (100, 50) to (100 + 5 w, 50 + em)
  window_->Texts()[0].colour = MakeRgb(0, 0, 255);
  const TextItem measured = window_->Texts()[0];

  PenOutput printer;
  printer.printing = true;
  printer.colorPrinter = false;
  window_->SetPenOutput(printer);
  RecordingDeviceContext page(RecordingDeviceContext::PrinterCaps(150, false));
  DrawOn(page);
  auto texts = page.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const int printerEm = window_->Fonts()[4].pointSize * 150 / 72;
  EXPECT_EQ(texts[0].font.height, -printerEm);
  EXPECT_EQ(texts[0].color, MakeRgb(0, 0, 0));  // a monochrome printer prints black
  // Centred on the box centre of the screen.
  const int centreX = window_->GetView().WorldToScreenX((measured.leftX + measured.rightX) / 2);
  EXPECT_EQ(texts[0].points[0].x, centreX - 5 * (printerEm / 2) / 2);
  EXPECT_EQ(window_->Texts()[0].rightX, measured.rightX);  // printing does not measure

  // The document's printing flag alone, on a colour page: the text keeps its colour.
  window_->SetPenOutput(PenOutput{});
  window_->SetPrinting(true);
  RecordingDeviceContext colourPage(RecordingDeviceContext::PrinterCaps(150, true));
  DrawOn(colourPage);
  texts = colourPage.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.height, -printerEm);
  EXPECT_EQ(texts[0].color, MakeRgb(0, 0, 255));
  window_->SetPrinting(false);

  PenOutput metafile;
  metafile.metafile = true;
  metafile.metafileMultiplier = 9;
  window_->SetPenOutput(metafile);
  RecordingDeviceContext emf;
  DrawOn(emf);
  texts = emf.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  // The screen's font, nine times as large in a picture of nine times the screen's resolution.
  EXPECT_EQ(texts[0].font.height, window_->Fonts()[4].font.height * 9);
  EXPECT_EQ(texts[0].color, MakeRgb(0, 0, 255));
  EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Transparent);  // no coloured background in metafiles
  EXPECT_TRUE(emf.RecordsOf(DrawKind::FillRect).empty());
}

TEST_F(TextWinTest, TurnedTextsKeepTheirAngleInAMetafile) {
  Place({20, 20}, "ravno");
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "koso").Type(NEWTEXT::ANGLE, "30").Press(kOkButton));
  ASSERT_TRUE(window_->EditTextAt({100, 60}));
  PenOutput metafile;
  metafile.metafile = true;
  window_->SetPenOutput(metafile);
  const DeviceCaps screen = RecordingDeviceContext::DefaultCaps();
  // 200 x 100 pixels of the screen, in hundredths of a millimetre.
  EmfWriter writer(screen, {0, 0, 200 * screen.horzSizeMm * 100 / screen.horzRes,
                            100 * screen.vertSizeMm * 100 / screen.vertRes}, "");
  DrawOn(writer);
  const std::optional<EmfPicture> picture = EmfPicture::FromBytes(writer.Finish());
  ASSERT_TRUE(picture.has_value());
  RecordingDeviceContext played;
  PlayMetafile(*picture, played, {0, 0, 200, 100});
  const auto texts = played.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "ravno");
  EXPECT_EQ(texts[0].font.escapement, 0);
  EXPECT_EQ(texts[1].text, "koso");
  EXPECT_EQ(texts[1].font.escapement, 300);
  EXPECT_NEAR(texts[1].points[0].x, 100, 2);
  EXPECT_NEAR(texts[1].points[0].y, 60, 2);
}

TEST_F(TextWinTest, DraggingMovesTheTextAndADropOutsideLeavesIt) {
  Place({100, 50}, "vuci");
  DrawOnScreen();
  window_->SetFrame({0, 0, 200, 143});
  backend_.ProcessEvents();
  window_->SetPicture(200, 100, {0, 0});
  Bitmap scratch(1, 1);
  std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(scratch);
  window_->RebuildPictureBitmaps(0, *dc);
  window_->ClearModified();

  EXPECT_FALSE(window_->DragText({10, 10}));

  // The user presses at `from`, drags and lets go at `to`.
  const auto drag = [&](DevicePoint from, DevicePoint to) {
    backend_.PressMouse(*window_, from.x, from.y);
    backend_.ProcessEvents();
    backend_.MoveMouse(*window_, to.x, to.y);
    backend_.ReleaseMouse(*window_, to.x, to.y);
    return window_->DragText(from);
  };
  ASSERT_TRUE(drag({110, 55}, {130, 75}));
  EXPECT_EQ(window_->Texts()[0].leftX, 1);
  EXPECT_EQ(window_->Texts()[0].topY, -1);
  EXPECT_TRUE(window_->IsModified());

  window_->ClearModified();
  ASSERT_TRUE(drag({130, 75}, {5, 75}));  // the corner would land left of the picture
  EXPECT_EQ(window_->Texts()[0].leftX, 1);
  EXPECT_EQ(window_->Texts()[0].topY, -1);
  EXPECT_FALSE(window_->IsModified());
}

TEST_F(TextWinTest, DeleteAllAsksAndTheToggleDoesNotModify) {
  EXPECT_FALSE(window_->ExecuteCommand(CM_DELETE_TEXTS));  // nothing to delete: disabled
  EXPECT_FALSE(window_->ExecuteCommand(CM_TOGGLE_TEXT_FLAG));
  Place({100, 50}, "a");
  Place({20, 20}, "b");
  window_->Texts()[1].visible = 0;
  window_->ClearModified();

  ASSERT_TRUE(window_->ExecuteCommand(CM_TOGGLE_TEXT_FLAG));
  EXPECT_EQ(window_->Texts()[0].visible, 0);
  EXPECT_EQ(window_->Texts()[1].visible, 0);
  EXPECT_FALSE(window_->IsModified());

  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::NO));
  ASSERT_TRUE(window_->ExecuteCommand(CM_DELETE_TEXTS));
  EXPECT_EQ(window_->Texts().size(), 2u);
  EXPECT_EQ(backend_.Dialogs().back().shown.at(MESSAGE_BOX::TEXT).text, "brisati sav tekst?");
  EXPECT_EQ(backend_.Dialogs().back().title, Utf8ToCp1250("pažljivo!"));
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  ASSERT_TRUE(window_->ExecuteCommand(CM_DELETE_TEXTS));
  EXPECT_TRUE(window_->Texts().empty());
  EXPECT_TRUE(window_->IsModified());
}

TEST_F(TextWinTest, TextsSurviveASaveAndReloadByteForByte) {
  Place({100, 50}, Utf8ToCp1250("Žuta čaša"));
  Place({30, 20}, "okvir", NEWTEXT::IN_FRAME);
  DrawOnScreen();
  window_->Texts()[1].visible = 0;
  const std::string path = File("tekstovi.tst");
  window_->SetDocumentPath(path, true);
  ASSERT_TRUE(window_->WriteDocument());
  const std::string saved = export_check::ReadText(path);

  TTextTestWin* other = MakeWindow();
  other->SetDocumentPath(path, true);
  ASSERT_EQ(other->ReadDocument(), 0);
  ASSERT_EQ(other->Texts().size(), 2u);
  EXPECT_EQ(other->Texts()[0].text, Utf8ToCp1250("Žuta čaša"));
  EXPECT_EQ(other->Texts()[1].visible, 1);  // free texts are read visible
  other->Texts()[1].visible = 0;
  const std::string again = File("opet.tst");
  other->SetDocumentPath(again, true);
  ASSERT_TRUE(other->WriteDocument());
  // The text block, after the settings header (whose window placement is each window's own), is the same.
  EXPECT_EQ(export_check::ReadText(again).substr(kSettingsHeaderSize), saved.substr(kSettingsHeaderSize));

  // A damaged block refuses the file and leaves the window's texts as they were.
  std::string damaged = saved;
  const size_t count = damaged.size() - 2 * kTextItemSize - 2;
  damaged[count] = 3;
  { std::ofstream(path, std::ios::binary) << damaged; }
  other->SetDocumentPath(path, true);
  EXPECT_EQ(other->ReadDocument(), ERR_CANNOT_OPEN);
  ASSERT_EQ(other->Texts().size(), 2u);
  EXPECT_EQ(other->Texts()[1].visible, 0);
}

// The window's own export commands with a text of Croatian letters, one turned and one hidden text.
class TextExportTest : public TextWinTest {
 protected:
  void PlaceExportTexts() {
    Place({40, 30}, Utf8ToCp1250("Kut čšžćđ ČŠŽĆĐ & <x>"));
    backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "koso").Type(NEWTEXT::ANGLE, "30").Press(kOkButton));
    ASSERT_TRUE(window_->EditTextAt({120, 80}));
    Place({150, 20}, "skriveno");
    DrawOnScreen();
    window_->Texts()[2].visible = 0;
  }
};

TEST_F(TextExportTest, SvgWithTextsValidatesAndRenders) {
  PlaceExportTexts();
  const std::string path = File("tekstovi.svg");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  ASSERT_TRUE(window_->OpenSvgFile());
  RecordingDeviceContext dc;
  DrawToExport(dc);
  EXPECT_TRUE(Only(dc.Records(), DrawKind::Text).empty());  // written to the SVG, not drawn
  ASSERT_TRUE(window_->CloseSvgFile());
  const std::string svg = export_check::ReadText(path);
  // Set as on the screen: 12 points of "Times New Roman" are 16 pixels at 96 pixels an inch, in the face the
  // screen uses for it; the base line one ascent (13 px on this device) below the text's top.
  EXPECT_NE(svg.find("<text x=\"40\" y=\"43\" font-family=\"Liberation Serif, Times New Roman, serif\" "
                     "font-size=\"16\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find(">Kut čšžćđ ČŠŽĆĐ &amp; &lt;x&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"30\""), std::string::npos);  // its opaque box
  EXPECT_NE(svg.find("<text x=\"120\" y=\"93\" transform=\"rotate(-30.0 120 80)\""), std::string::npos);
  EXPECT_NE(svg.find(">koso</text>"), std::string::npos);
  EXPECT_EQ(svg.find("skriveno"), std::string::npos);
  const std::filesystem::path kept = export_check::WriteExport("texts-export.svg", svg);
  if (!export_check::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed (libxml2-utils)";
  const std::filesystem::path copy =
      export_check::WriteExport("texts-export-doctype.svg", export_check::WithSvgDoctype(svg));
  const std::filesystem::path log = export_check::ExportFolder() / "texts-export-xmllint.log";
  EXPECT_TRUE(export_check::Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log))
      << export_check::ReadText(log);
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  const std::filesystem::path png = export_check::ExportFolder() / "texts-export.png";
  EXPECT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + kept.string() + "'", log))
      << export_check::ReadText(log);
}

TEST_F(TextExportTest, PictexWithTextsCompiles) {
  PlaceExportTexts();
  window_->Texts()[0].text = Utf8ToCp1250("Kut čšžćđ");
  const std::string path = export_check::ExportFolder() / "texts-pictex.tex";
  std::filesystem::remove(path);
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
  ASSERT_TRUE(window_->OpenPictexFile(true));
  RecordingDeviceContext dc;
  DrawToExport(dc);
  EXPECT_TRUE(dc.Records().empty());
  ASSERT_TRUE(window_->ClosePictexFile());
  const std::string tex = export_check::ReadText(path);
  // The Croatian letters as plain TeX builds them (accents, a crossed d), each a group of the text; the space kept.
  EXPECT_NE(tex.find("\\put {Kut\\ {\\v{c}}{\\v{s}}{\\v{z}}{\\'{c}}{\\leavevmode\\rlap{"), std::string::npos) << tex;
  EXPECT_EQ(tex.find(Utf8ToCp1250("č")), std::string::npos);
  EXPECT_NE(tex.find("\\put {koso} at "), std::string::npos);
  EXPECT_EQ(tex.find("skriveno"), std::string::npos);  // hidden texts are left out of PiCTeX too
  if (!export_check::ToolInstalled("tex")) GTEST_SKIP() << "tex is not installed (texlive-pictures)";
  const std::filesystem::path folder = export_check::ExportFolder();
  export_check::WriteExport("texts-pictex-driver.tex", "\\input texts-pictex.tex\n\\bye\n");
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  const std::string command = "cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                              texHome.string() + "' TEXMFCONFIG='" + texHome.string() +
                              "' tex -interaction=nonstopmode -halt-on-error texts-pictex-driver.tex";
  const std::filesystem::path log = folder / "texts-pictex-run.log";
  EXPECT_TRUE(export_check::Run(command, log)) << export_check::ReadText(log);
  const std::string texLog = export_check::ReadText(folder / "texts-pictex-driver.log");
  EXPECT_EQ(texLog.find("\n!"), std::string::npos);
  EXPECT_EQ(texLog.find("Missing character"), std::string::npos) << texLog;
}

// A free text is a plain text: PiCTeX prints it as typed, spaces and TeX's special characters included, and none
// of them breaks the file. Each text is read back from the typeset page.
TEST_F(TextExportTest, PictexPrintsFreeTextsAsTyped) {
  struct Case {
    const char* name;
    const char* typed;
    const char* written;  // as it stands in the file
  };
  const Case cases[] = {
      {"spaces between words", "a  b c", "a\\ \\ b\\ c"},
      {"percent sign", "50 %", "50\\ \\%"},
      {"hash sign", "#1", "\\#1"},
      {"dollar and ampersand", "a$b&c", "a\\$b\\&c"},
      {"underscore, caret, tilde", "x_1^2~y", "x{\\tt\\char95}1{\\tt\\char94}2{\\tt\\char126}y"},
      {"unmatched braces", "}{a", "$\\}$$\\{$a"},
      {"backslash", "\\relax", "$\\backslash$relax"},
      {"less, greater, bar", "<|>", "$<$$|$$>$"},
      {"two hyphens", "a--b", "a-{}-b"},
  };
  std::vector<TextItem> items;
  int row = 0;
  for (const Case& c : cases) {
    TextItem item;
    item.text = c.typed;
    item.leftX = -4;
    item.rightX = -3;
    item.topY = 2 - row * 0.5L;
    item.bottomY = item.topY - 0.25L;
    items.push_back(item);
    ++row;
  }
  window_->TakeOverTexts(items);
  const std::string path = export_check::ExportFolder() / "literal-texts.tex";
  std::filesystem::remove(path);
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(0)).Press(kOkButton));
  ASSERT_TRUE(window_->OpenPictexFile(true));
  RecordingDeviceContext dc;
  DrawToExport(dc);
  ASSERT_TRUE(window_->ClosePictexFile());
  const std::string tex = export_check::ReadText(path);
  for (const Case& c : cases) {
    EXPECT_NE(tex.find(std::string("\\put {") + c.written + "} at "), std::string::npos) << c.name << "\n" << tex;
  }

  if (!export_check::ToolInstalled("pdftex") || !export_check::ToolInstalled("pdftotext")) {
    GTEST_SKIP() << "pdftex or pdftotext is not installed (texlive-pictures, poppler-utils)";
  }
  const std::filesystem::path folder = export_check::ExportFolder();
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  const std::filesystem::path log = folder / "literal-texts-run.log";
  ASSERT_TRUE(export_check::Run("cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                                    texHome.string() + "' TEXMFCONFIG='" + texHome.string() +
                                    "' pdftex -interaction=nonstopmode -halt-on-error literal-texts.tex",
                                log))
      << export_check::ReadText(log);
  EXPECT_EQ(export_check::ReadText(folder / "literal-texts.log").find("\n!"), std::string::npos);
  ASSERT_TRUE(export_check::Run("pdftotext -raw '" + (folder / "literal-texts.pdf").string() + "' '" +
                                    (folder / "literal-texts.txt").string() + "'",
                                log))
      << export_check::ReadText(log);
  // The page's lines, top to bottom, in the order of the texts, and the page number.
  std::istringstream page(export_check::ReadText(folder / "literal-texts.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(page, line);) {
    if (!line.empty() && line != "\f") lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), std::size(cases) + 1) << export_check::ReadText(folder / "literal-texts.txt");
  EXPECT_EQ(lines.back(), "1");
  lines.pop_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string typed = cases[i].typed;
    // The reader keeps one blank between words.
    for (std::size_t at; (at = typed.find("  ")) != std::string::npos;) typed.erase(at, 1);
    EXPECT_EQ(lines[i], typed) << cases[i].name;
  }
}

TEST_F(TextExportTest, PictexPutsTheVisibleTextsAtTheirBoxCentres) {
  window_->SetViewCentre(1, 0, 5);
  NumberFormat format = window_->GetNumberFormat();
  format.decimals = 2;
  format.fieldWidth = 4;
  window_->SetNumberFormat(format);
  TextItem world;
  world.text = "\xe8" "a";  // č in code page 1250
  world.leftX = 1;
  world.rightX = 2;
  world.topY = 1;
  world.bottomY = 0.5L;
  TextItem frame = world;
  frame.text = "B";
  frame.anchor = kAnchorFrame;
  frame.leftX = -1;  // absolute 0: frame texts are kept from the view's centre
  frame.rightX = 3;
  TextItem hidden = world;
  hidden.text = "skriven";
  hidden.visible = 0;
  // Texts far off the picture are typeset too: PiCTeX makes its picture as large as they need.
  TextItem far = world;
  far.text = "C";
  far.leftX = -101;
  far.rightX = -100;
  window_->TakeOverTexts({world, frame, hidden, far});
  const std::string path = File("sredista.tex");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(3)).Press(kOkButton));
  ASSERT_TRUE(window_->OpenPictexFile(false));
  RecordingDeviceContext dc;
  DrawToExport(dc);
  ASSERT_TRUE(window_->ClosePictexFile());
  const std::string tex = export_check::ReadText(path);
  // The texts follow the corner marks that span the picture.
  const std::size_t texts = tex.find("\\put {{");
  ASSERT_NE(texts, std::string::npos);
  EXPECT_EQ(tex.substr(texts),
            "\\put {{\\v{c}}a} at 1.50 0.75\r\n\\put {B} at 1.50 0.75\r\n\\put {C} at -100.50 0.75\r\n"
            "\\endpicture\r\n");
}

}  // namespace
