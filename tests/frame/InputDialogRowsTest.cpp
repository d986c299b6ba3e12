// The construction-input dialogs as the windows open them: every command that a row of the input-dialog table
// names is run in a plane, a hyperbolic and a space window holding a small figure, and what opens is compared with
// the table. A row names the command that opens it; a command that opens another row's dialog, or a row that no
// window opens through its command, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figwin/InputDialogs.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/TempDir.h"

namespace {

enum class WindowKind { Plane, Hyperbolic, Space };

const char* KindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Plane: return "plane";
    case WindowKind::Hyperbolic: return "hyperbolic";
    case WindowKind::Space: return "space";
  }
  return "?";
}

// What running one command in one window kind showed.
struct Opened {
  std::vector<std::string> inputDialogs;  // resource names of the table's dialogs that opened
  std::vector<std::string> others;        // other dialogs, questions nobody answered and message boxes
  bool inMenu = false;                    // the window's menu has an item for the command
  bool executed = false;                  // the window's command table ran it (its enabler agreeing)
};

class InputDialogRows : public ::testing::Test {
 protected:
  // A command that is not a row's may ask anything: what it asks is recorded, not answered.
  InputDialogRows() {
    SetCurrentBackend(&backend_);
    strict_ = HeadlessBackend::SetUnscriptedPromptHandler(
        [this](const std::string& description) { unanswered_.push_back(description); });
  }
  ~InputDialogRows() override {
    HeadlessBackend::SetUnscriptedPromptHandler(strict_);
    SetCurrentBackend(nullptr);
  }

  // A shown window of the kind with its small figure: in the planes a triangle ABC with its sides, a fourth point D
  // inside it and the circle about A through B; in space the cuboid ABCDEFGH with its faces.
  std::unique_ptr<TKest10Win> WindowWithFigure(WindowKind kind) {
    std::unique_ptr<TKest10Win> window;
    if (kind == WindowKind::Space) {
      window = std::make_unique<TKestRMWin>(nullptr, "prostor");
    } else {
      window = std::make_unique<TKest2Win>(nullptr, "lik", kind == WindowKind::Hyperbolic ? 1 : 0);
    }
    window->Create();
    window->SetFrame({0, 0, 400, 400});
    window->Show();
    if (kind == WindowKind::Space) {
      backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
      EXPECT_TRUE(window->ExecuteCommand(CM_CUBOID));
    } else {
      const Real k = kind == WindowKind::Hyperbolic ? 0.2L : 1.0L;
      for (const Point2 p : {Point2{-2 * k, -1 * k}, Point2{2 * k, -1 * k}, Point2{0, 2 * k}, Point2{0, 0}}) {
        Free(*window, p);
      }
      for (short a = 0; a < 3; ++a) {
        EXPECT_EQ(window->ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, static_cast<short>((a + 1) % 3), -1})), 0);
      }
      EXPECT_EQ(window->ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    }
    backend_.ProcessEvents();
    return window;
  }

  // Runs the command in a fresh window of the kind, as its menu item does, and tells what opened.
  Opened Run(WindowKind kind, int command) {
    Opened opened;
    std::unique_ptr<TKest10Win> window = WindowWithFigure(kind);
    EXPECT_TRUE(unanswered_.empty()) << "setting up the figure asked: " << unanswered_.front();
    unanswered_.clear();
    const std::size_t modal = backend_.Dialogs().size();
    const std::size_t boxes = backend_.MessageBoxes().size();
    const std::vector<HeadlessDialog*> before = backend_.OpenDialogs();
    opened.inMenu = window->GetMenu().Find(command) != nullptr;
    opened.executed = window->ExecuteCommand(command);
    for (HeadlessDialog* dialog : backend_.OpenDialogs()) {
      if (std::find(before.begin(), before.end(), dialog) != before.end()) continue;
      const InputDialogRow* row = RowShowing(*window, *dialog);
      if (row == nullptr) {
        opened.others.push_back("dialog " + dialog->ResourceName());
        continue;
      }
      opened.inputDialogs.push_back(row->resource);
      EXPECT_EQ(dialog->Title(), ResourceStringOrEmpty(row->caption)) << row->resource;
      EXPECT_TRUE(dialog->IsVisible()) << row->resource;
    }
    for (std::size_t i = modal; i < backend_.Dialogs().size(); ++i) {
      opened.others.push_back("modal " + backend_.Dialogs()[i].resource);
    }
    for (std::size_t i = boxes; i < backend_.MessageBoxes().size(); ++i) {
      opened.others.push_back("box " + Cp1250ToUtf8(backend_.MessageBoxes()[i].text));
    }
    for (const std::string& question : unanswered_) opened.others.push_back("unanswered " + question);
    unanswered_.clear();
    window->Destroy();
    return opened;
  }

  // The table's row whose dialog the window shows in `dialog`, if any.
  const InputDialogRow* RowShowing(const TKest10Win& window, const HeadlessDialog& dialog) const {
    for (const InputDialogRow& row : InputDialogTable()) {
      TDoUndoDlg* shown = window.InputDialog(row.id);
      if (shown != nullptr && backend_.NativeOf(*shown) == &dialog) {
        EXPECT_EQ(dialog.ResourceName(), row.resource);
        return &row;
      }
    }
    return nullptr;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  HeadlessBackend::UnscriptedPromptHandler strict_;
  std::vector<std::string> unanswered_;
};

// Every row's command opens the row's dialog, in the windows where the row is used, and nothing else; no menu item
// of any window opens a dialog of a row that the window does not use.
TEST_F(InputDialogRows, EachRowsCommandOpensTheRowsDialog) {
  using Id = InputDialogId;
  constexpr WindowKind kPlane = WindowKind::Plane;
  constexpr WindowKind kHyperbolic = WindowKind::Hyperbolic;
  constexpr WindowKind kSpace = WindowKind::Space;
  // The windows in which each row's dialog is opened by the row's command.
  const std::map<Id, std::set<WindowKind>> expected = {
      {Id::LineIntersection, {kPlane, kHyperbolic}},
      {Id::CommonPerpendicular, {kHyperbolic, kSpace}},
      {Id::CircleDivision, {kPlane, kHyperbolic}},
      {Id::Altitude, {kPlane, kHyperbolic}},
      {Id::Perpendicular, {kPlane, kHyperbolic}},
      {Id::RelativeOnSegment, {kPlane, kHyperbolic, kSpace}},
      {Id::RelativeInTriangle, {kPlane, kHyperbolic, kSpace}},
      {Id::RelativeInTetrahedron, {kSpace}},
      {Id::PointOnPolygon, {kPlane, kHyperbolic, kSpace}},
      {Id::SwapLabels, {kPlane, kHyperbolic, kSpace}},
      {Id::Angle, {kPlane, kHyperbolic}},
      {Id::Mirror, {kPlane, kHyperbolic, kSpace}},
      {Id::GlueRegularPolygon, {kPlane, kHyperbolic}},
      {Id::Parallel, {kPlane, kHyperbolic}},
      {Id::PointXY, {kPlane, kHyperbolic}},
      {Id::GluePolygon, {kPlane, kHyperbolic}},
      {Id::Equidistant, {kHyperbolic}},
      {Id::Horocycle, {kHyperbolic}},
      {Id::PointXYZ, {kSpace}},
      {Id::LinePlaneIntersection, {kSpace}},
      {Id::SpaceAltitude, {kSpace}},
      {Id::PerpendicularToFace, {kSpace}},
      {Id::RegularPrism, {kSpace}},
      {Id::Antiprism, {kSpace}},
      {Id::RandomPrism, {kSpace}},
      {Id::RandomPyramid, {kSpace}},
      {Id::RegularPyramid, {kSpace}},
      {Id::GlueInSpace, {kSpace}},
      {Id::Hinge, {kSpace}},
      {Id::SphereApproximation, {kSpace}},
      {Id::LatitudeLongitudePoint, {kSpace}},
      {Id::Meridian, {kSpace}},
      {Id::Latitude, {kSpace}},
      {Id::GreatCircle, {kSpace}},
  };
  ASSERT_EQ(expected.size(), InputDialogTable().size()) << "a row of the table is missing here";
  // The space window answers these shared commands (relative coordinates in space, a point on a polygon by its
  // coordinate, swapping labels), but its menu has no item for them yet: they are reached by the command alone.
  const std::set<int> spaceCommandsOutsideTheMenu = {CM_RELATIVE_POINT1, CM_RELATIVE_POINT2, CM_RELATIVE_POINT3,
                                                     CM_POINT_ON_POLYGON, CM_SWAP_LABELS};

  // What each window should show for each command the table names.
  std::set<int> commands;
  for (const InputDialogRow& row : InputDialogTable()) commands.insert(row.openedBy);
  for (WindowKind kind : {kPlane, kHyperbolic, kSpace}) {
    for (int command : commands) {
      std::vector<std::string> want;
      for (const InputDialogRow& row : InputDialogTable()) {
        if (row.openedBy == command && expected.at(row.id).count(kind) != 0) want.push_back(row.resource);
      }
      SCOPED_TRACE(std::string(KindName(kind)) + " window, command " + std::to_string(command));
      const Opened opened = Run(kind, command);
      if (!want.empty()) {
        EXPECT_EQ(opened.inputDialogs, want);
        EXPECT_TRUE(opened.executed);
        EXPECT_TRUE(opened.others.empty()) << opened.others.front();
        if (kind != kSpace || spaceCommandsOutsideTheMenu.count(command) == 0) {
          EXPECT_TRUE(opened.inMenu);
        }
      } else if (opened.inMenu) {
        // A menu item of this window that is no row's here opens none of the table's dialogs. (The shared command
        // table also answers a few commands that a window's menu does not offer; those are not reached.)
        EXPECT_EQ(opened.inputDialogs, want);
      }
    }
  }
}

}  // namespace
