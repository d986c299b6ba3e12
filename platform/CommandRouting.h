#pragma once
// Command routing: every window class keeps one static table from command id to handler and enabler. A window
// looks a command up in its own class's table first and then in its base class's, so the most derived class wins.
//
//   bool TMyWin::HandleCommand(int id) {
//     return RunCommandFrom(kCommands, *this, id) || TBaseWin::HandleCommand(id);
//   }
#include <cstddef>
#include <optional>
#include <string>

// What an enabler reports for a command: grayed or not, optionally a check mark and a new item text.
struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;
  std::optional<std::string> text;
};

template <class W>
struct CommandEntry {
  int id;
  void (W::*handler)();                   // may be null: the id only has an enabler here
  void (W::*enabler)(CommandState&);     // may be null: always enabled
};

// Runs the handler of `id` when the table has one; true when it ran.
template <class W, size_t N>
bool RunCommandFrom(const CommandEntry<W> (&table)[N], W& window, int id) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.id == id && entry.handler != nullptr) {
      (window.*entry.handler)();
      return true;
    }
  }
  return false;
}

// Asks the enabler of `id` when the table has one; true when it answered.
template <class W, size_t N>
bool QueryCommandFrom(const CommandEntry<W> (&table)[N], W& window, int id, CommandState& state) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.id == id && entry.enabler != nullptr) {
      (window.*entry.enabler)(state);
      return true;
    }
  }
  return false;
}
