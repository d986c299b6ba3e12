#pragma once
// What every test file starts from, precompiled once per test program (see quelmar_test): GoogleTest and
// GoogleMock, the standard headers most tests use, and how failures print points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/PointPrinting.h"
