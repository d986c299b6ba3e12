#pragma once
// The compiled resources of the workbench: string table, menus, accelerators, dialogs and named texts.
// They are written as UTF-8 files under resources/ and compiled at build time into the tables below, with every
// text converted to code page 1250.
#include <cstdint>

#include "base/KeyCodes.h"
#include "base/StringId.h"

// Names of resources as they appear in code. The wrappers let the resource check find every use.
struct MenuName { const char* name; };
struct DialogName { const char* name; };
struct AcceleratorName { const char* name; };
struct TextName { const char* name; };

enum class MenuItemKind : uint8_t { Command, Popup, Separator };

// Menus are stored flat, depth first: a popup's items follow it with depth + 1.
struct MenuItemResource {
  uint8_t depth;
  MenuItemKind kind;
  int id;            // command id; 0 for popups and separators
  const char* text;  // code page 1250; "&" marks the mnemonic
  bool checked;      // starts with a check mark
  bool grayed;       // starts grayed
};

struct MenuResource {
  const char* name;
  const MenuItemResource* items;
  int count;
};

// Key codes and modifiers: base/KeyCodes.h.

struct AcceleratorEntry {
  int key;
  uint8_t modifiers;
  int command;
};

struct AcceleratorResource {
  const char* name;
  const AcceleratorEntry* entries;
  int count;
};

enum class ControlKind : uint8_t {
  Static, Edit, MultiEdit, Button, DefaultButton, CheckBox, Radio, ListBox, ComboBox, ScrollBar, GroupBox
};

// One control of a dialog. Controls are laid out automatically in their listed order; controls that share a
// row number stand side by side. `options` holds the remaining words of the control's line, one per line of the
// text (e.g. "width=30\nchecked\nitems=1|2|3"); a quoted value keeps its blanks (items="prvi red|drugi red").
struct DialogControlResource {
  ControlKind kind;
  int id;
  const char* text;
  int row;
  const char* options;
};

struct DialogResource {
  const char* name;
  const char* caption;
  const DialogControlResource* controls;
  int count;
};

struct TextResource {
  const char* name;
  const char* text;  // code page 1250, zero-terminated
};

// Lookups; each returns nullptr when the resource does not exist.
const char* ResourceString(StringId id);
// The same, but "" when the string does not exist.
const char* ResourceStringOrEmpty(StringId id);
const MenuResource* FindMenuResource(MenuName name);
const AcceleratorResource* FindAcceleratorResource(AcceleratorName name);
const DialogResource* FindDialogResource(DialogName name);
const TextResource* FindTextResource(TextName name);

// The whole tables, for checks and tools.
struct StringEntry {
  int id;
  const char* text;
};
struct ResourceTables {
  const StringEntry* strings;  // sorted by id
  int stringCount;
  const MenuResource* menus;
  int menuCount;
  const AcceleratorResource* accelerators;
  int acceleratorCount;
  const DialogResource* dialogs;
  int dialogCount;
  const TextResource* texts;
  int textCount;
};
const ResourceTables& AllResources();
