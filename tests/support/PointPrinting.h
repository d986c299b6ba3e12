#pragma once
// How the tests print plane and space points: their coordinates, "(x, y)" and "(x, y, z)", to every digit an
// extended real holds. Every test file starts from it (through tests/support/TestPrelude.h), so that each prints
// points the same way.
#include <iosfwd>

#include "kernel/Point.h"

void PrintTo(const Point2& p, std::ostream* out);
void PrintTo(const Point3& p, std::ostream* out);
