// A point of the plane window looked up and moved by typed coordinates (the coordinate editor).
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/ExprTypes.h"
#include "plane/PlanePicking.h"
#include "kernel/HyperbolicModels.h"
#include "plane/TEdGridDlg.h"
#include "plane/TKestEWin.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

// The disk's centre point: its labels, up to ten of them (the first two count), and how near the centre a point
// already is the centre.
constexpr std::size_t kCentreTextLength = 21;
constexpr int kMostCentreLabels = 10;
constexpr Real kAtCentre = 1e-13L;

}  // namespace

bool TKestEWin::LookUpVertex(std::string& x, std::string& y, std::string& label) const {
  const int point = Points().FindPointByLabel(label);
  if (!Points().PointExists(point)) return false;
  label = Points().PointLabelText(point);
  const Point2 p = Figure().Plane(point);
  FormatMeasure(p.x, x);
  FormatMeasure(p.y, y);
  return true;
}

short TKestEWin::MoveVertex(std::string& x, std::string& y, const std::string& label) {
  PointTables& points = Points();
  const int point = points.FindPointByLabel(label);
  if (!points.PointExists(point)) return ERR_NOT_FOUND;
  Real typed[2] = {0, 0};
  const std::string* texts[2] = {&x, &y};
  for (int k = 0; k < 2; ++k) {
    ExprValue value;
    const short status = Evaluator().EvaluateExpression(std::string_view(*texts[k]), value);
    // A point is no coordinate.
    if (status > 0 || status == -EXPR_POINT || !std::isfinite(value.x)) return ERR_UNINTELLIGIBLE;
    typed[k] = value.x;
  }
  const short group = points.Definition(point).group;
  if (group < 0) return ERR_CANNOT_MOVE_POINT;
  const Point2 to{typed[0], typed[1]};
  if (!InModel(to)) return ERR_OUT_OF_RANGE;
  Point2* places = points.Arrays().plane;
  if (group == 0) {
    places[point] = to;
  } else {
    const Point2 shift = to - places[point];
    for (int i = 0; i <= points.LastPoint(); ++i) {
      if (points.PointExists(i) && points.Definition(i).group == group) places[i] = places[i] + shift;
    }
  }
  Figure().RebuildFigure(nullptr);
  const Point2 now = Figure().Plane(point);
  FormatMeasure(now.x, x);
  FormatMeasure(now.y, y);
  FigureMovedByMouse(point, animationOptions.reviewTraces);
  SetModified();
  return 0;
}

void TKestEWin::CmEditCoordinates() {
  if (KindOfFigure().cartesian) {
    // Typed coordinates want the axes in sight.
    if (!axes.shown) ToggleAxes();
    TEdGridDlg dialog(*this);
    dialog.Execute();
    return;
  }
  // In the disk the command brings a point to the centre instead.
  if (!InDisk()) return;
  std::string labels = "A";
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_INPUT_CAPTION), ResourceStringOrEmpty(STR_CENTRE), &labels,
                 kCentreTextLength);
  if (dialog.Execute() != kIdOk) return;
  const short status = RecentreDisk(labels);
  if (status > 0) ErrorBox(status);
}

short TKestEWin::RecentreDisk(const std::string& labels) {
  if (!InDisk()) return 0;
  std::string text = labels;
  short named[kMostCentreLabels + 1];
  const int count = Points().ParseExistingPoints(text, named, kMostCentreLabels);
  if (count < 1) return ERR_NOT_FOUND;
  PointTables& points = Points();
  Point2* places = points.Arrays().plane;
  const Point2 a = places[named[0]];
  if (a.x * a.x + a.y * a.y < kAtCentre) return 0;
  for (int i = 0; i <= points.LastPoint(); ++i) MoveToOrigin(HyperbolicModel::Disk, a, places[i], true);
  places[named[0]] = {0, 0};
  if (count > 1) {
    // The second point onto the positive x-axis: every point turned about the centre.
    const Point2 b = places[named[1]];
    const Real r = std::hypot(b.x, b.y);
    if (r > 0) {
      const Real c = b.x / r;
      const Real s = -b.y / r;
      for (int i = 0; i <= points.LastPoint(); ++i) {
        const Point2 p = places[i];
        places[i] = {p.x * c - p.y * s, p.x * s + p.y * c};
      }
    }
  }
  ClearTrail();
  Figure().RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
  return 0;
}
