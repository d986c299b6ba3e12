/*
 * Finds entries in the tables that AllResources returns: strings by binary search on their number,
 * the named kinds by a linear search for the exact name. The results point into those tables and
 * nothing is copied, so callers must not free them. A failed search gives nullptr, except in
 * ResourceStringOrEmpty.
 */
#include "resources/Resources.h"

#include "resources/ResourceControls.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T, class Name>
const T* FindByName(const T* table, int count, Name name) {
  // strcmp must not be given a null pointer, so a wrapper without a name counts as not found.
  if (name.name == nullptr) return nullptr;
  for (int i = 0; i < count; ++i) {
    // The comparison is case-sensitive, and of two entries with the same name the first wins.
    if (std::strcmp(table[i].name, name.name) == 0) return &table[i];
  }
  return nullptr;
}

}  // namespace

const char* ResourceString(StringId name) {
  const int id = name.Number();
  const ResourceTables& all = AllResources();
  const StringEntry* end = all.strings + all.stringCount;
  // Needs the strings sorted by id. The search stops at the first id not below the one asked for,
  // hence both tests below: with ids 400 and 412, asking for 405 stops at 412 and gives nullptr,
  // and asking for 500 stops at the end.
  const StringEntry* it =
      std::lower_bound(all.strings, end, id, [](const StringEntry& e, int value) { return e.id < value; });
  return (it != end && it->id == id) ? it->text : nullptr;
}

const char* ResourceStringOrEmpty(StringId id) {
  const char* text = ResourceString(id);
  return text != nullptr ? text : "";
}

const MenuResource* FindMenuResource(MenuName name) {
  const ResourceTables& all = AllResources();
  return FindByName(all.menus, all.menuCount, name);
}

const AcceleratorResource* FindAcceleratorResource(AcceleratorName name) {
  const ResourceTables& all = AllResources();
  return FindByName(all.accelerators, all.acceleratorCount, name);
}

ControlId IdOfControl(const DialogControlResource& control) { return ControlId{control.id}; }

const DialogResource* FindDialogResource(DialogName name) {
  const ResourceTables& all = AllResources();
  return FindByName(all.dialogs, all.dialogCount, name);
}

const TextResource* FindTextResource(TextName name) {
  const ResourceTables& all = AllResources();
  return FindByName(all.texts, all.textCount, name);
}
