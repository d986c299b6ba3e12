#pragma once
// One description of a record's file fields, used by its writer, its reader and its size, so that a field can
// never be written in one order and read in another.
//
// A record type describes itself with a function template found by argument-dependent lookup:
//
//   template <typename Fields, RecordOf<PenSpec> Pen>
//   constexpr void DescribeFields(Fields& io, Pen& pen) { io.Field(pen.color); io.Field(pen.width); ... }
//
// `Pen` is const for the writer and the sizer and mutable for the reader.
//
// Field(value) takes the file form from the type: int16_t 2 bytes, uint8_t 1, bool 1 (0 or 1; any other byte
// reads as true), int32_t and uint32_t 4, long double the 10-byte real, a char array a fixed text field of its
// size (the text holds at most size - 1 bytes), any other array or std::array element by element, and a class
// its own description.
//
// Fields whose form the type does not tell:
//   Text(text, width)            a std::string in a fixed text field: written cut to width - 1 bytes and filled
//                                with zeros; read up to its first zero, at most width - 1 bytes.
//   TerminatedText(text, width)  the same, but a field without a zero byte fails the reader.
//   TerminatedText(chars)        a char array (or an array of char arrays) in fixed text fields of its size,
//                                each of which must hold a zero byte, or the reader fails.
//   UncutText(text, width)       the same, but a field without a zero byte reads as no text: a text kept whole
//                                or not at all (a path cut short would name another file).
//   RawText(chars)               a std::array<char, N> kept byte for byte, bytes after the terminator too; the
//                                reader makes the last byte a zero.
//   Counted(text, capacity)      a counted string (BinWriter::CountedString); its size varies, so a record that
//                                holds one has no FileSizeOf.
//   Elements(array, count)       the first `count` elements of an array, `count` being an earlier field of the
//                                same record; a count below 0 or beyond the array fails the reader.
//   Link(n)                      a pointer of the file: n zero bytes written, skipped when read.
//   Reserved(n)                  n bytes kept free: written as zeros, skipped when read.
//
// A field the file holds only when an earlier field of the same record says so is described under a plain `if`
// on that field: the writer and the sizer see the value written, the reader the value just read. Such a record
// is read with ReadRecordOver, so that a field the file leaves out keeps the value it had, and sized with
// FileSizeOf(record).
//
// WriteRecord and ReadRecord move one record; WriteRecordList and ReadRecordList a list block (an int16 count,
// then the records).
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/BinaryIo.h"

template <typename T, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

namespace record_fields {

template <typename T>
inline constexpr bool kIsText = std::is_array_v<T> && std::rank_v<T> == 1 && std::same_as<std::remove_extent_t<T>, char>;

template <typename T>
inline constexpr bool kIsNumber = std::same_as<T, int16_t> || std::same_as<T, uint8_t> || std::same_as<T, bool> ||
                                  std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
                                  std::same_as<T, long double>;

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T>
inline constexpr bool kIsSequence = (std::is_array_v<T> && !kIsText<T>) || IsStdArray<T>::value;

template <typename T>
inline constexpr std::size_t kFileSizeOfNumber = std::same_as<T, long double> ? 10 : sizeof(T);

// The number of elements of an array or std::array.
template <typename T>
constexpr std::size_t ElementCount(const T& sequence) {
  return static_cast<std::size_t>(std::end(sequence) - std::begin(sequence));
}

// A count field as the number of elements it stands for, within 0 .. `most`; false when it lies outside.
template <typename Count>
constexpr bool CountWithin(Count count, std::size_t most, std::size_t& elements) {
  static_assert(std::is_integral_v<Count> && std::is_signed_v<Count>, "a count is a signed integer field");
  if (count < 0 || static_cast<std::make_unsigned_t<Count>>(count) > most) return false;
  elements = static_cast<std::size_t>(count);
  return true;
}

template <typename>
inline constexpr bool kNoFixedSize = false;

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
    } else if constexpr (std::same_as<T, bool>) {
      out_.U8(value ? 1 : 0);
    } else if constexpr (std::same_as<T, int32_t>) {
      out_.I32(value);
    } else if constexpr (std::same_as<T, uint32_t>) {
      out_.I32(static_cast<int32_t>(value));
    } else if constexpr (std::same_as<T, long double>) {
      out_.Real80(value);
    } else if constexpr (record_fields::kIsText<T>) {
      out_.FixedText(std::string(value, strnlen(value, std::extent_v<T> - 1)), std::extent_v<T>);
    } else if constexpr (record_fields::kIsSequence<T>) {
      for (const auto& element : value) Field(element);
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  void Text(const std::string& text, std::size_t width) { out_.FixedText(text, width); }
  void TerminatedText(const std::string& text, std::size_t width) { out_.FixedText(text, width); }
  template <typename Chars>
    requires std::is_array_v<Chars>
  void TerminatedText(const Chars& chars) {
    Field(chars);
  }
  void UncutText(const std::string& text, std::size_t width) { out_.FixedText(text, width); }
  template <std::size_t N>
  void RawText(const std::array<char, N>& chars) {
    out_.Bytes(chars.data(), N);
  }
  void Counted(const std::string& text, std::size_t capacity) { out_.CountedString(text, capacity); }

  template <typename Sequence, typename Count>
  void Elements(const Sequence& sequence, Count count) {
    std::size_t elements = 0;
    // A count the array cannot hold is the caller's fault; no more than the array is written.
    if (!record_fields::CountWithin(count, record_fields::ElementCount(sequence), elements)) {
      elements = count < 0 ? 0 : record_fields::ElementCount(sequence);
    }
    for (std::size_t i = 0; i < elements; ++i) Field(sequence[i]);
  }

  void Link(std::size_t size) { out_.Zeros(size); }
  void Reserved(std::size_t size) { out_.Zeros(size); }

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
    } else if constexpr (std::same_as<T, bool>) {
      value = in_.U8() != 0;
    } else if constexpr (std::same_as<T, int32_t>) {
      value = in_.I32();
    } else if constexpr (std::same_as<T, uint32_t>) {
      value = static_cast<uint32_t>(in_.I32());
    } else if constexpr (std::same_as<T, long double>) {
      value = in_.Real80();
    } else if constexpr (record_fields::kIsText<T>) {
      const std::string text = in_.FixedText(std::extent_v<T>);
      std::memset(value, 0, std::extent_v<T>);
      std::memcpy(value, text.data(), text.size());
    } else if constexpr (record_fields::kIsSequence<T>) {
      for (auto& element : value) Field(element);
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  void Text(std::string& text, std::size_t width) { text = in_.FixedText(width); }

  void TerminatedText(std::string& text, std::size_t width) {
    if (!WholeText(text, width)) in_.Fail();  // more than the field can give back
  }

  template <typename Chars>
    requires std::is_array_v<Chars>
  void TerminatedText(Chars& chars) {
    if constexpr (record_fields::kIsText<Chars>) {
      std::string text;
      TerminatedText(text, std::extent_v<Chars>);
      std::memset(chars, 0, std::extent_v<Chars>);
      std::memcpy(chars, text.data(), text.size());
    } else {
      for (auto& field : chars) TerminatedText(field);
    }
  }

  void UncutText(std::string& text, std::size_t width) {
    if (!WholeText(text, width)) text.clear();
  }

  template <std::size_t N>
  void RawText(std::array<char, N>& chars) {
    static_assert(N > 0, "a text field holds at least its terminator");
    in_.Bytes(chars.data(), N);
    chars[N - 1] = 0;  // a text that fills its field still ends inside it
  }

  void Counted(std::string& text, std::size_t capacity) { text = in_.CountedString(capacity); }

  template <typename Sequence, typename Count>
  void Elements(Sequence& sequence, Count count) {
    std::size_t elements = 0;
    if (!record_fields::CountWithin(count, record_fields::ElementCount(sequence), elements)) {
      in_.Fail();  // the count would run past the array: nothing more of the record is read
      return;
    }
    for (std::size_t i = 0; i < elements; ++i) Field(sequence[i]);
  }

  void Link(std::size_t size) { in_.Skip(size); }
  void Reserved(std::size_t size) { in_.Skip(size); }

 private:
  // The text up to the field's first zero; false, and the text empty, when the field holds no zero.
  bool WholeText(std::string& text, std::size_t width) {
    std::vector<char> field(width);
    in_.Bytes(field.data(), width);
    const std::size_t length = strnlen(field.data(), width);
    if (length == width) {
      text.clear();
      return false;
    }
    text.assign(field.data(), length);
    return true;
  }

  BinReader& in_;
};

template <typename Record>
consteval std::size_t FileSizeOf();

namespace record_fields {

template <typename T>
struct SequenceOf;
template <typename T, std::size_t N>
struct SequenceOf<T[N]> {
  using Element = T;
  static constexpr std::size_t kLength = N;
};
template <typename T, std::size_t N>
struct SequenceOf<std::array<T, N>> {
  using Element = T;
  static constexpr std::size_t kLength = N;
};

}  // namespace record_fields

// Counts the bytes of a record's file form: FileSizeOf<Record>() while compiling, for a record of fixed form, or
// FileSizeOf(record) for one whose counts (Elements) or form flags decide its size. The sizer takes the size of
// a whole array from its type, so it calls nothing on the array.
class FieldSizer {
 public:
  template <typename T>
  constexpr void Field(const T& value) {
    if constexpr (record_fields::kIsNumber<T>) {
      size_ += record_fields::kFileSizeOfNumber<T>;
    } else if constexpr (record_fields::kIsText<T>) {
      size_ += std::extent_v<T>;
    } else if constexpr (record_fields::kIsSequence<T>) {
      using Sequence = record_fields::SequenceOf<T>;
      size_ += Sequence::kLength * SizeOfElement<typename Sequence::Element>();
    } else {
      static_assert(std::is_class_v<T>, "no file form for this field type");
      DescribeFields(*this, value);
    }
  }

  constexpr void Text(const std::string&, std::size_t width) { size_ += width; }
  constexpr void TerminatedText(const std::string&, std::size_t width) { size_ += width; }
  // The bytes of the fields from the type alone: the sizer calls nothing on the array.
  template <typename Chars>
    requires std::is_array_v<Chars>
  constexpr void TerminatedText(const Chars&) {
    size_ += sizeof(Chars);
  }
  constexpr void UncutText(const std::string&, std::size_t width) { size_ += width; }
  template <std::size_t N>
  constexpr void RawText(const std::array<char, N>&) {
    size_ += N;
  }
  template <typename Text>
  constexpr void Counted(const Text&, std::size_t) {
    static_assert(record_fields::kNoFixedSize<Text>, "a record with a counted string has no fixed size");
  }

  template <typename Sequence, typename Count>
  constexpr void Elements(const Sequence& sequence, Count count) {
    std::size_t elements = 0;
    record_fields::CountWithin(count, record_fields::ElementCount(sequence), elements);
    for (std::size_t i = 0; i < elements; ++i) Field(sequence[i]);
  }

  constexpr void Link(std::size_t size) { size_ += size; }
  constexpr void Reserved(std::size_t size) { size_ += size; }
  constexpr std::size_t Size() const { return size_; }

 private:
  template <typename Element>
  static consteval std::size_t SizeOfElement() {
    if constexpr (record_fields::kIsNumber<Element>) {
      return record_fields::kFileSizeOfNumber<Element>;
    } else if constexpr (record_fields::kIsText<Element>) {
      return std::extent_v<Element>;
    } else if constexpr (record_fields::kIsSequence<Element>) {
      using Sequence = record_fields::SequenceOf<Element>;
      return Sequence::kLength * SizeOfElement<typename Sequence::Element>();
    } else {
      return FileSizeOf<Element>();
    }
  }

  std::size_t size_ = 0;
};

template <typename Record>
constexpr std::size_t FileSizeOf(const Record& record) {
  FieldSizer sizer;
  sizer.Field(record);
  return sizer.Size();
}

namespace record_fields {

// Storage shaped like a record but holding none: the sizer only names the fields (a std::string member cannot
// be made in a constant expression by every compiler), so it may walk this.
template <typename Record>
union RecordShape {
  Record record;
  char none;
  constexpr RecordShape() : none() {}
  constexpr ~RecordShape() {}
};

}  // namespace record_fields

// A description that looks at a field's value (Elements, a form flag) cannot be sized so: the compiler refuses
// it, and such a record takes FileSizeOf(record).
template <typename Record>
consteval std::size_t FileSizeOf() {
  const record_fields::RecordShape<Record> shape;
  FieldSizer sizer;
  sizer.Field(shape.record);
  return sizer.Size();
}

template <typename Record>
void WriteRecord(BinWriter& out, const Record& record) {
  FieldWriter writer(out);
  writer.Field(record);
}

// Accepts every record that was read whole.
inline constexpr auto kAnyRecord = [](const auto&) { return true; };

// Reads `scratch`'s fields from the file over what it holds, and takes it into `target` only when the reader is
// still good and `sound` accepts it; otherwise the reader fails, the target stays as it was and the result is false.
template <typename Record, typename Sound>
bool ReadRecordThrough(BinReader& in, Record scratch, Record& target, Sound sound) {
  FieldReader reader(in);
  reader.Field(scratch);
  if (!in.Ok() || !sound(std::as_const(scratch))) {
    in.Fail();
    return false;
  }
  target = std::move(scratch);
  return true;
}

// Reads one record into a fresh default record (what the file does not hold, such as a list link, keeps its
// default) and takes it over only when it was read whole and `sound` accepts it.
template <typename Record, typename Sound = decltype(kAnyRecord)>
bool ReadRecord(BinReader& in, Record& target, Sound sound = kAnyRecord) {
  return ReadRecordThrough(in, Record{}, target, sound);
}

// As ReadRecord, but the record is read over a copy of `target` rather than a fresh one: a field the file does
// not hold (left out by a flag of the record) keeps the value `target` had.
template <typename Record, typename Sound = decltype(kAnyRecord)>
bool ReadRecordOver(BinReader& in, Record& target, Sound sound = kAnyRecord) {
  return ReadRecordThrough(in, Record(target), target, sound);
}

// The list block: the int16 count, then the records in list order. At most `most` records are written (the
// count must never say more than a reader takes).
inline constexpr std::size_t kMostListRecords = 32767;

template <typename Record>
void WriteRecordList(BinWriter& out, const std::vector<Record>& list, std::size_t most = kMostListRecords) {
  const std::size_t count = std::min({list.size(), most, kMostListRecords});
  out.I16(static_cast<int16_t>(count));
  for (std::size_t i = 0; i < count; ++i) WriteRecord(out, list[i]);
}

// Reads a list block into `list`. A negative count, one beyond `most`, one whose records the bytes left cannot
// hold, or a short or unsound record (`sound` as for ReadRecord) fails the reader, returns false and leaves
// `list` as it was.
template <typename Record, typename Sound = decltype(kAnyRecord)>
bool ReadRecordList(BinReader& in, std::vector<Record>& list, Sound sound = kAnyRecord,
                    std::size_t most = kMostListRecords) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) > most ||
      static_cast<std::size_t>(count) > in.Remaining() / FileSizeOf<Record>()) {
    in.Fail();
    return false;
  }
  std::vector<Record> read(static_cast<std::size_t>(count));
  for (Record& record : read) {
    if (!ReadRecord(in, record, sound)) return false;
  }
  list = std::move(read);
  return true;
}
