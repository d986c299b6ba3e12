// Document files of a drawing window: save and reopen, the refusals that leave the window untouched, every
// truncated file, a save that fails, and the save question on closing.
#include "TestDocWin.h"
#include "resources/StringIds.h"

#include "resources/CommandIds.h"
#include "base/TextEncoding.h"
#include "shell/MessageBoxes.h"
#include "shell/TMsgDlg.h"
#include "resources/ControlIds.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

// Everything of a window that a document load could change.
struct Snapshot {
  // The settings in the form they have in a file, so one comparison of bytes covers every setting
  // the header holds.
  std::vector<uint8_t> header;
  std::vector<int16_t> values;
  std::string note;
  ProtectionTexts protection;
  int16_t flags;
  bool unlocked;
  std::string path;
  std::string lastPath;
  bool named;
  bool modified;
  std::string title;
  ScreenRect frame;
  WindowPlacement placement;
  // One good load leaves this count at 1 in a new window, so a refusal that came as far as
  // clearing the document shows here even if the values look right.
  int clears;
  int32_t fileVersion;

  // The braces fill the members in the order they are declared. A new member needs its value at
  // the same place here and a line in ExpectSame; two neighbours of one type that are swapped
  // would still compile.
  static Snapshot Of(TTestDocWin& window) {
    BinWriter header;
    WriteSettingsHeader(header, window.CurrentSettingsHeader(0));
    return {header.Data(),         window.values,          window.note,        window.Protection(),
            window.ProtectionFlags(), window.IsUnlocked(),  window.DocumentPath(), window.LastDocumentPath(),
            window.HasName(),      window.IsModified(),     window.Title(),     window.Frame(),
            window.Placement(),    window.clearCount,       window.FileVersion()};
  }
};

// These are EXPECT checks, not ASSERT, so one run reports all the fields that differ. The context
// names the row, size or round that was being tried.
void ExpectSame(const Snapshot& a, const Snapshot& b, const std::string& context) {
  EXPECT_EQ(a.header, b.header) << context;
  EXPECT_EQ(a.values, b.values) << context;
  EXPECT_EQ(a.note, b.note) << context;
  EXPECT_TRUE(a.protection == b.protection) << context;
  EXPECT_EQ(a.flags, b.flags) << context;
  EXPECT_EQ(a.unlocked, b.unlocked) << context;
  EXPECT_EQ(a.path, b.path) << context;
  EXPECT_EQ(a.lastPath, b.lastPath) << context;
  EXPECT_EQ(a.named, b.named) << context;
  EXPECT_EQ(a.modified, b.modified) << context;
  EXPECT_EQ(a.title, b.title) << context;
  EXPECT_EQ(a.frame, b.frame) << context;
  EXPECT_EQ(a.placement.x, b.placement.x) << context;
  EXPECT_EQ(a.placement.width, b.placement.width) << context;
  EXPECT_EQ(a.clears, b.clears) << context;
  EXPECT_EQ(a.fileVersion, b.fileVersion) << context;
}

class DocumentFileTest : public DocWinTest {
 protected:
  // A saved document with values, a note with Croatian letters and a protection block.
  std::string SaveSample(const std::string& name) {
    // The writer is a window of its own, so a test that reopens the file in another window sees
    // what came from the file and not what was left in memory.
    TTestDocWin& writer = NewWindow();
    writer.values = {1, -2, 300};
    // The text is converted before it is stored because the document keeps one byte for each
    // letter: the note is 15 bytes long and 16 with its zero. The offsets and sizes computed in
    // the tests below rely on that.
    writer.note = Utf8ToCp1250("bilješka: čćđšž");
    writer.Protect(kProtectHistory, "Tajna");
    writer.SetFrame({20, 30, 500, 400});
    writer.SetDocumentPath(File(name), true);
    EXPECT_TRUE(writer.SaveDocument());
    return File(name);
  }

  // A live window with a document of its own and settings that differ from any file's.
  TTestDocWin& LiveWindow() {
    // The load comes first, so the window has a name, a path, protection and a file version that a
    // refusal could spoil. The values, note, fonts, colours, print format and frame are changed
    // afterwards, so that anything taken over from a sample file would be noticed.
    const std::string path = SaveSample("live.tst");
    TTestDocWin& window = NewWindow("bezimena2.tst");
    window.SetDocumentPath(path, false);
    EXPECT_EQ(window.LoadDocument(), 0);
    window.values = {42};
    window.note = "live";
    FontSlot slot;
    slot.pointSize = 44;
    window.SetFontSlot(7, slot);
    window.SetColorSlot(3, 2);
    PrintFormat format;
    format.pictureWidth = -1;
    format.inchesPerUnit = 2;
    window.SetPrintFormat(format);
    window.SetFrame({70, 80, 300, 200});
    return window;
  }
};

// Reads the document back through a second window and checks the content, the state that goes with
// it and the exact file size. The protection comes back locked even though the password was set in
// the same process, and it shows as the "+" in the title.
TEST_F(DocumentFileTest, SaveAndReopenGiveTheSameDocument) {
  const std::string path = SaveSample("a.tst");
  TTestDocWin& reader = NewWindow("bezimena2.tst");
  reader.SetDocumentPath(path, false);
  ASSERT_EQ(reader.LoadDocument(), 0);
  EXPECT_EQ(reader.values, (std::vector<int16_t>{1, -2, 300}));
  EXPECT_EQ(reader.note, Utf8ToCp1250("bilješka: čćđšž"));
  EXPECT_EQ(reader.ProtectionFlags(), kProtectHistory);
  EXPECT_EQ(reader.Protection().author, "Ana");
  EXPECT_FALSE(reader.IsUnlocked());
  EXPECT_TRUE(reader.HasName());
  EXPECT_FALSE(reader.IsModified());
  EXPECT_EQ(reader.Title(), "a.tst+");
  EXPECT_EQ(reader.LastDocumentPath(), path);
  EXPECT_EQ(reader.FileVersion(), TTestDocWin::kVersion);
  EXPECT_EQ(reader.Frame(), (ScreenRect{20, 30, 500, 400}));
  EXPECT_EQ(reader.clearCount, 1);
  // Header, three values with their count, the note, the flags, and the protection block's five counted strings.
  const size_t hash = reader.Protection().passwordHash.size();
  // Each counted string takes two bytes for its count, then its text and a zero, and the count
  // includes the zero. The note is 2 + 16, the author "Ana" is 2 + 4, and the last three strings
  // are empty at 3 bytes each.
  EXPECT_EQ(ReadFileBytes(path).size(), kSettingsHeaderSize + 2 + 6 + (2 + 16) + 2 + (2 + hash + 1) + (2 + 4) + 3 * 3);
}

TEST_F(DocumentFileTest, APlacementOffTheScreenGivesTheDefaultOne) {
  const std::string path = File("far.tst");
  TTestDocWin& writer = NewWindow();
  writer.SetFrame({1200, 30, 500, 400});  // its right edge is beyond the 1280-pixel screen
  writer.SetDocumentPath(path, true);
  ASSERT_TRUE(writer.SaveDocument());
  TTestDocWin& reader = NewWindow();
  reader.SetDocumentPath(path, false);
  ASSERT_EQ(reader.LoadDocument(), 0);
  // A placement that cannot be used does not make the file bad: the load gives 0 and the frame
  // alone is replaced. The position is checked as a range, x below 80 and y from 43 to 72, while
  // the size must be exactly 640 by 640.
  const ScreenRect frame = reader.Frame();
  EXPECT_LT(frame.x, 80);
  EXPECT_GE(frame.y, 43);
  EXPECT_LT(frame.y, 43 + 30);
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 640);
}

TEST_F(DocumentFileTest, APlacementBeyondTheIntegerRangeGivesTheDefaultOne) {
  // Edges that do not fit an int32 must be judged off the screen, not wrap round onto it.
  struct Row {
    const char* name;
    int32_t x, y, width, height;
  };
  // In 32 bits the first right edge, 2000000000 + 2000000000, would wrap to -294967296, and the
  // sum of two INT32_MAX would wrap to -2. Both are below 1280 and would pass a plain comparison
  // with the screen's width.
  const Row rows[] = {
      {"right edge beyond int32", 2000000000, 30, 2000000000, 400},
      {"bottom edge beyond int32", 20, 2000000000, 500, 2000000000},
      {"largest values", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
  };
  const std::string path = File("huge.tst");
  TTestDocWin& writer = NewWindow();
  writer.SetDocumentPath(path, true);
  ASSERT_TRUE(writer.SaveDocument());
  // One good file is the base of all the rows, so the placement is the only thing that differs
  // from a file that loads.
  const std::vector<uint8_t> good = ReadFileBytes(path);
  for (const Row& row : rows) {
    std::vector<uint8_t> bytes = good;
    // The placement stands in the header after the kind at 0 and the version at 4, as four 32-bit
    // numbers: x, y, width and height.
    PutI32(bytes, 8, row.x);
    PutI32(bytes, 12, row.y);
    PutI32(bytes, 16, row.width);
    PutI32(bytes, 20, row.height);
    WriteFileBytes(path, bytes);
    TTestDocWin& reader = NewWindow();
    reader.SetDocumentPath(path, false);
    ASSERT_EQ(reader.LoadDocument(), 0) << row.name;
    const ScreenRect frame = reader.Frame();
    EXPECT_LT(frame.x, 80) << row.name;
    EXPECT_EQ(frame.width, 640) << row.name;
    EXPECT_EQ(frame.height, 640) << row.name;
  }
}

// Each row damages one field of a good file, or empties the file, and opens it with the menu
// command. So the test covers the message the user gets as well as the untouched window. The
// offsets follow the layout SaveSample writes and must change with it.
TEST_F(DocumentFileTest, RefusedFilesLeaveTheWindowAsItWas) {
  const std::string good = SaveSample("good.tst");
  const std::vector<uint8_t> bytes = ReadFileBytes(good);
  const size_t body = kSettingsHeaderSize;
  const size_t note = body + 8;                // after the value count and three values
  const size_t hash = note + 2 + 16 + 2;       // after the note ("bilješka: čćđšž" and its zero) and the flags
  // The low byte comes first and is the whole count while the count is below 256. One is taken off
  // for the closing zero, which the next line adds again to step over the string.
  const size_t hashLength = static_cast<size_t>(bytes[hash]) - 1;
  const size_t author = hash + 2 + hashLength + 1;
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    int16_t status;
  };
  // Works on a copy, so the good bytes stay as they were and the damage of one row never reaches
  // the next.
  auto with32 = [&bytes](size_t offset, int32_t value) {
    std::vector<uint8_t> changed = bytes;
    PutI32(changed, offset, value);
    return changed;
  };
  auto with16 = [&bytes](size_t offset, int16_t value) {
    std::vector<uint8_t> changed = bytes;
    PutI16(changed, offset, value);
    return changed;
  };
  // Some rows come in pairs to reach different limits: a palette count of 26 is over the palette's
  // own limit, while 25 is within it but runs past the end of this short file. In the same way a
  // note of 300 is too long for its buffer and one of 250 for the file. The point sizes start at
  // 80 with 4 bytes each and the fonts at 120 with 60 bytes each, so the width in font 3 is at 120
  // + 180 + 4 = 304.
  const std::vector<Row> rows = {
      {"another kind", with32(0, 625), ERR_CANNOT_OPEN},
      {"version 0", with32(4, 0), ERR_CANNOT_OPEN},
      {"negative version", with32(4, -3), ERR_CANNOT_OPEN},
      {"newer version", with32(4, TTestDocWin::kVersion + 1), ERR_INCOMPATIBLE_VERSION},
      {"font count beyond the slots", with32(60, 11), ERR_CANNOT_OPEN},
      {"colour-slot count beyond the slots", with32(64, 16), ERR_CANNOT_OPEN},
      {"palette count beyond the palette", with32(32, 26), ERR_CANNOT_OPEN},
      {"palette count beyond the file", with32(32, 25), ERR_CANNOT_OPEN},
      {"a font 2^30 pixels high", with32(120, 1 << 30), ERR_CANNOT_OPEN},
      {"a font INT32_MIN pixels wide", with32(120 + 3 * 60 + 4, INT32_MIN), ERR_CANNOT_OPEN},
      {"a font of 1639 points", with32(80 + 5 * 4, 1639), ERR_CANNOT_OPEN},
      {"a font of INT32_MIN points", with32(80, INT32_MIN), ERR_CANNOT_OPEN},
      {"value count beyond the file", with16(body, 30000), ERR_CANNOT_OPEN},
      {"negative value count", with16(body, -1), ERR_CANNOT_OPEN},
      {"note longer than its buffer", with16(note, 300), ERR_CANNOT_OPEN},
      {"note of length 0", with16(note, 0), ERR_CANNOT_OPEN},
      {"note beyond the file", with16(note, 250), ERR_CANNOT_OPEN},
      {"password hash longer than its buffer", with16(hash, 129), ERR_CANNOT_OPEN},
      {"author longer than 100", with16(author, 102), ERR_CANNOT_OPEN},
      {"negative author length", with16(author, -4), ERR_CANNOT_OPEN},
      {"empty file", {}, ERR_CANNOT_OPEN},
  };
  TTestDocWin& window = LiveWindow();
  const Snapshot before = Snapshot::Of(window);
  // The count goes up by one for each row, which proves that every refusal shows exactly one
  // message. A look at the last message alone would also accept one left from the row before.
  size_t boxes = backend_.MessageBoxes().size();
  for (const Row& row : rows) {
    const std::string path = File("bad.tst");
    WriteFileBytes(path, row.bytes);
    backend_.QueueFileDialogAnswer(path);
    ASSERT_TRUE(window.ExecuteCommand(CM_OPEN)) << row.name;
    // The same snapshot serves all the rows, so a change that one refusal left behind would also
    // fail the rows after it.
    ExpectSame(before, Snapshot::Of(window), row.name);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << row.name;
    EXPECT_EQ(backend_.MessageBoxes().back().text, StatusText(row.status) + "\n" + path) << row.name;
    ++boxes;
  }
  // A file that is not there at all.
  backend_.QueueFileDialogAnswer(File("nema.tst"));
  window.ExecuteCommand(CM_OPEN);
  ExpectSame(before, Snapshot::Of(window), "missing file");
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku\n" + File("nema.tst"));
  // The good file still loads, so the refusals were the file's fault.
  backend_.QueueFileDialogAnswer(good);
  window.ExecuteCommand(CM_OPEN);
  EXPECT_EQ(window.values, (std::vector<int16_t>{1, -2, 300}));
  EXPECT_EQ(window.DocumentPath(), good);
}

// A window kind that has no reader of its own refuses every file, even one its own kind wrote: it must not take
// a name that it could not save under.
TEST_F(DocumentFileTest, AWindowWithoutAReaderRefusesEveryFile) {
  // Takes over just the constructors, so the base class's own handling of a load is what runs
  // here.
  class TReaderlessWin : public TOAKWin {
   public:
    using TOAKWin::TOAKWin;
  };
  const std::string good = SaveSample("good.tst");
  // This window is made on the stack and not by NewWindow(), so the test has to create and show it
  // itself.
  TReaderlessWin window(nullptr, "bezimena1.tst");
  window.Create();
  window.Show();
  const std::string untitledPath = window.DocumentPath();
  // The good file and the missing one must give the same message, and neither may replace the
  // untitled name. Otherwise a later save would go to a file this window cannot write.
  for (const std::string& path : {good, File("nema.tst")}) {
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueFileDialogAnswer(path);
    ASSERT_TRUE(window.ExecuteCommand(CM_OPEN)) << path;
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << path;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku\n" + path) << path;
    EXPECT_EQ(window.Title(), "bezimena1.tst") << path;
    EXPECT_FALSE(window.HasName()) << path;
    EXPECT_EQ(window.DocumentPath(), untitledPath) << path;
  }
}

TEST_F(DocumentFileTest, EveryTruncatedFileIsRefusedCleanly) {
  const std::vector<uint8_t> bytes = ReadFileBytes(SaveSample("whole.tst"));
  TTestDocWin& window = LiveWindow();
  const Snapshot before = Snapshot::Of(window);
  const std::string path = File("cut.tst");
  const std::string rememberedPath = window.DocumentPath();
  // Tries every length from 0 to one byte less than the whole. The file ends with the zero of its
  // last counted string, so even the longest cut lacks a byte that the reader needs.
  for (size_t size = 0; size < bytes.size(); ++size) {
    WriteFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    // LoadDocument() reads from the window's current path, so the path is pointed at the cut file
    // for the call and put back afterwards. Without that the snapshots would differ in the path
    // alone.
    window.SetDocumentPath(path, before.named);
    ASSERT_EQ(window.LoadDocument(), ERR_CANNOT_OPEN) << size;
    window.SetDocumentPath(rememberedPath, before.named);
    // A full comparison at every 97th length and at the last one keeps the sweep short. The window
    // is never reset in between, so a lasting change made by a refusal at another length still
    // shows at the next comparison.
    if (size % 97 == 0 || size + 1 == bytes.size()) ExpectSame(before, Snapshot::Of(window), std::to_string(size));
  }
  ExpectSame(before, Snapshot::Of(window), "after the sweep");
}

TEST_F(DocumentFileTest, DamagedFilesAreReadWholeOrRefusedWithoutATrace) {
  // Random damage to a good file, the same every run: each damaged file either loads as a whole or is refused
  // and leaves the window exactly as it was; nothing may read out of bounds on the way (the sanitizers watch).
  const std::vector<uint8_t> good = ReadFileBytes(SaveSample("good.tst"));
  TTestDocWin& window = LiveWindow();
  const std::string rememberedPath = window.DocumentPath();
  const std::string path = File("damaged.tst");
  uint32_t state = 12345;
  // A linear congruential generator with a fixed start; unsigned arithmetic wraps at 2^32 by
  // definition. The low 8 bits are dropped because in such a generator they repeat after a short
  // period.
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes = good;
    const int changes = 1 + static_cast<int>(next() % 4);
    // Changes one to four bytes. The same place may be hit twice, or a byte may get the value it
    // already had, so a round can also end with a file that is still good.
    for (int c = 0; c < changes; ++c) bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
    WriteFileBytes(path, bytes);
    // Taken anew in each round, because a damaged file that loads replaces the document and the
    // reload below brings back the one from the disk, without the changes LiveWindow() made after
    // its load.
    const Snapshot before = Snapshot::Of(window);
    window.SetDocumentPath(path, before.named);
    const int16_t status = window.LoadDocument();
    if (status != 0) {
      ++refused;
      window.SetDocumentPath(before.path, before.named);
      ExpectSame(before, Snapshot::Of(window), "round " + std::to_string(round));
    } else {
      window.SetDocumentPath(rememberedPath, false);
      ASSERT_EQ(window.LoadDocument(), 0);  // back to the live document for the next round
    }
  }
  // Guards the test itself: if no round was refused, the comparison after a refusal would never
  // have run.
  EXPECT_GT(refused, 0);
}

TEST_F(DocumentFileTest, AFailedSaveKeepsTheOldFileAndTheWindowModified) {
  const std::string path = File("keep.tst");
  TTestDocWin& window = NewWindow();
  window.values = {5};
  window.SetDocumentPath(path, true);
  ASSERT_TRUE(window.SaveDocument());
  const std::vector<uint8_t> old = ReadFileBytes(path);

  // The second version has to be larger than the limit set below, while the first one, with a
  // single value, was saved before the limit existed.
  window.values.assign(TTestDocWin::kMostValues, 7);
  window.SetModified();
  // The file system refuses files larger than 2000 bytes while the save runs.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // A write over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, and that is the failure the save has to handle.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. A process without privileges may raise it again up to the hard
  // limit, but could not undo a lowered hard limit.
  small.rlim_cur = 2000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  window.ExecuteCommand(CM_SAVE);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // The limit is lifted first and the handler put back second, both before any check, so that
  // neither the checks nor later tests run under the small limit.
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_TRUE(window.IsModified());
  ASSERT_FALSE(backend_.MessageBoxes().empty());
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu spremiti datoteku");
  EXPECT_EQ(backend_.MessageBoxes().back().caption, "hmm ...");
  // The saving text ("spremi promjene  keep.tst") is gone again.
  EXPECT_EQ(window.Title(), "keep.tst");
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folders_.Dir().Path())) {
    if (entry.is_regular_file()) ++files;
  }
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

// A name chosen in the dialog may be kept only once the file is written. If it stayed after a
// failure, the next plain save would go to the missing folder again and not to the document's own
// file.
TEST_F(DocumentFileTest, AFailedSaveAsKeepsTheNameAndCaptionItHad) {
  struct Row {
    const char* name;
    bool named;       // the document had a file before
    int command;
  };
  const Row rows[] = {
      {"save as of a named document", true, CM_SAVE_AS},
      {"save of an unnamed document", false, CM_SAVE},
  };
  for (const Row& row : rows) {
    const std::string home = File("doma.tst");
    TTestDocWin& window = NewWindow("bezimena7.tst");
    window.values = {1, 2};
    if (row.named) {
      window.SetDocumentPath(home, true);
      ASSERT_TRUE(window.SaveDocument()) << row.name;
    }
    // For the named row this is the file just saved, for the other the untitled name the window
    // was made with. Path and caption are both noted before the failing command, so each row is
    // compared with its own state.
    const std::string pathBefore = window.DocumentPath();
    const std::string captionBefore = window.Title();
    window.SetModified();
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueFileDialogAnswer(File("nema-mape/novi.tst"));  // a folder that does not exist
    window.ExecuteCommand(row.command);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << row.name;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu spremiti datoteku") << row.name;
    EXPECT_EQ(window.DocumentPath(), pathBefore) << row.name;
    EXPECT_EQ(window.HasName(), row.named) << row.name;
    EXPECT_EQ(window.Title(), captionBefore) << row.name;
    EXPECT_TRUE(window.IsModified()) << row.name;
    if (row.named) {
      // The next save goes to the document's own file again, without asking.
      const size_t dialogs = backend_.FileDialogs().size();
      window.ExecuteCommand(CM_SAVE);
      EXPECT_EQ(backend_.FileDialogs().size(), dialogs) << row.name;
      EXPECT_FALSE(window.IsModified()) << row.name;
    }
  }
}

TEST_F(DocumentFileTest, SaveQuestionOnClosing) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  struct Row {
    const char* name;
    ControlId button;        // pressed in the question; kNoControl leaves it unscripted
    bool named;
    const char* saveAnswer;  // the save dialog's answer for an unnamed document; nullptr: no dialog expected
    bool closes;
    bool saved;
  };
  const Row rows[] = {
      {"yes saves and closes", MESSAGE_BOX::YES, true, nullptr, true, true},
      {"no drops the changes and closes", MESSAGE_BOX::NO, true, nullptr, true, false},
      {"cancel keeps the window open", kCancelButton, true, nullptr, false, false},
      {"an unanswered question keeps it open", kNoControl, true, nullptr, false, false},
      {"yes without a name asks for one", MESSAGE_BOX::YES, false, "novi", true, true},
      {"yes without a name, dialog cancelled", MESSAGE_BOX::YES, false, "", false, false},
  };
  for (const Row& row : rows) {
    const std::string path = File("q.tst");
    // A file left from an earlier row would look like a save in this one.
    std::filesystem::remove(path);
    TTestDocWin& window = NewWindow("q.tst");
    window.values = {9};
    window.SetModified();
    if (row.named) window.SetDocumentPath(path, true);
    if (row.button != kNoControl) backend_.QueueDialog(DialogScript("YNCMBOX").Press(row.button));
    if (row.saveAnswer != nullptr) {
      // An empty answer stands for a cancelled dialog, and a null one queues nothing because no
      // dialog should come. "novi" is given without an extension, so the file to look for is
      // novi.tst.
      backend_.QueueFileDialogAnswer(*row.saveAnswer != '\0' ? File(row.saveAnswer) : "");
    }
    const bool closed = window.CloseWindow();
    EXPECT_EQ(closed, row.closes) << row.name;
    EXPECT_EQ(!window.IsCreated(), row.closes) << row.name;
    // The save dialog is recorded separately in FileDialogs(), so the last entry here is the
    // question even in the rows that also ask for a name.
    const auto& question = backend_.Dialogs().back();
    EXPECT_EQ(question.resource, "YNCMBOX") << row.name;
    EXPECT_EQ(question.title, Utf8ToCp1250("pažljivo!")) << row.name;
    EXPECT_EQ(question.shown.at(MESSAGE_BOX::TEXT).text, "spremi promjene q.tst?") << row.name;
    const std::string written = row.named ? path : File("novi.tst");  // the default extension is added
    EXPECT_EQ(std::filesystem::exists(written), row.saved) << row.name;
    if (!row.closes) {
      EXPECT_TRUE(window.IsModified()) << row.name;
      EXPECT_EQ(window.Title(), "q.tst") << row.name;
    }
    if (row.saved) std::filesystem::remove(written);
  }
  // Every scripted answer was used. A question that was never asked would have left its script
  // waiting here.
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
}

// Here the close comes as a command, which hides the window and keeps it created with its values,
// while CloseWindow() destroys it. Answering no clears the modified mark, and that is why the
// later closes have nothing to ask about.
TEST_F(DocumentFileTest, AnsweringNoHidesTheWindowAndALaterCloseDoesNotAsk) {
  TTestDocWin& window = NewWindow();
  window.values = {1};
  window.SetModified();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  window.ExecuteCommand(CM_QUERY_CLOSE);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(window.IsHidden());
  EXPECT_TRUE(window.IsCreated());
  EXPECT_EQ(window.values, (std::vector<int16_t>{1}));  // hidden, not emptied
  EXPECT_FALSE(window.IsModified());
  // Its owner shows it again with the content it had.
  window.ShowWindow();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FALSE(window.IsHidden());
  window.ExecuteCommand(CM_CLOSE);  // hides without a question
  EXPECT_TRUE(window.IsHidden());
  // The count is taken just before the real close, so an extra question would show as a
  // difference.
  const size_t asked = backend_.Dialogs().size();
  EXPECT_TRUE(window.CloseWindow());
  EXPECT_EQ(backend_.Dialogs().size(), asked);
}

// The same window tries the same file twice. The answer no must leave the file, the path and the
// title alone; the answer yes then replaces the file and takes its name, both as the document's
// path and as the last one used.
TEST_F(DocumentFileTest, SaveAsOverAnExistingFileAsksFirst) {
  const std::string existing = SaveSample("postoji.tst");
  const std::vector<uint8_t> old = ReadFileBytes(existing);
  TTestDocWin& window = NewWindow("bezimena3.tst");
  window.values = {3};
  backend_.QueueFileDialogAnswer(existing);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  window.ExecuteCommand(CM_SAVE_AS);
  EXPECT_EQ(ReadFileBytes(existing), old);
  // The literal is split because a hex escape takes in all the hex digits that follow: unsplit,
  // the "e" after \xe6 would become part of the number.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(MESSAGE_BOX::TEXT).text, "pisati preko postoje\xe6" "e datoteke?");
  EXPECT_EQ(window.DocumentPath(), "bezimena3.tst");  // a refused name is not kept
  EXPECT_FALSE(window.HasName());
  EXPECT_EQ(window.Title(), "bezimena3.tst");

  backend_.QueueFileDialogAnswer(existing);
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::YES));
  window.ExecuteCommand(CM_SAVE_AS);
  EXPECT_NE(ReadFileBytes(existing), old);
  EXPECT_EQ(window.DocumentPath(), existing);
  EXPECT_EQ(window.Title(), "postoji.tst");
  EXPECT_EQ(window.LastDocumentPath(), existing);
}

// Cancelling the dialog is not a failed save, so no message appears and the document stays
// modified under its untitled name. The dialog proposes that name together with the extension
// "tst".
TEST_F(DocumentFileTest, SavingAnUnnamedWindowAsksForANameFirst) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  TTestDocWin& window = NewWindow("bezimena4.tst");
  window.SetModified();
  window.ExecuteCommand(CM_SAVE);  // the save dialog is cancelled
  ASSERT_EQ(backend_.FileDialogs().size(), 1u);
  EXPECT_EQ(backend_.FileDialogs()[0].data.path, "bezimena4.tst");
  EXPECT_EQ(backend_.FileDialogs()[0].data.defaultExtension, "tst");
  EXPECT_EQ(window.Title(), "bezimena4.tst");
  EXPECT_TRUE(window.IsModified());
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(DocumentFileTest, StartUpFileOrLastDocument) {
  const std::string good = SaveSample("zadnji.tst");
  struct Row {
    const char* name;
    std::string startup;
    bool openLast;
    std::string last;
    int16_t status;
    bool loaded;
  };
  // The start-up file is tried first, and the last document after it if open-last is on. When the
  // fallback loads, the result is 0 although the first file failed; when there is nothing to try,
  // it is the same error as for a file that cannot be opened.
  const std::vector<Row> rows = {
      {"nothing to open", "", true, File("nema.tst"), ERR_CANNOT_OPEN, false},
      {"open-last off", "", false, good, ERR_CANNOT_OPEN, false},
      {"last document", "", true, good, 0, true},
      {"start-up file", good, false, "", 0, true},
      {"broken start-up falls back to the last", File("nema.tst"), true, good, 0, true},
  };
  for (const Row& row : rows) {
    TTestDocWin& window = NewWindow("bezimena5.tst");
    window.startupFileName = row.startup;
    window.openLast = row.openLast;
    window.SetLastDocumentPath(row.last);
    EXPECT_EQ(window.OpenStartupFile(), row.status) << row.name;
    // The sample holds three values and a new window none, so the size tells whether the document
    // was loaded.
    EXPECT_EQ(window.values.size() == 3, row.loaded) << row.name;
    EXPECT_EQ(window.DocumentPath(), row.loaded ? good : "bezimena5.tst") << row.name;
  }
}

// The "+" for protection belongs to the plain caption and is left out while the saving text shows.
// In the animation texts a number is appended whenever one is given, even 0, and left out when the
// argument is missing.
TEST_F(DocumentFileTest, CaptionShowsProtectionAndExtraText) {
  TTestDocWin& window = NewWindow("lik.tst");
  window.UpdateCaption(false, " (1)");
  EXPECT_EQ(window.Title(), "lik.tst (1)");
  window.Protect(kProtectNotebook, "x");
  window.UpdateCaption(false);
  EXPECT_EQ(window.Title(), "lik.tst+");
  window.UpdateCaption(true);
  EXPECT_EQ(window.Title(), "spremi promjene  lik.tst");
  window.ShowAnimationStatus(STR_ANIMATION_TURNING_KEYS, 3);
  EXPECT_EQ(window.Title(), "Q=prekid X,Y,Z,R=os F=brzo S=sporo razmaknica=vrti 3");
  window.ShowAnimationStatus(STR_ANIMATION_QUIT_KEY);
  EXPECT_EQ(window.Title(), "pritisni Q za prekid");
  window.ShowAnimationStatus(STR_ANIMATION_PAUSED_KEYS, 0);
  EXPECT_EQ(window.Title(), "razmaknicu = nastavak, Q = prekid 0");
}

}  // namespace

namespace {

TEST_F(DocumentFileTest, AFifoAsStartUpOrLastDocumentIsRefusedAtOnce) {
  const std::string fifo = File("cijev.tst");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Each way in gets a window of its own: first the FIFO is the start-up file with open-last off,
  // then it is the last document with no start-up file. So neither result can come from the other
  // path.
  for (const bool asLast : {false, true}) {
    TTestDocWin& window = NewWindow("bezimena6.tst");
    window.startupFileName = asLast ? "" : fifo;
    window.openLast = asLast;
    window.SetLastDocumentPath(asLast ? fifo : "");
    // A blocking open would wait here for a writer that never comes.
    EXPECT_EQ(window.OpenStartupFile(), ERR_CANNOT_OPEN) << asLast;
    EXPECT_EQ(window.DocumentPath(), "bezimena6.tst") << asLast;
  }
}

TEST_F(DocumentFileTest, ALargeFileOfAnotherKindIsRefused) {
  const std::string good = SaveSample("dobar.tst");
  std::vector<uint8_t> bytes = ReadFileBytes(good);
  // Only the kind at offset 0 changes; the rest is still a whole, good document, so the refusal
  // can come from nothing else.
  PutI32(bytes, 0, TTestDocWin::kKind + 1);
  WriteFileBytes(File("drugi.tst"), bytes);
  TTestDocWin& window = NewWindow("bezimena7.tst");
  window.SetDocumentPath(File("drugi.tst"), false);
  EXPECT_EQ(window.LoadDocument(), ERR_CANNOT_OPEN);
  // The right kind, but larger than any document can be (a sparse file: no disk space is used).
  const std::string huge = File("ogroman.tst");
  // The copy begins with the good bytes, so its kind and version are right, and the resize makes
  // it one byte longer than the limit allows.
  std::filesystem::copy_file(good, huge);
  std::filesystem::resize_file(huge, kMaxDocumentFileSize + 1);
  window.SetDocumentPath(huge, false);
  EXPECT_EQ(window.LoadDocument(), ERR_CANNOT_OPEN);
  // The window started empty, so this covers both refusals: neither file left any values in it.
  EXPECT_TRUE(window.values.empty());
}

}  // namespace
