// A point of the plane window looked up and moved by typed coordinates (the coordinate editor).
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/ExprTypes.h"
#include "plane/PlanePicking.h"
#include "plane/TKestEWin.h"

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
  if (HyperbolicFlag() && OutsideHyperbolicModel(to, HalfPlaneFlag() != 0)) return ERR_OUT_OF_RANGE;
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
  FigureMovedByMouse(point);
  SetModified();
  return 0;
}
