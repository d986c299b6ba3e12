// The ".kit" and ".rho" documents through the window's own menu: saved, reopened and saved again to the same
// bytes, laid out as the blocks say, and any file the window cannot take refused with the window left as it was.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "base/FileIo.h"
#include "draw/TOAKWinm.h"
#include "draw/pictures/PicturePlacement.h"
#include "platform/EmfWriter.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/penrosewin/PenroseWindowFixture.h"
#include "tests/support/Bytes.h"

namespace {

// Byte offsets into a saved file: 858 bytes of header, then twenty 2-byte shorts from 858, twenty
// 1-byte flags from 898, ten 10-byte reals from 918, and the tile records from 1018. Each offset
// is built on the one before, so a block that changes size moves all that follow.
constexpr size_t kHeader = 858;
constexpr size_t kShorts = kHeader;
constexpr size_t kFlags = kShorts + 40;
constexpr size_t kReals = kFlags + 20;
// Records are 9 bytes each: record 0 starts at 1018, record 1 at 1027. The texts, the pictures and
// the notebook come straight after the last record, so their place depends on the record count.
constexpr size_t kRecords = kReals + 100;

class PenroseDocument : public PenroseWindowFixture {
 protected:
  // The file name is queued before the menu runs, because the dialog opens and is answered inside
  // RunMenu. The check is an EXPECT since an ASSERT cannot be used in a function that returns a
  // value; after a failure the path still comes back.
  std::string SaveAs(TPenrWin& window, const std::string& name) {
    const std::string path = folders_.Dir().File(name);
    backend_.QueueFileDialogAnswer(path);
    EXPECT_TRUE(RunMenu(window, {"Datoteka", "Spremi kao ..."}));
    return path;
  }
  // Opens the file with "Otvori ..." (the save question answered no when it comes).
  void OpenFile(TPenrWin& window, const std::string& path) {
    // The answer is queued only for a modified window, the only case in which the question is
    // expected.
    if (window.IsModified()) backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
    backend_.QueueFileDialogAnswer(path);
    EXPECT_TRUE(RunMenu(window, {"Datoteka", "Otvori ..."}));
  }
  static std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = folders_.Dir().File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
};

TEST_F(PenroseDocument, ASavedPatchReopensAndSavesToTheSameBytes) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Sunce");
  // The commands from here on move the display, the tool and the tile colours away from a new
  // window's state, so that a field the file dropped would show up as a difference after
  // reopening.
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Familija 4"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Krivulje"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Ispune"}));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Boje pločica", "Sive pločice"}));
  ASSERT_TRUE(RunMenu(window, {"Uredi", "Uskladivost"}));
  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Tekst (LijTip vuče)"}));
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "36").Press(kOkButton));
  ASSERT_TRUE(RunMenu(window, {"Uredi", "Rotiraj ..."}));
  ASSERT_TRUE(RunMenu(window, {"Uredi", "Poništi"}));  // something undone is not saved
  // The text tool chosen above turns the right click into a new text, and its dialog takes this
  // queued answer, so the script has to be in place before the events are processed.
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "sunce").Press(kOkButton));
  backend_.PressMouse(window, 50, 60, MouseButton::Right);
  backend_.ReleaseMouse(window, 50, 60, MouseButton::Right);
  backend_.ProcessEvents();
  ASSERT_EQ(window.Texts().size(), 1u);

  const std::string first = SaveAs(window, "sunce.kit");
  EXPECT_FALSE(window.IsModified());
  const std::vector<uint8_t> bytes = Bytes(first);
  // The first number tells the two kinds of document apart, 1945 for kites and 1947 for rhombs;
  // the second is the version.
  EXPECT_EQ(I32At(bytes, 0), 1945);
  EXPECT_EQ(I32At(bytes, 4), 1);
  EXPECT_EQ(I16At(bytes, kShorts + 2), CM_TOOL_TEXT);
  // An index, not a count: 98 means 99 records, which take 891 bytes and end at byte 1909.
  EXPECT_EQ(I16At(bytes, kShorts + 4), 98);  // the last record index
  EXPECT_EQ(I16At(bytes, kShorts + 6), 54);  // the start angle
  EXPECT_EQ(I16At(bytes, kShorts + 14), 1);  // grey tiles
  // The blocks have spare room that must be written as zeros: the shorts after the eighth (bytes
  // 874 to 897), the flags after the tenth (908 to 917) and the reals after the fourth (958 to
  // 1017). Stray values there would break the byte comparison at the end.
  for (size_t offset = kShorts + 16; offset < kFlags; ++offset) EXPECT_EQ(bytes[offset], 0) << offset;
  const uint8_t flags[10] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(bytes[kFlags + i], flags[i]) << i;
  for (size_t offset = kFlags + 10; offset < kReals; ++offset) EXPECT_EQ(bytes[offset], 0) << offset;
  for (size_t offset = kReals + 40; offset < kRecords; ++offset) EXPECT_EQ(bytes[offset], 0) << offset;
  // Record 0 fills bytes 1018 to 1026; its last field is the single byte at offset 8.
  EXPECT_EQ(I16At(bytes, kRecords), 0);
  EXPECT_EQ(I16At(bytes, kRecords + 6), 3);
  EXPECT_EQ(bytes[kRecords + 8], 0);

  // The first window stays open, so the reopened document is compared with the live state it was
  // saved from.
  TPenrWin& other = Open(0);
  OpenFile(other, first);
  EXPECT_EQ(other.DocumentPath(), first);
  EXPECT_FALSE(other.IsModified());
  EXPECT_EQ(other.Tiling().Records(), window.Tiling().Records());
  EXPECT_EQ(other.Tiling().Tiles(), window.Tiling().Tiles());
  EXPECT_EQ(other.Tiling().StartAngle(), 54);
  EXPECT_TRUE(other.Display() == window.Display());
  // Checked by value too, as the comparison above would also pass if both windows held the same
  // wrong setting.
  EXPECT_FALSE(other.Display().matchingCheck);
  EXPECT_EQ(other.MouseToolMode(), CM_TOOL_TEXT);
  EXPECT_EQ(other.Texts().size(), 1u);
  // The rotation undone before saving must not come back as something to redo.
  EXPECT_FALSE(CommandEnabled(other, CM_REDO));
  // The view is the file's, not fitted anew.
  EXPECT_TRUE(other.GetView().Centre() == window.GetView().Centre());
  // No tolerance is allowed: the half width has to return exactly as it was.
  EXPECT_EQ(other.GetView().HalfSizes().x, window.GetView().HalfSizes().x);
  EXPECT_TRUE(other.GetMenu().IsChecked(CM_GREY_TILES));
  EXPECT_TRUE(other.GetMenu().IsChecked(CM_AMMANN_FAMILY1 + 3));
  // Saved under another name, so equal bytes also show that the file does not depend on what it is
  // called.
  const std::string second = SaveAs(other, "ponovo.kit");
  EXPECT_EQ(Bytes(second), bytes);
}

// A rhombs patch with a recoloured tile and a picture pasted and dragged with the picture tool: the picture lies
// over the tiling (only the layer over it drawn anew), and the ".rho" file brings back both and saves to the same
// bytes.
TEST_F(PenroseDocument, ARecolouredRhombsPatchWithAPictureReopensAsItWas) {
  TPenrWin& window = Open(1);
  LoadPatch(window, "Zvijezda");
  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Boja pločice (LijTip)"}));
  window.ColorSlotAt(6).index = 12;  // as the picker sets it
  const PlacedTile& tile = window.Tiling().Tiles()[40];
  Point2 centre{0, 0};
  // The mean of the four corners is the middle of the rhomb, well away from its edges, so the
  // click cannot fall on a neighbour.
  for (int16_t v : tile.c) centre = centre + window.Tiling().Vertices()[v] * 0.25L;
  Click(window, centre);
  ASSERT_EQ(window.Tiling().Tiles()[40].colour, 12);

  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Slike (LijTip vuče)"}));
  EXPECT_FALSE(window.ColorPickerShown());
  const DeviceCaps screen = ScreenReferenceCaps();
  // The description is given with its length, 7, to keep the two closing NULs; built from the bare
  // literal, the string would end at the first.
  EmfWriter metafile(screen, FigureMetafileFrame({0, 0, 80, 40}, FigureMetafileScale(screen, 1)),
                     std::string("slika\0\0", 7));
  metafile.SetBrush(DeviceBrush::Solid(MakeRgb(0, 0, 255)));
  metafile.Rectangle({0, 0, 80, 40});
  backend_.SetClipboardMetafileBytes(metafile.Finish());
  backend_.ProcessEvents();
  // The starting point for the layer checks below: they show what the paste made stale only if the
  // tiling layer was current before it.
  ASSERT_TRUE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  window.Hide();  // so that the events are served without a paint
  backend_.PressMouse(window, 20, 20, MouseButton::Right);
  backend_.ReleaseMouse(window, 20, 20, MouseButton::Right);
  backend_.ProcessEvents();
  ASSERT_EQ(window.Pictures().size(), 1u);
  EXPECT_TRUE(window.LayerUpToDate(TPenrWin::kTilingLayer));
  EXPECT_FALSE(window.LayerUpToDate(TPenrWin::kOverlayLayer));
  // A copy, not a reference, since the drag changes the rectangle of this same picture.
  const PictureRect pasted = window.Pictures()[0].rect;
  backend_.DragMouse(window, {{30, 30}, {60, 50}, {90, 70}});
  backend_.ProcessEvents();
  window.Show();
  backend_.ProcessEvents();
  const PictureRect dragged = window.Pictures()[0].rect;
  EXPECT_FALSE(dragged == pasted);
  EXPECT_TRUE(window.IsModified());

  const std::string first = SaveAs(window, "zvijezda.rho");
  const std::vector<uint8_t> bytes = Bytes(first);
  EXPECT_EQ(I32At(bytes, 0), 1947);
  TPenrWin& other = Open(1);
  OpenFile(other, first);
  EXPECT_EQ(other.Tiling().Tiles(), window.Tiling().Tiles());
  EXPECT_EQ(other.Tiling().Tiles()[40].colour, 12);
  ASSERT_EQ(other.Pictures().size(), 1u);
  EXPECT_TRUE(other.Pictures()[0].rect == dragged);
  EXPECT_EQ(Bytes(SaveAs(other, "ponovo.rho")), bytes);
}

TEST_F(PenroseDocument, ANewWindowSavesOneRecordAndEmptyTextsPicturesAndNotebook) {
  // The smallest document of either kind is 1018 + 9 + 2 + 2 + 3 = 1034 bytes long.
  for (int mode : {0, 1}) {
    TPenrWin& window = Open(mode);
    const std::vector<uint8_t> bytes = Bytes(SaveAs(window, mode == 0 ? "jedna.kit" : "jedna.rho"));
    // The text and picture lists hold no item (a count each) and the notebook is an empty counted string.
    EXPECT_EQ(bytes.size(), kRecords + 9 + 2 + 2 + 3) << mode;
    EXPECT_EQ(I32At(bytes, 0), mode == 0 ? 1945 : 1947);
    EXPECT_EQ(I16At(bytes, kShorts + 4), 0);
  }
}

// Every file the window cannot take is refused with the open-file message, and the window keeps its patch,
// its document, its view and its texts.
TEST_F(PenroseDocument, AFileThatCannotBeTakenLeavesTheWindowAsItWas) {
  TPenrWin& writer = Open(0);
  LoadPatch(writer, "As");
  // The patch must have at least two records, because one row below damages record 1. With a
  // single record those bytes would belong to the lists after it.
  const std::vector<uint8_t> good = Bytes(SaveAs(writer, "as.kit"));
  TPenrWin& rhombWriter = Open(1);
  const std::vector<uint8_t> rhombs = Bytes(SaveAs(rhombWriter, "romb.rho"));

  using Damage = std::function<void(std::vector<uint8_t>&)>;
  struct Row {
    const char* name;
    int mode;  // of the window that opens it
    bool fromRhombs;
    Damage damage;
  };
  // Each row spoils one thing. An index of 40 claims 41 records, or 369 bytes; the cut at byte
  // 1031 falls four bytes into record 1; the half width is the third real, at byte 938. The first
  // two rows change no byte and rely on the kind of the file alone.
  const Row rows[] = {
      {"a kites file in a rhombs window", 1, false, [](std::vector<uint8_t>&) {}},
      {"a rhombs file in a kites window", 0, true, [](std::vector<uint8_t>&) {}},
      {"version 0", 0, false, [](std::vector<uint8_t>& b) { PutI32(b, 4, 0); }},
      {"version 2", 0, false, [](std::vector<uint8_t>& b) { PutI32(b, 4, 2); }},
      {"last record -1", 0, false, [](std::vector<uint8_t>& b) { PutI16(b, kShorts + 4, -1); }},
      {"last record 6000", 0, false, [](std::vector<uint8_t>& b) { PutI16(b, kShorts + 4, 6000); }},
      {"more records than the file holds", 0, false, [](std::vector<uint8_t>& b) { PutI16(b, kShorts + 4, 40); }},
      {"a record on side 2", 0, false, [](std::vector<uint8_t>& b) { PutI16(b, kRecords + 9 + 2, 2); }},
      {"a mouse tool that does not exist", 0, false, [](std::vector<uint8_t>& b) { PutI16(b, kShorts + 2, 7); }},
      {"cut in the records", 0, false, [](std::vector<uint8_t>& b) { b.resize(kRecords + 13); }},
      {"a byte after the notebook", 0, false, [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"a half width of 0", 0, false, [](std::vector<uint8_t>& b) { PutReal80(b, kReals + 20, 0); }},
  };
  int round = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The number goes up here and is used again for the damaged file, so the two names of a round
    // match, such as "drzi1.rho" and "los1.rho".
    const std::string held = "drzi" + std::to_string(++round) + (row.mode == 0 ? ".kit" : ".rho");
    // A fresh copy for each row, so that one row's damage does not carry over into the next.
    std::vector<uint8_t> bytes = row.fromRhombs ? rhombs : good;
    row.damage(bytes);
    // The extension follows the window, not the source of the bytes, so a file of the wrong kind
    // has to be refused for its contents.
    const std::string path = Put("los" + std::to_string(round) + (row.mode == 0 ? ".kit" : ".rho"), bytes);

    TPenrWin& window = Open(row.mode);
    LoadPatch(window, "Zvijezda");
    backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "ostaje").Press(kOkButton));
    ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Tekst (LijTip vuče)"}));
    backend_.PressMouse(window, 70, 80, MouseButton::Right);
    backend_.ReleaseMouse(window, 70, 80, MouseButton::Right);
    backend_.ProcessEvents();
    // Saving first gives the window a path and a title that a failed opening could wrongly
    // replace, and leaves it unmodified, so no save question comes before the file is read.
    SaveAs(window, held);
    const Patch before = PatchOf(window);
    const std::string pathBefore = window.DocumentPath();
    const bool modified = window.IsModified();
    const Point2 centre = window.GetView().Centre();
    const size_t texts = window.Texts().size();
    const PenroseDisplay display = window.Display();

    OpenFile(window, path);
    // The box must name the refused file, not the document the window holds.
    EXPECT_EQ(LastBoxText(backend_), "ne mogu otvoriti datoteku\n" + path);
    EXPECT_TRUE(PatchOf(window) == before);
    EXPECT_EQ(window.DocumentPath(), pathBefore);
    EXPECT_EQ(window.IsModified(), modified);
    EXPECT_EQ(window.DocumentTitle(), held);
    EXPECT_TRUE(window.GetView().Centre() == centre);
    EXPECT_EQ(window.Texts().size(), texts);
    EXPECT_TRUE(window.Display() == display);
    // Should a failed opening have left the window modified, this keeps a save question from
    // coming up on closing.
    window.ClearModified();
    Close(window);
  }
}

}  // namespace
