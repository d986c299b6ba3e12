#pragma once
// A private X display with a window manager for tests that need real window decorations and real key presses:
// Xvfb picks a free display number itself (-displayfd), so parallel runs never meet, and openbox decorates the
// windows. Started once per test program and stopped at its end.
#include <string>
#include <vector>

class XDisplay {
 public:
  // The shared display, started on first use; null when Xvfb or openbox is not installed or does not start
  // (WhyMissing() says why).
  static const XDisplay* Shared();
  static const std::string& WhyMissing();

  // ":<number>".
  const std::string& Name() const { return name_; }

  // Points this process's Qt at the display: call before the application object is made.
  void UseForQt() const;

  // Runs xdotool with the arguments on the display (key presses through the X server's test extension); false
  // when it is missing or fails.
  bool XdoTool(const std::vector<std::string>& arguments) const;

  ~XDisplay();

 private:
  XDisplay() = default;
  bool Start();

  std::string name_;
  int serverPid_ = -1;
  int managerPid_ = -1;
};
