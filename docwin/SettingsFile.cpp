#include "docwin/SettingsFile.h"

#include <cstring>

void WriteIniSettingsBlock(BinWriter& out, const SettingsAreas& areas, const std::string& lastPath) {
  for (const auto* area : {&areas.a, &areas.b, &areas.c}) {
    for (int32_t value : *area) out.I32(value);
  }
  for (const auto* area : {&areas.d, &areas.e, &areas.f}) {
    for (Real value : *area) out.Real80(value);
  }
  for (const auto* area : {&areas.g, &areas.h, &areas.i}) out.Bytes(area->data(), area->size());
  // A path too long for its field is not kept at all: cut, it would name another file.
  out.FixedText(lastPath.size() < kPathFieldSize ? lastPath : std::string(), kPathFieldSize);
}

bool ReadIniSettingsBlock(BinReader& in, SettingsAreas& areas, std::string& lastPath) {
  for (auto* area : {&areas.a, &areas.b, &areas.c}) {
    for (int32_t& value : *area) value = in.I32();
  }
  for (auto* area : {&areas.d, &areas.e, &areas.f}) {
    for (Real& value : *area) value = in.Real80();
  }
  for (auto* area : {&areas.g, &areas.h, &areas.i}) in.Bytes(area->data(), area->size());
  // A path that fills the whole field has lost its end (the writer never stores one): cut to the field, it would
  // name another file, so it is dropped as the writer drops it.
  std::array<char, kPathFieldSize> field{};
  in.Bytes(field.data(), field.size());
  const size_t length = strnlen(field.data(), field.size());
  lastPath = length < field.size() ? std::string(field.data(), length) : std::string();
  return in.Ok();
}
