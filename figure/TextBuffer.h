#pragma once
// A text written into a caller-owned buffer of fixed size. Every write is cut to fit, so the buffer always
// holds a zero-terminated text and nothing is ever written past its end; Truncated() tells when a write was cut.
// Texts are code-page-1250 bytes.
#include <cstddef>
#include <string>
#include <string_view>

class TextBuffer {
 public:
  // Starts empty. A buffer of capacity 0 accepts nothing (and writes nothing, not even the terminator).
  TextBuffer(char* data, std::size_t capacity);
  template <std::size_t N>
  explicit TextBuffer(char (&data)[N]) : TextBuffer(data, N) {}

  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  void Clear();
  void Assign(std::string_view text);
  void Append(std::string_view text);
  void Append(const char* text);  // null appends nothing
  void Append(char c);
  // Appends a decimal integer.
  void AppendNumber(long value);
  // Drops everything after the first `length` characters.
  void Truncate(std::size_t length);

  const char* c_str() const { return capacity_ > 0 ? data_ : ""; }
  std::string_view View() const { return {c_str(), length_}; }
  std::string Str() const { return std::string(View()); }
  std::size_t Size() const { return length_; }
  std::size_t Capacity() const { return capacity_; }
  // Room for characters (the terminator takes one byte).
  std::size_t MaxLength() const { return capacity_ > 0 ? capacity_ - 1 : 0; }
  bool Truncated() const { return truncated_; }

 private:
  char* data_;
  std::size_t capacity_;
  std::size_t length_ = 0;
  bool truncated_ = false;
};
