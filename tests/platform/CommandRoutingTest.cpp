// Command tables: single rows, rows for a range of ids, exclusive groups, and the most derived class winning.
#include "platform/CommandRouting.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kSlotFirst = 500;  // five slots, 500 to 504
constexpr int kSlotLast = 504;
constexpr int kToolFirst = 600;  // four tools, 600 to 603
constexpr int kToolLast = 603;
constexpr int kLocked = 700;     // grayed while `locked`

// Handlers write to public members, so a test can see which one ran and with what argument, and
// can gray a command by setting `locked`.
class BaseWin : public CommandLayer<BaseWin, Window> {
 public:
  BaseWin() : CommandLayer(nullptr, "base", WindowKind::Document) {}
  static CommandTable<BaseWin> Commands();

  std::vector<std::string> log;
  int tool = kToolFirst + 2;
  bool locked = false;

 private:
  void CmSlot(int index) { log.push_back("slot " + std::to_string(index)); }
  // Gets the index within the range, not the id: 3 stands for command 503.
  void CeSlot(int index, CommandState& state) const { state.enabled = index != 3; }
  // Unlike the slot handlers, the exclusive pair deals in whole ids, such as 602, rather than
  // indices.
  int ChosenTool() const { return tool; }
  void ChooseTool(int id) { tool = id; }
  void CmLocked() { log.push_back("locked"); }
  void CeLocked(CommandState& state) const { state.enabled = !locked; }
};

CommandTable<BaseWin> BaseWin::Commands() {
  using Row = CommandEntry<BaseWin>;
  // Static, so the rows outlive the call that returns the table.
  static constexpr Row kTable[] = {
      Row::Range(kSlotFirst, kSlotLast, &BaseWin::CmSlot, &BaseWin::CeSlot),
      Row::Exclusive(kToolFirst, kToolLast, &BaseWin::ChosenTool, &BaseWin::ChooseTool),
      {kLocked, &BaseWin::CmLocked, &BaseWin::CeLocked},
  };
  return kTable;
}

// Takes over one slot of the base's range; the other slots stay the base's.
class DerivedWin : public CommandLayer<DerivedWin, BaseWin> {
 public:
  static CommandTable<DerivedWin> Commands();

 private:
  // Logs a text that CmSlot can't produce, which shows whose handler ran.
  void CmOwnSlot() { log.push_back("derived slot 1"); }
};

CommandTable<DerivedWin> DerivedWin::Commands() {
  static constexpr CommandEntry<DerivedWin> kTable[] = {{kSlotFirst + 1, &DerivedWin::CmOwnSlot, nullptr}};
  return kTable;
}

// Installs the backend before a test body creates its windows. The windows are locals of that
// body, so they are gone before the destructor clears the pointer, and backend_ itself is
// destroyed after that.
class CommandRoutingTest : public ::testing::Test {
 protected:
  CommandRoutingTest() { SetCurrentBackend(&backend_); }
  ~CommandRoutingTest() override { SetCurrentBackend(nullptr); }

  // Starts from a fresh state each time, so a check mark found in the result was set by this
  // query.
  static CommandState Query(const Window& window, int id) {
    CommandState state;
    window.QueryCommand(id, state);
    return state;
  }

  HeadlessBackend backend_;
};

TEST_F(CommandRoutingTest, RangeRowsHandTheirHandlerTheIndexAndStopAtTheirEnds) {
  BaseWin window;
  struct Row {
    const char* name;
    int id;
    bool ran;
    const char* logged;
  };
  // Ids 499 and 505 lie one outside either end, which catches a bound that is off by one.
  const Row rows[] = {
      {"first of the range", kSlotFirst, true, "slot 0"},
      {"middle", kSlotFirst + 2, true, "slot 2"},
      {"last of the range", kSlotLast, true, "slot 4"},
      {"grayed by its index", kSlotFirst + 3, false, nullptr},
      {"just below", kSlotFirst - 1, false, nullptr},
      {"just above", kSlotLast + 1, false, nullptr},
  };
  for (const Row& row : rows) {
    // One window serves all rows, so the previous row's entry has to go first.
    window.log.clear();
    EXPECT_EQ(window.ExecuteCommand(row.id), row.ran) << row.name;
    if (row.logged != nullptr) EXPECT_EQ(window.log, std::vector<std::string>{row.logged}) << row.name;
    else EXPECT_TRUE(window.log.empty()) << row.name;
  }
  EXPECT_TRUE(window.HasCommandHandler(kSlotFirst + 3));  // grayed, but handled
  EXPECT_FALSE(window.HasCommandHandler(kSlotLast + 1));
  EXPECT_FALSE(Query(window, kSlotFirst + 3).enabled);
  EXPECT_FALSE(Query(window, kSlotFirst + 3).checked.has_value());  // a range row sets no check mark
}

TEST_F(CommandRoutingTest, AnExclusiveGroupChecksOnlyTheChosenIdAndRunningOneChoosesIt) {
  BaseWin window;
  // Reads the whole group in id order. A missing check mark counts as false here, so the test
  // looks at has_value separately for the id beside the group.
  auto checks = [&] {
    std::vector<bool> checked;
    for (int id = kToolFirst; id <= kToolLast; ++id) checked.push_back(Query(window, id).checked.value_or(false));
    return checked;
  };
  // `tool` starts at 602, the third of the four.
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(window.ExecuteCommand(kToolLast));
  EXPECT_EQ(window.tool, kToolLast);
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(window.ExecuteCommand(kToolFirst));
  EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, false}));
  // An id beside the group is neither checked nor run.
  EXPECT_FALSE(window.ExecuteCommand(kToolLast + 1));
  // Still 600 from the last successful command; the refused 604 never reached ChooseTool.
  EXPECT_EQ(window.tool, kToolFirst);
  EXPECT_FALSE(Query(window, kToolLast + 1).checked.has_value());
}

TEST_F(CommandRoutingTest, TheMostDerivedRowWinsInsideABaseRange) {
  DerivedWin window;
  // Id 501 matches both the derived row and the base's range 500 to 504, while 502 matches only
  // the range.
  EXPECT_TRUE(window.ExecuteCommand(kSlotFirst + 1));
  EXPECT_TRUE(window.ExecuteCommand(kSlotFirst + 2));
  // Exactly two entries: the derived handler replaces the base's for 501 and doesn't run in
  // addition to it.
  EXPECT_EQ(window.log, (std::vector<std::string>{"derived slot 1", "slot 2"}));
  // The derived row has no enabler: the base's enabler answers for it.
  EXPECT_TRUE(Query(window, kSlotFirst + 1).enabled);
  // DerivedWin has no row for this id, so the command falls to the base's row, whose enabler now
  // grays it. The log keeps its two entries.
  window.locked = true;
  EXPECT_FALSE(window.ExecuteCommand(kLocked));
  EXPECT_EQ(window.log.size(), 2u);
}

}  // namespace
