#pragma once
// What the round-surface tests share: positions compared within a tolerance, free points added as steps, and the
// newest history line and a surface's description as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"
#include "tests/support/FigureSteps.h"

inline void ExpectPoint(const Point3& got, const Point3& want, double tol = 1e-14) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tol);
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tol);
  EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), tol);
}

// A free point at p, as a step; its number.
inline short AddFreePoint(SpaceFigure& figure, const Point3& p) {
  const int slot = figure.Points().LastPoint() + 1;
  figure.SetPosition(slot, p);
  EXPECT_EQ(figure.ExecuteNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  return static_cast<short>(slot);
}

// The newest line of the history without its number.
inline std::string LastLine(SpaceFigure& figure) {
  const std::string text = Cp1250ToUtf8(figure.HistoryText());
  const std::size_t end = text.rfind("\r\n");
  const std::size_t start = text.rfind("\r\n", end - 1);
  const std::size_t from = start == std::string::npos ? 4 : start + 6;
  return text.substr(from, end - from);
}

inline std::string Utf8Describe(const SpaceFigure& figure, int index, std::size_t limit = 255) {
  return Cp1250ToUtf8(DescribeRoundSurface(figure, index, limit));
}
