#pragma once
// Key codes, numbered like the usual virtual keys (letters and digits are their ASCII capitals).
enum KeyCode : int {
  kKeyBackspace = 0x08, kKeyTab = 0x09, kKeyEnter = 0x0D, kKeyEscape = 0x1B, kKeySpace = 0x20,
  kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23, kKeyHome = 0x24,
  kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
  kKeyInsert = 0x2D, kKeyDelete = 0x2E, kKeyPlus = 0x6B, kKeyMinus = 0x6D,
  kKeyF1 = 0x70, kKeyF2 = 0x71, kKeyF3 = 0x72, kKeyF4 = 0x73, kKeyF5 = 0x74, kKeyF6 = 0x75,
  kKeyF7 = 0x76, kKeyF8 = 0x77, kKeyF9 = 0x78, kKeyF10 = 0x79, kKeyF11 = 0x7A, kKeyF12 = 0x7B,
};
