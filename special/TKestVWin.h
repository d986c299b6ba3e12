#pragma once
// The Voronoi diagram window: a Euclidean plane figure whose ".vor" document has the plane document's layout.
#include "plane/TKest2Win.h"

#include <string>

class TKestVWin : public TKest2Win {
 public:
  TKestVWin(Window* parent, const std::string& title);
};
