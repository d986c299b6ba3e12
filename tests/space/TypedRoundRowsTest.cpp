// The space window's typed constructions (the round surfaces, the cuboid, the circles and points of a sphere, the
// sphere about a centre) against the rows of the steps they build.
#include <gtest/gtest.h>

#include "space/model/SpaceFigure.h"
#include "space/SpaceTypedRows.h"
#include "space/TKestRMWin.h"
#include "tests/support/TypedRowChecks.h"

namespace {

TEST(SpaceTypedRows, AgreeWithTheirStepsRows) {
  const SpaceFigure figure;
  ExpectTypedRowsAgreeWithSteps(figure, TKestRMWin::RoundConstructionRows());
  ExpectTypedRowsAgreeWithSteps(figure, SpaceTypedRows::All());
}

}  // namespace
