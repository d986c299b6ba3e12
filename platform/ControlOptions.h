#pragma once
// The options of a dialog control as the resource compiler keeps them: one option a line, either a flag
// ("password", "checked") or key=value ("width=30", "items=1|2|3").
#include <optional>
#include <string>
#include <string_view>

class ControlOptions {
 public:
  // Null stands for no options (descriptions made in code may leave them out).
  explicit ControlOptions(const char* options) : text_(options != nullptr ? options : "") {}

  bool Has(std::string_view flag) const;
  std::optional<std::string> Value(std::string_view key) const;
  // The value as a non-negative decimal number; `fallback` when missing or not a number.
  int Number(std::string_view key, int fallback) const;

 private:
  std::string_view text_;
};
