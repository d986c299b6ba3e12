#pragma once
// The window's open document file, between the begin and the end of one read or write. A read takes the whole
// file into memory first, so that the readers of the blocks check every length against the bytes that are really
// there; a write collects the bytes and puts them on disk at the end in one piece, through a temporary file that
// is renamed over the target, so that a failed save never damages the file that was there.
#include "base/BinaryIo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// No document of any window kind comes near this size; a larger file is refused unread.
inline constexpr size_t kMaxDocumentFileSize = size_t(64) << 20;

class DocumentFile {
 public:
  // False when the file cannot be read, is no regular file, does not start with `kind` (the FileKindCode every
  // document's settings header begins with), or is shorter than that header or larger than
  // kMaxDocumentFileSize; the file is then not open. The kind and the size are checked before the rest is read.
  bool OpenForReading(const std::string& path, int32_t kind);
  void OpenForWriting(const std::string& path);

  bool IsReading() const { return in_ != nullptr; }
  const std::string& Path() const { return path_; }

  // The reader or writer of the open file. Asking for the wrong one is a bug and stops the program.
  BinReader& In();
  BinWriter& Out();

  // Puts the written bytes on disk and closes; false when that failed (the previous file is then untouched).
  bool CommitWrite();
  // Closes without writing anything.
  void Close();

 private:
  std::string path_;
  std::vector<uint8_t> data_;
  std::unique_ptr<BinReader> in_;
  std::unique_ptr<BinWriter> out_;
};
