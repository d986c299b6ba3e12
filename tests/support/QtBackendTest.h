#pragma once
// A fixture that gives each test its own Qt back end (offscreen in CI) and program folders of its own. Widgets
// whose deletion was only posted are deleted before the back end goes.
#include "platform/qt/QtBackend.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

class QtBackendTest : public ::testing::Test {
 protected:
  QtBackendTest() { SetCurrentBackend(&backend_); }
  ~QtBackendTest() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetCurrentBackend(nullptr);
  }

  IsolatedProgramFolders folders_;
  int argc_ = 1;
  char name_[9] = "quelmar";
  char* argv_[2] = {name_, nullptr};
  QtBackend backend_{argc_, argv_};
};
