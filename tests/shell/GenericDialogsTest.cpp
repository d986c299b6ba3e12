// The generic dialogs over caller-owned buffers, the question boxes and AskInteger, played on the headless
// back end.
#include "platform/headless/HeadlessBackend.h"
#include "base/TextEncoding.h"
#include "resources/ControlIds.h"
#include "shell/AskInteger.h"
#include "shell/MessageBoxes.h"
#include "base/StatusCodes.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"
#include "shell/TMsgDlg.h"
#include "shell/TRadBtDlg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plays dialogs against a headless back end and compares what they showed, what they returned and
// what they wrote into the caller's variables. The fixture installs its own back end for each
// test, and the code under test finds it as the current one. A test queues a script that types,
// checks and presses, and only then runs the dialog, because the answer has to be waiting when the
// dialog opens. Afterwards Last() gives the record of the latest dialog, whose shown entries hold
// the controls as they were before the script acted. Error boxes are recorded in a separate list.
class GenericDialogsTest : public ::testing::Test {
 protected:
  GenericDialogsTest() { SetCurrentBackend(&backend_); }
  // Unregisters the back end here because the destructor body runs before backend_ is destroyed,
  // so the global pointer does not outlive its target.
  ~GenericDialogsTest() override { SetCurrentBackend(nullptr); }
  // Needs at least one dialog to have run, as back() on an empty list is undefined. Running
  // another dialog changes which record this gives, so check a dialog before starting the next.
  const HeadlessBackend::DialogRecord& Last() const { return backend_.Dialogs().back(); }
  HeadlessBackend backend_;
};

TEST_F(GenericDialogsTest, AskBoxReturnsTheCodeOfEachButton) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  struct Row {
    const char* name;
    // Selects the button set, and with it the resource: 0 opens OKMBOX, 1 opens YNMBOX and 2 opens
    // YNCMBOX.
    int kind;
    const char* resource;
    ControlId button;
    int expected;
  };
  const Row rows[] = {
      {"yes", 2, "YNCMBOX", MESSAGE_BOX::YES, kIdYes},     {"no", 2, "YNCMBOX", MESSAGE_BOX::NO, kIdNo},
      {"cancel", 2, "YNCMBOX", kCancelButton, kIdCancel}, {"yes of two", 1, "YNMBOX", MESSAGE_BOX::YES, kIdYes},
      {"button 1 of OKMBOX", 0, "OKMBOX", kOkButton, kIdOk}, {"unscripted", 2, "YNCMBOX", kNoControl, kIdCancel},
  };
  for (const Row& row : rows) {
    // The kNoControl row queues nothing, so the box gets the back end's own answer, which has to
    // come back as kIdCancel. The other rows need one script each, named after the resource that
    // their kind opens.
    if (row.button != kNoControl) backend_.QueueDialog(DialogScript(row.resource).Press(row.button));
    EXPECT_EQ(AskBox(nullptr, "pažljivo!", "spremi promjene a.ql2?", row.kind), row.expected) << row.name;
    EXPECT_EQ(Last().resource, row.resource) << row.name;
    EXPECT_EQ(Last().title, "pažljivo!") << row.name;
    EXPECT_EQ(Last().shown.at(MESSAGE_BOX::TEXT).text, "spremi promjene a.ql2?") << row.name;
  }
}

TEST_F(GenericDialogsTest, ErrorBoxShowsTheStatusTextUnderHmm) {
  // Without a caption argument the box uses "hmm ..." as its caption; the second call below
  // replaces it with "unos".
  ErrorBox(nullptr, ERR_CANNOT_SAVE);
  // Stops the test when no box was recorded, since the next lines index the list.
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "ne mogu spremiti datoteku");
  EXPECT_EQ(backend_.MessageBoxes()[0].caption, "hmm ...");
  EXPECT_EQ(backend_.MessageBoxes()[0].buttons, MessageBoxButtons::Ok);
  ErrorBox(nullptr, ERR_OUT_OF_RANGE, "unos");
  // Boxes accumulate in order, so the second call is found at index 1.
  EXPECT_EQ(backend_.MessageBoxes()[1].text, "izvan def. raspona");
  EXPECT_EQ(backend_.MessageBoxes()[1].caption, "unos");
  EXPECT_EQ(StatusText(13), "");  // a code without a text
}

// Checks the table in both directions: a listed code has exactly this text, and an unlisted code
// from 1 to 199 has none. Giving a new code a text therefore also needs a row here.
TEST_F(GenericDialogsTest, StatusTableHasTheTextOfEveryCode) {
  // The whole set of status messages as the user reads them; codes without a row have no text.
  struct Row {
    int code;
    const char* text;  // UTF-8
  };
  const Row rows[] = {
      {1, "nerazumljivo"}, {2, "ne može naći"}, {3, "premala memorija...nezgoda!"}, {4, "iscrpljena domena"},
      {5, "nema grafike u međuspremniku"}, {6, "proturječni podaci"}, {7, "ini datoteka nije spremljena"},
      {8, "nespojive inačice!"}, {9, "nemam što činiti"}, {10, "nemam što pokazati"},
      {11, "ne mogu otvoriti datoteku"}, {12, "ne mogu spremiti datoteku"}, {14, "pozitivna vrijednost?"},
      {15, "odaberi"}, {16, "promijenjen razmak među crticama"}, {17, "izvan def. raspona"},
      {18, "ne može se urediti"}, {19, "ne može se kopirati"}, {20, "preveliko"}, {21, "nevaljala ini datoteka"},
      {22, "slika nestaje kad se prozor zatvori"}, {23, "odaberi dva"}, {24, "nedostaje podatak"},
      {25, "potreban je bar jedan"}, {27, "nije autorizirana"}, {28, "nezaštićena"}, {29, "zaštićena"},
      {30, "ne slažu se"}, {102, "već označena točka"}, {103, "potrebna je kružnica"},
      {104, "ne može pomaknuti ovu točku"}, {105, "nema tog pravca"}, {106, "ovo ne može poništiti"},
      {108, "ovo ne može zalijepiti ...žao mi je"}, {109, "pregusto"}, {110, "makro mijenja oznake"},
      {111, "makro uključuje podatke miša"}, {112, "makro briše sve pravce"},
      {113, "makro kreira slučajne elemente"}, {114, "kružnica pretrpana"}, {115, "preglednik previše zatvoren"},
      {116, "izvan oznaka"}, {117, "previše pravaca"}, {118, "upotrijebljena oznaka"}, {119, "treba sferu"},
      {122, "oznaka već postoji "}, {123, "pogrešno usklađeno"}, {124, "nesukladne dužine"},
      {125, "degenerirana strana poliedra"}, {126, "prekoračene tolerancije"}, {127, "koincidentne točke"},
      {129, "kolinearne točke"}, {130, "izvan poretka"}, {131, "previše makro-a"}, {132, "nedefiniran makro"},
      {133, "potrebno za dužinu"}, {134, "potrebno za kružnicu"}, {135, "nema te dužine"},
      {136, "nema dovoljno vrhova"}, {137, "već nacrtano"}, {138, "nema presjeka"}, {139, "više od 76 znakova"},
      {140, "nema pojavljivanja X"}, {141, "potrebna su dva mjerenja"}, {142, "neka računanja su preduga"},
      {143, "koplanarne točke"}, {144, "mnogokut je prekonkavan"}, {145, "nepodudarna pločica"},
      {146, "nedovoljno kružnica"}, {147, "previše kružnica"},
      // Typed expressions.
      {36, "prekoračenje ili vrijednost izvan domene funkcije"}, {148, "prazan izraz"},
      {149, "neispravan izraz: znak ne može stajati na tom mjestu"}, {150, "izraz je predug"},
      {151, "previše imena funkcija sa slovom X"},
      // A history that cannot number another step.
      {190, "povijest je puna"},
  };
  // Indexed directly by code, so 200 entries cover 0 to 199. A row with a code of 200 or more
  // would write past the end unless this size and the loop bound below grow with it.
  std::vector<bool> listed(200, false);
  for (const Row& row : rows) {
    // StatusText returns Windows-1250 bytes while the rows are UTF-8, so the expected text is
    // converted first. The letter ž, for example, is two bytes in UTF-8 and one in Windows-1250.
    EXPECT_EQ(StatusText(row.code), Utf8ToCp1250(row.text)) << row.code;
    listed[static_cast<size_t>(row.code)] = true;
  }
  // Catches texts given to codes that should have none, such as 13 and 26, which fall in gaps
  // between the rows.
  for (int code = 1; code < 200; ++code) {
    if (!listed[static_cast<size_t>(code)]) {
      EXPECT_EQ(StatusText(code), "") << code;
    }
  }
}

TEST_F(GenericDialogsTest, GenDlgFillsBuffersOnOkOnlyAndLimitsTheEdits) {
  std::string first = "prvi";
  std::string second = "drugi";
  backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, "abcdefgh").Type(TWOINPUT::SECOND, "x").Press(kOkButton));
  // The dialog keeps working on the caller's strings through these pointers, so both must outlive
  // it. The 6 is a buffer size that includes the terminator and applies to each edit.
  TGenDlg dialog(nullptr, DialogName{"TWOINPUT"}, 6, {&first, &second});
  EXPECT_EQ(dialog.Execute(), kIdOk);
  EXPECT_EQ(Last().shown.at(TWOINPUT::FIRST).text, "prvi");
  EXPECT_EQ(Last().shown.at(TWOINPUT::FIRST).limit, 5);  // text and terminator fit a 6-byte buffer
  // Eight characters were typed, but the limit of 5 keeps only "abcde".
  EXPECT_EQ(first, "abcde");
  EXPECT_EQ(second, "x");

  // Runs the same dialog object again. The typed text is dropped on cancel, so first still holds
  // the result of the earlier OK.
  backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, "promjena").Press(kCancelButton));
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  EXPECT_EQ(first, "abcde");
}

TEST_F(GenericDialogsTest, GenBoolDlgCarriesItsFlags) {
  // The flags start with opposite values and the script reverses both, so a dialog that swapped
  // them or failed to write them back would be noticed.
  bool save = false;
  bool history = true;
  std::string password;
  backend_.QueueDialog(DialogScript("SETPW").Check(SETPW::PROTECT_SAVE, true).Check(SETPW::PROTECT_HISTORY, false).Type(SETPW::PASSWORD, "tajna").Press(kOkButton));
  TGenBoolDlg dialog(nullptr, DialogName{"SETPW"}, &save, &history, 10, {&password});
  EXPECT_EQ(dialog.Execute(), kIdOk);
  // The record shows the box as it opened, from save being false, although the script checks it
  // afterwards.
  EXPECT_FALSE(Last().shown.at(SETPW::PROTECT_SAVE).checked);
  EXPECT_TRUE(Last().shown.at(SETPW::PROTECT_HISTORY).checked);
  EXPECT_TRUE(save);
  EXPECT_FALSE(history);
  EXPECT_EQ(password, "tajna");
}

// The ids matter here: 251 to 253 are reached through GENERIC::RADIOS, 211 through GENERIC::EDITS,
// and 1 and 2 are the OK and cancel buttons.
const DialogControlResource kRadioControls[] = {
    {ControlKind::Radio, 251, "prvi", 0, ""},   {ControlKind::Radio, 252, "drugi", 1, ""},
    {ControlKind::Radio, 253, "treći", 2, ""},  {ControlKind::Edit, 211, "", 3, ""},
    {ControlKind::Button, 1, "u redu", 4, ""},  {ControlKind::Button, 2, "odustani", 4, ""},
};
// The last value is the number of controls in the array and has to change along with it.
const DialogResource kRadioDialog{"RADIO3", "izbor", kRadioControls, 6};

TEST_F(GenericDialogsTest, RadioChoiceIsTheNumberOfTheCheckedButton) {
  int32_t choice = 3;
  std::string text = "a";
  // RADIOS.At counts from 0 but the stored choice counts from 1, so checking At(2) yields 3.
  backend_.QueueDialog(DialogScript("RADIO3").Check(GENERIC::RADIOS.At(2)).Type(GENERIC::EDITS.At(0), "b").Press(kOkButton));
  TRadBtDlg dialog(nullptr, &kRadioDialog, &choice, 10, {&text});
  EXPECT_EQ(dialog.Execute(), kIdOk);
  EXPECT_TRUE(Last().shown.at(GENERIC::RADIOS.At(0)).checked);  // the dialog opens on the first button
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(text, "b");

  choice = 3;
  // With no button checked by the script, OK stores 1: the dialog opens on its first button and
  // does not take the incoming 3 as the initial selection.
  backend_.QueueDialog(DialogScript("RADIO3").Press(kOkButton));
  dialog.Execute();
  EXPECT_EQ(choice, 1);

  choice = 3;
  // Checking At(1) would store 2 on OK; the cancel is what keeps it from being written.
  backend_.QueueDialog(DialogScript("RADIO3").Check(GENERIC::RADIOS.At(1)).Press(kCancelButton));
  dialog.Execute();
  EXPECT_EQ(choice, 3);  // cancel leaves the caller's value
}

TEST_F(GenericDialogsTest, InpDlgShowsCaptionPromptAndValue) {
  std::string value = "2";
  // Longer than the prompt may be: of these 80 characters the dialog shows the first 50.
  const std::string longPrompt(80, 'p');
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "123456789012").Press(kOkButton));
  TInpDlg dialog(nullptr, "istovremen ispis", longPrompt, &value, 10);
  EXPECT_EQ(dialog.Execute(), kIdOk);
  EXPECT_EQ(Last().title, "istovremen ispis");
  EXPECT_EQ(Last().shown.at(ONEINPUT::PROMPT).text, std::string(50, 'p'));
  EXPECT_EQ(Last().shown.at(ONEINPUT::VALUE).text, "2");
  // With a size of 10, the 12 typed characters are cut to 8. This is one fewer than the size - 1
  // rule that TGenDlg follows above, so the two limits are not interchangeable.
  EXPECT_EQ(value, "12345678");  // buffer size - 2 characters
}

// The prompts are blank in the resource, so any text they show must come from the dialog's
// constructor.
const DialogControlResource kThreeControls[] = {
    {ControlKind::Static, 231, "", 0, ""}, {ControlKind::Edit, 211, "", 0, ""},
    {ControlKind::Static, 232, "", 1, ""}, {ControlKind::Edit, 212, "", 1, ""},
    {ControlKind::Static, 233, "", 2, ""}, {ControlKind::Edit, 213, "", 2, ""},
    {ControlKind::Button, 1, "u redu", 3, ""},
};
const DialogResource kThreeDialog{"THREEINPUT", "", kThreeControls, 7};

TEST_F(GenericDialogsTest, Inp2DlgTakesTwoOrThreeValues) {
  std::string width = "10.0";
  std::string height = "5.0";
  // Only the first edit is typed into; the second has to return its opening value "5.0" unchanged
  // on OK.
  backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, "12.5").Press(kOkButton));
  TInp2Dlg two(nullptr, "veličina crteža", DialogName{"TWOINPUT"}, "širina (cm)", "dužina (cm)", &width, &height, 20);
  EXPECT_EQ(two.Execute(), kIdOk);
  EXPECT_EQ(Last().shown.at(TWOINPUT::FIRST_PROMPT).text, "širina (cm)");
  EXPECT_EQ(Last().shown.at(TWOINPUT::SECOND).text, "5.0");
  EXPECT_EQ(width, "12.5");
  EXPECT_EQ(height, "5.0");
}

TEST_F(GenericDialogsTest, Inp2DlgWithAThirdValue) {
  std::string a = "1";
  std::string b = "2";
  std::string c = "3";
  backend_.QueueDialog(DialogScript("THREEINPUT").Type(GENERIC::EDITS.At(2), "33").Press(kOkButton));
  // Takes the resource by pointer instead of by name. The script is still matched by the name
  // inside it, "THREEINPUT". The third prompt and value are optional trailing arguments.
  TInp2Dlg three(nullptr, "tri", &kThreeDialog, "a", "b", &a, &b, 20, "c", &c);
  EXPECT_EQ(three.Execute(), kIdOk);
  EXPECT_EQ(Last().shown.at(GENERIC::PROMPTS.At(2)).text, "c");
  EXPECT_EQ(Last().shown.at(GENERIC::EDITS.At(2)).text, "3");
  EXPECT_EQ(c, "33");
  EXPECT_EQ(a, "1");
}

// The value and the return code are separate results: a number outside 0 to 100 is still stored,
// so a caller has to look at the code before using it. For example, "-5" leaves -5 in the variable
// and returns ERR_OUT_OF_RANGE, while "abc" reads as 0, which is in range and returns 0.
TEST_F(GenericDialogsTest, AskIntegerCodes) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  struct Row {
    const char* name;
    const char* typed;  // nullptr: the user cancels
    int32_t expectedValue;
    int expectedCode;
  };
  const Row rows[] = {
      {"in range", "42", 42, 0},
      {"below the minimum is stored", "-5", -5, ERR_OUT_OF_RANGE},
      {"above the maximum", "101", 101, ERR_OUT_OF_RANGE},
      {"leading digits only", "7abc", 7, 0},
      {"no digits reads as zero", "abc", 0, 0},
      {"beyond int32 is clamped", "99999999999", INT32_MAX, ERR_OUT_OF_RANGE},
      {"cancel keeps the value", nullptr, 9, ERR_CANNOT_SAVE},
  };
  for (const Row& row : rows) {
    // Set afresh for each row, because the prompt opens with the current value as its text and a
    // cancel must leave that same 9.
    int32_t value = 9;
    // A null row queues no script, so the unscripted prompt is cancelled and AskInteger reports
    // ERR_CANNOT_SAVE.
    if (row.typed != nullptr) backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, row.typed).Press(kOkButton));
    EXPECT_EQ(AskInteger(nullptr, "unos", "broj", 0, 100, value), row.expectedCode) << row.name;
    EXPECT_EQ(value, row.expectedValue) << row.name;
    EXPECT_EQ(Last().shown.at(ONEINPUT::VALUE).text, "9") << row.name;
  }
}

}  // namespace
