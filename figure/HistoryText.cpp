/*
 * Builds the numbered text of a replay: the last step's number fixes the width, so that the line
 * numbers stay aligned.
 */
#include "figure/HistoryText.h"

#include <cstdio>

int HistoryNumberWidth(int lastSequence) {
  if (lastSequence < 100) return 2;
  return lastSequence < 1000 ? 3 : 4;
}

bool AppendHistoryLine(std::string& text, int width, int sequence, std::string_view line) {
  if (text.size() >= HISTORY_TEXT_LIMIT) return false;
  char number[16];
  // The star takes its value from width: width 2 and sequence 7 give "07: ".
  std::snprintf(number, sizeof number, "%0*d: ", width, sequence);
  text += number;
  text += line;
  text += "\r\n";
  return true;
}
