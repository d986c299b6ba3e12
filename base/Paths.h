#pragma once
// Folders of the program. Paths are kept as the file system's own bytes.
#include <string>

// The per-user settings folder, with a trailing '/': $QUELMAR_CONFIG_DIR, else $XDG_CONFIG_HOME/quelmar, else
// ~/.config/quelmar. Created (mode 0700) when missing. Every settings file and the frame's placement file live here.
std::string UserSettingsDirectory();

// The per-user runtime folder for the single-instance socket, with a trailing '/': $QUELMAR_RUNTIME_DIR, else
// $XDG_RUNTIME_DIR/quelmar, else /tmp/quelmar-<uid>. Created with mode 0700; refused (empty result) when it exists
// but belongs to someone else or others may enter it.
std::string UserRuntimeDirectory();

// The current directory with a trailing '/'.
std::string CurrentDirectoryWithSlash();

// Appends '/' when the path is not empty and does not already end with one.
void AppendSlash(std::string& path);

// The file name with its extension, without the folders.
std::string FileTitleOf(const std::string& path);
