#pragma once
// One description of a record's file fields, used by its writer, its reader and its size, so that a field can
// never be written in one order and read in another.
//
// A record type describes itself with a function template found by argument-dependent lookup:
//
//   template <typename Fields, RecordOf<PenSpec> Pen>
//   constexpr void DescribeFields(Fields& io, Pen& pen) { io.Field(pen.color); io.Field(pen.width); ... }
//
// `Pen` is const for the writer and the sizer and mutable for the reader. Field types map to file forms:
// int16_t (short) 2 bytes, uint8_t 1, int32_t 4, long double the 10-byte real, a char array a fixed text field of
// its size (the text holds at most size - 1 bytes), any other array element by element, and a class its own
// description. `Link(n)` is a pointer of the file that is written as zeros and ignored when read.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/BinaryIo.h"

template <typename T, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

namespace record_fields {

template <typename T>
inline constexpr bool kIsText = std::is_array_v<T> && std::rank_v<T> == 1 && std::same_as<std::remove_extent_t<T>, char>;

template <typename T>
inline constexpr bool kIsNumber = std::same_as<T, int16_t> || std::same_as<T, uint8_t> || std::same_as<T, int32_t> ||
                                  std::same_as<T, long double>;

}  // namespace record_fields

class FieldWriter {
 public:
  explicit FieldWriter(BinWriter& out) : out_(out) {}

  template <typename T>
  void Field(const T& value) {
    if constexpr (std::same_as<T, int16_t>) {
      out_.I16(value);
    } else if constexpr (std::same_as<T, uint8_t>) {
      out_.U8(value);
    } else if constexpr (std::same_as<T, int32_t>) {
      out_.I32(value);
    } else if constexpr (std::same_as<T, long double>) {
      out_.Real80(value);
    } else if constexpr (record_fields::kIsText<T>) {
      out_.FixedText(std::string(value, strnlen(value, std::extent_v<T> - 1)), std::extent_v<T>);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& element : value) Field(element);
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  void Link(std::size_t size) { out_.Zeros(size); }

 private:
  BinWriter& out_;
};

class FieldReader {
 public:
  explicit FieldReader(BinReader& in) : in_(in) {}

  template <typename T>
  void Field(T& value) {
    static_assert(!std::is_const_v<T>, "a reader fills a mutable record");
    if constexpr (std::same_as<T, int16_t>) {
      value = in_.I16();
    } else if constexpr (std::same_as<T, uint8_t>) {
      value = in_.U8();
    } else if constexpr (std::same_as<T, int32_t>) {
      value = in_.I32();
    } else if constexpr (std::same_as<T, long double>) {
      value = in_.Real80();
    } else if constexpr (record_fields::kIsText<T>) {
      const std::string text = in_.FixedText(std::extent_v<T>);
      std::memset(value, 0, std::extent_v<T>);
      std::memcpy(value, text.data(), text.size());
    } else if constexpr (std::is_array_v<T>) {
      for (auto& element : value) Field(element);
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  void Link(std::size_t size) { in_.Skip(size); }

 private:
  BinReader& in_;
};

// Counts the bytes of a record's file form at compile time: FileSizeOf<Record>().
class FieldSizer {
 public:
  template <typename T>
  constexpr void Field(const T& value) {
    if constexpr (std::same_as<T, long double>) {
      size_ += 10;
    } else if constexpr (record_fields::kIsNumber<T>) {
      size_ += sizeof(T);
    } else if constexpr (record_fields::kIsText<T>) {
      size_ += std::extent_v<T>;
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& element : value) Field(element);
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  constexpr void Link(std::size_t size) { size_ += size; }
  constexpr std::size_t Size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

template <typename Record>
constexpr std::size_t FileSizeOf() {
  FieldSizer sizer;
  const Record record{};
  sizer.Field(record);
  return sizer.Size();
}
