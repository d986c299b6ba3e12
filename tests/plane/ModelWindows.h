#pragma once
// Plane windows of each model on the headless back end for the construction tests: the Euclidean plane, the disk
// and the half-plane, free points placed as a click places them, drags replayed, the last history line, and the
// map that carries a disk figure into the half-plane for expected values.
#include <array>
#include <complex>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

enum PlaneModel { kEuclidean = 0, kDisk = 1, kHalfPlane = 2 };

inline void ExpectNear(Point2 got, Point2 want, Real tolerance = 1e-15L) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance));
}

class ModelWindowsTest : public PlaneWindowsTest {
 protected:
  // A shown window of the model, on its default view.
  TKestEWin& Open(int model) {
    if (model == kHalfPlane) return ShownHalfPlaneWindow();
    TKest2Win& w = ShownWindow(model);
    if (model != kEuclidean) w.SetDefaultHyperbolicView();
    return w;
  }


  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }

  // Moves a free point as a drag does and replays the history.
  static void Drag(TKestEWin& w, int point, Point2 to) {
    w.Figure().Points().Arrays().plane[point] = to;
    w.Figure().RebuildFigure(nullptr);
  }

  // The same points in `read` as in `w`: as many, at the same places and with the same labels.
  static void ExpectSamePoints(TKestEWin& w, TKestEWin& read, Real tolerance) {
    ASSERT_EQ(read.Figure().Points().LastPoint(), w.Figure().Points().LastPoint());
    for (int i = 0; i <= w.Figure().Points().LastPoint(); ++i) {
      SCOPED_TRACE(i);
      ExpectNear(read.Figure().Plane(i), P(w, i), tolerance);
      EXPECT_EQ(read.Figure().Points().PointLabelText(i), w.Figure().Points().PointLabelText(i));
    }
  }

  // The line of the last step in the history text.
  static std::string LastLine(TKestEWin& w) {
    const std::string text = w.Figure().HistoryText();
    const std::size_t end = text.rfind("\r\n");
    const std::size_t begin = text.rfind("\r\n", end - 1);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 2;
    return text.substr(from, end - from);
  }
};

// A(1, 0), B(3, 0), C(1, 2) and D(0, 0), the sides AB, BC and CA (each side's operands after its two points as
// given: its pen) and the circle about A through B.
inline void DrawTriangleAndCircle(TKestWin& w, const std::array<std::vector<short>, 3>& sidePens) {
  for (const Point2 p : {Point2{1, 0}, {3, 0}, {1, 2}, {0, 0}}) Free(w, p);
  const short ends[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  for (std::size_t k = 0; k < 3; ++k) {
    std::vector<short> operands = {ends[k][0], ends[k][1]};
    operands.insert(operands.end(), sidePens[k].begin(), sidePens[k].end());
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, operands)), 0);
  }
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
}

// The map of the unit disk onto the upper half-plane that takes 0 to i, -i to 0 and keeps 1 and -1, as a Moebius
// map of complex numbers: an isometry, so a construction mapped is the mapped construction.
inline Point2 ToHalfPlane(Point2 p) {
  using C = std::complex<long double>;
  const C z(p.x, p.y);
  const C w = (z + C(0, 1)) / (C(1, 0) + C(0, 1) * z);
  return {w.real(), w.imag()};
}
