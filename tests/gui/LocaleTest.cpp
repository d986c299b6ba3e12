// The Qt back end leaves the numeric locale at "C" however the user's environment is set.
#include "platform/qt/QtBackend.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

TEST(QtBackendLocale, NumbersKeepTheirPointAfterTheBackEndStarts) {
  ::setenv("LC_ALL", "hr_HR.UTF-8", 1);  // a decimal comma, where that locale is installed
  int argc = 1;
  char name[] = "gui_tests";
  char* argv[] = {name, nullptr};
  QtBackend backend(argc, argv);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_EQ(std::string(text), "2.5");
  ::unsetenv("LC_ALL");
}
