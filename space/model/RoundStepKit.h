#pragma once
// What the round-surface steps share: reading typed numbers, drawing surface ids, appending records with their
// frames and adding points.
#include <cmath>
#include <string_view>

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/ExprTypes.h"
#include "figure/StepExecutor.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceFigure.h"

namespace round_steps {

// The operand that holds the id of the step's first surface.
inline constexpr int kSurfaceIdOperand = 38;

inline SpaceFigure& Fig(StepRun& run) { return run.As<SpaceFigure>(); }

inline bool Finite(Real x) { return std::isfinite(x); }
inline bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Text piece `piece` as a number: 0 with the value, or ERR_UNINTELLIGIBLE (the value then 0) when it cannot be
// evaluated, is a point, or (strict) is anything but a plain number. With `pointAllowed` a point gives its first
// coordinate.
inline short TypedNumber(StepRun& run, int piece, Real& out, bool pointAllowed = false, bool strict = false) {
  const NumberForm form = strict ? NumberForm::Plain : pointAllowed ? NumberForm::ValueOrPointX : NumberForm::Value;
  return ReadStepNumber(Fig(run), run.step, piece, form, out) ? short{0} : ERR_UNINTELLIGIBLE;
}

// Text piece `piece` as a length: 0 with the value, ERR_UNINTELLIGIBLE as TypedNumber, or ERR_NOT_POSITIVE for a
// value below EPS_ZERO.
inline short TypedLength(StepRun& run, int piece, Real& out) {
  if (TypedNumber(run, piece, out) != 0) return ERR_UNINTELLIGIBLE;
  return out >= EPS_ZERO ? short{0} : ERR_NOT_POSITIVE;
}

// The id of the step's first surface. A step that names none yet (a new step, or one of a document written before
// surfaces had ids) takes `count` new ids from the figure's counter and keeps them, so every replay finds the same.
inline short SurfaceIds(StepRun& run, int count) {
  SpaceFigure& figure = Fig(run);
  short& id = run.step.operands[kSurfaceIdOperand];
  if (id < 0) {
    id = static_cast<short>(figure.SurfaceIdCounter() + 1);
    figure.SetSurfaceIdCounter(static_cast<short>(figure.SurfaceIdCounter() + count));
  }
  return id;
}

// Appends a record in the order of InitRoundSurface with its id, and computes its frame. Its index (-1 when the
// table is full; the steps check the room first).
inline int AppendSurface(SpaceFigure& figure, short kind, int p0, int p1, Real r0, Real r1, Real r2, Real r3, int p2,
                         int p3, int id) {
  RoundSurface s;
  InitRoundSurface(s, kind, static_cast<short>(p0), static_cast<short>(p1), r0, r1, r2, r3, static_cast<short>(p2),
                   static_cast<short>(p3));
  SetRoundSurfaceHundreds(s, static_cast<short>(id));
  const int index = figure.AddRoundSurface(s);
  UpdateRoundSurface(figure, index);
  return index;
}

// Adds a point in the group with the lowest free label; its index.
inline int AddPoint(SpaceFigure& figure, const Point3& p, short group) {
  figure.Points().AddSpacePoint(p, group, -1);
  return figure.Points().LastPoint();
}

// v scaled to the length (v itself when it has none).
inline Point3 Scaled(Point3 v, Real length) {
  SetLength3(v, length);
  return v;
}

// The first vector of the perpendicular pair of v.
inline Point3 Across(const Point3& v) {
  Point3 u, w;
  PerpBasis3(v, u, w, false);
  return u;
}

// Appends the description of a surface after the line.
inline void AppendDescription(StepRun& run, int index) {
  if (run.line != nullptr) AppendRoundSurfaceDescription(*run.line, Fig(run), index);
}

// The description of a surface as the whole line.
inline void DescriptionLine(StepRun& run, int index) {
  if (run.line == nullptr) return;
  run.line->Clear();
  AppendRoundSurfaceDescription(*run.line, Fig(run), index);
}

}  // namespace round_steps
