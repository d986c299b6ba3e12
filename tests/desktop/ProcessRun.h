#pragma once
// Runs a program as a child process with an environment of the test's choosing and collects what it printed.
#include <string>
#include <vector>

struct ProcessOutput {
  int exitCode = -1;  // -1: killed by a signal or timed out
  std::string out;
  std::string err;
};

// Runs `words` (the first is looked up in PATH) with exactly `environment` ("NAME=value"), in `folder` when it
// is not empty. A program that has not ended within `timeoutMs` is killed.
ProcessOutput RunProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment,
                         const std::string& folder = "", int timeoutMs = 60000);

// This process's value of the variable as "NAME=value", or nothing when it is not set.
std::vector<std::string> InheritedVariable(const char* name);
