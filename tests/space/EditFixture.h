#pragma once
// A space window whose tests go through its menu: a 3 x 2 x 6 box from "Tijela > Kvadar ...", and whether a command
// is offered.
#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "tests/space/SpaceWindowFixture.h"

class SpaceMenuFixture : public SpaceWindowFixture {
 protected:
  void AddBox() {
    backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  }
};
