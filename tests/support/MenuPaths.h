#pragma once
// Where a window's menu offers a command, as the user reads it: the menu texts from the menu bar down to the item,
// joined with " > " (UTF-8); empty when no item runs the command.
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "platform/Menu.h"

namespace menu_paths {

inline bool FindPath(const MenuNode& node, int command, std::vector<std::string>& path) {
  path.push_back(node.text);
  if (node.kind == MenuItemKind::Command && node.id == command) return true;
  for (const MenuNode& child : node.children) {
    if (FindPath(child, command, path)) return true;
  }
  path.pop_back();
  return false;
}

inline std::string MenuPath(const Menu& menu, int command) {
  std::vector<std::string> path;
  for (const MenuNode& popup : menu.Popups()) {
    if (FindPath(popup, command, path)) break;
  }
  std::string text;
  for (const std::string& piece : path) text += (text.empty() ? "" : " > ") + Cp1250ToUtf8(piece);
  return text;
}

}  // namespace menu_paths
