#pragma once
// A window's menu bar as a tree, built from a menu resource. The back ends show it; the window's code checks,
// grays and renames items by command id. Every change is reported to the listener so the screen follows.
#include "resources/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MenuNode {
  MenuItemKind kind = MenuItemKind::Command;
  int id = 0;
  std::string text;  // code page 1250
  bool checked = false;
  bool enabled = true;
  std::vector<MenuNode> children;
};

// The titles of a menu bar as the keyboard reaches them: '&' marks the letter that opens a menu with Alt ("&&" is
// a plain '&'). A title that marks a letter of its own keeps it; any other gets its first letter or digit marked,
// or, when an earlier title already has that letter, its first letter that no other title has.
std::vector<std::string> MenuBarTitlesWithMnemonics(const std::vector<std::string>& titles);

class Menu {
 public:
  Menu() = default;
  // The top-level popups of the resource; an unknown name gives an empty menu.
  static Menu FromResource(MenuName name);

  const std::vector<MenuNode>& Popups() const { return popups_; }
  std::vector<MenuNode>& Popups() { return popups_; }

  MenuNode* Find(int id);
  const MenuNode* Find(int id) const;

  // Each returns false when no item has the id.
  bool Check(int id, bool checked);
  bool Enable(int id, bool enabled);
  bool SetText(int id, const std::string& text);
  bool IsChecked(int id) const;
  bool IsEnabled(int id) const;

  // Called after every change.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // Every command id in the menu, depth first.
  std::vector<int> CommandIds() const;

 private:
  void Changed();
  // Sets the field of the item with the id; listeners hear of it only when the value changes.
  template <typename Value>
  bool SetField(int id, Value MenuNode::*field, const Value& value);

  std::vector<MenuNode> popups_;
  std::function<void()> listener_;
};
