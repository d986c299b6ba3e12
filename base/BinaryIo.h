#pragma once
// Little-endian, packed, field-by-field reading and writing of the binary files. A reader never reads past its
// data: the first short read makes it fail, and every later read yields zeros, so a caller can read a whole
// record and check Ok() once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BinWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(value); }
  void I16(int16_t value);
  void I32(int32_t value);
  // The 10 bytes of the 80-bit extended real, as the x87 keeps it.
  void Real80(long double value);
  void Bytes(const void* data, size_t size);
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  // A text field of fixed width: the text, cut to width - 1 bytes, then zeros up to the width.
  void FixedText(const std::string& text, size_t width);
  // int16 length including the terminating zero, then the bytes and the zero. The text is cut to capacity - 1
  // bytes (the reader's buffer must hold the terminator too) and never to more than kMaxCountedString.
  void CountedString(const std::string& text, size_t capacity = kMaxCountedString + 1);

  const std::vector<uint8_t>& Data() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }

  static constexpr size_t kMaxCountedString = 32766;

 private:
  std::vector<uint8_t> bytes_;
};

class BinReader {
 public:
  BinReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit BinReader(const std::vector<uint8_t>& data) : BinReader(data.data(), data.size()) {}

  uint8_t U8();
  int16_t I16();
  int32_t I32();
  long double Real80();
  // Copies `size` bytes; on a short read the destination is zero-filled and the reader fails.
  void Bytes(void* out, size_t size);
  void Skip(size_t size);
  // A fixed-width text field; the text ends at its first zero byte and holds at most width - 1 bytes (the last
  // byte is the terminator's place, as the writer leaves it), so reading and writing agree on the width.
  std::string FixedText(size_t width);
  // A counted string whose stored length (terminator included) must be positive, at most `capacity` (the
  // destination buffer's size) and within the data, and whose bytes must hold the terminating zero; anything
  // else fails the reader and gives "". The text ends at the first zero.
  std::string CountedString(size_t capacity);

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }

 private:
  bool Take(size_t size);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};
