// Linked into every test program that runs windows on the headless back end: a question, dialog or file dialog
// that the test did not script fails the running test instead of quietly taking the cautious answer.
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

const bool installed = [] {
  HeadlessBackend::SetUnscriptedPromptHandler(
      [](const std::string& description) { ADD_FAILURE() << "no scripted answer for the " << description; });
  return true;
}();

}  // namespace
