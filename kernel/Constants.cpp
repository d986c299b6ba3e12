#include "kernel/Constants.h"

#include <cmath>

const Real SQRT2 = std::sqrt(Real(2.0));
const Real SQRT3 = std::sqrt(Real(3.0));
const Real HALF_SQRT3 = SQRT3 * Real(0.5);
const Real TWO_OVER_SQRT3 = std::sqrt(Real(12.0)) * (Real(1.0) / Real(3.0));
const Real GOLDEN_RATIO = (std::sqrt(Real(5.0)) + Real(1.0)) * Real(0.5);
const Real LN10 = std::log(Real(10.0));
const Real EXP_LIMIT = 5000.0;
const Real EXP_HUGE = std::exp(EXP_LIMIT);
const Real EXP_TINY = std::exp(-EXP_LIMIT);
// e^42 is computed in double precision and then kept as an extended real.
const Real INFINITE_DISTANCE = static_cast<Real>(std::exp(42.0));
const Point2 UNIT_X2{1.0, 0.0};
const Point2 ORIGIN2{};
const Point3 ORIGIN3{};
