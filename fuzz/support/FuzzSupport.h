#pragma once
// What the fuzz harnesses share: a broken promise stops the run loudly, the headless back end and private
// program folders for harnesses that need windows, and the sample records both the seed writer and the
// harnesses start from.
#include "docwin/SettingsHeader.h"
#include "docwin/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Reports which promise broke and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void PromiseBroken(const char* what);
inline void Require(bool holds, const char* what) {
  if (!holds) PromiseBroken(what);
}

// Once per process: a headless back end as the current one, and the settings and runtime folders in a fresh
// temporary folder (removed at exit), so that fuzzing never touches the user's files.
void UseHeadlessProgram();
// The document windows a harness opens its inputs in: one per variant, made by `make` (never deleted: they live
// as long as the process), created on the headless back end, reading and writing no settings file.
template <class W, class Make>
std::vector<W*> HarnessWindows(std::initializer_list<int> variants, Make make) {
  UseHeadlessProgram();
  std::vector<W*> made;
  for (int variant : variants) {
    W* window = make(variant);
    window->readSettings = false;
    window->SetWriteSettings(false);
    window->Create();
    made.push_back(window);
  }
  return made;
}

// The document the window saves to `path` (the window takes that name), as bytes.
template <class W>
std::vector<uint8_t> SavedDocument(W& window, const std::string& path);

// Opens the file `input` in the window: true when the window takes it. A refused file must leave the window
// exactly as it was: the document it saves, the name it remembers as its last document, its caption and its
// modified flag.
template <class W>
bool OpensOrStaysAsItWas(W& window, const std::string& input);

// A document the window took saves, opens again and saves to the same bytes.
template <class W>
void RequireSavedDocumentReopens(W& window);

// The text window the text harnesses use (created once, never deleted).
class TTextWin;
TTextWin& HarnessTextWindow();

// A step of `code` with the operands from the first and the text pieces from the first.
struct ConstructionStep;
ConstructionStep FuzzStep(int16_t code, std::initializer_list<short> operands,
                          std::initializer_list<const char*> texts);

// A file in the private folder of UseHeadlessProgram.
std::string ScratchFile(const std::string& name);
void PutFile(const std::string& path, const uint8_t* data, size_t size);
// The whole file; a file that cannot be read breaks the promise that it was saved.
std::vector<uint8_t> FileBytes(const std::string& path);

// The ten bytes of an extended real as they are stored (so NaNs compare by their bits).
bool SameReal80(long double a, long double b);

// A settings header as a window of the given kind writes it.
SettingsHeader SampleSettingsHeader(int32_t kind, int32_t version);

template <class W>
std::vector<uint8_t> SavedDocument(W& window, const std::string& path) {
  window.SetDocumentPath(path, true);
  Require(window.WriteDocument(), "the window's document is saved");
  return FileBytes(path);
}

template <class W>
bool OpensOrStaysAsItWas(W& window, const std::string& input) {
  const std::vector<uint8_t> before = SavedDocument(window, ScratchFile("before"));
  const std::string title = window.Title();
  const bool modified = window.IsModified();
  const std::string remembered = window.LastDocumentPath();
  window.SetDocumentPath(input, true);
  if (window.LoadDocument() == 0) return true;
  Require(window.LastDocumentPath() == remembered, "a refused document leaves the name the window remembers");
  Require(window.Title() == title, "a refused document leaves the caption as it was");
  Require(window.IsModified() == modified, "a refused document leaves the modified flag as it was");
  Require(SavedDocument(window, ScratchFile("after")) == before, "a refused document leaves the window as it was");
  return false;
}

template <class W>
void RequireSavedDocumentReopens(W& window) {
  const std::vector<uint8_t> first = SavedDocument(window, ScratchFile("saved"));
  Require(window.LoadDocument() == 0, "a saved document opens again");
  Require(SavedDocument(window, ScratchFile("again")) == first, "a reopened document saves to the same bytes");
}
