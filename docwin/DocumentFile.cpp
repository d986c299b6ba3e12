/*
 * Holds one document in memory between opening and closing, either as a reader over the loaded
 * bytes or as a writer collecting new ones. Opening drops whatever was open before, and nothing
 * reaches the disk until CommitWrite.
 */
#include "docwin/DocumentFile.h"

#include "base/FileIo.h"
#include "docwin/SettingsHeader.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "document file: %s\n", what);
  std::abort();
}

}  // namespace

bool DocumentFile::OpenForReading(const std::string& path, int32_t kind) {
  Close();
  FileAdmission admission;
  // Writing the kind with BinWriter gives the prefix the same byte layout as the file's own first
  // field.
  BinWriter start;
  start.I32(kind);
  admission.prefix = start.Data();
  admission.minSize = kSettingsHeaderSize;
  admission.maxSize = kMaxDocumentFileSize;
  if (path.empty() || !ReadAdmittedFile(path, admission, data_)) {
    data_.clear();
    return false;
  }
  path_ = path;
  in_ = std::make_unique<BinReader>(data_);
  return true;
}

void DocumentFile::OpenForWriting(const std::string& path) {
  Close();
  path_ = path;
  out_ = std::make_unique<BinWriter>();
}

BinReader& DocumentFile::In() {
  if (!in_) Broken("read from a document file that is not open for reading");
  return *in_;
}

BinWriter& DocumentFile::Out() {
  if (!out_) Broken("write to a document file that is not open for writing");
  return *out_;
}

bool DocumentFile::CommitWrite() {
  if (!out_) return false;
  // The write must come before Close, which discards both path and bytes.
  const bool written = !path_.empty() && WriteFileAtomically(path_, out_->Data());
  Close();
  return written;
}

void DocumentFile::Close() {
  // The reader goes before the bytes it was built on.
  in_.reset();
  out_.reset();
  data_.clear();
  data_.shrink_to_fit();
  path_.clear();
}
