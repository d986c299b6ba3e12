/*
 * Checks the text handling behind the file dialogs and then the dialog calls themselves. Splitting
 * a filter string, building the line shown for an entry and completing a name with a default
 * extension are called directly on literal input, with no back end. The last test installs a
 * headless back end as the current one, queues answers for it and reads back the requests it
 * recorded, in the order of the calls.
 */
#include "platform/FileDialog.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
  // Bars separate the fields, description first and patterns second, so four fields make two
  // entries.
  const auto entries = ParseFileFilter("Tekst datoteke (*.TXT)|*.txt|Sve|*.*");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].description, "Tekst datoteke (*.TXT)");
  EXPECT_EQ(entries[0].patterns, "*.txt");
  EXPECT_EQ(entries[1].patterns, "*.*");
  EXPECT_TRUE(ParseFileFilter("").empty());
  EXPECT_TRUE(ParseFileFilter("opis bez uzorka|").empty());
}

TEST(FileFilter, ShowsEachPatternOnce) {
  struct Row {
    const char* name;
    FileFilterEntry entry;
    std::string line;
  };
  // A parenthesis is replaced only when it names the entry's own patterns, case aside: "(*.TXT)"
  // with "*.txt" becomes "(*.txt)", while "(1998)" stays and the pattern follows it.
  const Row rows[] = {
      {"description names its pattern in capitals", {"Euklidske Datoteke(*.QL2)", "*.ql2"}, "Euklidske Datoteke (*.ql2)"},
      {"with a blank before the parenthesis", {"Tekst (*.TXT)", "*.txt"}, "Tekst (*.txt)"},
      {"description without a pattern", {"Slike", "*.bmp"}, "Slike (*.bmp)"},
      {"several patterns", {"Likovi", "*.ql2;*.qlh"}, "Likovi (*.ql2 *.qlh)"},
      {"several patterns named", {"Likovi (*.QL2;*.QLH)", "*.ql2;*.qlh"}, "Likovi (*.ql2 *.qlh)"},
      {"parentheses that name something else stay", {"Stare (1998)", "*.old"}, "Stare (1998) (*.old)"},
      {"only the pattern", {"(*.ql2)", "*.ql2"}, "(*.ql2)"},
  };
  for (const Row& row : rows) EXPECT_EQ(FileFilterLine(row.entry), row.line) << row.name;
}

TEST(DefaultExtension, IsAddedOnlyToANameWithoutOne) {
  struct Row {
    const char* name;
    const char* path;
    const char* extension;
    const char* expected;
  };
  // Only a dot inside the last path component counts, and one that starts the name, as in ".lik",
  // is no extension.
  const Row rows[] = {
      {"plain name", "/tmp/lik", "ql2", "/tmp/lik.ql2"},
      {"has an extension", "/tmp/lik.QL2", "ql2", "/tmp/lik.QL2"},
      {"dot only in a folder", "/tmp/a.b/lik", "ql2", "/tmp/a.b/lik.ql2"},
      {"hidden file", "/tmp/.lik", "ql2", "/tmp/.lik.ql2"},
      {"no default", "/tmp/lik", "", "/tmp/lik"},
      {"folder", "/tmp/", "ql2", "/tmp/"},
  };
  for (const Row& row : rows) EXPECT_EQ(WithDefaultExtension(row.path, row.extension), row.expected) << row.name;
}

TEST(HeadlessFileDialog, AnswersFromTheScriptAndRecordsTheRequest) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  FileDialogData data{"bezimena1.ql2", "Euklidske Datoteke(*.QL2)|*.ql2", "ql2"};
  EXPECT_FALSE(RunSaveFileDialog(nullptr, data));  // unscripted: cancelled, data unchanged
  EXPECT_EQ(data.path, "bezimena1.ql2");
  backend.QueueFileDialogAnswer("/tmp/novi");
  EXPECT_TRUE(RunSaveFileDialog(nullptr, data));
  EXPECT_EQ(data.path, "/tmp/novi.ql2");
  // An empty answer cancels, so the path of the save before it stays.
  backend.QueueFileDialogAnswer("");
  EXPECT_FALSE(RunOpenFileDialog(nullptr, data));
  EXPECT_EQ(data.path, "/tmp/novi.ql2");
  backend.QueueFileDialogAnswer("/tmp/bez_nastavka");
  EXPECT_TRUE(RunOpenFileDialog(nullptr, data));
  EXPECT_EQ(data.path, "/tmp/bez_nastavka");  // an existing file is opened as it is named
  // Cancelled requests are recorded too, and each keeps the path as it was before the answer was
  // applied.
  ASSERT_EQ(backend.FileDialogs().size(), 4u);
  EXPECT_EQ(backend.FileDialogs()[1].mode, FileDialogMode::Save);
  EXPECT_EQ(backend.FileDialogs()[1].data.path, "bezimena1.ql2");
  EXPECT_EQ(backend.FileDialogs()[2].mode, FileDialogMode::Open);
  EXPECT_TRUE(backend.FileDialogs()[2].scripted);
  SetCurrentBackend(nullptr);
}

}  // namespace
