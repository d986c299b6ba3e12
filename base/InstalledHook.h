#pragma once
// A function installed from above for a layer to call where the layer may not name what it calls: the program's
// frame installs the space window's opener for the plane window and the graph window's maker for the figure
// windows; the tests install the headless back end's handler of unscripted prompts. Each hook is known by its own
// function type and kept for the program's life; it is empty until installed, and callers test it before calling.
template <typename Hook>
Hook& InstalledHook() {
  static Hook hook;
  return hook;
}
