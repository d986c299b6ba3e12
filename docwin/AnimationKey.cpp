/*
 * Reduces a key to one code: 'q' gives 81, like 'Q'.
 */
#include "docwin/AnimationKey.h"

int AnimationKeyCode(const PendingKey& key) {
  int code = key.character != 0 ? key.character : key.key;
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  return code;
}
