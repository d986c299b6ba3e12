#pragma once
// Whether the window system the Qt back end would use is there at all. Qt itself ends the process with several
// lines of plugin advice when it finds no display; the program says so in one line before Qt is started.
#include <string>

// Empty when a display looks usable (or an explicit QT_QPA_PLATFORM names one that needs none), else one line
// for the user, without its line end. Reads DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM.
std::string MissingDisplayReason();
