#pragma once
// The program's start: joining the command line, the single-instance hand-over and the application's run.
#include "platform/Backend.h"

#include <functional>
#include <memory>
#include <string>

// The file named on the command line; the main frame opens it at its first paint and empties it.
extern std::string StartupFileName;

// The words after the program's own name, joined with single blanks into one file name, so that a path with
// blanks that the shell split into words arrives whole. Kept whole, whatever its length.
std::string JoinCommandLine(int wordCount, const char* const* words);

// The name as seen from `currentDirectory` (with its trailing '/'): a relative name gets the folder in front, so
// that it names the same file in any other process. Empty and absolute names stay as they are.
std::string AbsoluteFileName(const std::string& name, const std::string& currentDirectory);

// Makes the window back end once the program knows it is the first instance.
using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// Returns the exit code: 0 when the file name was handed to a running instance, else the result of the main
// frame's event loop.
int OwlMain(int wordCount, const char* const* words, const BackendFactory& makeBackend);
