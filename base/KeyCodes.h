#pragma once
// The key codes and modifiers of the workbench, and the one table of key names. The resource compiler reads
// accelerator keys by these names ("Ctrl+Shift+F5"), the back ends map their own keys to these codes, and the
// accelerator tables hold them. Codes follow the usual virtual-key numbering: letters and digits are their ASCII
// capitals, F1 to F24 are 0x70 to 0x87.
#include <cstdint>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

enum KeyCode : int {
  kKeyBackspace = 0x08, kKeyTab = 0x09, kKeyEnter = 0x0D, kKeyEscape = 0x1B, kKeySpace = 0x20,
  kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23, kKeyHome = 0x24,
  kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
  kKeyInsert = 0x2D, kKeyDelete = 0x2E, kKeyPlus = 0x6B, kKeyMinus = 0x6D,
  kKeyF1 = 0x70, kKeyF2 = 0x71, kKeyF3 = 0x72, kKeyF4 = 0x73, kKeyF5 = 0x74, kKeyF6 = 0x75,
  kKeyF7 = 0x76, kKeyF8 = 0x77, kKeyF9 = 0x78, kKeyF10 = 0x79, kKeyF11 = 0x7A, kKeyF12 = 0x7B,
  kKeyF24 = 0x87,
};

inline constexpr int kFunctionKeyCount = kKeyF24 - kKeyF1 + 1;

enum AcceleratorModifier : uint8_t { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4 };

struct NamedKey {
  std::string_view name;
  KeyCode code;
  std::string_view label = {};  // what a menu label shows, when not the name
};

// Every key that has a name of its own; letters, digits and F1..F24 are named by themselves ("A", "7", "F11").
inline constexpr NamedKey kNamedKeys[] = {
    {"Backspace", kKeyBackspace}, {"Tab", kKeyTab},       {"Enter", kKeyEnter},
    {"Escape", kKeyEscape},       {"Space", kKeySpace},   {"PageUp", kKeyPageUp, "PgUp"},
    {"PageDown", kKeyPageDown, "PgDn"}, {"End", kKeyEnd}, {"Home", kKeyHome},
    {"Left", kKeyLeft},           {"Up", kKeyUp},         {"Right", kKeyRight},
    {"Down", kKeyDown},           {"Insert", kKeyInsert}, {"Delete", kKeyDelete, "Del"},
    {"Plus", kKeyPlus},           {"Minus", kKeyMinus},
};

struct NamedModifier {
  std::string_view name;
  AcceleratorModifier modifier;
};

inline constexpr NamedModifier kNamedModifiers[] = {{"Shift", kModShift}, {"Ctrl", kModCtrl}, {"Alt", kModAlt}};

// The code of a key name: a name of kNamedKeys, a capital letter, a digit, or F1 to F24. Nothing for any other
// text.
constexpr std::optional<int> KeyCodeFromName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.code;
  }
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    return name[0];
  }
  if ((name.size() == 2 || name.size() == 3) && name[0] == 'F') {
    int number = 0;
    for (const char digit : name.substr(1)) {
      if (digit < '0' || digit > '9') return std::nullopt;
      number = number * 10 + (digit - '0');
    }
    if (number >= 1 && number <= kFunctionKeyCount) return kKeyF1 + number - 1;
  }
  return std::nullopt;
}

// The key as a menu label shows it ("PgDn", "F2", "Q"); empty for a code without a name.
constexpr std::string_view KeyLabel(int code) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.code == code) return key.label.empty() ? key.name : key.label;
  }
  constexpr std::string_view kSingles = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (size_t i = 0; i < kSingles.size(); ++i) {
    if (kSingles[i] == code) return kSingles.substr(i, 1);
  }
  constexpr std::string_view kFunctionKeys[] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
  static_assert(std::size(kFunctionKeys) == kFunctionKeyCount);
  if (code >= kKeyF1 && code <= kKeyF24) return kFunctionKeys[code - kKeyF1];
  return {};
}

constexpr std::optional<AcceleratorModifier> ModifierFromName(std::string_view name) {
  for (const NamedModifier& modifier : kNamedModifiers) {
    if (modifier.name == name) return modifier.modifier;
  }
  return std::nullopt;
}
