#pragma once
// String-table ids as a type of their own. Code names its strings (STR_..., generated from the string table into
// resources/StringIds.h) and hands them to ResourceString; a bare number is no StringId, so it does not compile
// wherever a string is meant, whatever function it goes through.
class StringId {
 public:
  // No string: ResourceString finds nothing for it.
  constexpr StringId() = default;

  // An id that comes from data rather than from code: the generated names, the status messages (400 + code), a
  // history template's codes, a solid's row of the library table. tests/resources allows it nowhere else.
  static constexpr StringId FromTable(int id) {
    StringId s;
    s.id_ = id;
    return s;
  }

  constexpr int Number() const { return id_; }
  friend constexpr bool operator==(StringId, StringId) = default;

 private:
  int id_ = -1;
};

// Consecutive strings named together in the string table ("run STR_COLOUR_NAMES 30 54"): the colour names by
// palette index, the tips, the lines of the about box.
struct StringRun {
  StringId first;
  StringId last;

  constexpr int Count() const { return last.Number() - first.Number() + 1; }
  constexpr bool Holds(int index) const { return index >= 0 && index < Count(); }
  // The index-th string of the run; no string for an index outside it.
  constexpr StringId At(int index) const {
    return Holds(index) ? StringId::FromTable(first.Number() + index) : StringId();
  }
};
