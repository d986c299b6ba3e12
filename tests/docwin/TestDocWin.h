#pragma once
// A small document kind for the tests of the document-window base: a list of int16 values and a note, then the
// protection flags and block, after the settings header. Its reader checks its own counts like every document
// reader must, reads into a fresh state and takes it over only when the whole file was read.
#include "docwin/TOAKWin.h"
#include "base/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "base/StatusCodes.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class TTestDocWin : public TOAKWin {
 public:
  static constexpr int32_t kKind = 777;
  static constexpr int32_t kVersion = 3;
  static constexpr int16_t kMostValues = 1000;
  static constexpr size_t kNoteSize = 256;

  TTestDocWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {
    SetFileKind(kKind, kVersion);
    SetSettingsFileName("test.ini");
    SetDocumentFilter("Probne datoteke (*.TST)|*.tst", "tst");
    SetPasswordHashLimits(PasswordHashLimits::Minimal());
    SetSaveDelay(0);  // the tests do not wait for the saving caption to be seen
  }

  std::vector<int16_t> values;
  std::string note;
  int clearCount = 0;

  void ClearDocument() override {
    ++clearCount;
    values.clear();
    note.clear();
    ResetProtection();
    ClearModified();
  }

  bool WriteDocument() override {
    return WriteFramedDocument([this](BinWriter& out) {
      out.I16(static_cast<int16_t>(values.size()));
      for (int16_t value : values) out.I16(value);
      WriteCountedString(note, kNoteSize);
      out.I16(ProtectionFlags());
      if (ProtectionFlags() > 0) WriteProtectionBlock();
    });
  }

  int16_t ReadDocument() override {
    std::vector<int16_t> freshValues;
    std::string freshNote;
    int16_t flags = 0;
    ProtectionTexts protection;
    return ReadFramedDocument(
        [&](BinReader& in, int32_t) {
          const int16_t count = in.I16();
          if (count < 0 || count > kMostValues || static_cast<size_t>(count) * 2 > in.Remaining()) {
            in.Fail();
            return;
          }
          freshValues.resize(static_cast<size_t>(count));
          for (int16_t& value : freshValues) value = in.I16();
          ReadCountedString(freshNote, kNoteSize);
          flags = in.I16();
          if (flags > 0) ReadProtectionBlock(protection);
        },
        [&] {
          values = std::move(freshValues);
          note = std::move(freshNote);
          TakeOverProtection(flags, protection);
        });
  }

  // Test access to the protected set-up of the document kind.
  using TOAKWin::SetPlacement;
  using TOAKWin::SetPrintFormat;
  void SetFontSlot(int index, const FontSlot& slot) {
    SettingsHeader header = CurrentSettingsHeader(0);
    header.fonts[static_cast<size_t>(index)] = slot;
    ApplySettingsHeader(header);
  }
  void SetColorSlot(int index, int16_t value) {
    SettingsHeader header = CurrentSettingsHeader(0);
    header.colorSlots[static_cast<size_t>(index)] = value;
    ApplySettingsHeader(header);
  }
  void Protect(int16_t flags, const std::string& password) {
    ProtectionTexts texts;
    EXPECT_TRUE(HashPassword(password, PasswordHashLimits::Minimal(), texts.passwordHash));
    texts.author = "Ana";
    SetProtection(flags, texts);
  }
};

// The headless back end with its own settings folder, and helpers for files.
class DocWinTest : public ::testing::Test {
 protected:
  DocWinTest() {
    SetCurrentBackend(&backend_);
    SeedRandom(11);
  }
  ~DocWinTest() override {
    for (auto& window : windows_) window->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TTestDocWin& NewWindow(const std::string& title = "bezimena1.tst") {
    windows_.push_back(std::make_unique<TTestDocWin>(nullptr, title));
    TTestDocWin& window = *windows_.back();
    window.Create();
    window.Show();
    return window;
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_{ScreenSize{1280, 1024}};
  std::vector<std::unique_ptr<TTestDocWin>> windows_;
};
