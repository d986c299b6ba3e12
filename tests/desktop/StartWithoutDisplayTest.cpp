// The program started where there is no display says so in one line and ends, instead of Qt's page of plugin
// advice and an abort.
#include "DesktopFixture.h"
#include "ProcessRun.h"

#include "platform/qt/QtDisplayCheck.h"
#include "tests/support/TempDir.h"

#include <algorithm>

namespace {

// The real program with a clean environment: the variables given, a search path, private program folders and
// the sanitizers' settings of this test run.
ProcessOutput StartProgram(const TempDir& dir, std::vector<std::string> variables) {
  variables.push_back("PATH=/usr/bin:/bin");
  variables.push_back("HOME=" + dir.Path());
  variables.push_back("QUELMAR_CONFIG_DIR=" + dir.File("config"));
  variables.push_back("QUELMAR_RUNTIME_DIR=" + dir.File("runtime"));
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    for (const std::string& v : InheritedVariable(name)) variables.push_back(v);
  }
  return RunProcess({std::string(QUELMAR_BUILD_DIR) + "/quelmar", "lik.ql2"}, variables, dir.Path(), 30000);
}

}  // namespace

TEST(StartWithoutDisplay, SaysSoInOneLineAndEnds) {
  struct Case {
    const char* name;
    std::vector<std::string> variables;
    const char* named;  // what the line names
  };
  TempDir dir;
  const Case cases[] = {
      {"no display variables", {}, "DISPLAY"},
      {"an X display nobody serves", {"DISPLAY=:64999"}, ":64999"},
      {"a Wayland socket that is not there", {"WAYLAND_DISPLAY=nikoga", "XDG_RUNTIME_DIR=" + dir.Path()}, "nikoga"},
      {"X chosen by hand without a display", {"QT_QPA_PLATFORM=xcb"}, "DISPLAY"},
  };
  for (const Case& c : cases) {
    const ProcessOutput run = StartProgram(dir, c.variables);
    EXPECT_EQ(run.exitCode, 1) << c.name << ":\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ":\n" << run.err;
    EXPECT_EQ(run.err.rfind("quelmar: ", 0), 0u) << c.name << ":\n" << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.name << ":\n" << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
}

TEST_F(DesktopTest, ARunningXDisplayIsUsable) {
  EXPECT_EQ(MissingDisplayReason(), "");
  ::unsetenv("QT_QPA_PLATFORM");
  EXPECT_EQ(MissingDisplayReason(), "");
  // A platform picked by hand that needs no display is the user's choice.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EXPECT_EQ(MissingDisplayReason(), "");
  ::unsetenv("QT_QPA_PLATFORM");
  EXPECT_NE(MissingDisplayReason(), "");
  display_->UseForQt();
}
