// Figure protection: the password hash, the password question, the protection dialog and the author data.
#include "TestDocWin.h"

#include "resources/CommandIds.h"
#include "base/TextEncoding.h"
#include "resources/ControlIds.h"
#include "shell/MessageBoxes.h"

#include <algorithm>

namespace {

// A hash can be checked against a password but does not contain it. Comparison is byte for byte,
// so case and a trailing blank matter. An empty or malformed hash matches nothing and raises no
// error.
TEST(PasswordHash, IsOneWayAndExact) {
  std::string hash;
  ASSERT_TRUE(HashPassword("Tajna", PasswordHashLimits::Minimal(), hash));
  EXPECT_EQ(hash.find("Tajna"), std::string::npos);
  // rfind with position 0 looks at the start of the text alone, so this asks for a prefix.
  EXPECT_EQ(hash.rfind("$argon2", 0), 0u);
  // Strictly less, because the stored field also has to hold the terminating zero.
  EXPECT_LT(hash.size(), kPasswordHashSize);
  EXPECT_TRUE(PasswordMatches("Tajna", hash));
  EXPECT_FALSE(PasswordMatches("tajna", hash));   // case counts
  EXPECT_FALSE(PasswordMatches("TAJNA", hash));
  EXPECT_FALSE(PasswordMatches("Tajna ", hash));
  EXPECT_FALSE(PasswordMatches("", hash));
  EXPECT_FALSE(PasswordMatches("Tajna", ""));     // no password was ever set
  EXPECT_FALSE(PasswordMatches("Tajna", "not a hash"));
  std::string again;
  ASSERT_TRUE(HashPassword("Tajna", PasswordHashLimits::Minimal(), again));
  EXPECT_NE(again, hash);  // salted: the same password never gives the same text twice
  // Letters of the upper half of code page 1250 are bytes like any other.
  const std::string croatian = Utf8ToCp1250("čćđšžČĆĐŠŽ");
  ASSERT_TRUE(HashPassword(croatian, PasswordHashLimits::Minimal(), hash));
  EXPECT_TRUE(PasswordMatches(croatian, hash));
  // The same letters with upper and lower case swapped: no case folding takes place for the
  // accented letters either.
  EXPECT_FALSE(PasswordMatches(Utf8ToCp1250("ČĆĐŠŽčćđšž"), hash));
}

// The costs stand as readable text inside the hash, so a real hash is cut apart and joined again
// with other costs. They have to be judged before the hashing starts, since the hashing is what
// would take the time and memory.
TEST(PasswordHash, ACostlierHashThanTheProgramWritesIsRefusedUnchecked) {
  // A document could carry a hash text whose cost keeps the check busy for hours (t = 2^32 - 1 passes take over
  // an hour even over 8 KiB) or asks for terabytes; such a hash is refused at once.
  std::string hash;
  ASSERT_TRUE(HashPassword("Tajna", PasswordHashLimits::Minimal(), hash));
  // The + 1 steps over the dollar sign, so params points at the m. The next dollar sign ends the
  // costs. In $m=8,t=1,p=1$salt the part between them is m=8,t=1,p=1.
  const size_t params = hash.find("$m=") + 1;
  const size_t salt = hash.find('$', params);
  ASSERT_NE(salt, std::string::npos);
  // The tail begins with the dollar sign before the salt and the prefix ends with the one before
  // the costs, so a row's costs fit in between without any separator.
  const std::string tail = hash.substr(salt);
  const std::string prefix = hash.substr(0, params);
  struct Row {
    const char* name;
    std::string params;
    bool matches;
  };
  // The first row joins the original parts again; its match shows that the cutting does no damage.
  // Memory is counted in KiB, so 4294967295 comes to about 4 TiB. The eleven-digit t has the value
  // 1 and is refused for its length.
  const Row rows[] = {
      {"the hash as written", hash.substr(params, salt - params), true},
      {"passes near 2^32", "m=8,t=4294967295,p=1", false},
      {"passes beyond the moderate limit", "m=8,t=4,p=1", false},
      {"memory of 4 TiB", "m=4294967295,t=1,p=1", false},
      {"more than one lane", "m=8,t=1,p=2", false},
      {"a number too long to read", "m=8,t=00000000001,p=1", false},
      {"a missing cost", "m=8,p=1", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PasswordMatches("Tajna", prefix + row.params + tail), row.matches) << row.name;
  }
}

// 100 characters is the longest homepage that fits. Nothing may remain unread after the block, or
// whatever follows it in a document would be read from the wrong place.
TEST(ProtectionBlock, ReadsBackWhatWasWrittenAndRefusesOversizedTexts) {
  ProtectionTexts texts;
  ASSERT_TRUE(HashPassword("x", PasswordHashLimits::Minimal(), texts.passwordHash));
  texts.author = "Ana";
  texts.date = "1.1.2024";
  texts.email = "ana@example.org";
  texts.homepage = std::string(100, 'h');
  BinWriter out;
  WriteProtectionBlock(out, texts);
  BinReader in(out.Data());
  ProtectionTexts read;
  ASSERT_TRUE(ReadProtectionBlock(in, read));
  EXPECT_TRUE(read == texts);
  EXPECT_EQ(in.Remaining(), 0u);

  // A file whose homepage holds one more character than a protection text does (the writer cuts it, so the
  // bytes are put together by hand).
  BinWriter longer;
  // The first four texts are valid, so the refusal can come from nothing but the homepage.
  for (const std::string* text : {&texts.passwordHash, &texts.author, &texts.date, &texts.email}) {
    longer.CountedString(*text);
  }
  // 102 makes room for the 101 characters and their terminator, so here the text is not cut.
  longer.CountedString(std::string(101, 'h'), 102);
  BinReader refused(longer.Data());
  EXPECT_FALSE(ReadProtectionBlock(refused, read));
}

// Five counted strings in a row: the int16 length with the terminator, the bytes, the zero byte.
TEST(ProtectionBlock, IsFiveCountedStrings) {
  ProtectionTexts texts;
  texts.passwordHash = "$h";
  texts.author = "Ana";
  texts.email = "a@b";
  BinWriter out;
  WriteProtectionBlock(out, texts);
  // The order is hash, author, date, email, homepage. The length counts the zero byte, so "$h" has
  // 3, and the empty date and homepage take three bytes each: 1, 0, 0.
  const std::vector<uint8_t> expected = {3, 0, '$', 'h', 0,       4, 0, 'A', 'n', 'a', 0, 1, 0, 0,
                                         4, 0, 'a', '@', 'b', 0, 1, 0, 0};
  EXPECT_EQ(out.Data(), expected);
}

// A refused block leaves what the caller had.
TEST(ProtectionBlock, ARefusedBlockLeavesTheTexts) {
  ProtectionTexts texts;
  texts.author = "Ana";
  BinWriter out;
  WriteProtectionBlock(out, texts);
  std::vector<uint8_t> bytes = out.Data();
  // The empty hash fills bytes 0 to 2, which puts the author's length at offset 3.
  PutI16(bytes, 3, 200);  // the author's length (after the empty hash) beyond its buffer
  ProtectionTexts kept;
  kept.author = "Iva";
  BinReader in(bytes);
  // The hash before the bad field reads well, yet the caller's texts stay as they were. The reader
  // is left in its failed state, so later reads from it cannot be relied on.
  EXPECT_FALSE(ReadProtectionBlock(in, kept));
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(kept.author, "Iva");
}

// A length equal to the buffer size is already one too many, because the zero byte needs the last
// place. The bad field moves through all five positions while the others hold a valid short text.
TEST(ProtectionBlock, ATextWithoutRoomForItsTerminatorIsRefused) {
  // Each text stored with its buffer's full length and no terminator: the author text of 101 characters, the
  // homepage, the 128-byte hash field.
  for (int field = 0; field < 5; ++field) {
    BinWriter out;
    for (int i = 0; i < 5; ++i) {
      if (i != field) {
        out.CountedString("t");
        continue;
      }
      // Field 0 is the hash with its larger buffer; the other four share one size.
      const size_t capacity = i == 0 ? kPasswordHashSize : kProtectionTextSize;
      out.I16(static_cast<int16_t>(capacity));
      out.Bytes(std::string(capacity, 'a').data(), capacity);
    }
    BinReader in(out.Data());
    ProtectionTexts read;
    EXPECT_FALSE(ReadProtectionBlock(in, read)) << "field " << field;
  }
}

// 127 and 100 characters are the longest texts their buffers hold beside the terminator. Reading
// and writing them again must give the same bytes, so that saving a loaded document does not
// shorten them.
TEST(ProtectionBlock, WhatIsReadIsWrittenBackReadable) {
  ProtectionTexts texts;
  texts.passwordHash = std::string(127, '$');
  texts.author = std::string(100, 'a');
  texts.homepage = std::string(100, 'w');
  BinWriter out;
  WriteProtectionBlock(out, texts);
  BinReader in(out.Data());
  ProtectionTexts read;
  ASSERT_TRUE(ReadProtectionBlock(in, read));
  BinWriter again;
  WriteProtectionBlock(again, read);
  EXPECT_EQ(again.Data(), out.Data());
}

// Message boxes add up over a test, so cases take the count beforehand and compare. LastBoxText
// needs at least one box, and its reference should not be kept past the next one.
class ProtectionTest : public DocWinTest {
 protected:
  size_t Boxes() const { return backend_.MessageBoxes().size(); }
  const std::string& LastBoxText() const { return backend_.MessageBoxes().back().text; }
};

TEST_F(ProtectionTest, UnprotectedOrUnguardedOperationsRunWithoutAQuestion) {
  TTestDocWin& window = NewWindow();
  EXPECT_TRUE(window.CheckPermission(kProtectSave));
  // Protect leaves the window locked, so the password is still asked for when a guarded operation
  // comes up.
  window.Protect(kProtectNotebook, "Tajna");
  EXPECT_TRUE(window.CheckPermission(kProtectSave));  // flags 4 only: saving runs
  EXPECT_TRUE(backend_.Dialogs().empty());
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, "Tajna").Press(kOkButton));
  EXPECT_TRUE(window.CheckPermission(kProtectNotebook));  // the notebook asks
  EXPECT_EQ(backend_.Dialogs().size(), 1u);
  // 99 characters and the terminator fill the buffer.
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(ASKPW::PASSWORD).limit, 99);  // a 100-byte buffer
  EXPECT_TRUE(window.CheckPermission(kProtectNotebook));  // unlocked now: no second question
  EXPECT_EQ(backend_.Dialogs().size(), 1u);
}

// The rows share one window, and the right password comes last: it unlocks the window, after which
// no question would be asked. A cancel is refused like a wrong password but without a message.
TEST_F(ProtectionTest, WrongOrEmptyPasswordIsRefusedAndCancelIsQuiet) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  TTestDocWin& window = NewWindow();
  window.Protect(kProtectSave, "Tajna");
  struct Row {
    const char* name;
    const char* typed;  // nullptr: cancel
    bool allowed;
    bool message;
  };
  const Row rows[] = {
      {"other case", "tajna", false, true},
      {"empty", "", false, true},
      {"cancelled", nullptr, false, false},
      {"right", "Tajna", true, false},
  };
  for (const Row& row : rows) {
    const size_t boxes = Boxes();
    // A cancelled row queues nothing; the prompt that finds no script counts as cancelled.
    if (row.typed != nullptr) backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, row.typed).Press(kOkButton));
    EXPECT_EQ(window.CheckPermission(kProtectSave), row.allowed) << row.name;
    EXPECT_EQ(Boxes(), boxes + (row.message ? 1 : 0)) << row.name;
    if (row.message) {
      EXPECT_EQ(LastBoxText(), "nije autorizirana") << row.name;
    }
    EXPECT_EQ(window.IsUnlocked(), row.allowed) << row.name;
  }
}

// Follows a password from the dialog through the caption and the file into a second window. The
// window that set it stays unlocked, while the one that loads the file starts locked and has to
// ask before saving.
TEST_F(ProtectionTest, SettingAPasswordProtectsTheCaptionAndTheFile) {
  TTestDocWin& window = NewWindow("zasticen.tst");
  backend_.QueueDialog(DialogScript("SETPW")
                           .Type(SETPW::PASSWORD, "Tajna")
                           .Type(SETPW::AGAIN, "Tajna")
                           .Type(SETPW::AUTHOR, "Ana")
                           .Type(SETPW::DATE, "2024")
                           .Check(SETPW::SHOW_AUTHOR)
                           .Press(kOkButton));
  window.ExecuteCommand(CM_PASSWORD);
  const auto& dialog = backend_.Dialogs().back();
  EXPECT_EQ(dialog.title, Utf8ToCp1250("zaštita"));
  // Saving is ticked when the dialog opens, which is why the script does not tick it and
  // kProtectSave still appears in the flags.
  EXPECT_TRUE(dialog.shown.at(SETPW::PROTECT_SAVE).checked);
  EXPECT_FALSE(dialog.shown.at(SETPW::PROTECT_HISTORY).checked);
  EXPECT_EQ(window.ProtectionFlags(), kProtectSave | kShowAuthorData);
  EXPECT_EQ(LastBoxText(), Utf8ToCp1250("zaštićena"));
  EXPECT_TRUE(window.IsUnlocked());
  EXPECT_TRUE(window.IsModified());
  // The plus sign at the end of the caption marks a protected document; the second window shows it
  // after loading.
  EXPECT_EQ(window.Title(), "zasticen.tst+");
  EXPECT_EQ(window.Protection().author, "Ana");

  // Saved without a question (its author has it unlocked) and loaded in another window.
  window.SetDocumentPath(File("zasticen.tst"), true);
  ASSERT_TRUE(window.ExecuteCommand(CM_SAVE));
  const std::vector<uint8_t> bytes = ReadFileBytes(File("zasticen.tst"));
  // The array of a literal includes its zero byte. The - 1 leaves it out, since otherwise the
  // search would miss the password followed by any other byte.
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), std::begin("Tajna"), std::end("Tajna") - 1), bytes.end())
      << "the password itself is not in the file";
  TTestDocWin& other = NewWindow();
  other.SetDocumentPath(File("zasticen.tst"), false);
  ASSERT_EQ(other.LoadDocument(), 0);
  EXPECT_EQ(other.Title(), "zasticen.tst+");
  EXPECT_FALSE(other.IsUnlocked());
  EXPECT_TRUE(other.CheckPermission(kProtectHistory));  // the history is not protected
  const size_t asked = backend_.Dialogs().size();
  // With the flag set first, its being cleared at the end shows that the save went through and not
  // merely that the question was asked.
  other.SetModified();
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, "Tajna").Press(kOkButton));
  other.ExecuteCommand(CM_SAVE);  // saving asks
  EXPECT_EQ(backend_.Dialogs().size(), asked + 1);
  EXPECT_FALSE(other.IsModified());
}

// The hash is made from code page 1250 bytes and must come back from the file unchanged. The
// case-swapped attempt goes first, because the right password unlocks the window and ends the
// asking.
TEST_F(ProtectionTest, CroatianPasswordSurvivesSaveAndLoad) {
  const std::string password = Utf8ToCp1250("šifraČĆĐ");
  TTestDocWin& window = NewWindow();
  backend_.QueueDialog(DialogScript("SETPW").Type(SETPW::PASSWORD, password).Type(SETPW::AGAIN, password).Press(kOkButton));
  window.ExecuteCommand(CM_PASSWORD);
  window.SetDocumentPath(File("hr.tst"), true);
  ASSERT_TRUE(window.SaveDocument());
  TTestDocWin& other = NewWindow();
  other.SetDocumentPath(File("hr.tst"), false);
  ASSERT_EQ(other.LoadDocument(), 0);
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, Utf8ToCp1250("ŠIFRAčćđ")).Press(kOkButton));
  EXPECT_FALSE(other.CheckPermission(kProtectSave));
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, password).Press(kOkButton));
  EXPECT_TRUE(other.CheckPermission(kProtectSave));
}

// Two boxes are expected in each row: the reason for the refusal, then the notice that the figure
// is unprotected, which the "makni" button brings up.
TEST_F(ProtectionTest, ProtectionDialogRefusesWhatItCannotUse) {
  struct Row {
    const char* name;
    const char* first;
    const char* second;
    // Says whether saving is ticked. Without the tick no operation is selected, so equal passwords
    // have nothing to protect.
    bool box271;
    const char* message;
  };
  const Row rows[] = {
      {"passwords differ", "abc", "abd", true, "ne slažu se"},
      {"second password empty", "abc", "", true, "nemam što činiti"},
      {"nothing to protect", "abc", "abc", false, "nemam što činiti"},
  };
  for (const Row& row : rows) {
    TTestDocWin& window = NewWindow();
    // The refusal keeps the dialog open; the user then gives up with "makni".
    backend_.QueueDialog(
        DialogScript("SETPW").Type(SETPW::PASSWORD, row.first).Type(SETPW::AGAIN, row.second).Check(SETPW::PROTECT_SAVE, row.box271).Press(kOkButton).Press(kCancelButton));
    const size_t boxes = Boxes();
    window.ExecuteCommand(CM_PASSWORD);
    ASSERT_EQ(Boxes(), boxes + 2) << row.name;
    EXPECT_EQ(backend_.MessageBoxes()[boxes].text, Utf8ToCp1250(row.message)) << row.name;
    EXPECT_EQ(LastBoxText(), Utf8ToCp1250("nezaštićena")) << row.name;
    EXPECT_EQ(window.ProtectionFlags(), 0) << row.name;
  }
  // Different passwords empty both edits.
  const auto& mismatch = backend_.Dialogs()[0].closed;
  EXPECT_EQ(mismatch.at(SETPW::PASSWORD).text, "");
  EXPECT_EQ(mismatch.at(SETPW::AGAIN).text, "");
}

// kCancelButton is "makni" in this dialog and removes the protection; it does not simply close.
// The flags, the author data and the plus sign in the caption go, and the document counts as
// modified.
TEST_F(ProtectionTest, MakniRemovesTheProtectionAndTheAuthorData) {
  TTestDocWin& window = NewWindow("lik.tst");
  window.Protect(kProtectSave | kShowAuthorData, "Tajna");
  const std::string hash = window.Protection().passwordHash;
  // Changing the protection asks for the password first.
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, "Tajna").Press(kOkButton));
  // The scripts are used in order, the password question first. The protection dialog is therefore
  // number 1 in the list checked below.
  backend_.QueueDialog(DialogScript("SETPW").Press(kCancelButton));
  window.ExecuteCommand(CM_PASSWORD);
  EXPECT_EQ(backend_.Dialogs()[1].shown.at(SETPW::AUTHOR).text, "Ana");  // the dialog shows the author data
  EXPECT_EQ(window.ProtectionFlags(), 0);
  EXPECT_EQ(window.Protection().author, "");
  EXPECT_EQ(window.Protection().passwordHash, hash);  // kept, but protecting nothing
  EXPECT_EQ(LastBoxText(), Utf8ToCp1250("nezaštićena"));
  EXPECT_EQ(window.Title(), "lik.tst");
  EXPECT_TRUE(window.IsModified());
}

// Closing without a button differs from "makni": flags, hash and author stay, no box appears and
// the document is not marked modified. The password typed in the first row is dropped.
TEST_F(ProtectionTest, EscapeOrTheCloseBoxLeavesTheProtectionAsItWas) {
  struct Row {
    const char* name;
    DialogScript script;
  };
  const Row rows[] = {
      {"escape or the close box", DialogScript("SETPW").Type(SETPW::PASSWORD, "nova").Dismiss()},
      {"a user who simply walks away", DialogScript("SETPW")},
  };
  for (const Row& row : rows) {
    TTestDocWin& window = NewWindow("lik.tst");
    window.Protect(kProtectSave | kShowAuthorData, "Tajna");
    // Cleared after Protect, so that a flag found at the end could have come from nothing but the
    // command.
    window.ClearModified();
    // A copy rather than a reference, since a reference would change along with the window's own
    // texts.
    const ProtectionTexts before = window.Protection();
    backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, "Tajna").Press(kOkButton));
    backend_.QueueDialog(row.script);
    const size_t boxes = Boxes();
    window.ExecuteCommand(CM_PASSWORD);
    EXPECT_EQ(window.ProtectionFlags(), kProtectSave | kShowAuthorData) << row.name;
    EXPECT_EQ(window.Protection().passwordHash, before.passwordHash) << row.name;
    EXPECT_EQ(window.Protection().author, before.author) << row.name;
    EXPECT_EQ(Boxes(), boxes) << row.name;  // no "nezaštićena"
    EXPECT_FALSE(window.IsModified()) << row.name;
  }
}

// One dialog means that the command stopped at the password question. A second one would be the
// protection dialog, opened without permission.
TEST_F(ProtectionTest, WrongPasswordKeepsTheProtectionDialogShut) {
  TTestDocWin& window = NewWindow();
  window.Protect(kProtectNotebook, "Tajna");
  backend_.QueueDialog(DialogScript("ASKPW").Type(ASKPW::PASSWORD, "kriva").Press(kOkButton));
  window.ExecuteCommand(CM_PASSWORD);
  EXPECT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(window.ProtectionFlags(), kProtectNotebook);
  EXPECT_EQ(LastBoxText(), "nije autorizirana");
}

// The command follows its flag alone: ExecuteCommand returns false without it, and with it no
// password is asked for although the window is locked.
TEST_F(ProtectionTest, AuthorDataIsShownWhenTheAuthorAllowsIt) {
  TTestDocWin& window = NewWindow();
  window.Protect(kProtectSave, "Tajna");
  EXPECT_FALSE(window.ExecuteCommand(CM_AUTHOR));  // grayed without bit 1024
  window.Protect(kProtectSave | kShowAuthorData, "Tajna");
  ASSERT_TRUE(window.ExecuteCommand(CM_AUTHOR));
  // Date, email and homepage are empty here, so just the line ends between the four texts remain.
  EXPECT_EQ(LastBoxText(), "Ana\r\n\r\n\r\n");
  EXPECT_EQ(backend_.MessageBoxes().back().caption, "autor");
}

// The reader is protected and locked beforehand, so the load has to replace the flags and the hash
// and to unlock the window. Anything kept from the previous document would go on asking for its
// password.
TEST_F(ProtectionTest, LoadingADocumentLocksOrUnlocksByItsFlags) {
  TTestDocWin& writer = NewWindow();
  writer.SetDocumentPath(File("open.tst"), true);
  ASSERT_TRUE(writer.SaveDocument());  // unprotected
  TTestDocWin& reader = NewWindow();
  reader.Protect(kProtectSave, "Tajna");
  reader.SetDocumentPath(File("open.tst"), false);
  ASSERT_EQ(reader.LoadDocument(), 0);
  EXPECT_EQ(reader.ProtectionFlags(), 0);
  EXPECT_TRUE(reader.IsUnlocked());
  EXPECT_EQ(reader.Protection().passwordHash, "");
}

}  // namespace
