#include "platform/Menu.h"

namespace {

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
    if (depth + 1 > open.size()) continue;  // malformed nesting cannot come out of the compiler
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

MenuNode* Menu::Find(int id) { return FindIn(popups_, id); }
const MenuNode* Menu::Find(int id) const { return FindIn(const_cast<std::vector<MenuNode>&>(popups_), id); }

bool Menu::Check(int id, bool checked) {
  MenuNode* node = Find(id);
  if (node == nullptr) return false;
  if (node->checked != checked) {
    node->checked = checked;
    Changed();
  }
  return true;
}

bool Menu::Enable(int id, bool enabled) {
  MenuNode* node = Find(id);
  if (node == nullptr) return false;
  if (node->enabled != enabled) {
    node->enabled = enabled;
    Changed();
  }
  return true;
}

bool Menu::SetText(int id, const std::string& text) {
  MenuNode* node = Find(id);
  if (node == nullptr) return false;
  if (node->text != text) {
    node->text = text;
    Changed();
  }
  return true;
}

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
