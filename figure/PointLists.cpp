/*
 * Linear searches over short lists in which the first match wins.
 */
#include "figure/PointLists.h"

int FindInCountedList(const short* list, int listSize, short key) {
  if (listSize < 2) return -1;
  const int count = list[1];
  for (int i = 0; i < count && 3 + i < listSize; ++i) {
    if (list[3 + i] == key) return i;
  }
  return -1;
}

int FindCommonPoints(const short* a, int n, const short* b, int m, short out[2]) {
  int found = 0;
  for (int i = 0; i < n && found < 2; ++i) {
    for (int j = 0; j < m; ++j) {
      if (a[i] == b[j]) {
        out[found++] = a[i];
        // One entry of a counts once, however often b repeats its value.
        break;
      }
    }
  }
  return found;
}
