/*
 * Turns the flat item list of a menu resource into a tree, then finds and changes its commands by
 * id. Lookups walk the tree afresh each time, so there is no index to keep in step. Check, Enable
 * and SetText share one setter, which reports to the listener. The last part works on plain title
 * strings, apart from the tree, and picks the letters that open the menus of a bar.
 */
#include "platform/Menu.h"

#include <cctype>
#include <set>

namespace {

// Only commands match; a popup's own id is passed over, but its children are searched. With a
// duplicate id the first in depth-first order wins.
MenuNode* FindIn(std::vector<MenuNode>& nodes, int id) {
  for (MenuNode& node : nodes) {
    if (node.kind == MenuItemKind::Command && node.id == id) return &node;
    if (MenuNode* found = FindIn(node.children, id)) return found;
  }
  return nullptr;
}

void CollectIds(const std::vector<MenuNode>& nodes, std::vector<int>& ids) {
  for (const MenuNode& node : nodes) {
    if (node.kind == MenuItemKind::Command) ids.push_back(node.id);
    CollectIds(node.children, ids);
  }
}

}  // namespace

Menu Menu::FromResource(MenuName name) {
  Menu menu;
  const MenuResource* resource = FindMenuResource(name);
  if (resource == nullptr) return menu;
  // Items come depth first; keep a stack of the open popups' child lists.
  std::vector<std::vector<MenuNode>*> open{&menu.popups_};
  for (int i = 0; i < resource->count; ++i) {
    const MenuItemResource& item = resource->items[i];
    const size_t depth = item.depth;
    // Past this check the resize below can only shrink the stack, so it never adds a null list
    // pointer.
    if (depth + 1 > open.size()) continue;  // malformed nesting cannot come out of the compiler
    // Back to the list at this item's depth. Appending to that list may move its nodes, which
    // would leave pointers to their child lists dangling, but those deeper pointers have just been
    // dropped.
    open.resize(depth + 1);
    MenuNode node;
    node.kind = item.kind;
    node.id = item.id;
    node.text = item.text;
    node.checked = item.checked;
    node.enabled = !item.grayed;
    open.back()->push_back(std::move(node));
    if (item.kind == MenuItemKind::Popup) open.push_back(&open.back()->back().children);
  }
  return menu;
}

// A node changed through this pointer does not reach the listener; the setters below do.
MenuNode* Menu::Find(int id) { return FindIn(popups_, id); }
const MenuNode* Menu::Find(int id) const { return FindIn(const_cast<std::vector<MenuNode>&>(popups_), id); }

template <typename Value>
bool Menu::SetField(int id, Value MenuNode::*field, const Value& value) {
  MenuNode* node = Find(id);
  if (node == nullptr) return false;
  // An equal value still returns true: the result tells whether the id exists, not whether
  // anything changed.
  if (node->*field != value) {
    node->*field = value;
    Changed();
  }
  return true;
}

bool Menu::Check(int id, bool checked) { return SetField(id, &MenuNode::checked, checked); }

bool Menu::Enable(int id, bool enabled) { return SetField(id, &MenuNode::enabled, enabled); }

bool Menu::SetText(int id, const std::string& text) { return SetField(id, &MenuNode::text, text); }

bool Menu::IsChecked(int id) const {
  const MenuNode* node = Find(id);
  return node != nullptr && node->checked;
}

bool Menu::IsEnabled(int id) const {
  const MenuNode* node = Find(id);
  return node != nullptr && node->enabled;
}

std::vector<int> Menu::CommandIds() const {
  std::vector<int> ids;
  CollectIds(popups_, ids);
  return ids;
}

void Menu::Changed() {
  if (listener_) listener_();
}

namespace {

// Letters and digits of code page 1250, folded to one case; 0 for anything else.
unsigned char FoldedLetter(unsigned char c) {
  if (c < 0x80) return std::isalnum(c) ? static_cast<unsigned char>(std::tolower(c)) : 0;
  // Capitals here lie 0x20 below their small letters, so 0xC8 becomes 0xE8; 0xD7 and 0xF7 are the
  // multiplication and division signs.
  if (c >= 0xC0) return c == 0xD7 || c == 0xF7 ? 0 : static_cast<unsigned char>(c < 0xE0 ? c + 0x20 : c);
  switch (c) {
    case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F: return static_cast<unsigned char>(c + 0x10);
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: return c;
    case 0xA3: return 0xB3;
    case 0xA5: return 0xB9;
    case 0xAA: return 0xBA;
    case 0xAF: return 0xBF;
    case 0xBC: return 0xBE;
    case 0xB3: case 0xB9: case 0xBA: case 0xBF: case 0xBE: return c;
    default: return 0;
  }
}

// The position of the letter the title marks itself, or npos.
size_t OwnMnemonic(const std::string& title) {
  // A single '&' at the very end marks nothing. In "A&&B&C" the pair is skipped and the result is
  // 5, the 'C'.
  for (size_t i = 0; i + 1 < title.size(); ++i) {
    if (title[i] != '&') continue;
    if (title[i + 1] != '&') return i + 1;
    ++i;  // "&&" is a plain '&'
  }
  return std::string::npos;
}

}  // namespace

std::vector<std::string> MenuBarTitlesWithMnemonics(const std::vector<std::string>& titles) {
  // Letters that titles mark themselves are collected from the whole bar first, so an earlier
  // title cannot take one that a later title claims.
  std::set<unsigned char> taken;
  for (const std::string& title : titles) {
    const size_t own = OwnMnemonic(title);
    if (own != std::string::npos) taken.insert(FoldedLetter(static_cast<unsigned char>(title[own])));
  }
  std::vector<std::string> shown;
  for (const std::string& title : titles) {
    if (OwnMnemonic(title) != std::string::npos) {
      shown.push_back(title);
      continue;
    }
    size_t first = std::string::npos;
    size_t chosen = std::string::npos;
    for (size_t i = 0; i < title.size() && chosen == std::string::npos; ++i) {
      const unsigned char letter = FoldedLetter(static_cast<unsigned char>(title[i]));
      if (letter == 0) continue;
      if (first == std::string::npos) first = i;
      if (taken.count(letter) == 0) chosen = i;
    }
    // With "File", "Format", "Font" the marks fall on F, o and n. A title whose letters are all
    // taken shares its first one.
    if (chosen == std::string::npos) chosen = first;
    if (chosen == std::string::npos) {
      shown.push_back(title);
      continue;
    }
    taken.insert(FoldedLetter(static_cast<unsigned char>(title[chosen])));
    shown.push_back(title.substr(0, chosen) + "&" + title.substr(chosen));
  }
  return shown;
}
