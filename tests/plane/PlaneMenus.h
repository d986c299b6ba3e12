#pragma once
// The plane windows' menus as a user walks them: the command of an item found by its popups' texts and its own
// text (UTF-8, the mnemonic marks and the "[key]" hints left out of the comparison).
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "resources/Resources.h"

// The item's text as read on the screen: without "&" and without a trailing key hint in brackets.
inline std::string ShownMenuText(const char* text) {
  std::string shown;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c != '&') shown += *c;
  }
  if (!shown.empty() && shown.back() == ']') {
    const std::size_t hint = shown.rfind('[');
    if (hint != std::string::npos) shown.erase(hint);
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return Cp1250ToUtf8(shown);
}

// The command id of the item reached through `path` (popup texts, then the item's text) in the menu; -1 when the
// walk fails at any point.
inline int MenuCommand(const char* menu, const std::vector<std::string>& path) {
  const MenuResource* resource = FindMenuResource(MenuName{menu});
  if (resource == nullptr || path.empty()) return -1;
  int depth = 0;
  std::size_t step = 0;
  for (int i = 0; i < resource->count; ++i) {
    const MenuItemResource& item = resource->items[i];
    if (item.depth < depth) return -1;  // the popup ended without the text
    if (item.depth != depth || item.kind == MenuItemKind::Separator) continue;
    if (ShownMenuText(item.text) != path[step]) continue;
    if (step + 1 == path.size()) return item.kind == MenuItemKind::Command ? item.id : -1;
    if (item.kind != MenuItemKind::Popup) return -1;
    ++step;
    ++depth;
  }
  return -1;
}
