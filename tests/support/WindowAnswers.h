#pragma once
// What a window test reads of the program's answers on the headless back end: the texts of the message boxes shown
// (in UTF-8, as the tests write them), the box text of a status, and whether a window offers or checks a command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "platform/CommandRouting.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/Resources.h"

// The texts of every message box shown so far, oldest first.
inline std::vector<std::string> BoxTexts(const HeadlessBackend& backend) {
  std::vector<std::string> texts;
  for (const auto& box : backend.MessageBoxes()) texts.push_back(Cp1250ToUtf8(box.text));
  return texts;
}

// The text of the last message box shown; empty when none was shown.
inline std::string LastBoxText(const HeadlessBackend& backend) {
  return backend.MessageBoxes().empty() ? std::string() : Cp1250ToUtf8(backend.MessageBoxes().back().text);
}

// The text the program's message box shows for a status; empty when the status has no message.
inline std::string StatusBoxText(short status) { return Cp1250ToUtf8(ResourceStringOrEmpty(StatusMessageId(status))); }

// The state the window's enabler gives a command now. A command without an enabler fails the test: its query is
// not answered and leaves the state at its defaults, which would read as "offered" whatever the window holds.
inline CommandState QueriedCommand(const Window& window, int command) {
  CommandState state;
  EXPECT_TRUE(window.QueryCommand(command, state)) << "the window does not answer for command " << command;
  return state;
}

// Whether the window's enabler offers the command now.
inline bool CommandEnabled(const Window& window, int command) { return QueriedCommand(window, command).enabled; }

// Whether the command's menu item is enabled now, as the menu and ExecuteCommand read it: a command without an
// enabler is always offered.
inline bool MenuItemEnabled(const Window& window, int command) {
  CommandState state;
  window.QueryCommand(command, state);
  return state.enabled;
}

// Whether the window shows the command's menu item checked now.
inline bool CommandChecked(const Window& window, int command) {
  return QueriedCommand(window, command).checked.value_or(false);
}
