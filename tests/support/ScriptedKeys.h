#pragma once
// A user's keys for an animation or a slow replay: each poll of the window takes the oldest one.
#include <deque>

#include "docwin/AnimationKey.h"

class ScriptedKeys : public PendingKeySource {
 public:
  std::deque<PendingKey> keys;
  bool TakeKeyDown(PendingKey& key) override {
    if (keys.empty()) return false;
    key = keys.front();
    keys.pop_front();
    return true;
  }
};
