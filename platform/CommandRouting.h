#pragma once
// Command routing: every window class that handles commands keeps one static table of rows from command ids to
// handler and enabler, and derives through CommandLayer, which looks a command up in the class's own table first
// and then asks the base class, so the most derived class wins. Enablers are const queries.
//
//   class TMyWin : public CommandLayer<TMyWin, TBaseWin> {
//    public:
//     using CommandLayer::CommandLayer;          // or a constructor that calls CommandLayer(...)
//     static CommandTable<TMyWin> Commands();
//    private:
//     void CmDoIt();
//     void CeDoIt(CommandState& state) const;
//     void CmSlot(int index);                    // a row for a range of ids gets the index in the range
//     int ChosenTool() const;                    // an exclusive group: the chosen id ...
//     void ChooseTool(int id);                   // ... and the choice
//   };
//
//   CommandTable<TMyWin> TMyWin::Commands() {
//     using Row = CommandEntry<TMyWin>;
//     static constexpr Row kTable[] = {
//         {CM_DO_IT, &TMyWin::CmDoIt, &TMyWin::CeDoIt},
//         Row::Range(CM_SLOT0, CM_SLOT9, &TMyWin::CmSlot),
//         Row::Exclusive(CM_TOOL_FIRST, CM_TOOL_LAST, &TMyWin::ChosenTool, &TMyWin::ChooseTool),
//     };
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

// One row of a command table: a single id, a range of ids handled by index, or an exclusive group of ids of which
// one is chosen (the chosen one carries the check mark; choosing one unchecks the others).
template <class W>
struct CommandEntry {
  using Handler = void (W::*)();
  using Enabler = void (W::*)(CommandState&) const;
  using IndexHandler = void (W::*)(int index);
  using IndexEnabler = void (W::*)(int index, CommandState&) const;
  using Chosen = int (W::*)() const;
  using Choose = void (W::*)(int id);

  // A single id. The handler may be null (the id only has an enabler here); a null enabler means always enabled.
  constexpr CommandEntry(int id, Handler h, Enabler e) : first(id), last(id), handler(h), enabler(e) {}

  // Ids first..last; the handler and the enabler get the index id - first.
  static constexpr CommandEntry Range(int first, int last, IndexHandler h, IndexEnabler e = nullptr) {
    CommandEntry row(first, nullptr, nullptr);
    row.last = last;
    row.indexHandler = h;
    row.indexEnabler = e;
    return row;
  }

  // Ids first..last of which one is chosen: running one chooses it, and only the chosen one is checked.
  static constexpr CommandEntry Exclusive(int first, int last, Chosen chosen, Choose choose) {
    CommandEntry row(first, nullptr, nullptr);
    row.last = last;
    row.chosen = chosen;
    row.choose = choose;
    return row;
  }

  constexpr bool Covers(int id) const { return id >= first && id <= last; }
  constexpr bool HasHandler() const { return handler != nullptr || indexHandler != nullptr || choose != nullptr; }
  constexpr bool HasEnabler() const { return enabler != nullptr || indexEnabler != nullptr || chosen != nullptr; }

  void Run(W& window, int id) const {
    if (handler != nullptr) (window.*handler)();
    else if (indexHandler != nullptr) (window.*indexHandler)(id - first);
    else if (choose != nullptr) (window.*choose)(id);
  }

  void Query(const W& window, int id, CommandState& state) const {
    if (enabler != nullptr) (window.*enabler)(state);
    else if (indexEnabler != nullptr) (window.*indexEnabler)(id - first, state);
    else if (chosen != nullptr) state.checked = (window.*chosen)() == id;
  }

  int first;
  int last;
  Handler handler = nullptr;
  Enabler enabler = nullptr;
  IndexHandler indexHandler = nullptr;
  IndexEnabler indexEnabler = nullptr;
  Chosen chosen = nullptr;
  Choose choose = nullptr;
};

template <class W>
using CommandTable = std::span<const CommandEntry<W>>;

// Runs the handler of `id` when the table has one; true when it ran.
template <class W>
bool RunCommandFrom(CommandTable<W> table, W& window, int id) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.Covers(id) && entry.HasHandler()) {
      entry.Run(window, id);
      return true;
    }
  }
  return false;
}

// Asks the enabler of `id` when the table has one; true when it answered.
template <class W>
bool QueryCommandFrom(CommandTable<W> table, const W& window, int id, CommandState& state) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.Covers(id) && entry.HasEnabler()) {
      entry.Query(window, id, state);
      return true;
    }
  }
  return false;
}

template <class W>
bool TableHandles(CommandTable<W> table, int id) {
  for (const CommandEntry<W>& entry : table) {
    if (entry.Covers(id) && entry.HasHandler()) return true;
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
