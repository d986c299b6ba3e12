#pragma once
// The special windows' menus as a user walks them (the plane windows' walk, tests/plane/PlaneMenus.h), and the keys
// of an accelerator table.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "base/TextEncoding.h"
#include "platform/Window.h"
#include "resources/Resources.h"
#include "tests/plane/PlaneMenus.h"

struct MenuPathCase {
  std::vector<std::string> path;
  int command;
};

// Every item is where the user looks for it, and the window handles its command.
inline void ExpectMenuItems(const Window& window, const char* menu, std::span<const MenuPathCase> items) {
  for (const MenuPathCase& item : items) {
    std::string where;
    for (const std::string& step : item.path) where += step + " > ";
    EXPECT_EQ(MenuCommand(menu, item.path), item.command) << where;
    EXPECT_TRUE(window.HasCommandHandler(item.command)) << where << "has no handler";
  }
}

// The accelerator table gives the key with the modifiers to the command.
inline void ExpectAccelerator(const char* table, int key, uint8_t modifiers, int command) {
  const AcceleratorResource* resource = FindAcceleratorResource(AcceleratorName{table});
  ASSERT_NE(resource, nullptr) << table;
  for (int i = 0; i < resource->count; ++i) {
    const AcceleratorEntry& entry = resource->entries[i];
    if (entry.key == key && entry.modifiers == modifiers) {
      EXPECT_EQ(entry.command, command) << table << " key " << key;
      return;
    }
  }
  ADD_FAILURE() << table << " has no key " << key << " with modifiers " << int{modifiers};
}
