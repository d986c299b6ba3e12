#pragma once
// Command routing: every window class that handles commands keeps one static table from command id to handler and
// enabler, and derives through CommandLayer, which looks a command up in the class's own table first and then asks
// the base class, so the most derived class wins. Enablers are const queries.
//
//   class TMyWin : public CommandLayer<TMyWin, TBaseWin> {
//    public:
//     using CommandLayer::CommandLayer;          // or a constructor that calls CommandLayer(...)
//     static CommandTable<TMyWin> Commands();
//    private:
//     void CmDoIt();
//     void CeDoIt(CommandState& state) const;
//   };
//
//   CommandTable<TMyWin> TMyWin::Commands() {
//     static constexpr CommandEntry<TMyWin> kTable[] = {{CM_DO_IT, &TMyWin::CmDoIt, &TMyWin::CeDoIt}};
//     return kTable;
//   }
#include <optional>
#include <span>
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
  void (W::*handler)();                         // may be null: the id only has an enabler here
  void (W::*enabler)(CommandState&) const;      // may be null: always enabled
};

template <class W>
using CommandTable = std::span<const CommandEntry<W>>;

// Runs the handler of `id` when the table has one; true when it ran.
template <class W>
bool RunCommandFrom(CommandTable<W> table, W& window, int id) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.id == id && entry.handler != nullptr) {
      (window.*entry.handler)();
      return true;
    }
  }
  return false;
}

// Asks the enabler of `id` when the table has one; true when it answered.
template <class W>
bool QueryCommandFrom(CommandTable<W> table, const W& window, int id, CommandState& state) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.id == id && entry.enabler != nullptr) {
      (window.*entry.enabler)(state);
      return true;
    }
  }
  return false;
}

template <class W>
bool TableHandles(CommandTable<W> table, int id) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.id == id && entry.handler != nullptr) return true;
  }
  return false;
}

// The layer between a window class (Self) and its base: routes through Self::Commands(), then to Base.
template <class Self, class Base>
class CommandLayer : public Base {
 public:
  using Base::Base;

  bool HandleCommand(int id) override {
    return RunCommandFrom(Self::Commands(), static_cast<Self&>(*this), id) || Base::HandleCommand(id);
  }
  bool QueryCommand(int id, CommandState& state) const override {
    return QueryCommandFrom(Self::Commands(), static_cast<const Self&>(*this), id, state) ||
           Base::QueryCommand(id, state);
  }
  bool HasCommandHandler(int id) const override {
    return TableHandles(Self::Commands(), id) || Base::HasCommandHandler(id);
  }
};
