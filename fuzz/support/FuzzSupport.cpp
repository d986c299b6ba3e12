/*
 * Gives the harnesses a private folder on disk, a current back end and the records they start
 * from. UseHeadlexProgram has to come first: it makes the folder whose path the scratch file names
 * are built on, and a handler removes that folder at a normal exit. Failures on the way, such as a
 * file that cannot be written or read back, end in PromiseBroken, which aborts.
 */
#include "fuzz/support/FuzzSupport.h"

#include "base/BinaryIo.h"
#include "base/FileIo.h"
#include "docwin/TTextWin.h"
#include "figure/ConstructionStep.h"
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace {

// Empty until UseHeadlessProgram has made the folder, which is also how that function knows it has
// already run.
std::string& ScratchFolder() {
  static std::string folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing during exit. An abort runs no
  // exit handlers, so after a broken promise the folder and its last files stay.
  if (!ScratchFolder().empty()) std::filesystem::remove_all(ScratchFolder(), ignored);
}

// Where the scratch folder goes: a memory-backed folder when the system has one, since the window harnesses save
// several documents an input and each save is flushed to its disk (which, on a busy disk, took a third of their
// time); the ordinary temporary folder otherwise.
std::filesystem::path ScratchBase() {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  // Making an entry in a folder takes both write and search permission.
  if (std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0) return memory;
  return std::filesystem::temp_directory_path();
}

}  // namespace

void PromiseBroken(const char* what) {
  std::fprintf(stderr, "fuzz: promise broken: %s\n", what);
  std::abort();
}

void UseHeadlessProgram() {
  if (!ScratchFolder().empty()) return;
  std::string pattern = (ScratchBase() / "quelmar-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X in place, so from here on pattern holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) PromiseBroken("no temporary folder");
  ScratchFolder() = pattern;
  // Registered after the folder string was constructed, so the handler runs before that string is
  // destroyed.
  std::atexit(RemoveScratchFolder);
  std::filesystem::create_directories(pattern + "/config");
  ::setenv("QUELMAR_CONFIG_DIR", (pattern + "/config").c_str(), 1);
  ::setenv("QUELMAR_RUNTIME_DIR", (pattern + "/runtime").c_str(), 1);
  // Lives for the whole run, as the back end of a program does.
  static auto* backend = new HeadlessBackend();
  SetCurrentBackend(backend);
}

// Before UseHeadlessProgram the folder is empty and "input" would become "/input".
std::string ScratchFile(const std::string& name) { return ScratchFolder() + "/" + name; }

void PutFile(const std::string& path, const uint8_t* data, size_t size) {
  // Truncation keeps the tail of a longer earlier input out of a shorter one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) PromiseBroken("cannot write a scratch file");
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  Require(ReadWholeFile(path, bytes), "a saved file can be read back");
  return bytes;
}

bool SameReal80(long double a, long double b) {
  BinWriter left;
  BinWriter right;
  left.Real80(a);
  right.Real80(b);
  return left.Data() == right.Data();
}

SettingsHeader SampleSettingsHeader(int32_t kind, int32_t version) {
  SettingsHeader header;
  header.kind = kind;
  header.version = version;
  InitWindowPlacement(header.placement, 40, 50, 640, 480, 0);
  header.fonts = DefaultFontSlots(96);
  for (int i = 0; i < kColorSlotCount; ++i) header.colorSlots[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  return header;
}

ConstructionStep FuzzStep(int16_t code, std::initializer_list<short> operands,
                          std::initializer_list<const char*> texts) {
  ConstructionStep step;
  NewConstructionStep(step, code);
  int k = 0;
  // The list must fit the step's operands; {0, 1, 0} sets the first three and leaves the rest as
  // NewConstructionStep made them.
  for (short value : operands) step.operands[k++] = value;
  int piece = 0;
  for (const char* text : texts) SetStepTextPiece(step, piece++, text);
  return step;
}

TTextWin& HarnessTextWindow() {
  static TTextWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TTextWin(nullptr, "tekst", "tekst.txt", "", 0);
    made->Create();
    return made;
  }();
  return *window;
}
