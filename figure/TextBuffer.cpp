/*
 * Builds null-terminated text in a fixed array supplied by the caller, cutting what does not fit
 * and remembering the cut until the next Clear.
 */
#include "figure/TextBuffer.h"

#include <cstring>

TextBuffer::TextBuffer(char* data, std::size_t capacity) : data_(data), capacity_(data ? capacity : 0) { Clear(); }

void TextBuffer::Clear() {
  length_ = 0;
  truncated_ = false;
  if (capacity_ > 0) data_[0] = '\0';
}

void TextBuffer::Assign(std::string_view text) {
  Clear();
  Append(text);
}

void TextBuffer::Append(std::string_view text) {
  if (capacity_ == 0) {
    // Without storage nothing is written, and only non-empty text counts as cut.
    truncated_ = truncated_ || !text.empty();
    return;
  }
  const std::size_t room = MaxLength() - length_;
  std::size_t n = text.size();
  if (n > room) {
    n = room;
    truncated_ = true;
  }
  if (n > 0) std::memcpy(data_ + length_, text.data(), n);
  length_ += n;
  data_[length_] = '\0';
}

void TextBuffer::Append(const char* text) {
  if (text) Append(std::string_view(text));
}

void TextBuffer::Append(char c) { Append(std::string_view(&c, 1)); }

void TextBuffer::AppendNumber(long value) { Append(std::to_string(value)); }

void TextBuffer::Truncate(std::size_t length) {
  // This also keeps a buffer without storage from being written to, as its length stays 0.
  if (length >= length_) return;
  length_ = length;
  data_[length_] = '\0';
}
