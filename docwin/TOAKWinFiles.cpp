// The settings header, the framing of the document files and the settings file of TOAKWin.
#include "docwin/TOAKWin.h"

#include "base/FileIo.h"
#include "base/Paths.h"
#include "base/StatusCodes.h"

#include <cstdint>
#include <limits>

namespace {

// A placement whose size is negative or whose right or bottom edge lies outside the int32 range cannot be a
// window's: every later use of the rectangle (a dialog placed beside the window) would wrap round.
bool PlacementRepresentable(const WindowPlacement& placement) {
  const int64_t right = int64_t{placement.x} + placement.width;
  const int64_t bottom = int64_t{placement.y} + placement.height;
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  return placement.width >= 0 && placement.height >= 0 && right >= lowest && right <= highest && bottom >= lowest &&
         bottom <= highest;
}

}  // namespace

SettingsHeader TOAKWin::CurrentSettingsHeader(int32_t kind) const {
  SettingsHeader header;
  header.kind = kind > 0 ? kind : FileKindCode();
  header.version = FormatVersion();
  const ScreenRect frame = Frame();
  InitWindowPlacement(header.placement, frame.x, frame.y, frame.width, frame.height, IsMaximized() ? 1 : 0);
  header.colorChangeModifies = colorChangeModifies_;
  header.print = GetPrintFormat();
  header.fonts = Fonts();
  header.colorSlots = ColorSlots();
  return header;
}

void TOAKWin::ApplySettingsHeader(const SettingsHeader& header) {
  // A placement from a file is taken only when it lies on the screen; anything else (off the screen, or no
  // rectangle at all) gives the default placement, so no later sum over its edges can wrap round.
  const bool usable = PlacementRepresentable(header.placement) && PlacementFitsScreen(header.placement);
  SetPlacement(usable ? header.placement : DefaultPlacement());
  colorChangeModifies_ = header.colorChangeModifies;
  PrintFormat format = GetPrintFormat();
  format.inchesPerUnit = header.print.inchesPerUnit;
  format.pictureWidth = header.print.pictureWidth;
  format.leftOffset = header.print.leftOffset;
  format.topOffset = header.print.topOffset;
  format.framePicture = header.print.framePicture;
  format.colorPrinter = header.print.colorPrinter;
  SetPrintFormat(format);
  SetFonts(header.fonts);
  SetColorSlotIndices(header.colorSlots);
}

void TOAKWin::WriteSettingsHeader(int32_t kind) { ::WriteSettingsHeader(OpenFile().Out(), CurrentSettingsHeader(kind)); }

int32_t TOAKWin::ReadSettingsHeader(SettingsHeader& header) {
  header = CurrentSettingsHeader(FileKindCode());
  const int32_t version = ::ReadSettingsHeader(OpenFile().In(), FileKindCode(), header);
  if (version == 0) OpenFile().Close();
  return version;
}

bool TOAKWin::BeginDocumentWrite(const std::string& path, int32_t kind) {
  if (path.empty()) return false;
  OpenFile().OpenForWriting(path);
  WriteSettingsHeader(kind);
  return true;
}

bool TOAKWin::EndDocumentWrite() { return OpenFile().CommitWrite(); }

int32_t TOAKWin::BeginDocumentRead() {
  if (!OpenFile().OpenForReading(DocumentPath(), FileKindCode())) return 0;
  return ReadSettingsHeader(pendingHeader_);
}

bool TOAKWin::EndDocumentRead() {
  if (!OpenFile().IsReading()) return false;
  // The document's blocks end where its file ends: bytes after the last block mean it is not such a document.
  const bool whole = OpenFile().In().Ok() && OpenFile().In().Remaining() == 0;
  OpenFile().Close();
  if (!whole) return false;
  ApplySettingsHeader(pendingHeader_);
  SetFileVersion(pendingHeader_.version);
  RemoveBackgroundBitmap();
  return true;
}

void TOAKWin::AbandonDocumentRead() { OpenFile().Close(); }

bool TOAKWin::WriteFramedDocument(const std::function<void(BinWriter& out)>& write) {
  if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
  write(OpenFile().Out());
  return EndDocumentWrite();
}

int16_t TOAKWin::ReadFramedDocument(const std::function<void(BinReader& in, int32_t version)>& read,
                                    const std::function<void()>& takeOver) {
  const int32_t version = BeginDocumentRead();
  if (version == 0) return ERR_CANNOT_OPEN;
  if (version > FormatVersion()) {
    AbandonDocumentRead();
    return ERR_INCOMPATIBLE_VERSION;
  }
  read(OpenFile().In(), version);
  // EndDocumentRead leaves the file's version set for the replay of the steps taken over.
  if (!EndDocumentRead()) return ERR_CANNOT_OPEN;
  ClearDocument();
  takeOver();
  SetFileVersion(FormatVersion());
  return 0;
}

std::string TOAKWin::SettingsFilePath() const { return UserSettingsDirectory() + SettingsFileName(); }

bool TOAKWin::SaveSettingsFile() {
  // A window without a settings file of its own (the frame's hidden window) has nothing to keep.
  if (!writeSettings_ || SettingsFileName().empty()) return true;
  SettingsAreas areas = areas_;
  areas.a[0] = animationDelay_;
  areas.a[1] = static_cast<int32_t>(colorCycle_.size());
  for (size_t i = 0; i < colorCycle_.size(); ++i) areas.a[2 + i] = colorCycle_[i];
  BinWriter out;
  ::WriteSettingsHeader(out, CurrentSettingsHeader(FileKindCode()));
  WriteIniSettingsBlock(out, areas, LastDocumentPath());
  return WriteFileAtomically(SettingsFilePath(), out.Data());
}

bool TOAKWin::LoadSettingsFile() {
  if (!readSettings || SettingsFileName().empty()) return false;
  std::vector<uint8_t> data;
  if (!ReadWholeFile(SettingsFilePath(), data, 1 << 20)) return false;
  BinReader in(data);
  // Everything goes into fresh copies first; the window takes them over only when the whole file was good.
  SettingsHeader header = CurrentSettingsHeader(FileKindCode());
  if (::ReadSettingsHeader(in, FileKindCode(), header) == 0) return false;
  SettingsAreas areas;
  std::string lastPath;
  if (!ReadIniSettingsBlock(in, areas, lastPath)) return false;
  const int32_t cycleCount = areas.a[1];
  if (cycleCount < 0 || cycleCount > static_cast<int32_t>(colorCycle_.size())) return false;
  ApplySettingsHeader(header);
  areas_ = areas;
  SetLastDocumentPath(lastPath);
  animationDelay_ = areas.a[0];
  for (int32_t i = 0; i < cycleCount; ++i) {
    colorCycle_[static_cast<size_t>(i)] = static_cast<int16_t>(areas.a[2 + static_cast<size_t>(i)] & 0xFFFF);
  }
  return true;
}
