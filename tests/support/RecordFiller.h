#pragma once
// Fills every field of a record through its own file description (base/RecordFields.h) with a value of its own:
// the n-th field met gets n (texts "f<n>", flags alternately true and false), so that a field moved, left out on
// one side or read into another shows as a wrong value.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "base/RecordFields.h"

class RecordFiller {
 public:
  template <typename T>
  void Field(T& value) {
    if constexpr (std::same_as<T, bool>) {
      value = ++next_ % 2 == 1;
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(++next_);
    } else if constexpr (std::same_as<T, long double>) {
      value = ++next_ + 0.25L;
    } else if constexpr (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char>) {
      std::snprintf(value, std::extent_v<T>, "f%d", ++next_);
    } else if constexpr (std::is_array_v<T> || record_fields::IsStdArray<T>::value) {
      for (auto& element : value) Field(element);
    } else {
      DescribeFields(*this, value);
    }
  }

  void Text(std::string& text, std::size_t width) { text = Name(width); }
  void TerminatedText(std::string& text, std::size_t width) { text = Name(width); }
  template <typename Chars>
    requires std::is_array_v<Chars>
  void TerminatedText(Chars& chars) {
    Field(chars);
  }
  void UncutText(std::string& text, std::size_t width) { text = Name(width); }
  void Counted(std::string& text, std::size_t capacity) { text = Name(capacity); }
  template <std::size_t N>
  void RawText(std::array<char, N>& chars) {
    chars.fill(0);
    const std::string name = Name(N);
    for (std::size_t i = 0; i < name.size(); ++i) chars[i] = name[i];
  }
  // The count field was filled before; it keeps its value and the elements it counts are filled.
  template <typename Sequence, typename Count>
  void Elements(Sequence& sequence, Count count) {
    std::size_t elements = 0;
    if (!record_fields::CountWithin(count, record_fields::ElementCount(sequence), elements)) return;
    for (std::size_t i = 0; i < elements; ++i) Field(sequence[i]);
  }
  void Link(std::size_t) {}
  void Reserved(std::size_t) {}

 private:
  // "f<n>", cut to what a field of `width` bytes holds.
  std::string Name(std::size_t width) {
    ++next_;
    std::string name = "f" + std::to_string(next_);
    return name.substr(0, width == 0 ? 0 : width - 1);
  }

  int next_ = 0;
};

template <typename Record>
Record FilledRecord() {
  Record record{};
  RecordFiller filler;
  filler.Field(record);
  return record;
}
